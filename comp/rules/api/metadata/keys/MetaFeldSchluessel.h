#pragma once

#include <string>

namespace talvekrules_42_0 {

/// The key names that the runtime itself reads and sets on a field. MetaFeld derives from this
/// struct, so `MetaFeld::KEY_Name` names a key; code that must not know MetaFeld uses the struct.
/// Two constants share the text "Validierung": KEY_ValidierungNr reads the field's stored number,
/// KEY_Validierung asks getWertParams for the single-value check. "WertTransformation" and
/// "Zusatzpruefung" are not in a field's key set: the first is a parameter key of getWertParams,
/// the second is answered by the field's format.
/// The constants are inline, so every translation unit that includes this header sees them
/// initialised before its own statics.
struct MetaFeldSchluessel {
    static inline const std::string KEY_Name{"Name"};
    static inline const std::string KEY_PfadName{"PfadName"};
    static inline const std::string KEY_Vordruck{"Vordruck"};
    static inline const std::string KEY_MaxZeile{"MaxZeile"};
    static inline const std::string KEY_MaxLaenge{"MaxLaenge"};
    static inline const std::string KEY_MinLaenge{"MinLaenge"};
    static inline const std::string KEY_Feldtyp{"Feldtyp"};
    static inline const std::string KEY_Muster{"Muster"};
    static inline const std::string KEY_Fehlertext{"Fehlertext"};
    static inline const std::string KEY_Zeilenumbruch{"Zeilenumbruch"};
    static inline const std::string KEY_Vorzeichen{"Vorzeichen"};
    static inline const std::string KEY_Nachkommastellen{"Nachkommastellen"};
    static inline const std::string KEY_MaxNachkommastellen{"MaxNachkommastellen"};
    static inline const std::string KEY_Vorkommastellen{"Vorkommastellen"};
    static inline const std::string KEY_NullErlaubt{"NullErlaubt"};
    static inline const std::string KEY_FuehrendeNullen{"FuehrendeNullen"};
    static inline const std::string KEY_Format{"Format"};
    static inline const std::string KEY_Zusatzpruefung{"Zusatzpruefung"};
    static inline const std::string KEY_Pflichtfeld{"Pflichtfeld"};
    static inline const std::string KEY_VordruckPflichtfeld{"VordruckPflichtfeld"};
    static inline const std::string KEY_WertWahr{"WertWahr"};
    static inline const std::string KEY_WertFalsch{"WertFalsch"};
    static inline const std::string KEY_EnumerationWerte{"EnumerationWerte"};
    static inline const std::string KEY_DezimalTrenner{"DezimalTrenner"};
    static inline const std::string KEY_FormatKennzeichen{"FormatKennzeichen"};
    static inline const std::string KEY_UniqueName{"UniqueName"};
    static inline const std::string KEY_Sonderdruck{"Sonderdruck"};
    static inline const std::string KEY_EingefuegtKennzeichen{"EingefuegtKennzeichen"};
    static inline const std::string KEY_ErsteSeiteFeld{"ErsteSeiteFeld"};
    static inline const std::string KEY_VordruckZeilennummer{"VordruckZeilennummer"};
    static inline const std::string KEY_MaxIndices{"MaxIndices"};
    static inline const std::string KEY_EnumerationOberflaechenwerte{
        "EnumerationOberflaechenwerte"};
    static inline const std::string KEY_DruckText{"DruckText"};
    static inline const std::string KEY_OberflaechenText{"OberflaechenText"};
    static inline const std::string KEY_TeilBekanntArt{"TeilBekanntArt"};
    static inline const std::string KEY_EnumerationCategoryValues{"EnumerationCategoryValues"};
    static inline const std::string KEY_NoValueValidation{"NoValueValidation"};
    static inline const std::string KEY_ValidierungNr{"Validierung"};
    static inline const std::string KEY_WertTransformation{"WertTransformation"};
    static inline const std::string KEY_Validierung{"Validierung"};
    static inline const std::string KEY_WertZuordnung{"WertZuordnung"};
    static inline const std::string KEY_GlobalesFeld{"GlobalesFeld"};
    static inline const std::string KEY_TransientField{"TransientField"};
    static inline const std::string KEY_SValue{"SValue"};
    static inline const std::string KEY_ExplicitlyMandatory{"ExplicitlyMandatory"};
    static inline const std::string KEY_SbKzRepetition1{"SbKzRepetition1"};
    static inline const std::string KEY_SbKz{"SbKz"};
    static inline const std::string KEY_IndexFieldRequired4SbKzQuery{
        "IndexFieldRequired4SbKzQuery"};
    static inline const std::string KEY_IndexField{"IndexField"};
    static inline const std::string KEY_HierarchyLevel4UsbMapping{"HierarchyLevel4UsbMapping"};
};

}  // namespace talvekrules_42_0
