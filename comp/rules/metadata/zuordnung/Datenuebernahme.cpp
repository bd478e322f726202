/*
 * Answers two queries that carry existing data over into new assignments. Both check their
 * parameters and then share uebernehmeWerte, which walks the data once and tests each value
 * against the metadata of its field. An accepted value becomes an assignment of the instance to
 * itself; a refused one goes into the caller's map. The functions keep no state between calls
 * apart from a constant key text.
 */
#include "rules/metadata/zuordnung/Datenuebernahme.h"

#include <memory>
#include <stdexcept>

#include "rules/api/data/IDaten.h"
#include "rules/api/data/IDatenIterator.h"
#include "rules/api/verifiers/IDefdatenSteuernummer.h"
#include "rules/metadata/datenart/MetaDatenartVZApp.h"
#include "rules/metadata/feld/MetaFeld.h"
#include "rules/metadata/struktur/MetaZuordnung.h"
#include "rules/metadata/zuordnung/Schluesselparameter.h"
#include "rules/metadata/zuordnung/ZuordnungsGruppen.h"
#include "rules/model/checks/MetadatenZugriff.h"

namespace talvekrules_42_0 {
namespace {

using Werte = std::map<const IIdentifier*, std::string>;

constexpr const char* NICHT_NULL =
    "Die zum Schluessel uebergebenen Parameter duerfen nicht null sein.";

// Must run before params is indexed, as it guarantees the number of entries. It detects a
// boost::any without content but not one that holds a null pointer, which is left to nichtNull.
void pruefeAnzahl(const std::vector<boost::any>& params, std::size_t anzahl,
                  const std::string& meldung) {
    if (params.size() != anzahl) {
        throw std::runtime_error(meldung);
    }
    for (const boost::any& p : params) {
        if (p.empty()) {
            throw std::runtime_error(NICHT_NULL);
        }
    }
}

// A held null pointer would be read; it is refused as an absent parameter is.
template <class T>
T* nichtNull(T* zeiger) {
    if (zeiger == nullptr) {
        throw std::runtime_error(NICHT_NULL);
    }
    return zeiger;
}

bool indizesPassen(const IIdentifier& id, const std::vector<long>& maxima) {
    const std::vector<int>& indizes = id.getIndizes();
    // The number of levels must agree exactly, which also keeps the access to maxima in range
    // below. With maxima {1, 5}, the indices {1, 5} pass, while {1}, {1, 0} and {2, 1} fail.
    if (indizes.size() != maxima.size()) {
        return false;
    }
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        if (indizes[i] < 1 || indizes[i] > maxima[i]) {
            return false;
        }
    }
    return true;
}

bool usbPasst(const IIdentifier& id, int maxUsb) {
    // A maximum of -2 admits only an instance without a USB number. A maximum of 3 admits 1 to 3
    // and refuses -2.
    return maxUsb == -2 ? id.getUsb() == -2 : id.getUsb() >= 1 && id.getUsb() <= maxUsb;
}

// A value is accepted when its field exists, the field's validation does not throw, and the
// indices and USB number fit the field's limits.
bool istUebernehmbar(const MetaDatenartVZApp& root, const IIdentifier& id, const std::string& wert,
                     const IDefdatenSteuernummer* defdaten) {
    const MetaFeld* feld = root.getFeld(id.getName());
    if (feld == nullptr) {
        return false;
    }
    try {
        // The returned value is not needed: the verdict is whether a std::runtime_error comes.
        // Other kinds of exception are not caught here and end the whole query.
        feld->getWertParams(MetaFeld::KEY_Validierung, {wert, defdaten});
    } catch (const std::runtime_error&) {
        return false;
    }
    return indizesPassen(id, feld->getMaxIndices()) &&
           usbPasst(id, maxUsbFuerFeld(feld->getUniqueName(), *root.getValidierung()));
}

// Source and target each get their own clone because the assignment deletes the identifiers of
// both lists; a shared pointer would be deleted twice. The clones also make the result independent
// of the iterator's identifier.
std::unique_ptr<IMetaZuordnung> einsZuEins(const IIdentifier& id, const std::string& wert) {
    EigeneEinheit quelle;
    quelle.push_back(std::unique_ptr<IIdentifier>(id.clone()));
    EigeneZiele ziel(1);
    ziel.front().ids.push_back(std::unique_ptr<IIdentifier>(id.clone()));
    ziel.front().wert = wert;
    return neueZuordnung(std::move(quelle), std::move(ziel), false, 1);
}

Zuordnungsgruppen uebernehmeWerte(const MetaDatenartVZApp& root, const IDaten& daten,
                                  const IDefdatenSteuernummer* defdaten, Werte& abgelehnt) {
    // Unique pointers hold the assignments during the walk, so an exception from a later value
    // frees those already made.
    std::vector<std::unique_ptr<IMetaZuordnung>> zuordnungen;
    const std::unique_ptr<IDatenIterator> it(daten.getIterator());
    for (; it->hasNext(); it->next()) {
        const IIdentifier& id = it->getIdentifier();
        const std::string wert = daten.getWert(&id);
        if (istUebernehmbar(root, id, wert, defdaten)) {
            zuordnungen.push_back(einsZuEins(id, wert));
        } else {
            // The key is the address of the iterator's own identifier, not a clone, so the caller
            // may use the entry only while that identifier lives. Entries already in the map stay,
            // and one under the same address is overwritten.
            abgelehnt[&id] = wert;
        }
    }
    Zuordnungsgruppen out;
    out.reserve(zuordnungen.size());
    for (auto& z : zuordnungen) {
        // Each assignment forms a group of its own, so three accepted values give three groups.
        // With release() ownership passes on to the returned groups.
        out.push_back({z.release()});
    }
    return out;
}

}  // namespace

