#pragma once

#include <string>

#include "rules/api/metadata/IMetaDataValidierung.h"

namespace talvekrules_42_0 {

/// Tests whether a text uses only the characters a data type allows. Borrows the metadata's
/// set of allowed 16-bit code points, which must outlive the tester; it sees later changes of
/// that set. Threads may share a tester while nobody changes the set.
class LegalCharTester {
public:
    explicit LegalCharTester(const IMetaDataValidierung::Zeichensatz* zeichen);
    virtual ~LegalCharTester() = default;

    /// True when every character of the UTF-8 text is in the set; the empty text passes. A byte
    /// sequence that does not decode, and every character beyond 16 bits, fails.
    bool test(const std::string& wert) const;

private:
    const IMetaDataValidierung::Zeichensatz* zeichen;
};

}  // namespace talvekrules_42_0
