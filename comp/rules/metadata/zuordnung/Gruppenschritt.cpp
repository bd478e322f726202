/*
 * Turns one source group of a rule instance into assignments and files them in the group map. The
 * repetition kind picks a path; the path builds source identifiers, looks up their values, lets
 * the target entries transform them, and last hands sources and targets to the map. That order
 * matters, because the handover moves the sources away while the lookup still reads them. The
 * instance and the value maps are only read.
 */
#include "rules/metadata/zuordnung/Gruppenschritt.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "rules/model/checks/Eingabepruefung.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"
#include "rules/model/numbers/ZahlText.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

/// How the values of an assignment's sources make its source value.
enum class Modus {
    VERKETTET,   // several source instances: joined with blanks
    SUMME,       // the sum of the values
    EINZELWERT,  // the one value
};

/// The index of a target field that receives the instance's target index.
constexpr int ZIELINDEX_OFFEN = -1;

// The value maps are keyed by internal identifiers, while the sources and targets built here are
// external ones; name, indices and USB are all carried over so that the lookup meets the same
// instance.
RtInternalIdentifier schluessel(const IIdentifier& id) {
    return RtInternalIdentifier(std::string(id.getName()), std::vector<int>(id.getIndizes()),
                                id.getUsb());
}

class Gruppenschritt {
public:
    // Each at() throws std::out_of_range for a group number beyond its list, before anything is
    // added. The index list must not be empty, since front() is taken without a test.
    Gruppenschritt(const ZuordnungsRegelInstanz& instanz, std::size_t gruppe,
                   std::int32_t minErsterIndex, const ZuordnungsWerte& quellwerte,
                   const ZuordnungsWerte& zielwerte, ZuordnungsGruppen& gruppen)
        : instanz_(instanz),
          ids_(instanz.quellGruppen.at(gruppe)),
          zielGruppe_(instanz.zielGruppen->at(gruppe)),
          art_(instanz.wiederholungsarten.at(gruppe)),
          position_(instanz.positionen.at(gruppe)),
          ersterIndex_(instanz.indizes.front()),
          istErsteInstanz_(instanz.indizes.front() == minErsterIndex),
          modus_(ids_.size() > 1 ? Modus::VERKETTET : Modus::EINZELWERT),
          quellwerte_(quellwerte),
          zielwerte_(zielwerte),
          gruppen_(gruppen) {}

    void fuehreAus() {
        switch (art_) {
            case WIEDERHOLUNG_ERSTER_INDEX:
                return ersterIndex();
            case WIEDERHOLUNG_JE_INDEX:
                return jeIndex();
            case WIEDERHOLUNG_WERT:
                return wertWiederholen();
            case WIEDERHOLUNG_EINMALIG:
                return einmalig();
            case WIEDERHOLUNG_SUMME:
                return summe();
            default:
                throw std::runtime_error("Unbekannte Wiederholungsart " + std::to_string(art_));
        }
    }

private:
    void ersterIndex() {
        EigeneEinheit quellen = mitIndex(ersterIndex_);
        EigeneZiele ziele = baueZiele(quellen, modus_);
        fuegeHinzu(std::move(quellen), std::move(ziele), ersterIndex_);
    }

    void jeIndex() {
        // Each round builds fresh sources, as the assignment made from them takes them over:
        // indices 1, 2, 3 give three assignments, in groups 1, 2 and 3.
        for (const std::int32_t index : instanz_.indizes) {
            EigeneEinheit quellen = mitIndex(index);
            EigeneZiele ziele = baueZiele(quellen, modus_);
            fuegeHinzu(std::move(quellen), std::move(ziele), index);
        }
    }

    // The value goes into the first group when the rule repeats it or this is the first
    // instance; the further groups get it again when the rule repeats it, else empty targets.
    void wertWiederholen() {
        const bool wiederholen = instanz_.wertWiederholen;
        // Without sources the value is empty, and the entries pass it on without asking for a
        // source field; a later instance thus gets targets but no value.
        EigeneZiele erste =
            baueZiele(wiederholen || istErsteInstanz_ ? kopien() : EigeneEinheit(), modus_);
        // Must be copied before the next statement moves the first targets away.
        const EigeneZiele vorlage = wiederholen ? kopiere(erste) : EigeneZiele();
        fuegeHinzu(kopien(), std::move(erste), ersterIndex_);
        for (auto it = std::next(instanz_.indizes.begin()); it != instanz_.indizes.end(); ++it) {
            // Skips repeats of the first index, whose group is already served: indices 2, 2, 3
            // give one assignment each in groups 2 and 3.
            if (*it != ersterIndex_) {
                fuegeHinzu(kopien(), wiederholen ? kopiere(vorlage) : baueZiele({}, modus_), *it);
            }
        }
    }

    // With a smallest first index of 1, an instance starting at 1 makes its assignment and one
    // starting at 2 makes nothing.
    void einmalig() {
        if (istErsteInstanz_) {
            EigeneEinheit quellen = kopien();
            EigeneZiele ziele = baueZiele(quellen, modus_);
            fuegeHinzu(std::move(quellen), std::move(ziele), ersterIndex_);
        }
    }

    // All indices feed one assignment: with the values 10, 20 and 5 at indices 1, 2 and 3, their
    // sum is filed in group 1.
    void summe() {
        EigeneEinheit quellen;
        for (const std::int32_t index : instanz_.indizes) {
            erzeugeIdentifierMitIndex(ids_, index, position_, quellen);
        }
        EigeneZiele ziele = baueZiele(quellen, Modus::SUMME);
        fuegeHinzu(std::move(quellen), std::move(ziele), ersterIndex_);
    }

