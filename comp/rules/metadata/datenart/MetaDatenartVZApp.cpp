/*
 * Assembles a metadata root and answers its direct lookups. Building a target root is a chain in
 * which each step reads what earlier ones left: containers, fields, USB index fields, rules,
 * published lists, stored keys and the query object, with the list of key names last. A source
 * root takes the short way with fields and keys only, so its container and rule lookups find
 * nothing. The lookups read maps that the build filled and return pointers to objects the root
 * keeps, or null.
 */
#include "rules/metadata/datenart/MetaDatenartVZApp.h"

#include <stdexcept>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/metadata/datenart/DatenartDescriptor.h"
#include "rules/metadata/datenart/MetaDataValidierungIntern.h"
#include "rules/metadata/feld/MetaFeld.h"
#include "rules/metadata/pflicht/MetaLokalePflichtInfo.h"
#include "rules/metadata/struktur/MetaContainer.h"
#include "rules/metadata/struktur/MetaRegel.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"

namespace talvekrules_42_0 {
namespace {

// The closing null pointer marks the end, since the array is passed on as a bare template argument
// without a length. A new key belongs before it.
constexpr const char* kSchluessel[] = {"Datenart",
                                       "LangName",
                                       "VZ",
                                       "AppVersion",
                                       "VZFuerDatumsErgaenzung",
                                       "Anwendung",
                                       "Version",
                                       "JWVersion",
                                       "BranchUrsprung",
                                       "Dezimaltrenner",
                                       "VZbasiert",
                                       "MetaContainer",
                                       "ContainerListe",
                                       "ApplikationsBedingungen",
                                       "MetaFeld",
                                       "MetaRegel",
                                       "MaxAnzahlUSB",
                                       "JWServletname",
                                       "JWHostname",
                                       "Feldnamen_Eindeutig",
                                       "MitOberflaeche",
                                       "Teilgenerierung",
                                       "AdditivPflichtfeld",
                                       "PflichtFelder",
                                       "Jahressteuer",
                                       "isWithFkCheck",
                                       "ZuordnungReferenzierteQuellfelder",
                                       "QuellDatenarten",
                                       "ZielDatenart",
                                       "ZuordnungEinfuelldaten",
                                       "ZuordnungBenoetigteZielFelder",
                                       "EinfuelldatenAusVorjahr",
                                       "DatenuebernahmeInnerhalbVonVZ",
                                       "XMLReader",
                                       "XMLWriter",
                                       "SortedData",
                                       "SortInfo",
                                       "IndexFields",
                                       "eXMLRootGroupLevelAsRoot",
                                       "eXMLRootElementName",
                                       "eXMLSchemaSpecificationVersion",
                                       "DVLNamespace",
                                       "AnhaengeVersion",
                                       "AnhaengeNamespace",
                                       "BasisDV",
                                       "BaseYear",
                                       nullptr};

// Throws boost::gregorian::bad_year outside 1400..9999.
boost::posix_time::ptime ersterJanuar(unsigned jahr) {
    // The cast narrows the year before Boost checks it, so callers must pass a year that fits an
    // unsigned short.
    return boost::posix_time::ptime(
        boost::gregorian::date(static_cast<unsigned short>(jahr), 1, 1));
}

// Serves maps that own their objects through unique_ptr as well as maps of plain pointers, because
// &* turns both into a plain pointer. The at() call stands only in decltype and is not run, so a
// missing key yields null and does not throw.
template <class Map>
auto gefunden(const Map& map, const typename Map::key_type& key) -> decltype(&*map.at(key)) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &*it->second;
}

}  // namespace

