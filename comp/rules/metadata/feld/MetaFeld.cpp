#include "rules/metadata/feld/MetaFeld.h"

#include <algorithm>
#include <unordered_set>

#include "rules/formats/string/FormatDefinitionString.h"
#include "rules/metadata/Pfadteile.h"
#include "rules/metadata/RecordVertrag.h"
#include "rules/metadata/datenart/MetaDatenartVZApp.h"
#include "rules/metadata/feld/FormatFactory.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

constexpr const char* kSchluessel[] = {"Name",
                                       "PfadName",
                                       "MaxZeile",
                                       "MaxLaenge",
                                       "MinLaenge",
                                       "Feldtyp",
                                       "Muster",
                                       "Fehlertext",
                                       "Zeilenumbruch",
                                       "Vorzeichen",
                                       "Nachkommastellen",
                                       "MaxNachkommastellen",
                                       "Vorkommastellen",
                                       "NullErlaubt",
                                       "FuehrendeNullen",
                                       "Format",
                                       "WertWahr",
                                       "WertFalsch",
                                       "EnumerationWerte",
                                       "DezimalTrenner",
                                       "FormatKennzeichen",
                                       "UniqueName",
                                       "Sonderdruck",
                                       "EingefuegtKennzeichen",
                                       "ErsteSeiteFeld",
                                       "Pflichtfeld",
                                       "VordruckPflichtfeld",
                                       "EnumerationFreitextBezeichnung",
                                       "VordruckZeilennummer",
                                       "MaxIndices",
                                       "EnumerationOberflaechenwerte",
                                       "DruckText",
                                       "OberflaechenText",
                                       "TeilBekanntArt",
                                       "SValue",
                                       "ExplicitlyMandatory",
                                       "EnumerationCategoryValues",
                                       "NoValueValidation",
                                       "InterneNr",
                                       "Validierung",
                                       "WertZuordnung",
                                       "GlobalesFeld",
                                       "TransientField",
                                       "SbKzRepetition1",
                                       "SbKz",
                                       "IndexFieldRequired4SbKzQuery",
                                       "IndexField",
                                       "HierarchyLevel4UsbMapping",
                                       nullptr};

constexpr const char* kFormatSchluessel[] = {"MinLaenge",
                                             "MaxLaenge",
                                             "Feldtyp",
                                             "Muster",
                                             "Fehlertext",
                                             "Zeilenumbruch",
                                             "Nachkommastellen",
                                             "MaxNachkommastellen",
                                             "Vorzeichen",
                                             "Vorkommastellen",
                                             "NullErlaubt",
                                             "FuehrendeNullen",
                                             "Format",
                                             "Zusatzpruefung",
                                             "WertWahr",
                                             "WertFalsch",
                                             "EnumerationWerte",
                                             "EnumerationOberflaechenwerte",
                                             "TeilBekanntArt",
                                             "EnumerationCategoryValues",
                                             "NoValueValidation",
                                             "SValue"};

const std::string kEnumeration = "Enumeration";
const std::string kString = "String";

std::string feldName(const GeneratedFeldRecord& record) {
    return "Feld '" + std::string(record.pfadName != nullptr ? record.pfadName : "") + "'";
}

std::vector<unsigned long> nummernListe(std::uint64_t anzahl, const std::uint32_t* eintraege,
                                        const std::string& recordName, const char* feld) {
    if (anzahl == 0) {
        return {};
    }
    if (eintraege == nullptr) {
        verwirfRecord(recordName, std::string("die Liste '") + feld + "' fehlt.");
    }
    return std::vector<unsigned long>(eintraege, eintraege + anzahl);
}

bool hatEintragUngleichNull(const std::vector<unsigned long>& werte) {
    return std::any_of(werte.begin(), werte.end(), [](unsigned long w) { return w != 0; });
}

std::string feldtypDes(const IFormatDefinition& format) {
    const auto* feldtyp =
        boost::any_cast<std::string>(format.getWert(MetaFeldSchluessel::KEY_Feldtyp));
    return feldtyp != nullptr ? *feldtyp : std::string();
}

template <class Berechnung>
const boost::any& einmal(std::once_flag& flag, boost::any& wert, Berechnung berechne) {
    std::call_once(flag, [&] { wert = berechne(); });
    return wert;
}

}  // namespace

