#pragma once

#include <string>

namespace talvekrules_42_0 {

/// The national rule of one country's VAT identification numbers. Validators are immutable, so
/// threads may share them; the registry owns them.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;

    /// True when the number, the VAT id without its two-letter country code, is a valid national
    /// number of the country. Never throws for any text.
    virtual bool isValid(const std::string& number) const = 0;

    /// The two-letter code the validator serves.
    virtual std::string getCountryCode() const = 0;
};

/// The character tests that the country rules share. No locale is involved: letters with
/// diacritics and lower-case letters are not upper-case letters here.
class UstIdNrValidatorBase {
public:
    virtual ~UstIdNrValidatorBase() = default;

    static constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static constexpr bool isUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }
};

}  // namespace talvekrules_42_0
