#include "rules/metadata/zuordnung/ZuordnungsGruppen.h"

#include <algorithm>

#include <boost/any.hpp>

#include "rules/api/metadata/IMetaFeld.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/metadata/zuordnung/RegelPruefEintrag.h"
#include "rules/model/numbers/ZahlText.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

void loeseBesitz(EigeneEinheit& ids) noexcept {
    for (auto& id : ids) {
        static_cast<void>(id.release());
    }
}

const MetaZuordnung::Einheit& gebeFrei(EigeneEinheit& ids, const MetaZuordnung::Einheit& roh) {
    loeseBesitz(ids);
    return roh;
}

const MetaZuordnung::Ziele& gebeFrei(EigeneZiele& ziele, const MetaZuordnung::Ziele& roh) {
    for (auto& ziel : ziele) {
        loeseBesitz(ziel.ids);
    }
    return roh;
}

// The path of the first source, or none.
const std::string* ersterQuellPfad(const IMetaZuordnung& zuordnung) {
    const MetaZuordnung::Einheit& quellen = quellenVon(zuordnung);
    return quellen.empty() ? nullptr : &quellen.front()->getName();
}

// The path of the only target unit's first instance, or none.
const std::string* einzigerZielPfad(const IMetaZuordnung& zuordnung) {
    const MetaZuordnung::Ziele& ziele = zieleVon(zuordnung);
    if (ziele.size() != 1 || ziele.front().first.empty()) {
        return nullptr;
    }
    return &ziele.front().first.front()->getName();
}

bool hatWert(const IMetaZuordnung& zuordnung) {
    const MetaZuordnung::Ziele& ziele = zieleVon(zuordnung);
    return std::any_of(ziele.begin(), ziele.end(),
                       [](const auto& ziel) { return !StringUtil::isNullOrEmpty(ziel.second); });
}

// The largest of 1 and the identifier's indices.
int groessterIndex(const IIdentifier& id) {
    const std::vector<int>& indizes = id.getIndizes();
    return std::max(1, indizes.empty() ? 1 : *std::max_element(indizes.begin(), indizes.end()));
}

}  // namespace

MetaZuordnung::Einheit roheZeiger(const EigeneEinheit& ids) {
    MetaZuordnung::Einheit roh;
    roh.reserve(ids.size());
    for (const auto& id : ids) {
        roh.push_back(id.get());
    }
    return roh;
}

EigeneEinheit kopiere(const std::vector<const IIdentifier*>& ids) {
    EigeneEinheit kopie;
    kopie.reserve(ids.size());
    for (const IIdentifier* id : ids) {
        kopie.emplace_back(id->clone());
    }
    return kopie;
}

EigeneZiele kopiere(const EigeneZiele& ziele) {
    EigeneZiele kopie;
    kopie.reserve(ziele.size());
    for (const EigenesZiel& ziel : ziele) {
        kopie.push_back({kopiere(roheZeiger(ziel.ids)), ziel.wert});
    }
    return kopie;
}

std::unique_ptr<MetaZuordnung> neueZuordnung(EigeneEinheit&& quellen, EigeneZiele&& ziele,
                                             bool benutzerEntscheidet, std::int32_t gruppe) {
    const MetaZuordnung::Einheit rohQuellen = roheZeiger(quellen);
    MetaZuordnung::Ziele rohZiele;
    rohZiele.reserve(ziele.size());
    for (const EigenesZiel& ziel : ziele) {
        rohZiele.emplace_back(roheZeiger(ziel.ids), ziel.wert);
    }
    // Not make_unique: a new-expression allocates before it evaluates the arguments, so when the
    // allocation fails the identifiers are still owned here. From its constructor on, the
    // assignment owns them, also when it throws.
    return std::unique_ptr<MetaZuordnung>(new MetaZuordnung(  // NOLINT(modernize-make-unique)
        gebeFrei(quellen, rohQuellen), gebeFrei(ziele, rohZiele), benutzerEntscheidet,
        static_cast<unsigned>(gruppe)));
}

const MetaZuordnung::Einheit& quellenVon(const IMetaZuordnung& zuordnung) {
    return boost::any_cast<const MetaZuordnung::Einheit&>(
        zuordnung.getWert(MetaZuordnung::KEY_Quelleinheit));
}

const MetaZuordnung::Ziele& zieleVon(const IMetaZuordnung& zuordnung) {
    return boost::any_cast<const MetaZuordnung::Ziele&>(
        zuordnung.getWert(MetaZuordnung::KEY_Zieleinheit));
}

void ZuordnungsGruppen::fuegeHinzu(std::unique_ptr<MetaZuordnung> zuordnung, std::int32_t gruppe) {
    gruppen_[gruppe].push_back(std::move(zuordnung));
}