Zuordnungsgruppen einfuelldatenAusVorjahr(const MetaDatenartVZApp& root,
                                          const std::vector<boost::any>& params) {
    pruefeAnzahl(params, 4,
                 "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 4 sein");
    auto* daten = parameterAls<IDaten*>(params[0], typText("erste", "IDaten*"));
    // Only the conversion is carried out here; the map is neither read nor filled.
    parameterAls<Werte*>(params[1], typText("zweite", "std::map<PIIdentifier, std::string>*"));
    const auto* defdaten = parameterAls<const IDefdatenSteuernummer*>(
        params[2], typText("dritte", "IDefdatenSteuernummer*"));
    auto* abgelehnt =
        parameterAls<Werte*>(params[3], typText("vierte", "std::map<PIIdentifier, std::string>*"));
    // The data and the map of refused values are dereferenced, so both must be non-null. defdaten
    // is handed on to the field validation without that check.
    return uebernehmeWerte(root, *nichtNull(daten), defdaten, *nichtNull(abgelehnt));
}

Zuordnungsgruppen datenuebernahmeInnerhalbVonVZ(const MetaDatenartVZApp& root,
                                                const std::vector<boost::any>& params) {
    pruefeAnzahl(params, 3,
                 "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 3 sein.");
    auto* daten = parameterAls<IDaten*>(params[0], typText("erste", "IDaten*"));
    const auto* defdaten = parameterAls<const IDefdatenSteuernummer*>(
        params[1], typText("zweite", "IDefdatenSteuernummer"));
    auto* abgelehnt =
        parameterAls<Werte*>(params[2], typText("dritte", "std::map<PIIdentifier, std::string>*"));
    // Same course as einfuelldatenAusVorjahr, but the map of refused values is the third parameter
    // here, not the fourth.
    return uebernehmeWerte(root, *nichtNull(daten), defdaten, *nichtNull(abgelehnt));
}

bool istZuordnungsSchluessel(const std::string& key) {
    // Built once, on the first call; C++ makes the initialisation of a local static thread-safe.
    static const std::string schluessel =
        "MetaFeld#ZielDatenart#QuellDatenarten#"
        "ZuordnungEinfuelldaten#ZuordnungBenoetigteZielFelder#"
        "ZuordnungReferenzierteQuellfelder";
    return schluessel.find(key) != std::string::npos;
}

}  // namespace talvekrules_42_0
