#pragma once

#include <string>

#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/api/metadata/IMetaEntity.h"

// Single facts read from the metadata. A value of another type than the one named makes
// boost::any_cast throw; errors of the metadata queries pass to the caller. Any thread may call
// these functions on metadata that nobody changes.
namespace talvekrules_42_0 {

std::string getAnhaengeNamespace(const IMetaEntity& metadaten);
std::string getAnhaengeVersion(const IMetaEntity& metadaten);
std::string getDVLNamespace(const IMetaEntity& metadaten);
std::string getEXMLRootElementName(const IMetaEntity& metadaten);
std::string getEXMLSchemaSpecificationVersion(const IMetaEntity& metadaten);
bool isEXMLRootGroupLevelAsRoot(const IMetaEntity& metadaten);
bool isTransientField(const IMetaEntity& feld);

/// The number of the field's index levels.
int anzahlIndexEbenen(const std::string& uniqueName, const IMetaDataValidierung& meta);
/// The field's maximum index at that level; std::out_of_range beyond its levels.
long maxIndexFuerEbene(const std::string& uniqueName, int ebene, const IMetaDataValidierung& meta);
/// A path (beginning with '/') is first turned into the unique name; -2 for a field without USB.
int maxUsbFuerFeld(const std::string& pfadOderName, const IMetaDataValidierung& meta);
std::string uniqueNameFuerPfad(const std::string& pfad, const IMetaDataValidierung& meta);
bool existiertMetaFeld(const std::string& pfad, const IMetaDataValidierung& meta);
/// The field has a number format (numbers and money amounts).
bool istZahlFeld(const std::string& uniqueName, const IMetaDataValidierung& meta);
bool hatUsbIndexFelder(const IMetaDataValidierung& meta);
/// The text that the field's enumeration files under the category attribut for the value; the
/// empty text when there is none, also for a field without an enumeration format.
std::string attributWertFuerFeld(const IMetaDataValidierung& meta, const std::string& uniqueName,
                                 const std::string& wert, const std::string& attribut);

}  // namespace talvekrules_42_0
