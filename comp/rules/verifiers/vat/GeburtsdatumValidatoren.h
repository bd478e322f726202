#pragma once

#include "rules/verifiers/vat/IUstIdNrValidator.h"
#include "rules/verifiers/vat/UstIdNrArithmetik.h"

// The countries that accept, besides the numbers of legal entities, personal numbers beginning
// with a birth date. Their results depend on the current year: a two-digit year is read as the
// latest such year not after it, and the Czech rule refuses birth years still to come.

namespace talvekrules_42_0 {

/// Gives the current calendar year; the registry's validators read the local clock.
using Jahresquelle = int (*)();

class BulgarienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    explicit BulgarienValidator(Jahresquelle jahr = aktuellesKalenderjahr) : jahr_(jahr) {}

    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "BG"; }

private:
    bool istNatuerlichePerson(const Ziffern& d) const;

    Jahresquelle jahr_;
};

/// A legal entity with a check digit, or a person whose number begins with a birth date and has
/// no check digit. Personal numbers are accepted without a check digit as callers rely on it.
class LettlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    explicit LettlandValidator(Jahresquelle jahr = aktuellesKalenderjahr) : jahr_(jahr) {}

    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "LV"; }

private:
    Jahresquelle jahr_;
};

class TschechienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    explicit TschechienValidator(Jahresquelle jahr = aktuellesKalenderjahr) : jahr_(jahr) {}

    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "CZ"; }

private:
    static bool istJuristischePerson(const std::string& number);
    bool istGeburtsnummerOhnePruefziffer(const std::string& number) const;
    static bool istSonderform(const std::string& number);
    bool istGeburtsnummerMitPruefziffer(const std::string& number) const;
    bool istGeburtsdatum(const std::string& number, int mm) const;

    Jahresquelle jahr_;
};

}  // namespace talvekrules_42_0
