/*
 * Answers questions about a data type by looking up fields, containers and rules in the root and
 * reading their values by key. The values lie in boost::any and are handed on mostly by reference,
 * so the type named at each read must be the stored one. Lookups differ in how they treat an
 * unknown name: some throw std::invalid_argument, others return false, null, an empty set or a
 * fixed number.
 */
#include "rules/metadata/datenart/MetaDataValidierungIntern.h"

#include <stdexcept>

#include "rules/metadata/datenart/MetaDatenartVZApp.h"
#include "rules/metadata/feld/MetaFeld.h"
#include "rules/metadata/struktur/MetaContainer.h"
#include "rules/metadata/struktur/MetaRegel.h"

namespace talvekrules_42_0 {
namespace {

using Root = MetaDatenartVZAppSchluessel;

// Being [[noreturn]], it lets getUniqueName end without a return and lets callers use the pointer
// after their null check.
[[noreturn]] void feldUnbekannt(const std::string& name) {
    throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
}

// The cast to a reference copies nothing. T must be exactly the stored type: asking for int where
// a long is stored throws boost::bad_any_cast instead of converting.
template <class T>
const T& wertVon(const IMetaEntity& entity, const std::string& key) {
    return boost::any_cast<const T&>(entity.getWert(key));
}

// A null container yields an empty set, so the name queries do not throw for an unknown path. The
// set sorts the names and keeps duplicates once.
template <class Liste, class Eintrag>
std::set<std::string> namenDerListe(const IMetaEntity* container, const std::string& listenKey,
                                    const std::string& namensKey) {
    std::set<std::string> namen;
    if (container != nullptr) {
        for (const Eintrag* eintrag : wertVon<Liste>(*container, listenKey)) {
            namen.insert(wertVon<std::string>(*eintrag, namensKey));
        }
    }
    return namen;
}

}  // namespace

// Only keeps its arguments and reads nothing from root, so root's keys need to be filled only when
// the first query comes.
MetaDataValidierungIntern::MetaDataValidierungIntern(
    const MetaDatenartVZApp& root, char dezimaltrenner,
    const std::vector<std::string>& usbIndexFelder, unsigned vz,
    const boost::posix_time::ptime& zeitpunktDatumsErgaenzung, bool istQuellDatenart,
    const Zahlen& maxUsb, const Zahlen& maxZeile)
    : root_(root),
      dezimaltrenner_(dezimaltrenner),
      usbIndexFelder_(usbIndexFelder),
      vz_(vz),
      zeitpunkt_(zeitpunktDatumsErgaenzung),
      istQuellDatenart_(istQuellDatenart),
      maxUsb_(maxUsb),
      maxZeile_(maxZeile) {}

const std::string& MetaDataValidierungIntern::rootText(const std::string& key) const {
    return wertVon<std::string>(root_, key);
}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return rootText(Root::KEY_Anwendung);
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
    return rootText(Root::KEY_Datenart);
}

bool MetaDataValidierungIntern::isVZbasiert() const {
    return wertVon<bool>(root_, Root::KEY_VZbasiert);
}

const std::string& MetaDataValidierungIntern::getVZ() const {
    return rootText(Root::KEY_VZ);
}

const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return rootText(Root::KEY_AppVersion);
}

const std::string& MetaDataValidierungIntern::getVersion() const {
    return rootText(Root::KEY_Version);
}

// Without a VZ basis the year is fixed at 2000, whatever vz_ holds; with one, a vz_ of 2023 gives
// 2023.
int MetaDataValidierungIntern::getJahr() const {
    return isVZbasiert() ? static_cast<int>(vz_) : 2000;
}

// Turns the root's null into an exception, so callers may use the result without a check.
const MetaFeld& MetaDataValidierungIntern::feldEindeutig(const std::string& name) const {
    const MetaFeld* feld = root_.getFeldEindeutig(name);
    if (feld == nullptr) {
        feldUnbekannt(name);
    }
    return *feld;
}

const IMetaEntity& MetaDataValidierungIntern::container(const std::string& path) const {
    const MetaContainer* gruppe = root_.getContainer(path);
    if (gruppe == nullptr) {
        throw std::invalid_argument("Container <" + path + "> in Regelmenge nicht definiert");
    }
    return *gruppe;
}

// A field of that name wins over a container. The fallback takes the name as a container path, so
// a name that is neither is reported as an unknown container, not as an unknown field.
const std::string& MetaDataValidierungIntern::getPfadName(const std::string& name) const {
    const MetaFeld* feld = root_.getFeldEindeutig(name);
    return feld != nullptr ? feld->getPfadName()
                           : wertVon<std::string>(container(name), MetaContainer::KEY_PfadName);
}

const std::string& MetaDataValidierungIntern::getUniqueName(const std::string& path) const {
    if (const MetaFeld* feld = root_.getFeld(path)) {
        return feld->getUniqueName();
    }
    if (hatMetaContainer(path)) {
        // A container's unique name is its path, and the reference returned is the argument
        // itself. The result must not be kept longer than the string that was passed in.
        return path;
    }
    feldUnbekannt(path);
}

bool MetaDataValidierungIntern::hatMetaFeld(const std::string& path) const {
    return root_.getFeld(path) != nullptr;
}

bool MetaDataValidierungIntern::hatMetaContainer(const std::string& path) const {
    return root_.getContainer(path) != nullptr;
}

