#pragma once

#include <string>
#include <utility>

namespace talvekrules_42_0 {

class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class KonvertierungsInformation;
class ValidationLogger;

/// The input of one format check: the value and where its errors go.
///
/// Holds the value and borrows everything else; the borrowed objects must outlive the check.
/// Belongs to one check call.
class FormatPruefungKontext {
public:
    /// `daten` must be set whenever an error can be reported: it names the field in messages.
    /// `defdaten` may be null.
    FormatPruefungKontext(std::string&& wert, const IIdentifier* feld, IErgebnis* ergebnis,
                          bool keineMeldung, const KonvertierungsInformation* info,
                          const IDefdatenSteuernummer* defdaten, ValidationLogger* logger,
                          IDaten* daten, bool quovTexte)
        : wert_(std::move(wert)),
          feld_(feld),
          ergebnis_(ergebnis),
          keineMeldung_(keineMeldung),
          konvertierungsInformation_(info),
          defdaten_(defdaten),
          logger_(logger),
          daten_(daten),
          quovTexte_(quovTexte) {}

    const std::string& getWert() const { return wert_; }
    const IIdentifier* getFeld() const { return feld_; }
    IErgebnis* getErgebnis() const { return ergebnis_; }
    /// When true a failing check reports nothing; its result stays the same.
    bool isKeineMeldung() const { return keineMeldung_; }
    const KonvertierungsInformation* getKonvertierungsInformation() const {
        return konvertierungsInformation_;
    }
    const IDefdatenSteuernummer* getDefdaten() const { return defdaten_; }
    ValidationLogger* getLogger() const { return logger_; }
    IDaten* getDaten() const { return daten_; }
    /// Take message texts from the second error-text lookup instead of the default one.
    bool isQuovTexte() const { return quovTexte_; }

private:
    std::string wert_;
    const IIdentifier* feld_;
    IErgebnis* ergebnis_;
    bool keineMeldung_;
    const KonvertierungsInformation* konvertierungsInformation_;
    const IDefdatenSteuernummer* defdaten_;
    ValidationLogger* logger_;
    IDaten* daten_;
    bool quovTexte_;
};

}  // namespace talvekrules_42_0
