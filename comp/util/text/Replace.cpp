#include "util/text/StringUtils.h"
#include "util/text/Utf8.h"

namespace varo::util {

std::string replaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement) {
    std::string out(text);
    if (search.empty()) {
        return out;
    }
    std::size_t pos = out.find(search);
    while (pos != std::string::npos) {
        out.replace(pos, search.size(), replacement);
        pos = out.find(search, pos + replacement.size());
    }
    return out;
}

std::string eraseAll(std::string_view text, std::string_view search) {
    std::string out(text);
    if (search.empty()) {
        return out;
    }
    std::size_t pos = out.find(search);
    while (pos != std::string::npos) {
        out.erase(pos, search.size());
        // A removal can join a new occurrence only where it overlaps the gap.
        const std::size_t rueckschritt = search.size() - 1;
        pos = out.find(search, pos > rueckschritt ? pos - rueckschritt : 0);
    }
    return out;
}

std::string eraseAllChar(std::string_view text, std::uint16_t codeUnit) {
    std::string zeichen;
    writeUtf8Unit(zeichen, codeUnit);
    return eraseAll(text, zeichen);
}

std::string eraseChars(std::string_view text, std::string_view set) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t treffer = utf8FindFirstOf(text, set, pos);
        out.append(text.substr(pos, treffer - pos));
        if (treffer == std::string::npos) {
            break;
        }
        pos = treffer;
        decodeUtf8Char(pos, text);
    }
    return out;
}

}  // namespace varo::util
