#pragma once

#include "rules/api/verifiers/IFeldtypVordefiniert.h"

namespace talvekrules_42_0 {

/// The base of the verifiers whose values have one form only: both conversions hand the value
/// back unchanged with an empty error text, also for an invalid value.
class VerifierOhneKonvertierung : public IFeldtypVordefiniert {
public:
    Konvertierung convertToIntern(const std::string& wert,
                                  const IDefdatenSteuernummer*) const override {
        return {wert, ""};
    }
    Konvertierung convertToOberflaeche(const std::string& wert,
                                       const IDefdatenSteuernummer*) const override {
        return {wert, ""};
    }
};

}  // namespace talvekrules_42_0
