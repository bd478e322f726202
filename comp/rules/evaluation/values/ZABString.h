#pragma once

#include <string>

#include "rules/evaluation/values/ZABValue.h"

namespace talvekrules_42_0 {

/// A text value of rule code. It has a value when the text is not empty. Comparisons look at
/// the texts only, never at the flags.
class ZABString : public ZABValue {
public:
    ZABString(std::string&& text, bool uncertain, bool undetermined);
    ZABString(const ZABString&) = default;
    ZABString& operator=(const ZABString&) = default;

    bool isUndetermined() const override { return unbestimmt; }
    bool isUncertain() const override { return unsicher; }
    bool hasValue() const override { return !text.empty(); }

    /// Lives as long as this value stays unchanged.
    const std::string& getText() const { return text; }

    /// Concatenation: uncertain only when both parts are, undetermined when either is.
    ZABString operator+(const ZABString& b) const;
    /// Concatenation with a plain text, which is certain unless it is empty.
    ZABString operator+(const std::string& t) const;

    /// Byte-wise equality of the texts.
    bool operator==(const ZABString& b) const { return text == b.text; }
    /// Byte-wise order of the texts, a proper prefix first.
    bool operator<(const ZABString& b) const { return text < b.text; }

    /// The empty text that may still change.
    static const ZABString UNCERTAIN;
    /// The empty text that cannot be determined.
    static const ZABString UNDETERMINED;

private:
    std::string text;
    bool unsicher;
    bool unbestimmt;
};

inline const ZABString ZABString::UNCERTAIN{std::string(), true, false};
inline const ZABString ZABString::UNDETERMINED{std::string(), false, true};

}  // namespace talvekrules_42_0
