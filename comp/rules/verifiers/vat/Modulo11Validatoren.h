#pragma once

#include "rules/verifiers/vat/IUstIdNrValidator.h"

// The countries whose check is a weighted digit sum, or the whole number, modulo 11.

namespace talvekrules_42_0 {

class DaenemarkValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "DK"; }
};

class FinnlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "FI"; }
};

class GriechenlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "EL"; }
};

class PolenValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "PL"; }
};

class PortugalValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "PT"; }
};

class SlowenienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "SI"; }
};

/// Accepts a second weighting when the first does not give the check digit. Kept as callers
/// know it, although the national rule only uses the second one for a remainder of 10.
class LitauenValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "LT"; }
};

/// ISO/IEC 7064 MOD 11,10 over nine digits, the first not 0.
class DeutschlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "DE"; }
};

/// ISO/IEC 7064 MOD 11,10 over eleven digits.
class KroatienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "HR"; }
};

class SlowakeiValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "SK"; }
};

class RumaenienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "RO"; }
};

}  // namespace talvekrules_42_0
