// Build tool behind talvek_embed(): writes a file's bytes as a C++ header. See Embed.cmake.

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace {

std::string readFile(const std::string& path) {
    // Binary mode keeps line endings as they are, so the embedded bytes equal the file's on every
    // platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string compressed(const std::string& text) {
    // compressBound gives the largest size the result can need. compress2 takes size as the room
    // available and overwrites it with the length used, to which the string is then cut.
    uLongf size = compressBound(text.size());
    std::string result(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(result.data()), &size,
                  reinterpret_cast<const Bytef*>(text.data()), text.size(),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("compression failed");
    }
    result.resize(size);
    return result;
}

void writePlain(std::ostream& out, const std::string& text) {
    out << "inline constexpr char characters[] = {\n" << std::hex;
    // Reading each byte as unsigned keeps values from 0x80 up from being sign-extended: 0xC3 is
    // written as '\xc3', not '\xffffffc3'.
    for (const unsigned char byte : text) {
        out << "'\\x" << unsigned{byte} << "',\n";
    }
    // The array is built from single characters and has no terminating null, so sizeof is exactly
    // the text's length.
    out << "};\ninline constexpr std::string_view text{characters, sizeof characters};\n";
}

void writeCompressed(std::ostream& out, const std::string& text) {
    out << "inline constexpr unsigned char bytes[] = {\n";
    for (const unsigned char byte : compressed(text)) {
        out << unsigned{byte} << ",\n";
    }
    // A zlib stream does not record its original length, so the header carries it for whoever
    // inflates the bytes.
    out << "};\ninline constexpr std::size_t uncompressedSize = " << text.size() << ";\n";
}

void embed(const std::string& form, const std::string& name, const std::string& source,
           const std::string& header) {
    // Checked before a file is touched, and the source is read before the header is opened, so a
    // wrong form or an unreadable source leaves an existing header unchanged.
    if (form != "PLAIN" && form != "COMPRESSED") {
        throw std::runtime_error("unknown form " + form);
    }
    const std::string text = readFile(source);
    std::ofstream out(header);
    out << "#pragma once\n#include <cstddef>\n#include <string_view>\n"
        << "namespace embedded::" << name << " {\n";
    (form == "PLAIN" ? writePlain : writeCompressed)(out, text);
    // Stream errors persist, so this one test also catches a failed open or an earlier failed
    // write; the flush brings out errors still held back by buffering.
    if (!(out << "}\n" << std::flush)) {
        throw std::runtime_error("cannot write " + header);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The program name counts as well, so four arguments make five.
        if (argc != 5) {
            throw std::runtime_error("usage: PLAIN|COMPRESSED NAME SOURCE HEADER");
        }
        embed(argv[1], argv[2], argv[3], argv[4]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "talvek_embed: " << error.what() << '\n';
        return 1;
    }
}
