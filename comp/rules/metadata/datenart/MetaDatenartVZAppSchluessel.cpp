/*
 * Stores the keys of a root and answers queries for them. Each constructor calls its storing
 * method once and then fixes the list of published names. A plain query reads the stored value; a
 * query with parameters is first matched against the text lookups and the computed answers and
 * falls back to the plain one. Answers are boost::any values, so callers must cast to the exact
 * stored type, which is why pointers are cast to their interface type before they are stored.
 * Misuse throws, except in the mandatory-field query, which answers an empty value.
 */
#include <stdexcept>

#include "rules/api/data/IDaten.h"
#include "rules/api/data/IErgebnis.h"
#include "rules/api/logging/ILogger.h"
#include "rules/evaluation/sorting/StandardSorter.h"
#include "rules/formats/RecordLesen.h"
#include "rules/metadata/RecordVertrag.h"
#include "rules/metadata/datenart/DatenartDescriptor.h"
#include "rules/metadata/datenart/MetaDataValidierungIntern.h"
#include "rules/metadata/datenart/MetaDatenartVZApp.h"
#include "rules/metadata/feld/MetaFeld.h"
#include "rules/metadata/pflicht/PflichtfeldErmittlung.h"
#include "rules/metadata/struktur/MetaContainer.h"
#include "rules/metadata/struktur/MetaRegel.h"
#include "rules/metadata/zuordnung/Datenuebernahme.h"
#include "rules/metadata/zuordnung/Zuordnungsabfragen.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"

// The keys of the root: what each constructor stores, the published list, and the answers of
// getWert and getWertParams.

