/*
 * Answers single questions about a data type or a field by asking the metadata under fixed keys or
 * by field name. The getters for texts and flags unpack a boost::any through two shared helpers,
 * while the field functions forward to IMetaDataValidierung and mostly reduce its answer to a
 * count, a bound or a yes or no. Nothing is cached, so each call queries the metadata again.
 */
#include "rules/model/checks/MetadatenZugriff.h"

#include <stdexcept>

#include <boost/any.hpp>

#include "rules/api/formats/FormatArt.h"
#include "rules/api/formats/IEnumerationKategorien.h"
#include "rules/api/formats/IFormatDefinition.h"

namespace talvekrules_42_0 {
namespace {

// The cast wants exactly std::string: a character pointer stored in the any is not converted but
// throws boost::bad_any_cast.
std::string text(const IMetaEntity& metadaten, const std::string& key) {
    return boost::any_cast<std::string>(metadaten.getWert(key));
}

// As strict as text: a number or the text "true" under the key throws instead of being read as a
// flag.
bool flag(const IMetaEntity& metadaten, const std::string& key) {
    return boost::any_cast<bool>(metadaten.getWert(key));
}

}  // namespace

std::string getAnhaengeNamespace(const IMetaEntity& metadaten) {
    return text(metadaten, "AnhaengeNamespace");
}

std::string getAnhaengeVersion(const IMetaEntity& metadaten) {
    return text(metadaten, "AnhaengeVersion");
}

std::string getDVLNamespace(const IMetaEntity& metadaten) {
    return text(metadaten, "DVLNamespace");
}

std::string getEXMLRootElementName(const IMetaEntity& metadaten) {
    return text(metadaten, "eXMLRootElementName");
}

std::string getEXMLSchemaSpecificationVersion(const IMetaEntity& metadaten) {
    return text(metadaten, "eXMLSchemaSpecificationVersion");
}

bool isEXMLRootGroupLevelAsRoot(const IMetaEntity& metadaten) {
    return flag(metadaten, "eXMLRootGroupLevelAsRoot");
}

bool isTransientField(const IMetaEntity& feld) {
    return flag(feld, "TransientField");
}

// The metadata keeps one maximum per level, so the length of that list is the level count: {1, 99}
// means 2 levels.
int anzahlIndexEbenen(const std::string& uniqueName, const IMetaDataValidierung& meta) {
    return static_cast<int>(meta.getMaxIndicesFeld(uniqueName).size());
}

long maxIndexFuerEbene(const std::string& uniqueName, int ebene, const IMetaDataValidierung& meta) {
    // Tested before the cast below, which would turn -1 into the largest std::size_t; here the
    // message can still name the level asked for.
    if (ebene < 0) {
        throw std::out_of_range("Negative Indexebene " + std::to_string(ebene));
    }
    // Levels count from 0: with the maxima {1, 99} level 1 gives 99 and level 2 throws.
    return meta.getMaxIndicesFeld(uniqueName).at(static_cast<std::size_t>(ebene));
}

int maxUsbFuerFeld(const std::string& pfadOderName, const IMetaDataValidierung& meta) {
    // Only the first character decides; a name with '/' further on is passed on as a unique name.
    if (!pfadOderName.empty() && pfadOderName[0] == '/') {
        return meta.getMaxUsb(meta.getUniqueName(pfadOderName));
    }
    return meta.getMaxUsb(pfadOderName);
}

std::string uniqueNameFuerPfad(const std::string& pfad, const IMetaDataValidierung& meta) {
    return meta.getUniqueName(pfad);
}

bool existiertMetaFeld(const std::string& pfad, const IMetaDataValidierung& meta) {
    return meta.hatMetaFeld(pfad);
}

bool istZahlFeld(const std::string& uniqueName, const IMetaDataValidierung& meta) {
    const IFormatDefinition* format = meta.getFormatDefinition(uniqueName);
    // A field without a format definition counts as not numeric.
    return format != nullptr && format->getFormatArt() == FormatArtZahl;
}

bool hatUsbIndexFelder(const IMetaDataValidierung& meta) {
    return !meta.getUsbIndexFelder().empty();
}

std::string attributWertFuerFeld(const IMetaDataValidierung& meta, const std::string& uniqueName,
                                 const std::string& wert, const std::string& attribut) {
    // dynamic_cast of a null pointer gives null, so a missing format and one without categories
    // end in the same empty result.
    const auto* kategorien =
        dynamic_cast<const IEnumerationKategorien*>(meta.getFormatDefinition(uniqueName));
    return kategorien == nullptr ? std::string()
                                 : kategorien->getEnumerationKategorieWert(wert, attribut);
}

}  // namespace talvekrules_42_0
