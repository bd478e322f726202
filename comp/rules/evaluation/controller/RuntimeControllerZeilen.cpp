#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/evaluation/controller/Codefehler.h"
#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/model/checks/MetadatenZugriff.h"
#include "rules/model/index/FieldInstanceIndex.h"
#include "rules/model/iteration/IterationInterval.h"
#include "rules/model/iteration/IterationIntervalIterator.h"

// The comparison of a repeated group's rows. Two rows are equal exactly when the same fields
// are filled with the same values; equal rows with a field empty on both sides are only
// undetermined, and rows with no field filled are never compared. So the rows are grouped by a
// key of their values, which costs one pass instead of comparing every pair.

namespace talvekrules_42_0 {

namespace {

/// A row's grouping key and whether some field is empty on both sides of a match.
struct Zeilenschluessel {
    std::string text;
    bool mitLeeren = false;
    bool vergleichbar = false;
};

void haengeAn(std::string& schluessel, bool vorhanden, const std::string& wert) {
    schluessel += vorhanden ? '1' : '0';
    schluessel += std::to_string(wert.size());
    schluessel += ':';
    schluessel += wert;
}

/// Reads one row's values into its key: texts and numbers of each template's first instance,
/// numbers by value. A row with a faulty value, an invalid number or no value at all cannot
/// equal another one.
template <typename Controller>
Zeilenschluessel zeilenSchluessel(const Controller& controller, const IMetaDataValidierung& meta,
                                  const IterationState& zeile,
                                  const std::vector<IdentifierTemplate>& templates) {
    Zeilenschluessel schluessel;
    bool gefuellt = false;
    for (const IdentifierTemplate& t : templates) {
        const RtInternalIdentifier id = FieldInstanceIterator(t, zeile).first();
        const int status = controller.instanzStatus(id, false);
        if (status == 2) {
            return Zeilenschluessel();
        }
        if (status == 1) {
            haengeAn(schluessel.text, false, std::string());
            schluessel.mitLeeren = true;
            continue;
        }
        gefuellt = true;
        if (!istZahlFeld(t.getName(), meta)) {
            haengeAn(schluessel.text, true, controller.getText(id));
            continue;
        }
        const RationalNumber zahl = controller.getZahl(id).getWert();
        if (zahl.isWertUngueltig()) {
            return Zeilenschluessel();  // an invalid number equals nothing
        }
        // A zero keeps its denominator ("0,00" is 0/100), so it is keyed by its value alone.
        haengeAn(schluessel.text, true, zahl == 0 ? std::string("0") : zahl.toString());
    }
    schluessel.vergleichbar = gefuellt;
    return schluessel;
}

}  // namespace

ValidType RuntimeController::zeileDoppelt(const IterationState& state,
                                          const std::vector<IdentifierTemplate>& templates,
                                          const std::vector<int>& ebenen, Zeilenmenge& gleiche,
                                          Zeilenmenge& unbestimmte, int& berechnet,
                                          int semantischePosition) const {
    if ((berechnet & 1) == 0) {
        findeGleicheZeilen(templates,
                           zeilenIntervall(state.getIndizes(), ebenen, semantischePosition),
                           gleiche, unbestimmte);
        berechnet |= 1;
    }
    if (gleiche.count(state.getIndizes()) != 0) {
        return ValidWahr;
    }
    return unbestimmte.count(state.getIndizes()) != 0 ? ValidUnbestimmt : ValidFalsch;
}

IterationInterval RuntimeController::zeilenIntervall(const std::vector<int>& indizes,
                                                     const std::vector<int>& ebenen,
                                                     int semantischePosition) const {
    if (indizes.empty()) {
        fehlerhafteCodeerzeugung("zeileDoppelt ohne Zeilenindex");
    }
    std::vector<int> unten = indizes;
    std::vector<int> oben = indizes;
    for (const int ebene : ebenen) {
        if (ebene < 1 || static_cast<std::size_t>(ebene) >= indizes.size()) {
            fehlerhafteCodeerzeugung("Ebene " + std::to_string(ebene) + " ausserhalb des Zustands");
        }
        unten[static_cast<std::size_t>(ebene)] = 1;
        oben[static_cast<std::size_t>(ebene)] =
            index->getMaxIndexAtLevel(static_cast<std::size_t>(ebene) - 1);
    }
    unten.back() = 1;
    oben.back() = getMaxLetzterIndex();
    return IterationInterval(unten, std::move(oben), index->getIndexTupleRegistry(),
                             semantischePosition);
}

void RuntimeController::findeGleicheZeilen(const std::vector<IdentifierTemplate>& templates,
                                           const IterationInterval& intervall, Zeilenmenge& gleiche,
                                           Zeilenmenge& unbestimmte) const {
    struct Gruppe {
        std::size_t zeilen = 0;
        bool mitLeeren = false;
    };
    // The groups' nodes keep their address while the map grows, so each row points at its own.
    std::unordered_map<std::string, Gruppe> gruppen;
    std::vector<std::pair<const Gruppe*, std::vector<int>>> zeilen;
    for (IterationIntervalIterator it(&intervall); it.hasNext();) {
        const IterationState zeile = it.next();
        Zeilenschluessel schluessel = zeilenSchluessel(*this, *metaDaten, zeile, templates);
        if (!schluessel.vergleichbar) {
            continue;
        }
        Gruppe& gruppe = gruppen[std::move(schluessel.text)];
        ++gruppe.zeilen;
        gruppe.mitLeeren = schluessel.mitLeeren;
        zeilen.emplace_back(&gruppe, zeile.getIndizes());
    }
    for (auto& [gruppe, indizes] : zeilen) {
        if (gruppe->zeilen > 1) {
            (gruppe->mitLeeren ? unbestimmte : gleiche).insert(std::move(indizes));
        }
    }
}

}  // namespace talvekrules_42_0
