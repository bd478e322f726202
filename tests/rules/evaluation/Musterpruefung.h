#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "musterverfahren/Musterverfahren.h"
#include "rules/evaluation/check/CheckCommand.h"
#include "rules/model/data/DatenImpl.h"
#include "rules/model/data/ErgebnisFacade.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"

namespace talvekrules_42_0::test {

/// The sample's groups as the sorter expects them: every group level carries an index, so the
/// top-level groups count their forms (/Verein one, /Spenden two), and the sub-areas of /Spenden
/// are told apart by number alone. `maxSpender` donors at most.
inline std::vector<GeneratedContainerRecord> nummerierteFormulare(std::uint32_t maxSpender = 99) {
    constexpr std::uint32_t keinUsb = GeneratedContainerRecord::MAX_USB_KEINE;
    return {
        {"/Verein", 1, nullptr, keinUsb, nullptr},
        {"/Spenden", 2, nullptr, 3, nullptr},
        {"/Spenden/Spender", maxSpender, "Name", keinUsb, nullptr},
        {"/Spenden/Spender/Zuwendung", 12, nullptr, keinUsb, nullptr},
        {nullptr, 0, nullptr, 0, nullptr},
    };
}

/// The sample procedure's metadata. Built once per test; checks may share it across threads.
class Musterpruefung {
public:
    /// The sample as it stands.
    Musterpruefung()
        : cache_(musterverfahren::tabellen()), root_(musterverfahren::erzeugeMetadaten(cache_)) {}

    /// The sample's fields and rules over other groups, allowing tab and line feed besides the
    /// sample's characters.
    explicit Musterpruefung(std::vector<GeneratedContainerRecord> gruppen)
        : gruppen_(std::move(gruppen)),
          cache_(musterverfahren::tabellen()),
          root_(std::make_unique<MetaDatenartVZApp>(
              musterverfahren::datenart(), musterverfahren::felder(), musterverfahren::regeln(),
              gruppen_.data(), &cache_)) {
        IMetaDataValidierung::Zeichensatz zeichen =
            musterverfahren::erzeugeMetadaten(cache_)->getValidierung()->getZeichensatz();
        zeichen.insert({'\t', '\n'});
        meta()->setZeichensatz(zeichen);
    }

    IMetaDataValidierung* meta() const { return root_->getValidierung(); }
    const MetaDatenartVZApp& root() const { return *root_; }

private:
    std::vector<GeneratedContainerRecord> gruppen_;
    ITableCache cache_;
    std::unique_ptr<MetaDatenartVZApp> root_;
};

/// Identifiers of a data set are written as path, indices and usb.
inline RtExternalIdentifier id(std::string pfad, std::vector<int> indizes, int usb = -2) {
    return RtExternalIdentifier(std::move(pfad), std::move(indizes), usb);
}

inline void setze(IDaten& daten, const RtExternalIdentifier& feld, std::string wert) {
    daten.setWert(&feld, std::move(wert));
}

/// What a test compares of a result entry: key, field path, indices and usb.
struct Meldung {
    std::string fehlerKey;
    std::string pfad;
    std::vector<int> indizes;
    int usb = -2;

    bool operator<(const Meldung& b) const {
        return std::tie(fehlerKey, pfad, indizes, usb) <
               std::tie(b.fehlerKey, b.pfad, b.indizes, b.usb);
    }
    bool operator==(const Meldung& b) const { return !(*this < b) && !(b < *this); }
};

inline std::ostream& operator<<(std::ostream& out, const Meldung& m) {
    out << m.fehlerKey << " " << m.pfad << " [";
    for (int i : m.indizes) {
        out << " " << i;
    }
    return out << " ] usb " << m.usb;
}

inline std::multiset<Meldung> meldungen(const ErgebnisFacade& ergebnis) {
    std::multiset<Meldung> alle;
    for (const ErgebnisEintrag& e : ergebnis.getEintraege()) {
        alle.insert({e.fehlerKey, e.feld.getName(), e.feld.getIndizes(), e.feld.getUsb()});
    }
    return alle;
}

/// Every value of a data set by path, indices and usb.
using Werte = std::map<std::tuple<std::string, std::vector<int>, int>, std::string>;

inline Werte alleWerte(const IDaten& daten) {
    Werte werte;
    const std::unique_ptr<IDatenIterator> it(daten.getIterator());
    for (; it->hasNext(); it->next()) {
        const IIdentifier& feld = it->getIdentifier();
        werte.emplace(std::make_tuple(feld.getName(), feld.getIndizes(), feld.getUsb()),
                      it->getWert());
    }
    return werte;
}

}  // namespace talvekrules_42_0::test
