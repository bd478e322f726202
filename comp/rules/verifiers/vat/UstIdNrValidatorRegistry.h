#pragma once

#include <map>
#include <memory>
#include <string>

#include "rules/verifiers/vat/IUstIdNrValidator.h"

namespace talvekrules_42_0 {

/// The national rules of the 29 VAT-id country codes (28 countries; "GB" and "XI" share one
/// rule). Built on first use and never changed afterwards, so threads may share it freely.
class UstIdNrValidatorRegistry {
public:
    /// The one registry of the process; building it is safe when several threads ask at once.
    static const UstIdNrValidatorRegistry& getInstance();

    /// The validator registered under exactly this code (no trimming, no case folding), or null.
    /// It lives as long as the registry; the caller does not own it.
    const IUstIdNrValidator* getValidator(const std::string& code) const;

    UstIdNrValidatorRegistry(const UstIdNrValidatorRegistry&) = delete;
    UstIdNrValidatorRegistry& operator=(const UstIdNrValidatorRegistry&) = delete;

private:
    UstIdNrValidatorRegistry();
    void registriereAlle();

    std::map<std::string, std::unique_ptr<IUstIdNrValidator>, std::less<>> validatoren_;
};

}  // namespace talvekrules_42_0