MetaFeld::MetaFeld(const MetaDatenartVZApp* owner, const GeneratedFeldRecord& record)
    : owner_(owner),
      entity_(MetaEntity::geteilteSchluessel<kSchluessel>()),
      anzahlSbKz_(record.anzahlSbKz),
      sbKz_(record.sbKz) {
    const std::string recordName = feldName(record);
    pfadName_ = pflichtText(record.pfadName, recordName, "PfadName");
    uniqueName_ = pflichtText(record.uniqueName, recordName, "UniqueName");
    if (record.anzahlSbKz != 0 && record.sbKz == nullptr) {
        verwirfRecord(recordName, "die Liste 'SbKz' fehlt.");
    }
    if (record.formatParameter == nullptr) {
        verwirfRecord(recordName, "die Formatparameter fehlen.");
    }
    format_ = createFormatDefinition(record.formatArt, record.formatParameter, *owner);
    if (!format_) {
        verwirfRecord(recordName,
                      "die Formatart " + std::to_string(record.formatArt) + " ist unbekannt.");
    }
    feldtyp_ = feldtypDes(*format_);
    stringFormat_ = dynamic_cast<const FormatDefinitionString*>(format_.get());
    setzeRecordWerte(record, recordName);
}

MetaFeld::~MetaFeld() = default;

void MetaFeld::setzeRecordWerte(const GeneratedFeldRecord& r, const std::string& recordName) {
    const auto text = [&recordName](const char* wert, const char* feld) {
        return pflichtText(wert, recordName, feld);
    };
    pflichtListe_ = nummernListe(r.anzahlPflichtfeld, r.pflichtfeld, recordName, "Pflichtfeld");
    vordruckPflichtListe_ = nummernListe(r.anzahlVordruckPflichtfeld, r.vordruckPflichtfeld,
                                         recordName, "VordruckPflichtfeld");
    pflichtfeld_ = hatEintragUngleichNull(pflichtListe_);
    vordruckPflichtfeld_ = hatEintragUngleichNull(vordruckPflichtListe_);
    indexFeldPfad_ =
        r.indexFieldRequired4SbKzQuery != nullptr ? r.indexFieldRequired4SbKzQuery : "";

    entity_.setWert(KEY_Name, getLetzterPfadteil(pfadName_));
    entity_.setWert(KEY_UniqueName, uniqueName_);
    entity_.setWert(KEY_PfadName, pfadName_);
    entity_.setWert(KEY_MaxZeile, alsLong(r.maxZeile));
    entity_.setWert(KEY_Pflichtfeld, pflichtListe_);
    entity_.setWert(KEY_VordruckPflichtfeld, vordruckPflichtListe_);
    entity_.setWert(KEY_ValidierungNr, static_cast<int>(r.validierung));
    entity_.setWert(KEY_FormatKennzeichen, text(r.formatKennzeichen, "FormatKennzeichen"));
    entity_.setWert(KEY_EingefuegtKennzeichen,
                    text(r.eingefuegtKennzeichen, "EingefuegtKennzeichen"));
    entity_.setWert(KEY_Sonderdruck, text(r.sonderdruck, "Sonderdruck"));
    entity_.setWert(KEY_ErsteSeiteFeld, r.ersteSeiteFeld);
    entity_.setWert(KEY_VordruckZeilennummer, text(r.vordruckZeilennummer, "VordruckZeilennummer"));
    entity_.setWert(KEY_DruckText, text(r.druckText, "DruckText"));
    entity_.setWert(KEY_OberflaechenText, text(r.oberflaechenText, "OberflaechenText"));
    entity_.setWert(KEY_GlobalesFeld, r.globalesFeld);
    entity_.setWert(KEY_TransientField, r.transientField);
    entity_.setWert(KEY_ExplicitlyMandatory, r.explicitlyMandatory);
    entity_.setWert(KEY_IndexFieldRequired4SbKzQuery, indexFeldPfad_);
    entity_.setWert(KEY_IndexField, r.indexField);
    entity_.setWert(KEY_HierarchyLevel4UsbMapping, static_cast<int>(r.hierarchyLevel4UsbMapping));
    if (r.sbKzRepetition1 != nullptr) {
        entity_.setWert(
            KEY_SbKzRepetition1,
            std::vector<long>(r.sbKzRepetition1, r.sbKzRepetition1 + r.anzahlSbKzRepetition1));
    }
}