// Serves fields and containers alike through the field's key, so a container must hold its indices
// under that key too; getMaxIndicesContainer depends on this.
const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(const IMetaEntity* entity) const {
    if (entity == nullptr) {
        throw std::invalid_argument("getMaxIndices braucht ein Feld oder einen Container.");
    }
    return wertVon<std::vector<long>>(*entity, MetaFeld::KEY_MaxIndices);
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndicesFeld(
    const std::string& name) const {
    return feldEindeutig(name).getMaxIndices();
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndicesContainer(
    const std::string& path) const {
    return getMaxIndices(&container(path));
}

int MetaDataValidierungIntern::getValidierung(const std::string& name) const {
    return wertVon<int>(feldEindeutig(name), MetaFeld::KEY_ValidierungNr);
}

bool MetaDataValidierungIntern::hatMetaFeldEindeutig(const std::string& name) const {
    return root_.getFeldEindeutig(name) != nullptr;
}

bool MetaDataValidierungIntern::isFeldnamenEindeutig() const {
    return wertVon<bool>(root_, Root::KEY_Feldnamen_Eindeutig);
}

// The stored value is itself a pointer, so the cast names the pointer type with its const. The
// pointer is passed on as stored, while an unknown path throws.
const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::getContainerIndexFields(
    const std::string& path) const {
    return wertVon<const std::vector<const IMetaFeld*>*>(container(path),
                                                         MetaContainer::KEY_IndexFields);
}

// An unknown name counts as no index field; it does not throw as getValidierung does.
bool MetaDataValidierungIntern::isIndexField(const std::string& name) const {
    const MetaFeld* feld = root_.getFeldEindeutig(name);
    return feld != nullptr && wertVon<bool>(*feld, MetaFeld::KEY_IndexField);
}

bool MetaDataValidierungIntern::hatIndexFields() const {
    return wertVon<bool>(root_, Root::KEY_IndexFields);
}

const std::set<const RtInternalIdentifier*>&
MetaDataValidierungIntern::getReferenzierteFeldIdentifier(const std::string& regel) const {
    // The text is tried as a path first and as a name second, so a rule found by path wins over
    // another with that name.
    const MetaRegel* gefunden = root_.getRegelNachPfad(regel);
    if (gefunden == nullptr) {
        gefunden = root_.getRegelNachName(regel);
    }
    // An unknown rule gives the empty member set, which lives as long as this object. Both
    // branches must have the same const set type; otherwise the conditional would build a
    // temporary and the returned reference would dangle.
    return gefunden == nullptr ? keineIdentifier_
                               : wertVon<std::set<const RtInternalIdentifier*>>(
                                     *gefunden, MetaRegel::KEY_ReferenzierteFeldIdentifierIntern);
}

// Takes a path, not a unique name as getValidierung does.
bool MetaDataValidierungIntern::isExplicitlyMandatory(const std::string& path) const {
    const MetaFeld* feld = root_.getFeld(path);
    if (feld == nullptr) {
        feldUnbekannt(path);
    }
    return wertVon<bool>(*feld, MetaFeld::KEY_ExplicitlyMandatory);
}

const IMetaFeld* MetaDataValidierungIntern::getMetaFeld(const std::string& path) const {
    const MetaFeld* feld = root_.getFeld(path);
    if (feld == nullptr) {
        throw std::invalid_argument("The set of fields does not contain <" + path + ">.");
    }
    return feld;
}

// Mixes two kinds of names: unique names for fields and path names for containers. merge moves
// over only what is not yet there, so a name found in both sets appears once.
std::set<std::string> MetaDataValidierungIntern::getAlleNamen(const std::string& path) const {
    std::set<std::string> namen = getFeldNamen(path);
    namen.merge(getContainerNamen(path));
    return namen;
}

std::set<std::string> MetaDataValidierungIntern::getContainerNamen(const std::string& path) const {
    return namenDerListe<std::vector<const IMetaContainer*>, IMetaContainer>(
        root_.getContainer(path), MetaContainer::KEY_ContainerListe, MetaContainer::KEY_PfadName);
}

std::set<std::string> MetaDataValidierungIntern::getFeldNamen(const std::string& path) const {
    return namenDerListe<std::vector<const IMetaFeld*>, IMetaFeld>(
        root_.getContainer(path), MetaContainer::KEY_FelderListe, MetaFeld::KEY_UniqueName);
}

// A name without an entry gives -2 here but 0 in getMaxZeile, so the two results need different
// tests for "no entry".
int MetaDataValidierungIntern::getMaxUsb(const std::string& name) const {
    const auto it = maxUsb_.find(name);
    return it == maxUsb_.end() ? -2 : it->second;
}

// Searches with getFeldUnique, where the other name queries use getFeldEindeutig. An unknown name
// gives null, so callers must check the result.
IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& name) const {
    const MetaFeld* feld = root_.getFeldUnique(name);
    return feld != nullptr ? feld->getFormatDefinition() : nullptr;
}

int MetaDataValidierungIntern::getMaxZeile(const std::string& name) const {
    const auto it = maxZeile_.find(name);
    return it == maxZeile_.end() ? 0 : it->second;
}

// Returns the root's own object, so the reference is valid only while the root holds that value.
const IMetaDataValidierung::SortInfo& MetaDataValidierungIntern::getSortInfo() const {
    return wertVon<SortInfo>(root_, Root::KEY_SortInfo);
}

}  // namespace talvekrules_42_0
