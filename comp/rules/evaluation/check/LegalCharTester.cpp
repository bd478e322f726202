#include "rules/evaluation/check/LegalCharTester.h"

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
        // The decoder's error value is also the code point U+FFFF: only a decoder that does not
        // move on has met a sequence it cannot read.
        const std::size_t vorher = pos;
        const StringUtil::CodePoint zeichenCode = StringUtil::decodeUtf8(pos, wert);
        if (pos == vorher || zeichen->count(zeichenCode) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace talvekrules_42_0
