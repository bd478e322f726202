#pragma once

#include <string>

#include "rules/api/verifiers/IFeldtypVordefiniert.h"

namespace talvekrules_42_0 {

struct EWAzLand;

/// Unit-value file numbers (type "EinheitswertAktenzeichen") of the sixteen Laender. The
/// internal form is the four-digit tax-office number, the Land's code digit and the remaining
/// digits; the display form groups the digits with separators and ends in "@" and the Land's
/// abbreviation. Every call needs the definition data. Immutable; threads may share the one
/// instance.
class EWAzVerifier : public IFeldtypVordefiniert {
public:
    static const EWAzVerifier* getInstance();

    /// 0, 1601 (form, length or Land), 1602 (tax office), 1603 (check digit) or 1606 (code
    /// digit). Throws std::invalid_argument without definition data.
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    /// Display form to internal form; a value that does not convert comes back unchanged with
    /// the unit-value message. Throws std::invalid_argument without definition data.
    Konvertierung convertToIntern(const std::string& wert,
                                  const IDefdatenSteuernummer* defdaten) const override;

    /// Internal form to the display digits (no separators, no abbreviation), for valid numbers
    /// only. Throws std::invalid_argument without definition data.
    Konvertierung convertToOberflaeche(const std::string& wert,
                                       const IDefdatenSteuernummer* defdaten) const override;

    /// The Land number a value begins with (one digit for "5" and "9", else two), or -1.
    static int getBundeslandnummer(const std::string& wert);

    /// The abbreviation of a Land number, or "" for a number outside the table.
    static std::string getBundeslandkuerzel(int landNummer);

    /// Whether the check digit (the L-th of the digits) fits the procedure's factors. Throws
    /// std::runtime_error for a procedure without factors.
    static bool pruefePruefziffer(const std::string& ziffern, int laenge, int verfahren);

    /// The four-digit tax-office number from the Land number and the n tax-office digits of the
    /// display form.
    static std::string bildeFinanzamtsnummer(int landNummer, const std::string& ziffern, int n);

private:
    EWAzVerifier() = default;

    static int verifyAktenzeichen(const std::string& wert, const EWAzLand& land,
                                  const IDefdatenSteuernummer& defdaten);
};

}  // namespace talvekrules_42_0
