// The exports of BaseFixation2 that procedure subclasses add to the standard variables: tax
// number, period, document type, taxpayers' names, output file, sub-case type.

#include <algorithm>
#include <array>
#include <string>

#include <boost/lexical_cast.hpp>

#include "plugin2/ISteuerfall.h"
#include "util/text/StringConversion.h"
#include "util/text/StringUtils.h"
#include "varozab2/logging/HostLog.h"
#include "varozab2/print/PrintUtils.h"
#include "varozab2/print/fixations/BaseFixation2.h"
#include "varozab2/print/fixations/BaseFixation2Intern.h"
#include "varozab2/print/fixations/DruckVariablen.h"

namespace varo::print2::businesslogic {

namespace v = variablen;
using intern::kFehler;
using zab2::hostLog;

namespace {

struct Zeitraumname {
    int code;
    std::string_view name;
};

/// The period codes other than the months 1 to 12.
constexpr std::array<Zeitraumname, 5> kWeitereZeitraeume{{
    {19, "Kalenderjahr"},
    {41, "1. Kalendervierteljahr"},
    {42, "2. Kalendervierteljahr"},
    {43, "3. Kalendervierteljahr"},
    {44, "4. Kalendervierteljahr"},
}};

/// The name of a period code; empty for a code the table does not list.
std::string zeitraumname(int code) {
    if (code >= 1 && code <= static_cast<int>(v::kMonatsnamen.size())) {
        return std::string(v::kMonatsnamen[static_cast<std::size_t>(code - 1)]);
    }
    const auto* eintrag = std::find_if(kWeitereZeitraeume.begin(), kWeitereZeitraeume.end(),
                                       [code](const Zeitraumname& z) { return z.code == code; });
    return eintrag == kWeitereZeitraeume.end() ? std::string() : std::string(eintrag->name);
}

/// The sentences of the text: each ". " ends one, which keeps its point; the rest after the last
/// one is the last sentence, empty when the text ends with ". ".
std::vector<std::string> saetze(const std::string& text) {
    std::vector<std::string> ergebnis;
    std::string::size_type anfang = 0;
    for (auto ende = text.find(". "); ende != std::string::npos; ende = text.find(". ", anfang)) {
        ergebnis.push_back(text.substr(anfang, ende + 1 - anfang));
        anfang = ende + 2;
    }
    ergebnis.push_back(text.substr(anfang));
    return ergebnis;
}

/// The value of the field named by the parameter; empty when the name or the field is missing.
std::string feldwert(const DataSetServiceVARODataImpl& service, const std::string& feldname,
                     bool& gefunden) {
    BaseIntrusivePtr<DataField> feld;
    gefunden = !feldname.empty() && service.findDataField(feldname, feld);
    return gefunden ? feld->getValue() : std::string();
}

/// Appends the names of the second taxpayer, each after " und" unless one came just before.
void haengeZweitenAn(std::string& namen, const DataSetServiceVARODataImpl& service,
                     const std::string& nachnameFeld, const std::string& vornameFeld) {
    bool gefunden = false;
    const std::string nachname = feldwert(service, nachnameFeld, gefunden);
    const bool nachnameDa = gefunden;
    if (nachnameDa) {
        namen += " und " + nachname;
    }
    const std::string vorname = feldwert(service, vornameFeld, gefunden);
    if (gefunden) {
        namen += (nachnameDa ? " " : " und ") + vorname;
    }
}

}  // namespace

bool BaseFixation2::exportSteuernummer(Steuernummernformatierer& formatierer,
                                       const std::string& steuernummer, SimplyTypedMap* parameter,
                                       SimplyTypedMap* exports, const std::string& variablenname) {
    std::string formatiert;
    if (formatierer.formatiere(steuernummer, formatiert) != 0) {
        hostLog(kFehler, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    exports->setStringVariable(variablenname,
                               v::textVariable(*parameter, v::kSteuernummerPraefix) + formatiert);
    return true;
}

void BaseFixation2::exportZeitraum(SimplyTypedMap* exports, const std::string& variablenname,
                                   const std::string& suffix, const std::string& zeitraum) {
    std::string name = "Kalenderjahr";
    if (!zeitraum.empty()) {
        name = zeitraumname(boost::lexical_cast<int>(zeitraum));
        if (name.empty()) {
            hostLog(kFehler, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: " + zeitraum +
                                 " - wird ignoriert");
        }
    }
    exports->setStringVariable(variablenname, name + " " + suffix);
}

void BaseFixation2::exportDokumenttyp(bool geteilt, bool variante, const std::string& geteiltName1,
                                      const std::string& geteiltName2,
                                      const std::string& einfachName1,
                                      const std::string& einfachName2, const std::string& zeileName,
                                      SimplyTypedMap* parameter, SimplyTypedMap* exports) {
    static const std::string kBeschreibung = "export.block103031.beschreibung";
    const std::string dokumenttyp = v::textVariable(*exports, v::kDokumenttyp);
    if (!geteilt) {
        const std::string zeile = v::textVariable(*parameter, zeileName);
        exports->setStringVariable(
            kBeschreibung, v::textVariable(*parameter, variante ? einfachName1 : einfachName2));
        exports->setStringVariable("export.block1030.unterschriftlinie", zeile);
        return;
    }
    const std::string text = v::textVariable(*parameter, variante ? geteiltName1 : geteiltName2);
    if (!v::istGeteilterDokumenttyp(dokumenttyp)) {
        exports->setStringVariable(kBeschreibung, text);
        return;
    }
    const std::vector<std::string> teile = saetze(text);
    for (std::size_t i = 0; i < teile.size(); ++i) {
        exports->setStringVariable(kBeschreibung + "." + util::toString(i + 1), teile[i]);
    }
    exports->setStringVariable(kBeschreibung, "-");
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides keep the by-value service
void BaseFixation2::exportSteuernamen(BaseIntrusivePtr<DataSetServiceVARODataImpl> service,
                                      SimplyTypedMap* parameter, SimplyTypedMap* exports) {
    const std::string nachname1 = v::textVariable(*parameter, "feldid.stpfl1.nachname");
    const std::string vorname1 = v::textVariable(*parameter, "feldid.stpfl1.vorname");
    const std::string nachname2 = v::textVariable(*parameter, "feldid.stpfl2.nachname");
    const std::string vorname2 = v::textVariable(*parameter, "feldid.stpfl2.vorname");
    if ((nachname1.empty() && vorname1.empty()) || !service) {
        return;
    }
    bool gefunden = false;
    std::string namen = feldwert(*service, nachname1, gefunden);
    if (const std::string vorname = feldwert(*service, vorname1, gefunden); gefunden) {
        namen += " " + vorname;
    }
    namen = util::trim(namen, util::WHITESPACE);
    if (namen.empty()) {
        if (v::textVariable(*parameter, "stpfl.name.optional") == v::kJa) {
            exports->setStringVariable(v::kSteuernamen, std::string());
        } else {
            hostLog(kFehler, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >" +
                                 nachname1 + "< oder >" + vorname1 +
                                 "< muss im Nutzdatensatz vorhanden sein.");
        }
        return;
    }
    haengeZweitenAn(namen, *service, nachname2, vorname2);
    exports->setStringVariable(v::kSteuernamen, util::trim(namen, util::WHITESPACE));
}

void BaseFixation2::exportAusgabeDateiname(plugin2::iface::ISteuerfall* steuerfall,
                                           const std::string& verzeichnis, const std::string& name,
                                           SimplyTypedMap* exports) {
    if (steuerfall == nullptr) {
        hostLog(kFehler, "Steuerfall ist nicht gesetzt!");
        return;
    }
    // The data type comes from the data set: it must not choose the directory.
    exports->setStringVariable(v::kAusgabeDateiname,
                               verzeichnis +
                                   zab2::PrintUtils::alsDateinamensteil(steuerfall->getDatenart()) +
                                   name + (steuerfall->istVorschau() ? "_Preview" : "") + ".pdf");
}

void BaseFixation2::exportUnterfallart(const std::string& text, SimplyTypedMap* exports) {
    exports->setStringVariable(v::kUnterfallart, text);
}

}  // namespace varo::print2::businesslogic
