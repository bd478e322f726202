#pragma once

#include "rules/verifiers/vat/IUstIdNrValidator.h"

// The countries whose numbers hold letters, as check letters or as values inside the number.

namespace talvekrules_42_0 {

/// A two-character key, of digits or with letters, before the nine-digit company number.
class FrankreichValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "FR"; }

private:
    bool hatZiffernschluessel(const std::string& number) const;
    bool hatBuchstabenschluessel(const std::string& number) const;
};

/// Seven digits and a check letter, in the old form with a letter in second place, or with a
/// ninth character that counts in the sum.
class IrlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "IE"; }
};

/// Entities (a letter first, a check digit or letter last) and persons (a check letter last).
class SpanienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "ES"; }

private:
    static int entitaetsSumme(const std::string& number);
    static bool pruefeEntitaetMitZiffer(const std::string& number);
    static bool pruefeEntitaetMitBuchstabe(const std::string& number);
    static bool pruefePerson(const std::string& number);
};

class ZypernValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "CY"; }
};

/// The classic form with "B" and a suffix, or the form checked modulo 97 over the whole id,
/// which may hold '+' and '*'.
class NiederlandeValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "NL"; }

private:
    static bool hatKlassischeForm(const std::string& number);
    static bool hatModulo97Form(const std::string& number, int suffix);
};

}  // namespace talvekrules_42_0
