#pragma once

#include <string>
#include <vector>

namespace varo::print2 {

/// The codes of the print mode, which the engine keeps as the global int variable named by
/// `getVAROPRINT2_CONTEXT_PRINT_MODE`.
namespace Druckmodus {
inline constexpr int kUnbekannt = 0;
inline constexpr int kVorschau = 1;
inline constexpr int kLive = 2;
inline constexpr int kDebug = 3;
}  // namespace Druckmodus

/// The name of the global int variable that holds the print mode; a static text.
inline const char* getVAROPRINT2_CONTEXT_PRINT_MODE() {
    return "varoprint2.context.druckmodus";
}

/// The name of the global text variable that holds the subject area printed last; a static text.
inline const char* getContext_KEY_LETZTER_SB() {
    return "varoprint2.context.letzterSachbereich";
}

/// Replaces `teile` with the pieces of `text` between occurrences of `trenner`, empty pieces
/// included; an empty text gives no piece. An empty separator gives the whole text as one piece.
inline void PrintUtil_splitStringX(const std::string& text, const std::string& trenner,
                                   std::vector<std::string>& teile) {
    teile.clear();
    if (text.empty()) {
        return;
    }
    if (trenner.empty()) {
        teile.push_back(text);
        return;
    }
    std::string::size_type anfang = 0;
    for (auto ende = text.find(trenner); ende != std::string::npos;
         ende = text.find(trenner, anfang)) {
        teile.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + trenner.size();
    }
    teile.push_back(text.substr(anfang));
}

}  // namespace varo::print2