// The order of the steps below matters: fields and rules look up their parent container, the USB
// index step looks up fields by path, and the stored keys are copies of members that must be
// complete by then.
MetaDatenartVZApp::MetaDatenartVZApp(const GeneratedDatenartRecord& record,
                                     const GeneratedFeldRecord* const* felder,
                                     const GeneratedRegelRecord* const* regeln,
                                     const GeneratedContainerRecord* container,
                                     const ITableCache* cache)
    : entity_(MetaEntity::geteilteSchluessel<kSchluessel>()),
      istQuellDatenart_(record.istQuellDatenart != 0),
      zuordnungsSchluesselSichtbar_(record.zuordnungsSchluesselSichtbar != 0) {
    // Set before the fields are created, because ordneFeldEin reads it to decide whether the
    // name-to-path map is filled.
    feldnamenEindeutig_ = record.feldnamenEindeutig != 0;
    // Tested on the wide value, before ersterJanuar narrows it: with a 16-bit short, 67536 would
    // wrap to 2000 and pass as a valid year.
    if (record.jahrDatumsErgaenzung < 1400 || record.jahrDatumsErgaenzung > 9999) {
        throw boost::gregorian::bad_year();
    }
    zeitpunktDatumsErgaenzung_ = ersterJanuar(record.jahrDatumsErgaenzung);
    tableCache_ = cache;
    name_ = bildeName(record);
    legeContainerAn(container);
    legeFelderAn(felder, true);
    // Needs the finished field map, since it resolves each top group's index field path with
    // getFeldNachPfad.
    setzeUsbIndexFelder();
    legeRegelnAn(regeln);
    leseBedingungenUndSortierung(record);
    // Runs after subgroups, fields and rules have been attached to their containers; anything
    // attached later would come after this call.
    for (auto& [pfad, gruppe] : containerNachPfad_) {
        gruppe->veroeffentlicheListen();
    }
    lesePflichtKandidaten();
    // Copies the top container list, the conditions, the sort information and the index flag into
    // the entity, so later changes to those members would not show in the keys.
    speichereZielSchluessel(record);
    validierung_ = std::make_unique<MetaDataValidierungIntern>(
        *this, record.dezimaltrenner, usbIndexFelder_, record.vz, zeitpunktDatumsErgaenzung_,
        istQuellDatenart_, maxUsb_, maxZeile_);
    veroeffentlicheSchluessel();
}

// The date-completion point is fixed at 1 January 2000 here, as no record supplies a year. The
// root keeps the target and the assignment data as plain pointers and owns neither.
MetaDatenartVZApp::MetaDatenartVZApp(const DatenartDescriptor& descriptor,
                                     const IMetaDatenartVZApp* target,
                                     const IZuordnungsDaten* zuordnungsDaten,
                                     const GeneratedFeldRecord* const* felder)
    : entity_(MetaEntity::geteilteSchluessel<kSchluessel>()),
      zuordnungsDaten_(zuordnungsDaten),
      istQuellDatenart_(true),
      zeitpunktDatumsErgaenzung_(ersterJanuar(2000)) {
    // Refused before anything is built, because speichereQuellSchluessel takes the target by
    // reference and reads keys from it.
    if (target == nullptr) {
        throw std::invalid_argument("Die Quelldatenart " + descriptor.getDatenart() +
                                    " braucht ihre Zieldatenart.");
    }
    // With false the fields are created and indexed but not placed in containers. The USB index
    // list and the USB and line maxima therefore stay empty when they reach the query object.
    legeFelderAn(felder, false);
    speichereQuellSchluessel(descriptor, *target);
    validierung_ = std::make_unique<MetaDataValidierungIntern>(
        *this, descriptor.getDezimaltrenner(), usbIndexFelder_, descriptor.getVZ(),
        zeitpunktDatumsErgaenzung_, true, maxUsb_, maxZeile_);
    veroeffentlicheSchluessel();
}

// Defined here and not in the header, where the classes held by unique_ptr are only declared;
// deleting them needs their full definitions. Members go in reverse order of declaration: the
// query object before the rules, then the fields, then the containers.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

IMetaDataValidierung* MetaDatenartVZApp::getValidierung() const {
    return validierung_.get();
}

void MetaDatenartVZApp::setAdditivPflichtfelder(const std::vector<MetaLokalePflichtInfo>& regeln) {
    entity_.setWert(KEY_AdditivPflichtfeld, regeln);
}

void MetaDatenartVZApp::setWertZuordnungen(const WertZuordnungen& tabellen) {
    if (&tabellen != &wertZuordnungen_) {
        wertZuordnungen_ = tabellen;
    }
}

void MetaDatenartVZApp::setXMLReader(const IXMLReader* reader) {
    // The entity gets the new pointer before the old reader is deleted, so the key does not point
    // to a deleted object.
    entity_.setWert(KEY_XMLReader, reader);
    // Resetting a unique_ptr to the pointer it already holds would delete that object and keep a
    // dangling pointer. Passing null deletes the current reader and makes the key answer a null
    // reader.
    if (reader != xmlReader_.get()) {
        xmlReader_.reset(reader);
    }
}

