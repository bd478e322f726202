/*
 * Exercises BaseFixation2 both through evaluate, which runs the standard exports in one go, and
 * through its single steps. Results for the printout go to the exports, while the signature and
 * the operating mode are recorded in the global variables, where a value recorded earlier is kept.
 * Missing services or data end in a PrintException, whereas unknown modes and unreadable times are
 * only logged.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "print2/PrintException.h"
#include "support/host/LogMitschnitt.h"
#include "varozab2/fixations/Druckzustand.h"
#include "varozab2/print/fixations/BaseFixation2.h"

namespace {

using testhilfe::Druckzustand;
using testhilfe::LogMitschnitt;
using testing::Contains;
using varo::print2::PrintException;
using varo::print2::businesslogic::BaseFixation2;
using Zeile = LogMitschnitt::Zeile;

// Sets up a live print in client mode with the version data that evaluate reads. A test changes z
// first and then calls evaluate or a single step; tests that need an untouched state or several
// cases build their own Druckzustand.
class BaseFixation2Test : public testing::Test {
protected:
    BaseFixation2Test() {
        // Versions arrive as four parts separated by commas; the exported text shows three of
        // them, so "34, 2, 1, 0" becomes 34.2.1.
        z.global->setStringVariable("varo.print.varoPrintVersion", "34, 2, 1, 0");
        z.global->setStringVariable("varo.print.PluginName", "TalvekQDM");
        z.global->setStringVariable("varo.print.PluginVersion", "35, 4, 6, 0");
        z.global->setStringVariable("varo.betriebsmodus", "2");
        z.setDruckmodus(2);
    }

    void evaluate() { fixation.evaluate(&z.state, {"unbenutzt"}, &z.parameter, &z.exports); }

    Druckzustand z;
    BaseFixation2 fixation;
};

TEST_F(BaseFixation2Test, ExportsTheStandardVariablesOfALivePrint) {
    z.fall.fusstext = "Fuss";
    evaluate();

    // The hash code and the transmission time are not set in this test; they are the values the
    // print state starts with. The empty marker leads to "nein" for the test case.
    const std::vector<std::pair<std::string, std::string>> erwartet{
        {"datensatz.testmerker", ""},
        {"export.steuerfall.istTestfall", "nein"},
        {"export.meta.programmversion", "gedruckt mit VARO-Print 34.2.1/TalvekQDM 35.4.6"},
        {"export.meta.fusstext", "Fuss"},
        {"export.hashcode", "a1b2c3"},
        {"export.meta.datenuebermittlung.datum", "31.01.2022"},
        {"export.meta.datenuebermittlung.zeit", "14:05:09"},
        {"export.druckmodus", "LIVE"},
        {"export.druckmodus.hinweis", " "},
        {"export.ist_erste_seite_druck", "1"},
        {"export.meta.copyright", ""},
    };
    for (const auto& [name, wert] : erwartet) {
        EXPECT_EQ(z.export_(name), wert) << name;
    }
    // The count catches variables that are exported but not listed above.
    EXPECT_EQ(z.exports.getVariables().size(), erwartet.size());
    // These two live in the global variables and so do not add to the count.
    EXPECT_EQ(z.globaleVariable("export.steuerfall.istSigniert"), "nein");
    EXPECT_EQ(z.globaleVariable("export.varoprint.betriebsmodus"), "client");
}

TEST_F(BaseFixation2Test, LeavesOutAnEmptyHashCodeAndFooterAndReportsTheFirstPageFlag) {
    // The case data must change before evaluate, which reads it once and writes the exports.
    z.fall.hashcode.clear();
    z.fall.ersteSeite = false;
    evaluate();
    // The helper answers "<fehlt>" for a name that was not exported, which tells a missing
    // variable from an empty one.
    EXPECT_EQ(z.export_("export.hashcode"), "<fehlt>");
    EXPECT_EQ(z.export_("export.meta.fusstext"), "<fehlt>");
    EXPECT_EQ(z.export_("export.ist_erste_seite_druck"), "0");
}

TEST_F(BaseFixation2Test, RefusesAStateWithoutServicePrintDataOrGlobalVariables) {
    struct Fall {
        // Breaks one precondition of an otherwise usable state. A plain function pointer is enough
        // because the lambdas capture nothing.
        void (*verderbe)(Druckzustand&);
        // The line number the exception has to report. It is compared exactly, so moving the
        // throwing statements in BaseFixation2 means adapting these values.
        int zeile;
        const char* text;
    };
    const Fall faelle[] = {
        {[](Druckzustand& d) { d.ohneService(); }, 97,
         "DataSetService nicht vorhanden - BaseFixation wird abgebrochen"},
        {[](Druckzustand& d) {
             // The service exists here but holds null data, so the first check passes and the
             // second one has to catch it.
             d.state.services["VAROData"].reset(
                 new varo::print2::DataSetServiceVARODataImpl(nullptr));
         },
         102,
         "Keine Steuerfalldaten vorhanden. Besteht eine VAROData Anbindung? Klasse nicht "
         "funktionsfaehig - BaseFixation wird abgebrochen"},
        {[](Druckzustand& d) { d.ohneGlobaleVariablen(); }, 109,
         "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen"},
    };
    for (const Fall& fall : faelle) {
        Druckzustand d;
        fall.verderbe(d);
        try {
            fixation.evaluate(&d.state, {}, &d.parameter, &d.exports);
            // Reached only when evaluate returns normally. It records the failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << fall.zeile;
        } catch (const PrintException& e) {
            EXPECT_EQ(e.getMessage(), fall.text);
            EXPECT_EQ(e.getZeile(), fall.zeile);
            EXPECT_EQ(e.getQuelldatei(), "comp/varozab2/print/fixations/BaseFixation2");
        }
        // The checks come before the first export, so a refused state leaves no half-filled result
        // behind.
        EXPECT_TRUE(d.exports.getVariables().empty());
    }
    // The single steps check their own input too and do not rely on evaluate having done so.
    EXPECT_THROW(fixation.exportProgrammversion(nullptr, z.global, &z.parameter, &z.exports),
                 PrintException);
    // This damages the shared case data, so it has to stay the last step of the test.
    z.printDaten.steuerfall = nullptr;
    EXPECT_THROW(fixation.exportUebermittlungszeitpunkt(&z.printDaten, &z.exports), PrintException);
}

TEST_F(BaseFixation2Test, CountsOnlyMarkersOtherThanTheZeroFormsAsTestCases) {
    // The marker is compared as text, not as a number: empty, "0" and nine zeros mean no test
    // case, but "00" matches none of these forms and counts as one.
    const std::pair<const char*, const char*> faelle[] = {
        {"", "nein"}, {"0", "nein"}, {"000000000", "nein"}, {"000000001", "ja"}, {"00", "ja"}};
    for (const auto& [marker, testfall] : faelle) {
        Druckzustand d;
        d.fall.testmerker = marker;
        fixation.exportTestfall(d.service, &d.exports);
        EXPECT_EQ(d.export_("datensatz.testmerker"), marker);
        EXPECT_EQ(d.export_("export.steuerfall.istTestfall"), testfall) << marker;
    }
}

TEST_F(BaseFixation2Test, KeepsASignatureRecordedEarlierElseRecordsTheCaseObjects) {
    LogMitschnitt log;
    z.fall.signiert = true;
    fixation.exportSigniert(z.global, &z.printDaten);
    EXPECT_EQ(z.globaleVariable("export.steuerfall.istSigniert"), "ja");
    EXPECT_THAT(log.getZeilen(), Contains(Zeile{1, "Steuerfall Versandart: ELSTER"}));
    EXPECT_THAT(log.getZeilen(), Contains(Zeile{1, "Ausdruck gilt als signiert"}));

    // The case is still marked as signed, so a fresh evaluation would give "ja". That "nein"
    // survives shows that the recorded value wins.
    z.global->setStringVariable("export.steuerfall.istSigniert", "nein");
    fixation.exportSigniert(z.global, &z.printDaten);
    EXPECT_EQ(z.globaleVariable("export.steuerfall.istSigniert"), "nein");
    EXPECT_THAT(log.getZeilen(), Contains(Zeile{1, "Ausdruck gilt bereits als signiert: nein"}));
    EXPECT_THROW(fixation.isSigniert(nullptr), PrintException);
}

/// Counts the operating-mode hooks.
class ZaehlendeFixation final : public BaseFixation2 {
public:
    // Overrides the hook that exportOperatingMode calls, so that a test can see which one ran and
    // how often.
    void onClientBetrieb(
        varo::print2::BaseIntrusivePtr<varo::print2::FormatStateVariables>&) override {
        ++client;
    }
    void onServerBetrieb(
        varo::print2::BaseIntrusivePtr<varo::print2::FormatStateVariables>&) override {
        ++server;
    }
    int client = 0;
    int server = 0;
};

TEST_F(BaseFixation2Test, ReadsTheOperatingModeAsAStrictDecimalNumber) {
    struct Fall {
        const char* angabe;
        const char* modus;
        int client;
        int server;
    };
    // Mode 1 means server and 2 means client. A plus sign is accepted, a leading blank is not, and
    // 3 is a valid number but no known mode. In the unknown cases neither hook runs.
    const Fall faelle[] = {{"1", "server", 0, 1},    {"2", "client", 1, 0},
                           {"+2", "client", 1, 0},   {"3", "unbekannt", 0, 0},
                           {"x", "unbekannt", 0, 0}, {" 1", "unbekannt", 0, 0}};
    for (const Fall& fall : faelle) {
        Druckzustand d;
        // A new object for each case starts both counters at zero.
        ZaehlendeFixation zaehlend;
        d.global->setStringVariable("varo.betriebsmodus", fall.angabe);
        zaehlend.exportOperatingMode(&d.state, d.global);
        EXPECT_EQ(d.globaleVariable("export.varoprint.betriebsmodus"), fall.modus) << fall.angabe;
        EXPECT_EQ(zaehlend.client, fall.client) << fall.angabe;
        EXPECT_EQ(zaehlend.server, fall.server) << fall.angabe;
    }
}

TEST_F(BaseFixation2Test, AssumesClientWithoutAModeAndKeepsOneRecordedEarlier) {
    LogMitschnitt log;
    {
        // This state has no operating mode, unlike the one of the fixture. The client assumption
        // counts as a real mode: it is recorded, its hook runs and a line of level 3 is logged.
        Druckzustand d;
        ZaehlendeFixation zaehlend;
        zaehlend.exportOperatingMode(&d.state, d.global);
        EXPECT_EQ(d.globaleVariable("export.varoprint.betriebsmodus"), "client");
        EXPECT_EQ(zaehlend.client, 1);
    }
    EXPECT_THAT(log.getZeilen(),
                Contains(Zeile{3,
                               "Betriebsmodus per Variable varo.betriebsmodus NICHT angegeben - "
                               "Annahme: Client - Betrieb"}));

    ZaehlendeFixation zaehlend;
    // The fixture states mode 2, which would give "client", but the value recorded earlier stays.
    z.global->setStringVariable("export.varoprint.betriebsmodus", "server");
    zaehlend.exportOperatingMode(&z.state, z.global);
    EXPECT_EQ(z.globaleVariable("export.varoprint.betriebsmodus"), "server");
    // Counters only go up, so a sum of zero means that neither hook ran.
    EXPECT_EQ(zaehlend.client + zaehlend.server, 0);

    Druckzustand ohneModus;
    ohneModus.global->setStringVariable("varo.betriebsmodus", "3");
    fixation.exportOperatingMode(&ohneModus.state, ohneModus.global);
    EXPECT_THAT(log.getZeilen(), Contains(Zeile{4, "Unbekannter Betriebsmodus von varoprint: 3"}));
    // The first call has already recorded a mode, yet the second still throws, so the service is
    // checked before a recorded value is accepted.
    ohneModus.ohneService();
    EXPECT_THROW(fixation.exportOperatingMode(&ohneModus.state, ohneModus.global), PrintException);
}

TEST_F(BaseFixation2Test, NamesEveryPrintModeAndLogsTheUnknownOnes) {
    struct Fall {
        int modus;
        const char* name;
        const char* hinweis;
        bool protokolliert;
    };
    // Modes 0 to 3 have names, and anything outside, such as 7 or -1, is "UNGUELTIG". Mode 0 has a
    // name but is logged like the invalid ones.
    const Fall faelle[] = {{0, "UNKNOWN", "Unbekannter Druckmodus", true},
                           {1, "PREVIEW", "*** Entwurf ***", false},
                           {2, "LIVE", " ", false},
                           {3, "DEBUG", "*** Debugversion ***", false},
                           {7, "UNGUELTIG", "Ungueltiger Druckmodus", true},
                           {-1, "UNGUELTIG", "Ungueltiger Druckmodus", true}};
    for (const Fall& fall : faelle) {
        // A new capture for each case, so the number of lines belongs to this mode alone.
        LogMitschnitt log;
        Druckzustand d;
        fixation.exportDruckmodus(fall.modus, &d.exports);
        EXPECT_EQ(d.export_("export.druckmodus"), fall.name);
        EXPECT_EQ(d.export_("export.druckmodus.hinweis"), fall.hinweis);
        EXPECT_EQ(log.getZeilen().size(), fall.protokolliert ? 1U : 0U) << fall.modus;
    }
}

TEST_F(BaseFixation2Test, TakesAMissingPrintModeAsUnknown) {
    // Neither a print mode nor the version variables are set on this state, and evaluate still
    // runs to its end.
    Druckzustand d;
    fixation.evaluate(&d.state, {}, &d.parameter, &d.exports);
    EXPECT_EQ(d.export_("export.druckmodus"), "UNKNOWN");
}

TEST_F(BaseFixation2Test, ShortensVersionsAndStripsTheCheckPrefix) {
    // The last of several parts is dropped, blanks around the parts are removed and the rest is
    // joined with points: "1, 2 ,3" gives "1.2" and "1,2" gives "1". A version without a comma has
    // no part to drop and stays as it is.
    const std::pair<const char*, const char*> versionen[] = {
        {"35, 4, 6, 0", "35.4.6"}, {"1,2", "1"}, {"7", "7"}, {"", ""}, {"1, 2 ,3", "1.2"}};
    for (const auto& [version, kurz] : versionen) {
        EXPECT_EQ(fixation.formatVersion(version), kurz) << version;
    }
    // The prefix is removed only at the start and only in this spelling, so "Talvekcheck" and
    // "Check" stay unchanged.
    const std::pair<const char*, const char*> namen[] = {{"checkTalvekQDM", "TalvekQDM"},
                                                         {"check", ""},
                                                         {"Talvekcheck", "Talvekcheck"},
                                                         {"Check", "Check"}};
    for (const auto& [name, ohne] : namen) {
        EXPECT_EQ(fixation.stripCheckPrefix(name), ohne) << name;
    }
}

TEST_F(BaseFixation2Test, ExportsNoDateOrTimeForATransmissionTimeThatCannotBeRead) {
    // A readable time is exactly 14 digits, from the year down to the second, and a real date. The
    // list breaks this by length, by month 13, by 30 February, by hour 24 and by foreign
    // characters. The last entry has the right length of 14, but a minus sign takes the place of a
    // digit.
    for (const char* zeitpunkt :
         {"", "2022", "20220131", "20221331140509", "20220230120000", "20220131240000",
          "2022013114050x", "202201311405091", " 20220131140509", "-2022013114050"}) {
        LogMitschnitt log;
        Druckzustand d;
        d.fall.zeitpunkt = zeitpunkt;
        fixation.exportUebermittlungszeitpunkt(&d.printDaten, &d.exports);
        // Date and time stand or fall together: "2022013114050x" has a valid date, but that is not
        // exported either.
        EXPECT_TRUE(d.exports.getVariables().empty()) << zeitpunkt;
        EXPECT_EQ(log.getZeilen().size(), 1U) << zeitpunkt;
    }
    LogMitschnitt log;
    Druckzustand d;
    d.fall.zeitpunkt.clear();
    fixation.exportUebermittlungszeitpunkt(&d.printDaten, &d.exports);
    // An empty time is reported as not set, at level 1.
    EXPECT_EQ(log.getZeilen(), (std::vector<Zeile>{{1, "Uebermittlungszeitpunkt nicht gesetzt!"}}));
}

TEST_F(BaseFixation2Test, ReadsTheLeapDayAndMidnight) {
    // February 2024 has 29 days, so this date is valid where 30 February 2022 above is not.
    // Midnight is the lowest valid time.
    z.fall.zeitpunkt = "20240229000000";
    fixation.exportUebermittlungszeitpunkt(&z.printDaten, &z.exports);
    EXPECT_EQ(z.export_("export.meta.datenuebermittlung.datum"), "29.02.2024");
    EXPECT_EQ(z.export_("export.meta.datenuebermittlung.zeit"), "00:00:00");
}

TEST_F(BaseFixation2Test, ExportsTheListedFieldsWithThePrefix) {
    z.addFeld("a", "1");
    z.addFeld("b", "2");
    // The list is separated by commas. Each name is read as a data field and exported under the
    // prefix set below, so "a" becomes "export.feld.a".
    z.parameter.setStringVariable("feldvariablen.feldids", "a,fehlt,b");
    z.parameter.setStringVariable("feldvariablen.feldids.optional", "fehlt2");
    z.parameter.setStringVariable("prefix.feldvariablen", "export.feld.");
    evaluate();
    EXPECT_EQ(z.export_("export.feld.a"), "1");
    EXPECT_EQ(z.export_("export.feld.b"), "2");
    // The host exports a missing mandatory field as empty and leaves an optional one out.
    EXPECT_EQ(z.export_("export.feld.fehlt"), "");
    EXPECT_EQ(z.export_("export.feld.fehlt2"), "<fehlt>");
}

TEST_F(BaseFixation2Test, ExportsDebugVariablesUpToTheFirstGapInDebugModeOnly) {
    using varo::print2::BaseIntrusivePtr;
    using varo::print2::DataField;
    using varo::print2::DataItem;
    using varo::print2::DataItemDataField;
    // Builds a field on a data item. Its property "VaroPrintDebugVariable" names the variable the
    // value is exported to; the field ID only serves to find it.
    const auto mitItem = [](const char* wert, std::map<std::string, std::string> eigenschaften) {
        return BaseIntrusivePtr<DataField>(
            new DataItemDataField(wert, DataItem("Beschreibung", std::move(eigenschaften))));
    };
    z.service->addDataField("VaroPrintDebugVariable.1",
                            mitItem("eins", {{"VaroPrintDebugVariable", "export.debug.eins"}}));
    // Number 2 lacks the property and number 3 is a plain field without a data item. Both are
    // logged and skipped, but they do not end the search.
    z.service->addDataField("VaroPrintDebugVariable.2", mitItem("zwei", {}));
    z.addFeld("VaroPrintDebugVariable.3", "alt");
    z.service->addDataField("VaroPrintDebugVariable.4",
                            mitItem("vier", {{"VaroPrintDebugVariable", "export.debug.vier"}}));
    // Number 5 does not exist, so counting stops there and this field is not reached.
    z.service->addDataField("VaroPrintDebugVariable.6",
                            mitItem("sechs", {{"VaroPrintDebugVariable", "export.debug.sechs"}}));

    // The fixture has set print mode 2, in which the debug fields are ignored.
    fixation.exportDebugVariablen(&z.state, &z.exports, "VaroPrintDebugVariable");
    EXPECT_TRUE(z.exports.getVariables().empty());

    // The capture starts after the call in live mode, so the lines checked below come from the
    // debug run alone.
    LogMitschnitt log;
    z.setDruckmodus(3);
    fixation.exportDebugVariablen(&z.state, &z.exports, "VaroPrintDebugVariable");
    EXPECT_EQ(z.export_("export.debug.eins"), "eins");
    EXPECT_EQ(z.export_("export.debug.vier"), "vier");
    EXPECT_EQ(z.export_("export.debug.sechs"), "<fehlt>");
    EXPECT_EQ(z.exports.getVariables().size(), 2U);
    // One line each for numbers 2 and 3, in the order of the fields; reaching the gap at 5 is not
    // logged.
    EXPECT_EQ(log.getZeilen(),
              (std::vector<Zeile>{
                  {4,
                   "Bei Feld mit ID >VaroPrintDebugVariable< ist die Eigenschaft >Beschreibung< "
                   "nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert"},
                  {4,
                   "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur "
                   "mit dem neuen Data API benutzt werden!"}}));
}

}  // namespace
