/*
 * Decodes a text one code point at a time, looks each up in the borrowed set and stops at the
 * first miss.
 */
#include "rules/evaluation/check/LegalCharTester.h"

#include <optional>
#include <stdexcept>

#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

LegalCharTester::LegalCharTester(const IMetaDataValidierung::Zeichensatz* zeichen)
    : zeichen(zeichen) {
    if (zeichen == nullptr) {
        throw std::invalid_argument("LegalCharTester ohne Zeichensatz");
    }
}

bool LegalCharTester::test(const std::string& wert) const {
    std::size_t pos = 0;
    while (pos < wert.size()) {
        // The loop has no step of its own: it ends because tryDecodeUtf8 moves pos past the
        // character it read.
        const std::optional<StringUtil::CodePoint> zeichenCode =
            StringUtil::tryDecodeUtf8(pos, wert);
        if (!zeichenCode || zeichen->count(*zeichenCode) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace talvekrules_42_0
