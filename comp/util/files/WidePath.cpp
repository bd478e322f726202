#include <cerrno>

#include "util/VaroException.h"
#include "util/files/FileSystem.h"
#include "util/text/Utf8.h"

namespace varo::util {

namespace {

constexpr int kNichtDarstellbar = 610001014;

bool istFolgebyte(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

/// Decodes one well-formed UTF-8 sequence of up to four bytes; false for anything else.
bool dekodiere(const std::string& text, std::size_t& pos, char32_t& zeichen) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t folge = 0;
    char32_t kleinster = 0;
    if (lead < 0x80) {
        zeichen = lead;
        ++pos;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) {
        folge = 1;
        zeichen = lead & 0x1F;
        kleinster = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        folge = 2;
        zeichen = lead & 0x0F;
        kleinster = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        folge = 3;
        zeichen = lead & 0x07;
        kleinster = 0x10000;
    } else {
        return false;
    }
    if (pos + folge >= text.size()) {
        return false;
    }
    for (std::size_t i = 1; i <= folge; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (!istFolgebyte(b)) {
            return false;
        }
        zeichen = (zeichen << 6) | (b & 0x3F);
    }
    pos += folge + 1;
    const bool surrogat = zeichen >= 0xD800 && zeichen <= 0xDFFF;
    return zeichen >= kleinster && zeichen <= 0x10FFFF && !surrogat;
}

void schreibeUtf8(std::string& out, char32_t c) {
    if (c < 0x10000) {
        writeUtf8Unit(out, static_cast<std::uint16_t>(c));
        return;
    }
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace

std::vector<char16_t> toWidePath(const FilePath& path) {
    std::string pfad = getCanonicalPath(path).getPath();
    if (pfad.compare(0, 2, "\\\\") != 0) {
        pfad.insert(0, "\\\\?\\");
    }
    // As many units as the path has bytes, and one more: the units left over stay 0.
    std::vector<char16_t> breit;
    breit.reserve(pfad.size() + 1);
    std::size_t pos = 0;
    while (pos < pfad.size()) {
        char32_t c = 0;
        if (!dekodiere(pfad, pos, c)) {
            throw exception::VaroException(exception::VaroException::kAllgemeinerFehler,
                                           "Fehler bei der Pfadkonvertierung von " +
                                               path.getPath() + " nach UTF-16, Systemfehlercode " +
                                               std::to_string(EILSEQ));
        }
        if (c >= 0x10000) {
            breit.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            breit.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            breit.push_back(static_cast<char16_t>(c));
        }
    }
    breit.resize(pfad.size() + 1, u'\0');
    return breit;
}

std::string fromWidePath(const char16_t* path) {
    std::string out;
    if (path == nullptr) {
        return out;
    }
    for (const char16_t* p = path; *p != u'\0'; ++p) {
        char32_t c = *p;
        if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            throw exception::VaroException(kNichtDarstellbar,
                                           "Unicode-Pfad enthaelt Zeichen, die in der "
                                           "FileAPI-Codepage nicht vorhanden sind");
        }
        schreibeUtf8(out, c);
    }
    return out;
}

}  // namespace varo::util