namespace talvekrules_42_0 {
namespace {

using Parameter = std::vector<boost::any>;

// Keys that only getWertParams answers, with the constant's name that the message gives.
struct ParameterSchluessel {
    // Refers to the key constant and does not copy it, so an entry must name a constant that
    // outlives the table.
    const std::string& key;
    const char* konstante;
};

const ParameterSchluessel* findeParameterSchluessel(const std::string& key) {
    // Built on the first call and shared by later ones; the language makes that first
    // initialisation work with several threads.
    static const ParameterSchluessel tabelle[] = {
        {MetaDatenartVZAppSchluessel::KEY_MetaContainer, "KEY_MetaContainer"},
        {MetaDatenartVZAppSchluessel::KEY_MetaRegel, "KEY_MetaRegel"},
        {MetaDatenartVZAppSchluessel::KEY_MetaFeld, "KEY_MetaFeld"},
        {MetaDatenartVZAppSchluessel::KEY_MetaFeldUnique, "KEY_MetaFeldUnique"},
        {MetaDatenartVZAppSchluessel::KEY_SortedData, "KEY_SortedData"},
    };
    for (const auto& eintrag : tabelle) {
        if (eintrag.key == key) {
            return &eintrag;
        }
    }
    return nullptr;
}

// The lookups by one text: the key, what the parameter names, and the lookup.
struct Suche {
    const std::string& key;
    const char* erwartet;
    // A plain function pointer is enough because the lambdas in the table capture nothing; they
    // get the root as an argument.
    boost::any (*finde)(const MetaDatenartVZApp&, const std::string&);
};

const Suche* findeSuche(const std::string& key) {
    // The four keys here also stand in the table of findeParameterSchluessel, which makes getWert
    // refuse them. A new text lookup needs an entry in both. KEY_SortedData is missing here
    // because it takes other parameters.
    static const Suche tabelle[] = {
        {MetaDatenartVZAppSchluessel::KEY_MetaFeld, "Feldpfad",
         [](const MetaDatenartVZApp& root, const std::string& text) -> boost::any {
             // The cast fixes the type inside the any as const IMetaFeld*. A miss therefore gives
             // an any that holds a null pointer, not an empty any.
             return static_cast<const IMetaFeld*>(root.getFeld(text));
         }},
        {MetaDatenartVZAppSchluessel::KEY_MetaRegel, "Regelpfad",
         [](const MetaDatenartVZApp& root, const std::string& text) -> boost::any {
             // The path is tried first and the rule name only when no rule has that path.
             const MetaRegel* regel = root.getRegelNachPfad(text);
             return static_cast<const IMetaRegel*>(regel != nullptr ? regel
                                                                    : root.getRegelNachName(text));
         }},
        {MetaDatenartVZAppSchluessel::KEY_MetaContainer, "Pfadname",
         [](const MetaDatenartVZApp& root, const std::string& text) -> boost::any {
             return static_cast<const IMetaContainer*>(root.getContainer(text));
         }},
        {MetaDatenartVZAppSchluessel::KEY_MetaFeldUnique, "UniqueName",
         [](const MetaDatenartVZApp& root, const std::string& text) -> boost::any {
             return static_cast<const IMetaFeld*>(root.getFeldEindeutig(text));
         }},
    };
    for (const auto& eintrag : tabelle) {
        if (eintrag.key == key) {
            return &eintrag;
        }
    }
    return nullptr;
}

boost::any sucheNachText(const MetaDatenartVZApp& root, const Suche& suche,
                         const Parameter& params) {
    if (params.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    // Only an exact std::string is accepted; an any holding a const char* gives null here and
    // leads to the error below.
    const auto* text = boost::any_cast<std::string>(&params.front());
    if (text == nullptr) {
        throw std::runtime_error(std::string("Falscher Datentyp fuer Parameter (erwartet: "
                                             "std::string als ") +
                                 suche.erwartet + ").");
    }
    return suche.finde(root, *text);
}

// Translates the caller's identifiers to unique names and keeps their indices and USB number.
// Identifiers that become equal merge in the set. The exceptions thrown here do not reach the
// caller of the key, since pflichtFelder turns them into an empty answer.
std::set<RtInternalIdentifier> internePflichtAnfrage(const std::set<const IIdentifier*>& anfrage,
                                                     const IMetaDataValidierung& meta) {
    std::set<RtInternalIdentifier> intern;
    for (const IIdentifier* id : anfrage) {
        // Checked before getName is called on it.
        if (id == nullptr) {
            throw std::invalid_argument("Identifier in Regelmenge ist null");
        }
        const std::string& pfad = id->getName();
        if (!meta.hatMetaFeld(pfad)) {
            throw std::invalid_argument("Feld <" + pfad + "> in Regelmenge nicht definiert");
        }
        intern.emplace(std::string(meta.getUniqueName(pfad)), std::vector<int>(id->getIndizes()),
                       id->getUsb());
    }
    return intern;
}

// Not empty, and every USB number other than -2 the same.
bool istAnnehmbar(const std::set<RtInternalIdentifier>& anfrage) {
    // Here -2 means that no other number has been seen yet. Numbers {-2, 3, 3} are accepted, {3,
    // 4} is refused at the second one, and {-2, -2} is accepted because the set is not empty.
    int usb = -2;
    for (const RtInternalIdentifier& id : anfrage) {
        if (id.getUsb() == -2) {
            continue;
        }
        if (usb != -2 && id.getUsb() != usb) {
            return false;
        }
        usb = id.getUsb();
    }
    return !anfrage.empty();
}

// The receiver owns the identifiers; a failure halfway deletes those made so far.
std::set<const IIdentifier*> externePflichtfelder(const std::set<RtInternalIdentifier>& intern,
                                                  const IMetaDataValidierung& meta) {
    std::vector<std::unique_ptr<IIdentifier>> erzeugt;
    erzeugt.reserve(intern.size());
    for (const RtInternalIdentifier& id : intern) {
        erzeugt.push_back(
            std::make_unique<RtExternalIdentifier>(std::string(meta.getPfadName(id.getName())),
                                                   std::vector<int>(id.getIndizes()), id.getUsb()));
    }
    // Ordered by address, not by field name, so the receiver must not rely on the order of the
    // identifiers.
    std::set<const IIdentifier*> out;
    for (auto& id : erzeugt) {
        out.insert(id.release());
    }
    return out;
}

template <class T>
void pruefeSortierParameter(const boost::any& parameter, const char* meldung) {
    // Compares the exact type only: an any with const IDaten* fails a check for IDaten*, while a
    // null pointer of the right type passes.
    if (boost::any_cast<T>(&parameter) == nullptr) {
        throw std::runtime_error(meldung);
    }
}

}  // namespace

void MetaDatenartVZApp::speichereZielSchluessel(const GeneratedDatenartRecord& r) {
    // Turns each argument into a boost::any, which copies the value; the type of the argument here
    // is the type readers must cast to.
    const auto setze = [this](const std::string& key, const boost::any& wert) {
        entity_.setWert(key, wert);
    };
    setze(KEY_Datenart, textAus(r.datenart));
    setze(KEY_LangName, textAus(r.langName));
    // A year of 0 leaves both keys without a value. Otherwise both hold the year as text, so 2024
    // is stored as the std::string "2024" and not as a number.
    if (r.vz != 0) {
        setze(KEY_VZ, std::to_string(r.vz));
        setze(KEY_BaseYear, std::to_string(r.vz));
    }
    if (r.appVersion != nullptr && *r.appVersion != '\0') {
        // Wrapped in std::string because a bare const char* would be stored as a pointer, and a
        // cast to std::string would then fail.
        setze(KEY_AppVersion, std::string(r.appVersion));
    }
    setze(KEY_VZFuerDatumsErgaenzung, zeitpunktDatumsErgaenzung_);
    setze(KEY_Anwendung, textAus(r.anwendung));
    setze(KEY_Version, textAus(r.version));
    setze(KEY_JWVersion, textAus(r.jwVersion));
    setze(KEY_BranchUrsprung, textAus(r.branchUrsprung));
    setze(KEY_Dezimaltrenner, r.dezimaltrenner);
    setze(KEY_VZbasiert, r.vzBasiert != 0);
    // Builds a new vector of interface pointers, because a vector of MetaContainer* in the any
    // could not be cast to this type.
    setze(KEY_ContainerListe,
          std::vector<const IMetaContainer*>(topContainer_.begin(), topContainer_.end()));
    setze(KEY_ApplikationsBedingungen, applikationsBedingungen_);
    // With the marker value the key gets no value at all, so readers can tell no limit given from
    // a number.
    if (r.maxAnzahlUsb != GeneratedDatenartRecord::MAX_ANZAHL_USB_KEINE) {
        setze(KEY_MaxAnzahlUSB, alsLong(r.maxAnzahlUsb));
    }
    setze(KEY_JWServletname, textAus(r.jwServletname));
    setze(KEY_JWHostname, textAus(r.jwHostname));
    setze(KEY_Feldnamen_Eindeutig, feldnamenEindeutig_);
    setze(KEY_MitOberflaeche, r.mitOberflaeche != 0);
    setze(KEY_Teilgenerierung, r.teilgenerierung != 0);
    setze(KEY_Jahressteuer, r.jahressteuer != 0);
    setze(KEY_isWithFkCheck, r.isWithFkCheck != 0);
    // A typed null, so a reader can cast the value to const IXMLReader* even before setXMLReader
    // has been called.
    setze(KEY_XMLReader, static_cast<const IXMLReader*>(nullptr));
    setze(KEY_XMLWriter, static_cast<const IXMLWriter*>(nullptr));
    setze(KEY_SortInfo, sortInfo_);
    setze(KEY_IndexFields, hatIndexFields_);
    setze(KEY_eXMLRootGroupLevelAsRoot, r.eXMLRootGroupLevelAsRoot != 0);
    setze(KEY_eXMLRootElementName, textAus(r.eXMLRootElementName));
    setze(KEY_eXMLSchemaSpecificationVersion, textAus(r.eXMLSchemaSpecificationVersion));
    setze(KEY_DVLNamespace, textAus(r.dvlNamespace));
    setze(KEY_AnhaengeVersion, textAus(r.anhaengeVersion));
    setze(KEY_AnhaengeNamespace, textAus(r.anhaengeNamespace));
    setze(KEY_BasisDV, r.basisDV != 0);
}

// Most values come from the descriptor. Containers, conditions, sort information and the
// date-completion point are not stored here.
void MetaDatenartVZApp::speichereQuellSchluessel(const DatenartDescriptor& d,
                                                 const IMetaDatenartVZApp& target) {
    const auto setze = [this](const std::string& key, const boost::any& wert) {
        entity_.setWert(key, wert);
    };
    setze(KEY_Datenart, d.getDatenart());
    setze(KEY_LangName, d.getLangName());
    if (d.getVZ() != 0) {
        setze(KEY_VZ, std::to_string(d.getVZ()));
        setze(KEY_BaseYear, std::to_string(d.getVZ()));
    }
    // Stored without the test for an empty text that the target variant makes.
    setze(KEY_AppVersion, d.getAppVersion());
    setze(KEY_Version, d.getVersion());
    setze(KEY_BranchUrsprung, d.getBranchUrsprung());
    setze(KEY_Dezimaltrenner, d.getDezimaltrenner());
    setze(KEY_VZbasiert, d.isVZbasiert());
    // These four are copied from the target as they stand at this moment. The list holds addresses
    // so that the key strings are not copied.
    for (const std::string* key :
         {&KEY_Anwendung, &KEY_JWVersion, &KEY_JWHostname, &KEY_JWServletname}) {
        setze(*key, target.getWert(*key));
    }
    setze(KEY_Feldnamen_Eindeutig, false);
    setze(KEY_MitOberflaeche, false);
    setze(KEY_Teilgenerierung, false);
    setze(KEY_Jahressteuer, false);
    setze(KEY_isWithFkCheck, d.isWithFkCheck());
    setze(KEY_ZuordnungReferenzierteQuellfelder, d.getZuordnungReferenzierteQuellfelder());
    // Stores only the address, typed as const IMetaDatenartVZApp*; the key is valid as long as the
    // target lives.
    setze(KEY_ZielDatenart, &target);
    setze(KEY_XMLReader, static_cast<const IXMLReader*>(nullptr));
    setze(KEY_XMLWriter, static_cast<const IXMLWriter*>(nullptr));
    setze(KEY_eXMLRootGroupLevelAsRoot, d.iseXMLRootGroupLevelAsRoot());
    setze(KEY_eXMLRootElementName, d.geteXMLRootElementName());
    setze(KEY_eXMLSchemaSpecificationVersion, d.geteXMLSchemaSpecificationVersion());
    setze(KEY_DVLNamespace, d.getDVLNamespace());
    setze(KEY_AnhaengeVersion, d.getAnhaengeVersion());
    setze(KEY_AnhaengeNamespace, d.getAnhaengeNamespace());
    setze(KEY_BasisDV, true);
}

void MetaDatenartVZApp::veroeffentlicheSchluessel() {
    // Works on a copy of the names, so the removals below only shorten what getSchluessel reports.
    // getWert does not consult this list.
    schluessel_ = entity_.getSchluessel();
    if (istQuellDatenart_) {
        return;
    }
    schluessel_.erase(KEY_ZuordnungReferenzierteQuellfelder);
    schluessel_.erase(KEY_ZuordnungBenoetigteZielFelder);
    // These three names appear for a target root only if its record asks for them.
    if (!zuordnungsSchluesselSichtbar_) {
        schluessel_.erase(KEY_QuellDatenarten);
        schluessel_.erase(KEY_ZielDatenart);
        schluessel_.erase(KEY_ZuordnungEinfuelldaten);
    }
}

void MetaDatenartVZApp::pruefeQuelldatenart(const std::string& key) const {
    // Passing this check also guarantees that zuordnungsDaten_ is not null, which getWertParams
    // relies on when it dereferences the pointer. In a target root the pointer keeps its initial
    // null.
    if (!istQuellDatenart_ || zuordnungsDaten_ == nullptr) {
        throw std::runtime_error("Der Schluessel '" + key +
                                 "' darf nur fuer Quelldatenarten und nur auf den "
                                 "Quelldatenartmetadaten aufgerufen werden.");
    }
}

const boost::any& MetaDatenartVZApp::getWert(const std::string& key) const {
    // Refused before the entity is asked; the message gives the constant's name, which can differ
    // from the key text.
    if (const ParameterSchluessel* p = findeParameterSchluessel(key)) {
        throw std::runtime_error(std::string("Fuer den Schluessel '") + p->konstante +
                                 "' muss ein Parameter angegeben werden. Dies erfolgt mit "
                                 "getWertParams().");
    }
    // This key needs no parameter but is still bound to source roots, so the check stands here and
    // also covers the fallback from getWertParams.
    if (key == KEY_ZuordnungReferenzierteQuellfelder) {
        pruefeQuelldatenart(key);
    }
    return entity_.getWert(key);
}

boost::any MetaDatenartVZApp::getWertParams(const std::string& key,
                                            const std::vector<boost::any>& params) const {
    // Text lookups come first, then the computed keys. A key matched by neither goes to getWert at
    // the end, where the parameters are ignored: KEY_VZ gives the same answer with or without
    // them.
    if (const Suche* suche = findeSuche(key)) {
        return sucheNachText(*this, *suche, params);
    }
    if (key == KEY_SortedData) {
        return sortiereDaten(params);
    }
    if (key == KEY_PflichtFelder) {
        return pflichtFelder(params);
    }
    if (key == KEY_ZuordnungEinfuelldaten) {
        // Must precede the dereference in the next statement.
        pruefeQuelldatenart(key);
        return zuordnungEinfuelldaten(*zuordnungsDaten_, params);
    }
    if (key == KEY_ZuordnungBenoetigteZielFelder) {
        pruefeQuelldatenart(key);
        auto felder = zuordnungBenoetigteZielFelder(*zuordnungsDaten_, params);
        // No result becomes an empty any, which a caller can tell from an any that holds an empty
        // collection.
        return felder ? boost::any(std::move(*felder)) : boost::any();
    }
    if (key == KEY_EinfuelldatenAusVorjahr) {
        return einfuelldatenAusVorjahr(*this, params);
    }
    if (key == KEY_DatenuebernahmeInnerhalbVonVZ) {
        return datenuebernahmeInnerhalbVonVZ(*this, params);
    }
    return getWert(key);
}

// Every failure answers an empty value: callers ask this while a data set is being edited.
boost::any MetaDatenartVZApp::pflichtFelder(const std::vector<boost::any>& params) const {
    if (params.empty()) {
        return {};
    }
    try {
        const IMetaDataValidierung& meta = *validierung_;
        // The reference form of any_cast avoids copying the set and throws bad_any_cast for
        // another type; the handler below turns that into an empty answer, just like a null
        // identifier or an unknown field.
        const std::set<RtInternalIdentifier> anfrage = internePflichtAnfrage(
            boost::any_cast<const std::set<const IIdentifier*>&>(params.front()), meta);
        if (!istAnnehmbar(anfrage)) {
            return {};
        }
        // Determined with internal names and translated back to paths. The any holds plain
        // pointers and does not delete them, so the receiver has to take the identifiers out and
        // release them.
        return externePflichtfelder(ermittlePflichtfelder(*this, anfrage), meta);
    } catch (...) {
        return {};
    }
}

boost::any MetaDatenartVZApp::sortiereDaten(const std::vector<boost::any>& params) const {
    // A third parameter is optional, and further ones are ignored.
    if (params.size() < 2) {
        throw std::runtime_error(
            "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). "
            "Additionally an optional Logger can be specified.");
    }
    pruefeSortierParameter<IDaten*>(
        params[0], "The first parameter for sorting must be the data to sort (IDaten*).");
    pruefeSortierParameter<IErgebnis*>(
        params[1],
        "The second parameter for sorting must be an IErgebnis* taking possible errors.");
    if (params.size() >= 3) {
        pruefeSortierParameter<ILogger*>(
            params[2], "The third parameter for sorting must be a logger (ILogger*).");
    }
    // Without a third parameter the sorter gets a null logger. The casts by value from here on
    // cannot throw, because the exact types were checked above.
    ILogger* logger = params.size() >= 3 ? boost::any_cast<ILogger*>(params[2]) : nullptr;
    // Made anew for each call, so the root itself stays unchanged by sorting.
    StandardSorter sorter(validierung_.get());
    // The result is typed const IDaten*, while the first parameter must be IDaten*; a caller
    // cannot pass this any straight back in to sort again.
    return static_cast<const IDaten*>(sorter.sort(boost::any_cast<IDaten*>(params[0]),
                                                  boost::any_cast<IErgebnis*>(params[1]), logger));
}

}  // namespace talvekrules_42_0
