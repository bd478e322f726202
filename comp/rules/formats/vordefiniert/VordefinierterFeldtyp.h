#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace talvekrules_42_0 {

class FormatPruefungKontext;
class IDefdatenSteuernummer;
class KonvertierungsInformation;

/// What a predefined-type check found: a verifier error id when the verifier ran, else the
/// result to hand on. A value.
class VordefiniertPruefErgebnis {
public:
    /// The verifier ran and answered `fehlerId` (0: valid).
    static VordefiniertPruefErgebnis mitFehlerId(std::int32_t fehlerId) {
        return VordefiniertPruefErgebnis(fehlerId, 1, true);
    }
    /// The verifier did not run; the check's result is `rueckgabe`.
    static VordefiniertPruefErgebnis ohnePruefung(std::int32_t rueckgabe) {
        return VordefiniertPruefErgebnis(0, rueckgabe, false);
    }

    std::int32_t fehlerId() const { return fehlerId_; }
    std::int32_t rueckgabe() const { return rueckgabe_; }
    bool geprueft() const { return geprueft_; }

private:
    VordefiniertPruefErgebnis(std::int32_t fehlerId, std::int32_t rueckgabe, bool geprueft)
        : fehlerId_(fehlerId), rueckgabe_(rueckgabe), geprueft_(geprueft) {}

    std::int32_t fehlerId_;
    std::int32_t rueckgabe_;
    bool geprueft_;
};

/// The companion of a field of a predefined type: knows the type's error key and whether it
/// needs the tax-number definition data, and runs the type's verifier, converting tax numbers
/// from their display form first when the settings ask for it. Immutable; threads may share it.
class VordefinierterFeldtyp {
public:
    /// The name is not checked here; operations that need the verifier throw for an unknown one.
    explicit VordefinierterFeldtyp(std::string&& typName);

    /// Runs the verifier on the context's value. A tax number that does not convert from its
    /// display form is reported here, and the verifier does not run.
    VordefiniertPruefErgebnis validate(const FormatPruefungKontext& kontext) const;
    /// The verifier on the value as it stands.
    VordefiniertPruefErgebnis verifyValue(const std::string& wert,
                                          const IDefdatenSteuernummer* defdaten) const;
    VordefiniertPruefErgebnis runVerifier(const std::string& wert,
                                          const IDefdatenSteuernummer* defdaten) const;
    /// (converted value, error text); only tax numbers are converted, when the settings say so.
    std::pair<std::string, std::string> convert(const std::string& wert,
                                                const KonvertierungsInformation* info,
                                                bool zurOberflaeche,
                                                const IDefdatenSteuernummer* defdaten) const;
    /// "testIDNummer" for id 705, else the type's key; an unknown type throws
    /// std::runtime_error. The reference lives until the module is unloaded.
    const std::string& getFehlerSchluessel(int fehlerId) const;

private:
    bool istSteuernummer() const;
    bool brauchtDefdaten() const;

    std::string typName_;
};

}  // namespace talvekrules_42_0
