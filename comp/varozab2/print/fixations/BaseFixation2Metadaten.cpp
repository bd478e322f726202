// The exports of BaseFixation2 that describe the printout itself: program version, hash code,
// transmission time, field and debug variables.

#include <string>
#include <vector>

#include "print2/PrintContext.h"
#include "util/dates/Clock.h"
#include "util/dates/VaroDate.h"
#include "util/text/StringConversion.h"
#include "util/text/StringUtils.h"
#include "varozab2/logging/HostLog.h"
#include "varozab2/print/fixations/BaseFixation2.h"
#include "varozab2/print/fixations/BaseFixation2Intern.h"
#include "varozab2/print/fixations/DruckVariablen.h"

namespace varo::print2::businesslogic {

namespace v = variablen;
using intern::kDetail;
using intern::kFehler;
using intern::kWarnung;
using intern::steuerfallVon;
using zab2::hostLog;

namespace {

// An empty text passes as well; liesZeitpunkt rules it out by its length test.
bool nurZiffern(const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos;
}

/// A real date and time of day; parseCompact itself checks no range.
bool istZeitpunkt(const util::VaroDate& d) {
    // The month's length is the difference of two running day counts: for February of a common
    // year 59 - 31 = 28. The year is passed along so that a leap year gives 29, and December asks
    // for month 13.
    const auto tageImMonat = util::daysBeforeMonth(d.getMonth() + 1, d.getYear()) -
                             util::daysBeforeMonth(d.getMonth(), d.getYear());
    return d.getYear() >= 1 && d.getMonth() >= 1 && d.getMonth() <= 12 && d.getDay() >= 1 &&
           static_cast<int>(d.getDay()) <= tageImMonat && d.getHour() < 24 && d.getMinute() < 60 &&
           d.getSecond() < 60;
}

/// The point in time of a text "yyyymmddhhmmss"; false for any other text, so that a protocol
/// never shows the current time or a zero date in place of one that cannot be read.
bool liesZeitpunkt(const std::string& text, util::VaroDate& zeitpunkt) {
    // Length and digits are tested before parsing, so signs, blanks and shortened texts never
    // reach parseCompact. "20230231120000" passes these two tests and is refused by istZeitpunkt,
    // as February 2023 has 28 days.
    return text.size() == 14 && nurZiffern(text) && util::VaroDate::parseCompact(text, zeitpunkt) &&
           istZeitpunkt(zeitpunkt);
}

}  // namespace

void BaseFixation2::exportProgrammversion(IPrintDaten* printDaten,
                                          BaseIntrusivePtr<FormatStateVariables>& global,
                                          SimplyTypedMap* /*parameter*/, SimplyTypedMap* exports) {
    // steuerfallVon throws for missing print data or a missing case, and it does so before the
    // first export.
    const std::string& fusstext = steuerfallVon(printDaten).getFusstext();
    if (!fusstext.empty()) {
        exports->setStringVariable(v::kFusstext, fusstext);
    }
    // With engine version "35, 4, 6, 0", plug-in "checkABC" and plug-in version "2, 1, 0, 0" the
    // text is "gedruckt mit VARO-Print 35.4.6/ABC 2.1.0".
    exports->setStringVariable(
        v::kProgrammversion, "gedruckt mit VARO-Print " +
                                 formatVersion(v::textVariable(*global, v::kDruckerVersion)) + "/" +
                                 stripCheckPrefix(v::textVariable(*global, v::kPluginName)) + " " +
                                 formatVersion(v::textVariable(*global, v::kPluginVersion)));
}

std::string BaseFixation2::formatVersion(const std::string& version) {
    // The last part has to go while the commas are still there, because the cut looks for the last
    // comma: "35, 4, 6, 0" becomes "35, 4, 6", then "35. 4. 6", then "35.4.6".
    const std::string ohneLetztenTeil = util::beforeLast(version, ",");
    return util::eraseAll(util::replaceAll(ohneLetztenTeil, ",", "."), " ");
}

std::string BaseFixation2::stripCheckPrefix(const std::string& name) {
    static const std::string kPraefix = "check";
    // Only the start of the name is cut; "check" alone gives an empty text.
    return util::startsWith(name, kPraefix) ? name.substr(kPraefix.size()) : name;
}

void BaseFixation2::exportHashcode(const std::string& hashcode, SimplyTypedMap* exports) {
    if (!hashcode.empty()) {
        exports->setStringVariable(v::kHashcode, hashcode);
    }
}

void BaseFixation2::exportUebermittlungszeitpunkt(IPrintDaten* printDaten,
                                                  SimplyTypedMap* exports) {
    // Missing print data is only logged here, whereas print data without a case object still
    // throws in steuerfallVon.
    if (printDaten == nullptr) {
        hostLog(kFehler, "Steuerfall ist nicht gesetzt!");
        return;
    }
    const std::string& text = steuerfallVon(printDaten).getUebermittlungszeitpunkt();
    if (text.empty()) {
        hostLog(kDetail, "Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    util::VaroDate zeitpunkt;
    if (!liesZeitpunkt(text, zeitpunkt)) {
        hostLog(kWarnung, "Uebermittlungszeitpunkt >" + text + "< nicht lesbar - wird ignoriert");
        return;
    }
    // Both exports follow the last check, so date and time appear together or not at all.
    // "20240305142530" gives "05.03.2024" and "14:25:30".
    exports->setStringVariable(v::kUebermittlungDatum, zeitpunkt.format("%d.%m.%Y"));
    exports->setStringVariable(v::kUebermittlungZeit, zeitpunkt.format("%H:%M:%S"));
}

void BaseFixation2::exportFeldvariablen(FormatState* state, SimplyTypedMap* parameter,
                                        SimplyTypedMap* exports, const std::string& listenName,
                                        bool optional) {
    std::string feldIds;
    // A procedure without this list simply has no field variables; no log line is written.
    if (!parameter->getStringVariable(listenName, feldIds)) {
        return;
    }
    // With the prefix "feld." the list "a,b" exports "feld.a" and "feld.b". The same id serves as
    // field name and as end of the variable name.
    const std::string praefix = v::textVariable(*parameter, v::kFeldvariablenPraefix);
    std::vector<std::string> ids;
    PrintUtil_splitStringX(feldIds, ",", ids);
    for (const std::string& id : ids) {
        // A field the host cannot export does not stop the others.
        exportDataField(state, id, exports, praefix + id, optional, std::string());
    }
}

void BaseFixation2::exportDebugVariablen(FormatState* state, SimplyTypedMap* exports,
                                         const std::string& eigenschaft) {
    BaseIntrusivePtr<DataSetServiceVARODataImpl> service;
    if (!getDataSetService(state, service)) {
        return;
    }
    if (service->getPrintDaten() == nullptr) {
        hostLog(kFehler,
                "Keine Steuerfalldaten vorhanden. Besteht eine VAROData Anbindung? Klasse nicht "
                "funktionsfaehig!");
        return;
    }
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getVariables(state, FormatState::scope_global, global)) {
        return;
    }
    // The mode is read from the global variables, so it must be recorded there before this method
    // runs; in any other mode nothing is exported.
    if (v::druckmodus(*global) != Druckmodus::kDebug) {
        hostLog(kDetail,
                "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus "
                ">DEBUG< moeglich ist!");
        return;
    }
    BaseIntrusivePtr<DataField> feld;
    // Numbering starts at 1 and the first id not found ends the loop: with .1, .2 and .4 present,
    // .4 is not reached.
    for (unsigned int i = 1; service->findDataField(eigenschaft + "." + util::toString(i), feld);
         ++i) {
        // Only a DataItemDataField gives access to the data item and its properties. Another kind
        // of field is logged and skipped, and the `continue` still moves on to the next number.
        const auto* mitItem = dynamic_cast<const DataItemDataField*>(feld.get());
        if (mitItem == nullptr) {
            hostLog(
                kFehler,
                "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur "
                "mit dem neuen Data API benutzt werden!");
            continue;
        }
        std::string variablenname;
        // `eigenschaft` plays two parts: it is the stem of the field ids and the property whose
        // value names the exported variable. An item without that property is logged and the loop
        // goes on.
        if (mitItem->getDataItem().getProperty(eigenschaft, variablenname)) {
            exports->setStringVariable(variablenname, mitItem->getValue());
        } else {
            hostLog(kFehler, "Bei Feld mit ID >" + eigenschaft + "< ist die Eigenschaft >" +
                                 mitItem->getDataItem().getDescriptorText() +
                                 "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
        }
    }
}

}  // namespace varo::print2::businesslogic
