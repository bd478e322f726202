#include <array>

#include "util/text/StringUtils.h"
#include "util/text/Utf8.h"

namespace varo::util {

namespace {

std::array<bool, 256> byteMitglieder(std::string_view set) {
    std::array<bool, 256> mitglied{};
    for (const char b : set) {
        mitglied[static_cast<unsigned char>(b)] = true;
    }
    return mitglied;
}

std::size_t linkesEnde(std::string_view text, std::string_view set) {
    const std::array<bool, 256> mitglied = byteMitglieder(set);
    std::size_t pos = 0;
    while (pos < text.size() && mitglied[static_cast<unsigned char>(text[pos])]) {
        ++pos;
    }
    return pos;
}

/// The length the text keeps: up to and including its last character outside the set. A set
/// that is not well-formed UTF-8 has no characters to search for; its bytes are trimmed as on
/// the left, rather than the whole text being taken for members.
std::size_t rechteLaenge(std::string_view text, std::string_view set) {
    if (!isValidUtf8(set)) {
        const std::array<bool, 256> mitglied = byteMitglieder(set);
        std::size_t laenge = text.size();
        while (laenge > 0 && mitglied[static_cast<unsigned char>(text[laenge - 1])]) {
            --laenge;
        }
        return laenge;
    }
    std::size_t pos = utf8FindLastNotOf(text, set, 0);
    if (pos == std::string::npos) {
        return 0;
    }
    decodeUtf8Char(pos, text);
    return pos;
}

}  // namespace

std::string trimLeft(std::string_view text, std::string_view set) {
    return std::string(text.substr(linkesEnde(text, set)));
}

std::string trimRight(std::string_view text, std::string_view set) {
    return std::string(text.substr(0, rechteLaenge(text, set)));
}

std::string trim(std::string_view text, std::string_view set) {
    return trimRight(text.substr(linkesEnde(text, set)), set);
}

std::string& trimLeftInPlace(std::string& text, std::string_view set) {
    text.erase(0, linkesEnde(text, set));
    return text;
}

std::string& trimRightInPlace(std::string& text, std::string_view set) {
    text.resize(rechteLaenge(text, set));
    return text;
}

std::string& trimInPlace(std::string& text, std::string_view set) {
    return trimRightInPlace(trimLeftInPlace(text, set), set);
}

}  // namespace varo::util
