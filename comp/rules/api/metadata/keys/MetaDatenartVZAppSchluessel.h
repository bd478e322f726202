#pragma once

#include <string>

namespace talvekrules_42_0 {

/// The key names that the runtime itself reads and sets on the metadata root of a data type.
/// MetaDatenartVZApp derives from this struct, so `MetaDatenartVZApp::KEY_Datenart` names a key;
/// code that must not know MetaDatenartVZApp uses the struct. KEY_MetaFeldUnique holds
/// "MetaFeldEindeutig", a parameter key of getWertParams that is not in the root's key set. The
/// constants are inline, so every translation unit that includes this header sees them initialised
/// before its own statics.
struct MetaDatenartVZAppSchluessel {
    static inline const std::string KEY_Datenart{"Datenart"};
    static inline const std::string KEY_LangName{"LangName"};
    static inline const std::string KEY_VZ{"VZ"};
    static inline const std::string KEY_BaseYear{"BaseYear"};
    static inline const std::string KEY_AppVersion{"AppVersion"};
    static inline const std::string KEY_VZFuerDatumsErgaenzung{"VZFuerDatumsErgaenzung"};
    static inline const std::string KEY_Anwendung{"Anwendung"};
    static inline const std::string KEY_Version{"Version"};
    static inline const std::string KEY_BranchUrsprung{"BranchUrsprung"};
    static inline const std::string KEY_JWVersion{"JWVersion"};
    static inline const std::string KEY_Dezimaltrenner{"Dezimaltrenner"};
    static inline const std::string KEY_VZbasiert{"VZbasiert"};
    static inline const std::string KEY_MetaContainer{"MetaContainer"};
    static inline const std::string KEY_ContainerListe{"ContainerListe"};
    static inline const std::string KEY_ApplikationsBedingungen{"ApplikationsBedingungen"};
    static inline const std::string KEY_IndexFields{"IndexFields"};
    static inline const std::string KEY_SortInfo{"SortInfo"};
    static inline const std::string KEY_MetaFeld{"MetaFeld"};
    static inline const std::string KEY_MetaRegel{"MetaRegel"};
    static inline const std::string KEY_MaxAnzahlUSB{"MaxAnzahlUSB"};
    static inline const std::string KEY_JWServletname{"JWServletname"};
    static inline const std::string KEY_JWHostname{"JWHostname"};
    static inline const std::string KEY_MetaFeldUnique{"MetaFeldEindeutig"};
    static inline const std::string KEY_Feldnamen_Eindeutig{"Feldnamen_Eindeutig"};
    static inline const std::string KEY_BasisDV{"BasisDV"};
    static inline const std::string KEY_MitOberflaeche{"MitOberflaeche"};
    static inline const std::string KEY_Teilgenerierung{"Teilgenerierung"};
    static inline const std::string KEY_PflichtFelder{"PflichtFelder"};
    static inline const std::string KEY_Jahressteuer{"Jahressteuer"};
    static inline const std::string KEY_isWithFkCheck{"isWithFkCheck"};
    static inline const std::string KEY_ZielDatenart{"ZielDatenart"};
    static inline const std::string KEY_QuellDatenarten{"QuellDatenarten"};
    static inline const std::string KEY_ZuordnungEinfuelldaten{"ZuordnungEinfuelldaten"};
    static inline const std::string KEY_ZuordnungBenoetigteZielFelder{
        "ZuordnungBenoetigteZielFelder"};
    static inline const std::string KEY_DatenuebernahmeInnerhalbVonVZ{
        "DatenuebernahmeInnerhalbVonVZ"};
    static inline const std::string KEY_ZuordnungReferenzierteQuellfelder{
        "ZuordnungReferenzierteQuellfelder"};
    static inline const std::string KEY_EinfuelldatenAusVorjahr{"EinfuelldatenAusVorjahr"};
    static inline const std::string KEY_AdditivPflichtfeld{"AdditivPflichtfeld"};
    static inline const std::string KEY_XMLReader{"XMLReader"};
    static inline const std::string KEY_XMLWriter{"XMLWriter"};
    static inline const std::string KEY_SortedData{"SortedData"};
    static inline const std::string KEY_eXMLRootGroupLevelAsRoot{"eXMLRootGroupLevelAsRoot"};
    static inline const std::string KEY_eXMLRootElementName{"eXMLRootElementName"};
    static inline const std::string KEY_eXMLSchemaSpecificationVersion{
        "eXMLSchemaSpecificationVersion"};
    static inline const std::string KEY_DVLNamespace{"DVLNamespace"};
    static inline const std::string KEY_AnhaengeVersion{"AnhaengeVersion"};
    static inline const std::string KEY_AnhaengeNamespace{"AnhaengeNamespace"};
};

}  // namespace talvekrules_42_0
