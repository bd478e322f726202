/*
 * Answers property queries, converts between values and display texts, and orders values for all
 * variants of the string format. There is no branch per variant: the constructors fill different
 * members, and the methods decide by which of them are empty. Only the open enumeration is
 * recognised by its field type text. Nothing here changes a member, so results depend on
 * construction and arguments alone.
 */
#include "rules/formats/string/FormatDefinitionString.h"

#include "rules/api/formats/FormaleFehler.h"
#include "rules/api/formats/FormatArt.h"
#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/formats/FormatEigenschaft.h"
#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/formats/FormatVergleich.h"
#include "rules/model/conversion/KonvertierungsInformation.h"

namespace talvekrules_42_0 {
namespace {

int vorzeichen(long differenz) {
    return differenz < 0 ? -1 : (differenz > 0 ? 1 : 0);
}

}  // namespace

const boost::any* FormatDefinitionString::getWert(const std::string& key) const {
    using K = MetaFeldSchluessel;
    // The table holds member pointers, not values, so one static table serves all instances. A
    // property that the variant's constructor did not set comes back as an empty boost::any, and
    // the returned pointer refers into this object.
    static const Eigenschaft<FormatDefinitionString> eigenschaften[] = {
        {&K::KEY_MinLaenge, &FormatDefinitionString::minLaengeWert_},
        {&K::KEY_MaxLaenge, &FormatDefinitionString::maxLaengeWert_},
        {&K::KEY_Feldtyp, &FormatDefinitionString::feldtyp_},
        {&K::KEY_Fehlertext, &FormatDefinitionString::fehlertextWert_},
        {&K::KEY_Muster, &FormatDefinitionString::musterWert_},
        {&K::KEY_Zeilenumbruch, &FormatDefinitionString::zeilenumbruchWert_},
        {&K::KEY_NoValueValidation, &FormatDefinitionString::noValueValidationWert_},
        {&K::KEY_EnumerationWerte, &FormatDefinitionString::werteWert_},
        {&K::KEY_EnumerationOberflaechenwerte, &FormatDefinitionString::oberflaechenwerteWert_},
        {&K::KEY_EnumerationCategoryValues, &FormatDefinitionString::kategorieWerteWert_},
        {&K::KEY_SValue, &FormatDefinitionString::sValueWert_},
    };
    const boost::any* wert = findeEigenschaft(*this, key, eigenschaften);
    return wert != nullptr ? wert : keinWert();
}

std::string FormatDefinitionString::getLeerwert(const IMetaDataValidierung* /*meta*/,
                                                const DarstellungsInformation* /*d*/) const {
    return std::string();
}

int FormatDefinitionString::getFormatArt() const {
    return FormatArtString;
}

std::string FormatDefinitionString::convert(const std::string& wert,
                                            const KonvertierungsInformation* info,
                                            bool zurOberflaeche,
                                            const IDefdatenSteuernummer* /*defdaten*/) const {
    // The map is filled only from display texts, so plain strings and open enumerations leave here
    // unchanged.
    if (wertZuOberflaeche_.empty() || info == nullptr || !info->isKonvertiereEnumerationen()) {
        return wert;
    }
    const auto& zuordnung = zurOberflaeche ? wertZuOberflaeche_ : oberflaecheZuWert_;
    const auto it = zuordnung.find(wert);
    // A value without a counterpart passes through unchanged in either direction.
    return it != zuordnung.end() ? it->second : wert;
}

int FormatDefinitionString::compare(const std::string& a, const std::string& b) const {
    // Plain strings and open enumerations have no binding list order and compare as text.
    if (werte_.empty() || istOffen() || werteWert_.empty()) {
        return vergleicheOhneGrossKlein(a, b);
    }
    // A value that is not in the list sorts after all that are.
    const auto position = [this](const std::string& wert) {
        const auto it = positionen_.find(wert);
        return it != positionen_.end() ? it->second : static_cast<long>(werte_.size());
    };
    // For the list A, B, C, comparing C with A gives 2 - 0 and so 1. Two unlisted values both take
    // position 3 and count as equal.
    return vorzeichen(position(a) - position(b));
}

std::string FormatDefinitionString::getFehlertext(bool quovTexte) const {
    return !fehlertext_.empty()
               ? fehlertext_
               : getFormalerFehlertext(FormalerFehler::stringFalschesMuster, quovTexte);
}

bool FormatDefinitionString::istOffen() const {
    return feldtypText_ == "NichtAbgeschlosseneEnumeration";
}

}  // namespace talvekrules_42_0
