/*
 * Holds one assignment and takes ownership of the raw identifiers in its source and target lists.
 * The key store keeps the same pointers without owning them, so they stay valid exactly as long as
 * the assignment does.
 */
#include "rules/metadata/struktur/MetaZuordnung.h"

namespace talvekrules_42_0 {
namespace {

constexpr const char* kSchluessel[] = {"Quelleinheit", "Zieleinheit", "BenutzerEntscheidet",
                                       "GruppenIDFuerNaechsteFreie", nullptr};

void loesche(const MetaZuordnung::Einheit& einheit) {
    for (const IIdentifier* id : einheit) {
        delete id;
    }
}

// The caller has reserved enough room, so emplace_back does not reallocate and no identifier is
// lost halfway.
void uebernimm(const MetaZuordnung::Einheit& einheit,
               std::vector<std::unique_ptr<const IIdentifier>>& besitz) {
    for (const IIdentifier* id : einheit) {
        besitz.emplace_back(id);
    }
}

// An identifier may occur only once across both lists, or it would be deleted twice. Two sources
// and targets of one and three identifiers reserve six places.
std::vector<std::unique_ptr<const IIdentifier>> uebernimmAlle(const MetaZuordnung::Einheit& quellen,
                                                              const MetaZuordnung::Ziele& ziele) {
    std::vector<std::unique_ptr<const IIdentifier>> besitz;
    std::size_t anzahl = quellen.size();
    for (const auto& ziel : ziele) {
        anzahl += ziel.first.size();
    }
    try {
        besitz.reserve(anzahl);  // the only step that may throw
    } catch (...) {
        loesche(quellen);
        for (const auto& ziel : ziele) {
            loesche(ziel.first);
        }
        throw;
    }
    uebernimm(quellen, besitz);
    for (const auto& ziel : ziele) {
        uebernimm(ziel.first, besitz);
    }
    return besitz;
}

}  // namespace

// identifier_ is declared before entity_ and so takes ownership first; if filling the store
// throws, its destructor still deletes the identifiers.
MetaZuordnung::MetaZuordnung(const Einheit& quellen, const Ziele& ziele, bool benutzerEntscheidet,
                             unsigned gruppenId)
    : identifier_(uebernimmAlle(quellen, ziele)),
      entity_(MetaEntity::geteilteSchluessel<kSchluessel>()) {
    entity_.setWert(KEY_Quelleinheit, quellen);
    entity_.setWert(KEY_Zieleinheit, ziele);
    entity_.setWert(KEY_BenutzerEntscheidet, benutzerEntscheidet);
    entity_.setWert(KEY_GruppenIDFuerNaechsteFreie, static_cast<long>(gruppenId));
}

MetaZuordnung::~MetaZuordnung() = default;

}  // namespace talvekrules_42_0
