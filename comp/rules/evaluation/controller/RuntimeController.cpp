/*
 * Holds what the rule primitives share: the checked dependencies, the level mask and the
 * preparation of instance walks. instanzenVon builds an iterator for a template and has
 * begrenzeEbenen cut its ranges to what the index registered, either by the mask or level by
 * level. Whether anything was cut travels back to the caller, since it means further instances may
 * exist.
 */
#include "rules/evaluation/controller/RuntimeController.h"

#include <algorithm>
#include <stdexcept>

#include "rules/api/check/ValidierungsModus.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/model/identifiers/Pfade.h"
#include "rules/model/index/FieldInstanceIndex.h"
#include "rules/model/logging/ValidationLogger.h"

namespace talvekrules_42_0 {

namespace {

template <typename T>
T* verlange(T* zeiger, const char* name) {
    if (zeiger == nullptr) {
        throw std::invalid_argument(std::string("RuntimeController: ") + name + " fehlt");
    }
    return zeiger;
}

/// A mask covers at least the sub-area level and two repeated levels.
constexpr std::size_t MIN_EBENEN = 2;

}  // namespace

// Members are initialised in the order of their declaration, with heute last, so verlange has
// rejected a null modus before its reference time is read.
RuntimeController::RuntimeController(IRegelKontext* regelKontext, FieldInstanceIndex* index,
                                     ValidationLogger* logger, const ValidierungsModus* modus,
                                     const IMetaDataValidierung* metaDaten)
    : metaDaten(verlange(metaDaten, "metaDaten")),
      regelKontext(regelKontext),
      logger(verlange(logger, "logger")),
      modus(verlange(modus, "modus")),
      index(verlange(index, "index")),
      heute(modus->referenzzeit) {}

RuntimeController::~RuntimeController() = default;

bool RuntimeController::pruefeUsbIndexFelder() {
    if (!index->getUsbNumberMap().isIncomplete()) {
        return true;
    }
    meldeNichtAusgewertet(
        "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
    return false;
}

int RuntimeController::getMaxLetzterIndex() const {
    return index->getMaxLastIndex();
}

int RuntimeController::getMaxRegistrierteUsb() const {
    return index->getMaxRegisteredUsb();
}

std::int64_t RuntimeController::startZeit() const {
    // Preset because the result is passed by reference: it stays 0 if the logger writes nothing.
    std::int64_t start = 0;
    logger->getStartzeit(start);
    return start;
}

// Sizes the mask by the deepest key field, plus one entry for the sub-area level 0. Three indices
// under a uniquely known name give four entries, under any other name five; without key fields
// there are three.
void RuntimeController::volleEbenenMaske(LevelMask& out) const {
    std::size_t ebenen = MIN_EBENEN;
    for (const RtInternalIdentifier* id : index->getKeyFieldSet()) {
        // A name the metadata does not know uniquely stands for a group one level deeper.
        const std::size_t tiefe =
            id->getIndizes().size() + (metaDaten->hatMetaFeldEindeutig(id->getName()) ? 0 : 1);
        ebenen = std::max(ebenen, tiefe);
    }
    out.assign(ebenen + 1, true);
}

bool RuntimeController::begrenzeEbenen(FieldInstanceIterator& it, bool mitMaske) const {
    if (mitMaske) {
        return it.limitLevels(*index, ebenenMaske, 0);
    }
    bool eingeengt = begrenzeUsbNachGruppe(it);
    // A last level with its own limit is left out of the loop and narrowed by limitLastLevel
    // below. With four levels the loop then covers 1 and 2, otherwise 1 to 3.
    const std::size_t ebenen = it.getLevelCount() - (it.limitsLastLevel() ? 1 : 0);
    for (std::size_t ebene = 1; ebene < ebenen; ++ebene) {
        // The call stands left of || on purpose: behind it, the first narrowed level would
        // short-circuit the rest and leave their ranges uncut.
        eingeengt = it.limitLevel(ebene, index->getMaxIndex(ebene)) || eingeengt;
    }
    if (it.limitsLastLevel()) {
        eingeengt = it.limitLastLevel(*index) || eingeengt;
    }
    return eingeengt;
}

bool RuntimeController::begrenzeUsbNachGruppe(FieldInstanceIterator& it) const {
    // The group is the first segment of the field's path, so the sub-area limit comes from the
    // whole group and not from this field alone.
    const std::string gruppe = getErsterPfadteil(metaDaten->getPfadName(it.getName()));
    return it.limitLevel(0, index->getMaxUsbOfPaths({gruppe}));
}

FieldInstanceIterator RuntimeController::instanzenVon(const IdentifierTemplate& t,
                                                      const IterationState& state,
                                                      Eingrenzung eingrenzung, bool nurRegistrierte,
                                                      bool& eingeengt) const {
    FieldInstanceIterator it(t, state);
    // With Keine the && skips begrenzeEbenen, so the ranges stay as the template and state set
    // them and eingeengt becomes false.
    eingeengt = eingrenzung != Eingrenzung::Keine &&
                begrenzeEbenen(it, eingrenzung == Eingrenzung::MitMaske);
    if (nurRegistrierte) {
        it.useIndexTupleRegistry(*index);
    }
    return it;
}

}  // namespace talvekrules_42_0
