#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "rules/model/text/Regex.h"
#include "rules/verifiers/VerifierOhneKonvertierung.h"

namespace talvekrules_42_0 {

/// German tax numbers (type "Steuernummer"). The internal form has 13 digits: the four-digit
/// tax-office number, "0", the district, the third group and the check digit. The display form
/// is laid out per Land by the definition data and ends in "@" and the two-digit Land number.
///
/// Owns the check core that the federal tax number and the unit-value file number share, and a
/// cache of the compiled display and negative patterns, guarded by its own mutex; threads may
/// share the one instance.
class SteuernummerVerifier : public IFeldtypVordefiniert {
public:
    /// The one instance; built on the first call, safe when several threads make it at once.
    static const SteuernummerVerifier* getInstance();

    /// 0, or 1001 to 1005. Without definition data only the form counts.
    int verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    /// Display form to internal form. Throws std::runtime_error without definition data; a value
    /// that does not convert comes back unchanged with the tax-number message.
    Konvertierung convertToIntern(const std::string& wert,
                                  const IDefdatenSteuernummer* defdaten) const override;

    /// Internal form to display form, for valid tax numbers only. Throws std::runtime_error
    /// without definition data.
    Konvertierung convertToOberflaeche(const std::string& wert,
                                       const IDefdatenSteuernummer* defdaten) const override;

    /// The check core: 0 or 1001 to 1005 (0 without definition data, whatever wert holds).
    /// muster must match the whole number; its groups 1 and 2, where it has them, give the
    /// tax-office number. Throws std::runtime_error for faulty definition data.
    int verifyMitMuster(const std::string& wert, const IDefdatenSteuernummer* defdaten,
                        const Regex& muster, bool bufaBekannt) const;

    /// The tax-number message when verify fails, else "".
    std::string getFehlertext(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;

    /// The Land's display pattern, compiled once; valid as long as the verifier.
    const Regex& getOberflaechenRegex(const IDefdatenBundesland& land) const;

    /// The pattern "([0-9]{2})([0-9]{2})0[0-9]{8}" of the internal form, compiled once.
    static const Regex& getSteuernummerMuster();

    /// "modifiziertes 11er-Verfahren": p = f·d, reduced to (p mod 10) + 1 from 10 on; valid when
    /// z = (10 − Σp mod 10) mod 10. wert holds thirteen digits, faktoren twelve factors.
    static bool pruefzifferModifiziert11er(const std::string& wert, int pruefziffer,
                                           const std::vector<int>& faktoren);

    /// "11er-Verfahren-NRW": S = Σ f·d; valid when z = S mod 11, so a remainder of 10 never is.
    static bool pruefziffer11erNRW(const std::string& wert, int pruefziffer,
                                   const std::vector<int>& faktoren);

private:
    SteuernummerVerifier() = default;

    const Regex& getKompiliertesMuster(const std::string& text) const;
    bool passtNegativmuster(const std::string& wert, const IDefdatenSteuernummer& defdaten,
                            int landNummer) const;
    static bool pruefePruefziffer(const std::string& wert, const IPruefziffernverfahren& verfahren);
    Konvertierung konvertiereZuIntern(const std::string& wert, const std::string& landText,
                                      const IDefdatenSteuernummer& defdaten) const;

    mutable std::mutex mutex_;
    mutable std::map<std::string, Regex, std::less<>> cache_;
};

}  // namespace talvekrules_42_0