void MetaDatenartVZApp::setXMLWriter(const IXMLWriter* writer) {
    entity_.setWert(KEY_XMLWriter, writer);
    // Same guard as for the reader: setting the current writer again must not delete it.
    if (writer != xmlWriter_.get()) {
        xmlWriter_.reset(writer);
    }
}

const ITableCache* MetaDatenartVZApp::getTableCache() const {
    // Applies to each source root too, since only the target constructor stores a cache.
    if (tableCache_ == nullptr) {
        throw std::runtime_error(
            "MetaDatenartVZApp::getTableCache() has been called although the generated code has "
            "not provided any ITableCache. This should not happen.");
    }
    return tableCache_;
}

std::map<std::string, std::string> MetaDatenartVZApp::getWertZuordnung(
    const std::string& pfad, const std::string& anderesFeld) const {
    // The two paths are joined by a semicolon: "/A/x" and "/A/y" look for "/A/x;/A/y". Tables
    // handed to setWertZuordnungen must use that form and that order, because the setter does not
    // check it.
    const auto it = wertZuordnungen_.find(pfad + ";" + anderesFeld);
    return it == wertZuordnungen_.end() ? std::map<std::string, std::string>() : it->second;
}

const MetaContainer* MetaDatenartVZApp::getContainer(const std::string& pfad) const {
    return gefunden(containerNachPfad_, pfad);
}

const MetaFeld* MetaDatenartVZApp::getFeldUnique(const std::string& uniqueName) const {
    return gefunden(felderNachUniqueName_, uniqueName);
}

const MetaFeld* MetaDatenartVZApp::getFeldNachPfad(const std::string& pfad) const {
    return gefunden(felderNachPfad_, pfad);
}

const MetaFeld* MetaDatenartVZApp::getFeldNachValidierung(std::int32_t nummer) const {
    return gefunden(felderNachValidierung_, nummer);
}

const MetaRegel* MetaDatenartVZApp::getRegelNachName(const std::string& name) const {
    return gefunden(regelnNachName_, name);
}

const MetaRegel* MetaDatenartVZApp::getRegelNachPfad(const std::string& pfad) const {
    return gefunden(regelnNachPfad_, pfad);
}

const MetaFeld* MetaDatenartVZApp::getFeld(const std::string& pfadOderName) const {
    // The empty test comes first because front() on an empty string is undefined; an empty text is
    // looked up as a unique name.
    return !pfadOderName.empty() && pfadOderName.front() == '/' ? getFeldNachPfad(pfadOderName)
                                                                : getFeldUnique(pfadOderName);
}

const MetaFeld* MetaDatenartVZApp::getFeldEindeutig(const std::string& name) const {
    // The map is filled only for a target root with unique field names. Either way leads to the
    // same field, because legeFeldAn enters each field under both its path and its unique name and
    // refuses duplicates.
    const auto pfad = pfadNachUniqueName_.find(name);
    return pfad != pfadNachUniqueName_.end() ? getFeldNachPfad(pfad->second) : getFeldUnique(name);
}

std::string MetaDatenartVZApp::getGruppenName(const RtInternalIdentifier& id) const {
    const MetaFeld* feld = getFeldUnique(id.getName());
    // The unique name wins; the path is tried only when no field has that name.
    if (feld == nullptr) {
        feld = getFeldNachPfad(id.getName());
    }
    const IMetaContainer* gruppe = feld != nullptr ? feld->getOberstenContainer() : nullptr;
    return gruppe != nullptr ? gruppe->getName() : std::string();
}

std::vector<const MetaFeld*> MetaDatenartVZApp::getVordruckPflichtfelder(
    const std::string& gruppe) const {
    std::vector<const MetaFeld*> felder;
    // The key is the first part of the field's path, that is the top-level group, even for fields
    // in deeper groups.
    const auto it = vordruckPflichtNachGruppe_.find(gruppe);
    if (it != vordruckPflichtNachGruppe_.end()) {
        // Only fields of this root are entered there.
        for (const IMetaFeld* feld : it->second) {
            felder.push_back(static_cast<const MetaFeld*>(feld));
        }
    }
    return felder;
}

}  // namespace talvekrules_42_0
