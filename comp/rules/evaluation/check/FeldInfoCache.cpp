/*
 * Answers what the metadata says about a path and asks for each path only once. finde looks at the
 * last answer, then at the stored ones, and calls frage only for a path not met before. The
 * answers hold pointers into the metadata object, which therefore has to outlive the cache.
 */
#include <boost/any.hpp>

#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/evaluation/check/Pruefdurchlauf.h"
#include "rules/formats/string/FormatDefinitionString.h"

namespace talvekrules_42_0 {

namespace {

// The pointer form of any_cast yields null instead of throwing when the entry holds no string;
// such a format counts as no enumeration.
bool istEnumeration(const IFormatDefinition& format) {
    const auto* feldtyp =
        boost::any_cast<std::string>(format.getWert(MetaFeldSchluessel::KEY_Feldtyp));
    return feldtyp != nullptr && *feldtyp == "Enumeration";
}

bool ohneWertpruefung(const IFormatDefinition& format) {
    const auto* string = dynamic_cast<const FormatDefinitionString*>(&format);
    return string != nullptr && string->isNoValueValidation();
}

}  // namespace

FeldInfoCache::FeldInfoCache(const IMetaDataValidierung& meta, bool feldnamenEindeutig)
    : meta(meta), feldnamenEindeutig(feldnamenEindeutig) {}

const FeldInfo& FeldInfoCache::finde(const std::string& pfad) {
    // Values of one path follow each other in the walk, so this usually saves the search. letzte
    // points into infos and relies on entries staying in place when others are added.
    if (letzte != nullptr && letzte->pfad == pfad) {
        return *letzte;
    }
    auto it = infos.find(pfad);
    if (it == infos.end()) {
        it = infos.emplace(pfad, frage(pfad)).first;
    }
    letzte = &it->second;
    return *letzte;
}

FeldInfo FeldInfoCache::frage(const std::string& pfad) const {
    FeldInfo info;
    info.pfad = pfad;
    if (meta.hatMetaFeld(pfad)) {
        info.art = FeldInfo::Art::Feld;
        info.uniqueName = &meta.getUniqueName(pfad);
        info.maxima = &meta.getMaxIndicesFeld(*info.uniqueName);
        info.maxUsb = meta.getMaxUsb(*info.uniqueName);
        info.format = meta.getFormatDefinition(*info.uniqueName);
        if (info.format == nullptr) {
            throw std::logic_error("Das Feld '" + pfad + "' hat keine Formatdefinition.");
        }
        info.ohneWertpruefung = ohneWertpruefung(*info.format);
        info.enumeration = istEnumeration(*info.format);
    } else if (meta.hatMetaContainer(pfad) && !feldnamenEindeutig) {
        info.art = FeldInfo::Art::Container;
        info.maxima = &meta.getMaxIndicesContainer(pfad);
    }
    return info;
}

}  // namespace talvekrules_42_0
