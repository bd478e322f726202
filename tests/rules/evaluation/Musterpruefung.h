#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "musterverfahren/Musterverfahren.h"
#include "rules/evaluation/check/CheckCommand.h"
#include "rules/model/data/DatenImpl.h"
#include "rules/model/data/ErgebnisFacade.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"

namespace talvekrules_42_0::test {

/// The sample procedure's metadata, allowing printable ASCII, tab, line feed and the German
/// letters. Built once per test; checks may share it across threads.
class Musterpruefung {
public:
    Musterpruefung()
        : cache_(musterverfahren::tabellen()), root_(musterverfahren::erzeugeMetadaten(cache_)) {
        IMetaDataValidierung::Zeichensatz zeichen{'\t', '\n'};
        for (std::uint16_t c = 0x20; c < 0x7F; ++c) {
            zeichen.insert(c);
        }
        for (std::uint16_t c : {0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC}) {
            zeichen.insert(c);
        }
        meta()->setZeichensatz(zeichen);
    }

    IMetaDataValidierung* meta() const { return root_->getValidierung(); }
    const MetaDatenartVZApp& root() const { return *root_; }

private:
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

}  // namespace talvekrules_42_0::test
