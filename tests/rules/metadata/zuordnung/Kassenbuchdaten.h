// What the assignment tests share: the report's metadata with the cash book built over it,
// value maps as callers hand them in, and readable texts of the assignments that come back.

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "musterverfahren/Quelldatenart.h"
#include "rules/metadata/Musterdaten.h"
#include "rules/metadata/struktur/MetaZuordnung.h"
#include "rules/metadata/zuordnung/Datenuebernahme.h"
#include "rules/model/data/DatenImpl.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"

namespace talvekrules_42_0::test {

/// "path[i,j,...]", and "@usb" when the identifier has one.
inline std::string alsText(const IIdentifier& id) {
    std::string text = id.getName() + "[";
    for (std::size_t i = 0; i < id.getIndizes().size(); ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(id.getIndizes()[i]);
    }
    text += "]";
    return id.getUsb() == -2 ? text : text + "@" + std::to_string(id.getUsb());
}

/// "<group>[!] <sources> -> <target>[+<target>]=<value>; ...", '!' when the user decides.
inline std::string alsText(const IMetaZuordnung& z) {
    const auto& quellen =
        boost::any_cast<const MetaZuordnung::Einheit&>(z.getWert(MetaZuordnung::KEY_Quelleinheit));
    const auto& ziele =
        boost::any_cast<const MetaZuordnung::Ziele&>(z.getWert(MetaZuordnung::KEY_Zieleinheit));
    std::string text = std::to_string(
        boost::any_cast<long>(z.getWert(MetaZuordnung::KEY_GruppenIDFuerNaechsteFreie)));
    if (boost::any_cast<bool>(z.getWert(MetaZuordnung::KEY_BenutzerEntscheidet))) {
        text += "!";
    }
    for (std::size_t i = 0; i < quellen.size(); ++i) {
        text += (i == 0 ? " " : ",") + alsText(*quellen[i]);
    }
    text += " ->";
    for (std::size_t i = 0; i < ziele.size(); ++i) {
        text += i == 0 ? " " : "; ";
        for (std::size_t j = 0; j < ziele[i].first.size(); ++j) {
            text += (j == 0 ? "" : "+") + alsText(*ziele[i].first[j]);
        }
        text += "=" + ziele[i].second;
    }
    return text;
}

/// The texts of the assignments, which are deleted.
inline std::vector<std::string> alsTexte(std::vector<const IMetaZuordnung*>&& zuordnungen) {
    std::vector<std::string> texte;
    for (const IMetaZuordnung* z : zuordnungen) {
        const std::unique_ptr<const IMetaZuordnung> besitz(z);
        texte.push_back(alsText(*z));
    }
    return texte;
}

inline std::vector<std::vector<std::string>> alsTexte(Zuordnungsgruppen&& gruppen) {
    std::vector<std::vector<std::string>> texte;
    for (auto& gruppe : gruppen) {
        texte.push_back(alsTexte(std::move(gruppe)));
    }
    return texte;
}

/// Field values by identifier, as callers hand them to the assignment keys; owns the
/// identifiers.
class Werte {
public:
    Werte& setze(const char* pfad, std::vector<int> indizes, const char* wert) {
        auto& id =
            ids_.emplace_back(std::make_unique<RtExternalIdentifier>(pfad, std::move(indizes), -2));
        werte_[id.get()] = wert;
        daten_.setWert(id.get(), wert);
        return *this;
    }

    const std::map<const IIdentifier*, std::string>& map() const { return werte_; }
    /// The same values as a data set.
    IDaten* daten() { return &daten_; }

private:
    std::vector<std::unique_ptr<RtExternalIdentifier>> ids_;
    std::map<const IIdentifier*, std::string> werte_;
    DatenImpl daten_;
};

/// A cash book of a club with long names, three departments and three bookings.
inline Werte kassenbuchWerte() {
    Werte w;
    w.setze("/Kasse/Verein", {1, 1}, "Turn- und Sportverein Grün-Weiß Ost")
        .setze("/Kasse/Zusatz", {1, 1}, "gegründet 1920 in Großröhrsdorf")
        .setze("/Kasse/Abteilung/Name", {1, 1, 1}, "Fussball")
        .setze("/Kasse/Abteilung/Sparte", {1, 1, 1}, "SPORT")
        .setze("/Kasse/Abteilung/Mitglieder", {1, 1, 1}, "25")
        .setze("/Kasse/Abteilung/Name", {1, 2, 1}, "Theater")
        .setze("/Kasse/Abteilung/Sparte", {1, 2, 1}, "KULTUR")
        .setze("/Kasse/Abteilung/Mitglieder", {1, 2, 1}, "12")
        .setze("/Kasse/Abteilung/Name", {1, 3, 1}, "Tennis")
        .setze("/Kasse/Abteilung/Sparte", {1, 3, 1}, "SPORT")
        .setze("/Kasse/Abteilung/Mitglieder", {1, 3, 1}, "9")
        .setze("/Kasse/Buchung/Spender", {1, 1, 1}, "Anna Beck")
        .setze("/Kasse/Buchung/Datum", {1, 1, 1}, "14.03.2025")
        .setze("/Kasse/Buchung/Betrag", {1, 1, 1}, "150,00")
        .setze("/Kasse/Buchung/Spender", {1, 2, 1}, "Jörg Maier")
        .setze("/Kasse/Buchung/Datum", {1, 2, 1}, "02.05.2025")
        .setze("/Kasse/Buchung/Betrag", {1, 2, 1}, "5,00")
        .setze("/Kasse/Buchung/Spender", {1, 3, 1}, "Eva Roth")
        .setze("/Kasse/Buchung/Datum", {1, 3, 1}, "30.11.2025")
        .setze("/Kasse/Buchung/Betrag", {1, 3, 1}, "20,50");
    return w;
}

/// The report's metadata and the cash book built over it.
class Kassenbuchtest {
protected:
    boost::any einfuelldaten(const Werte& quelle, const Werte& ziel) const {
        return kassenbuch.root().getWertParams(MetaDatenartVZApp::KEY_ZuordnungEinfuelldaten,
                                               {quelle.map(), ziel.map()});
    }

    Musterdaten muster;
    musterverfahren::Kassenbuch kassenbuch{muster.root()};
};

}  // namespace talvekrules_42_0::test