    // The group's instances with the repeated position set to index.
    EigeneEinheit mitIndex(std::int32_t index) const {
        EigeneEinheit quellen;
        erzeugeIdentifierMitIndex(ids_, index, position_, quellen);
        return quellen;
    }

    EigeneEinheit kopien() const {
        EigeneEinheit quellen;
        quellen.reserve(ids_.size());
        for (const RtInternalIdentifier& id : ids_) {
            quellen.push_back(std::make_unique<RtExternalIdentifier>(
                std::string(id.getName()), std::vector<int>(id.getIndizes()), id.getUsb()));
        }
        return quellen;
    }

    // The filled values of the sources, in source order; the empty text when there is none.
    std::string quellwert(const EigeneEinheit& quellen, Modus modus) const {
        std::vector<std::string> werte;
        for (const auto& quelle : quellen) {
            const auto wert = quellwerte_.find(schluessel(*quelle));
            // A source without an entry and one with an empty value are both left out, so joining
            // "A", "" and "B" gives "A B" with a single blank.
            if (wert != quellwerte_.end() && !StringUtil::isNullOrEmpty(wert->second)) {
                werte.push_back(wert->second);
            }
        }
        if (werte.empty()) {
            return {};
        }
        switch (modus) {
            case Modus::VERKETTET:
                return StringUtil::join(werte, ' ');
            case Modus::SUMME:
                // front() is valid here, as a filled value implies at least one source. The first
                // source's field serves for all values.
                return summiereWerte(
                    zuordnungsFeld(instanz_.quellDatenart, quellen.front()->getName()), werte);
            case Modus::EINZELWERT:
                break;
        }
        return werte.front();
    }

    EigeneZiele baueZiele(const EigeneEinheit& quellen, Modus modus) const {
        const std::string wert = quellwert(quellen, modus);
        const MetaZuordnung::Einheit quellZeiger = roheZeiger(quellen);
        EigeneZiele ziele;
        for (const RegelPruefEintrag& eintrag : zielGruppe_.getEintraege()) {
            EigenesZiel ziel{zielIds(eintrag), {}};
            eintrag.transformiereWert(ziel.wert, quellZeiger, instanz_.quellDatenart,
                                      instanz_.zielDatenart, wert, modus == Modus::VERKETTET);
            // Compares after the transformation, and only with the first target instance. Since a
            // missing target reads as empty, an empty new value is also dropped when the target
            // has none.
            if (!(eintrag.getNurBeiAenderung() && ziel.wert == bisherigerWert(ziel.ids))) {
                ziele.push_back(std::move(ziel));
            }
        }
        return ziele;
    }

    EigeneEinheit zielIds(const RegelPruefEintrag& eintrag) const {
        EigeneEinheit ids;
        for (const RtInternalIdentifier& feld : eintrag.getZielFelder()) {
            std::vector<int> indizes = feld.getIndizes();
            // With target index 3, a field with the indices 2, -1 becomes 2, 3; only the first -1
            // is replaced.
            const auto offen = std::find(indizes.begin(), indizes.end(), ZIELINDEX_OFFEN);
            if (offen != indizes.end()) {
                *offen = instanz_.zielIndex;
            }
            ids.push_back(std::make_unique<RtExternalIdentifier>(
                std::string(feld.getName()), std::move(indizes), feld.getUsb()));
        }
        return ids;
    }

    // What the target data set holds for the first target instance; absent counts as empty.
    const std::string& bisherigerWert(const EigeneEinheit& ids) const {
        static const std::string leer;
        if (ids.empty()) {
            return leer;
        }
        const auto wert = zielwerte_.find(schluessel(*ids.front()));
        return wert != zielwerte_.end() ? wert->second : leer;
    }

    // Takes over both lists. An assignment is added even when all its targets were dropped; gruppe
    // is both the map key and the assignment's own group number.
    void fuegeHinzu(EigeneEinheit&& quellen, EigeneZiele&& ziele, std::int32_t gruppe) {
        gruppen_.fuegeHinzu(neueZuordnung(std::move(quellen), std::move(ziele),
                                          zielGruppe_.getBenutzerEntscheidet(), gruppe),
                            gruppe);
    }

    const ZuordnungsRegelInstanz& instanz_;
    const std::vector<RtInternalIdentifier>& ids_;
    const ZielGruppe& zielGruppe_;
    std::int32_t art_;
    std::size_t position_;
    std::int32_t ersterIndex_;
    bool istErsteInstanz_;
    // Chosen by the number of source identifiers, not of filled values: two sources with one
    // filled still count as joined, so the value is cut to length rather than converted. Only
    // summe() passes another mode.
    Modus modus_;
    const ZuordnungsWerte& quellwerte_;
    const ZuordnungsWerte& zielwerte_;
    ZuordnungsGruppen& gruppen_;
};

}  // namespace

void fuehreGruppenschrittAus(const ZuordnungsRegelInstanz& instanz, std::size_t gruppe,
                             std::int32_t minErsterIndex, const ZuordnungsWerte& quellwerte,
                             const ZuordnungsWerte& zielwerte, ZuordnungsGruppen& gruppen) {
    Gruppenschritt(instanz, gruppe, minErsterIndex, quellwerte, zielwerte, gruppen).fuehreAus();
}

}  // namespace talvekrules_42_0