const std::string& MetaFeld::getName() const {
    return *boost::any_cast<std::string>(&entity_.getWert(KEY_Name));
}

bool MetaFeld::istFormatSchluessel(const std::string& key) {
    static const std::unordered_set<std::string> schluessel(std::begin(kFormatSchluessel),
                                                            std::end(kFormatSchluessel));
    return schluessel.count(key) != 0;
}

const boost::any& MetaFeld::getWert(const std::string& key) const {
    if (key == KEY_DezimalTrenner) {
        return owner_->getWert(MetaDatenartVZApp::KEY_Dezimaltrenner);
    }
    if (key == KEY_Pflichtfeld) {
        return pflichtfeld_;
    }
    if (key == KEY_VordruckPflichtfeld) {
        return vordruckPflichtfeld_;
    }
    if (key == KEY_IndexFieldRequired4SbKzQuery) {
        return einmal(indexFeld_.flag, indexFeld_.wert, [this] {
            return owner_->getWertParams(MetaDatenartVZApp::KEY_MetaFeld,
                                         {boost::any(indexFeldPfad_)});
        });
    }
    if (istFormatSchluessel(key)) {
        return getFormatWert(key);
    }
    return entity_.getWert(key);
}

const boost::any& MetaFeld::getFormatWert(const std::string& key) const {
    if (key == KEY_EnumerationCategoryValues) {
        return einmal(kategorieWerte_.flag, kategorieWerte_.wert, [this, &key]() -> boost::any {
            if (feldtyp_ == kEnumeration) {
                return *format_->getWert(key);
            }
            return std::map<std::string, std::map<std::string, std::string>>();
        });
    }
    const FormatDefinitionString* stringFormat = stringFormat_;
    if (key == KEY_Fehlertext && feldtyp_ == kEnumeration && stringFormat != nullptr) {
        return einmal(enumerationFehlertext_.flag, enumerationFehlertext_.wert,
                      [stringFormat] { return stringFormat->getFehlertext(false); });
    }
    if (key == KEY_MinLaenge || key == KEY_MaxLaenge) {
        if (feldtyp_ == kEnumeration) {
            return getEnumerationLaenge(key);
        }
        if (feldtyp_ == kString && stringFormat != nullptr) {
            return getStringLaenge(key);
        }
    }
    return *format_->getWert(key);
}

// Lengths count code points. An enumeration without values answers 0 for both.
const boost::any& MetaFeld::getEnumerationLaenge(const std::string& key) const {
    std::call_once(enumerationLaengen_.flag, [this] {
        const auto& werte = boost::any_cast<const std::vector<std::string>&>(
            *format_->getWert(KEY_EnumerationWerte));
        int minimum = 0;
        int maximum = 0;
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const int laenge = StringUtil::utf8Length(werte[i]);
            minimum = i == 0 ? laenge : std::min(minimum, laenge);
            maximum = std::max(maximum, laenge);
        }
        enumerationMinLaenge_ = minimum;
        enumerationMaxLaenge_ = maximum;
    });
    return key == KEY_MinLaenge ? enumerationMinLaenge_ : enumerationMaxLaenge_;
}

const boost::any& MetaFeld::getStringLaenge(const std::string& key) const {
    const FormatDefinitionString& format = *stringFormat_;
    if (key == KEY_MinLaenge) {
        return einmal(stringMinLaenge_.flag, stringMinLaenge_.wert,
                      [&format] { return format.getMinLaengeFeld(); });
    }
    return einmal(stringMaxLaenge_.flag, stringMaxLaenge_.wert,
                  [&format] { return format.getMaxLaengeFeld(); });
}

const IMetaContainer* MetaFeld::getOberstenContainer() const {
    if (pfadName_.empty()) {
        return nullptr;
    }
    const std::string gruppe = pfadName_.substr(0, pfadName_.find('/', 1));
    return boost::any_cast<const IMetaContainer*>(
        owner_->getWertParams(MetaDatenartVZApp::KEY_MetaContainer, {boost::any(gruppe)}));
}

}  // namespace talvekrules_42_0
