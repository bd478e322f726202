#pragma once

#include "rules/verifiers/vat/IUstIdNrValidator.h"

// The countries whose check works modulo 10 (the Luhn family and two weighted sums), or takes
// the number itself modulo 37, 89 or 97.

namespace talvekrules_42_0 {

/// "U" and eight digits, the last a Luhn-like check digit.
class AustriaValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "AT"; }
};

class ItalienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "IT"; }
};

class SchwedenValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "SE"; }
};

class EstlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "EE"; }
};

class UngarnValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "HU"; }
};

class BelgienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "BE"; }
};

class LuxemburgValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "LU"; }
};

class MaltaValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "MT"; }
};

/// Serves Great Britain ("GB") and Northern Ireland ("XI") with one rule; only the code it
/// answers differs.
class BritannienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    /// laendercode must outlive the validator (a string literal).
    explicit BritannienValidator(const char* laendercode) : laendercode_(laendercode) {}

    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return laendercode_; }

private:
    bool isBehoerdennummer(const std::string& number) const;
    bool isStandardnummer(const std::string& number) const;

    const char* laendercode_;
};

}  // namespace talvekrules_42_0
