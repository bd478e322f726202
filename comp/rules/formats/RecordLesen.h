#pragma once

#include <string>
#include <vector>

namespace talvekrules_42_0 {

// Reading the texts and lists of generated parameter records.

/// A copy of a zero-terminated text; the empty text for null.
inline std::string textAus(const char* text) {
    return text != nullptr ? std::string(text) : "";
}

/// The texts of a list ended by a null pointer; the empty list for null.
inline std::vector<std::string> listeAus(const char* const* liste) {
    std::vector<std::string> texte;
    for (; liste != nullptr && *liste != nullptr; ++liste) {
        texte.emplace_back(*liste);
    }
    return texte;
}

}  // namespace talvekrules_42_0