void ZuordnungsGruppen::fasseSummenZusammen(const std::vector<std::string>& quellPfade) {
    for (const std::string& quellPfad : quellPfade) {
        for (const std::string& zielPfad : zielPfadeVon(quellPfad)) {
            const std::vector<Fundstelle> teile = finde(quellPfad, zielPfad);
            if (teile.size() >= 2) {
                ersetze(teile, summiere(teile));
            }
        }
    }
}

// The target paths of the assignments from the source path that have one target, each once.
std::vector<std::string> ZuordnungsGruppen::zielPfadeVon(const std::string& quellPfad) const {
    std::vector<std::string> pfade;
    for (const auto& [gruppe, liste] : gruppen_) {
        for (const auto& zuordnung : liste) {
            const std::string* quelle = ersterQuellPfad(*zuordnung);
            const std::string* ziel = einzigerZielPfad(*zuordnung);
            if (quelle != nullptr && *quelle == quellPfad && ziel != nullptr &&
                std::find(pfade.begin(), pfade.end(), *ziel) == pfade.end()) {
                pfade.push_back(*ziel);
            }
        }
    }
    return pfade;
}

// By ascending group, in order within a group.
std::vector<ZuordnungsGruppen::Fundstelle> ZuordnungsGruppen::finde(
    const std::string& quellPfad, const std::string& zielPfad) const {
    std::vector<Fundstelle> teile;
    for (const auto& [gruppe, liste] : gruppen_) {
        for (const auto& zuordnung : liste) {
            const std::string* quelle = ersterQuellPfad(*zuordnung);
            const std::string* ziel = einzigerZielPfad(*zuordnung);
            if (quelle != nullptr && *quelle == quellPfad && ziel != nullptr && *ziel == zielPfad) {
                teile.push_back({gruppe, zuordnung.get()});
            }
        }
    }
    return teile;
}

// Sources: one per largest index, the first met, in ascending order of that index. Target: the
// first part's whole target unit with the sum of all parts' values; a unit of several fields
// keeps them all, as each part filled them all.
std::unique_ptr<MetaZuordnung> ZuordnungsGruppen::summiere(
    const std::vector<Fundstelle>& teile) const {
    std::map<int, const IIdentifier*> quellenNachIndex;
    std::vector<std::string> werte;
    for (const Fundstelle& teil : teile) {
        for (const IIdentifier* quelle : quellenVon(*teil.zuordnung)) {
            quellenNachIndex.emplace(groessterIndex(*quelle), quelle);
        }
        werte.push_back(zieleVon(*teil.zuordnung).front().second);
    }
    MetaZuordnung::Einheit quellen;
    for (const auto& [index, quelle] : quellenNachIndex) {
        quellen.push_back(quelle);
    }
    const MetaZuordnung::Einheit& zielIds = zieleVon(*teile.front().zuordnung).front().first;
    const IMetaFeld& zielFeld = zuordnungsFeld(zielDatenart_, zielIds.front()->getName());
    std::string summe = summiereWerte(zielFeld, werte);
    zielFeld.getWertParams(MetaFeldSchluessel::KEY_Validierung, {summe});
    EigeneZiele ziele;
    ziele.push_back({kopiere(zielIds), std::move(summe)});
    return neueZuordnung(kopiere(quellen), std::move(ziele), false, teile.front().gruppe);
}

// The sum takes the place of the first part; exactly the other parts are deleted. Deleting the
// first assignment from the source path in each group instead would miss a second part in the
// same group, and hit an assignment from that path that was not summed: a value would then
// count twice, or be lost.
void ZuordnungsGruppen::ersetze(const std::vector<Fundstelle>& teile,
                                std::unique_ptr<MetaZuordnung> summe) {
    for (std::size_t i = 0; i < teile.size(); ++i) {
        Liste& liste = gruppen_.at(teile[i].gruppe);
        const auto stelle = std::find_if(liste.begin(), liste.end(), [&](const auto& zuordnung) {
            return zuordnung.get() == teile[i].zuordnung;
        });
        if (i == 0) {
            *stelle = std::move(summe);
        } else {
            liste.erase(stelle);
        }
    }
}

void ZuordnungsGruppen::entferneLeereGruppen() {
    for (auto it = gruppen_.begin(); it != gruppen_.end();) {
        const Liste& liste = it->second;
        const bool leer = std::none_of(liste.begin(), liste.end(),
                                       [](const auto& zuordnung) { return hatWert(*zuordnung); });
        it = leer ? gruppen_.erase(it) : std::next(it);
    }
}

void ZuordnungsGruppen::gibAus(std::vector<const IMetaZuordnung*>& out) {
    std::size_t anzahl = 0;
    for (const auto& [gruppe, liste] : gruppen_) {
        anzahl += liste.size();
    }
    out.reserve(out.size() + anzahl);
    for (auto& [gruppe, liste] : gruppen_) {
        for (auto& zuordnung : liste) {
            out.push_back(zuordnung.release());
        }
    }
    gruppen_.clear();
}

}  // namespace talvekrules_42_0
