#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../Musterpruefung.h"
#include "rules/evaluation/check/CheckCommand.h"
#include "rules/model/errors/DefaultFehlerLookup.h"
#include "rules/model/text/StringUtil.h"
#include "support/model/AufzeichnenderLogger.h"

namespace talvekrules_42_0::test {
namespace {

using talvekrules_42_0::testing::AufzeichnenderLogger;

/// A data set of the sample with one value for every error the check itself finds, four
/// format errors, and valid values of both kinds of group, among them the sub-area number.
class CheckCommandTest : public ::testing::Test {
protected:
    CheckCommandTest() {
        // Valid.
        setze(daten, id("/Verein/Name", {1, 1}), "Turnverein Musterstadt");
        setze(daten, id("/Verein/Mitglieder", {1, 1}), "12");
        setze(daten, id("/Spenden/Nummer", {1, 1}, 1), "1");
        setze(daten, id("/Spenden/Spender/Name", {1, 1, 1}, 1), "Anna Beispiel");
        setze(daten, id("/Spenden/Spender/Zuwendung/Datum", {1, 1, 1, 1}, 1), "15.03.2025");
        setze(daten, id("/Spenden/Spender/Zuwendung/Art", {1, 1, 1, 1}, 1), "GELD");
        // Indices.
        setze(daten, id("/Verein/Land", {0, 1}), "BY");                                   // 66
        setze(daten, id("/Verein/Land", {2, 1}), "BY");                                   // 67
        setze(daten, id("/Spenden/Spender/Name", {1, 2, 0}, 1), "Bert");                  // 68
        setze(daten, id("/Spenden/Spender/Anschrift", {1, 1, 4}, 1), "Weg 1");            // 69
        setze(daten, id("/Verein/Zweck", {1}), "Sport");                                  // 80
        setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", {1, 0, 1, 1}, 1), "1,00");   // 81
        setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", {1, 1, 13, 1}, 1), "1,00");  // 82
        // Sub-area numbers.
        setze(daten, id("/Spenden/Spender/Name", {1, 3, 1}, 0), "Carla");  // 70
        setze(daten, id("/Spenden/Spender/Name", {1, 4, 1}, 4), "Dora");   // 71
        setze(daten, id("/Spenden/Spender/Name", {1, 5, 1}), "Emil");      // 72
        setze(daten, id("/Verein/Name", {1, 1}, 1), "Zweiter Name");       // 73
        // Texts.
        setze(daten, id("/Verein/Wirtschaftsjahr", {1, 1}), "");  // 74
        setze(daten, id("/Spenden/Spender/Anschrift", {1, 1, 2}, 1),
              std::string(100000, 'a'));                                       // 75
        setze(daten, id("/Verein/Konto", {1, 1}), " DE02120300000000202051");  // 76
        setze(daten, id("/Verein/Bestaetigt", {1, 1}), "X ");                  // 77
        setze(daten, id("/Verein/Unbekannt", {1, 1}), "1");                    // 78
        setze(daten, id("/Verein/Unbekannt", {1, 2}, 3), "2");
        setze(daten, id("/Verein/Rechtsform", {1, 1}), "E\u20acV");  // 79
        // Formats.
        setze(daten, id("/Verein/Gemeinnuetzig", {1, 1}), "Ja");
        setze(daten, id("/Verein/Gruendung", {1, 1}), "31.02.1990");
        setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", {1, 2, 1, 1}, 1), "1000000,01");
        setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", {1, 1, 1, 1}, 1), "12,5");
    }

    Musterpruefung muster;
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    ValidatorInternDummy validator;
};

TEST_F(CheckCommandTest, ReportsEveryFormalErrorOnceAndRecordsThePassedValues) {
    CheckCommand pruefung(&validator, muster.meta(), nullptr, &daten);
    pruefung.execute(nullptr, &ergebnis);

    const std::multiset<Meldung> erwartet = {
        {"zuKleineLfdNummer", "/Verein/Land", {0, 1}},
        {"zuGrosseLfdNummer", "/Verein/Land", {2, 1}},
        {"zuKleineZeile", "/Spenden/Spender/Name", {1, 2, 0}, 1},
        {"zuGrosseZeile", "/Spenden/Spender/Anschrift", {1, 1, 4}, 1},
        {"zuKleinerUsb", "/Spenden/Spender/Name", {1, 3, 1}, 0},
        {"zuGrosserUsb", "/Spenden/Spender/Name", {1, 4, 1}, 4},
        {"keinUsbAngegeben", "/Spenden/Spender/Name", {1, 5, 1}},
        {"usbAngegebenBeiMaxUsbNull", "/Verein/Name", {1, 1}, 1},
        {"feldLeer", "/Verein/Wirtschaftsjahr", {1, 1}},
        {"wertZuLang", "/Spenden/Spender/Anschrift", {1, 1, 2}, 1},
        {"fuehrendesBlank", "/Verein/Konto", {1, 1}},
        {"nachfolgendesBlank", "/Verein/Bestaetigt", {1, 1}},
        {"feldUnbekannt", "/Verein/Unbekannt", {0, 0}},
        {"ZeichenNichtImZeichensatz", "/Verein/Rechtsform", {1, 1}},
        {"falscheAnzahlIndices", "/Verein/Zweck", {1}},
        {"zuKleineKontextnummer", "/Spenden/Spender/Zuwendung/Betrag", {1, 0, 1, 1}, 1},
        {"zuGrosseKontextnummer", "/Spenden/Spender/Zuwendung/Betrag", {1, 1, 13, 1}, 1},
        {"feldJaNeinFalsch", "/Verein/Gemeinnuetzig", {1, 1}},
        {"datumFormatFalsch", "/Verein/Gruendung", {1, 1}},
        {"zahlZuGross", "/Spenden/Spender/Zuwendung/Betrag", {1, 2, 1, 1}, 1},
        {"zahlFalscheAnzahlNachkommastellen", "/Spenden/Spender/Zuwendung/Betrag", {1, 1, 1, 1}, 1},
    };
    EXPECT_EQ(meldungen(ergebnis), erwartet);
    for (const ErgebnisEintrag& e : ergebnis.getEintraege()) {
        EXPECT_EQ(e.kategorie, "formalePruefung");
        EXPECT_EQ(e.art, 1u);
    }

    const FieldInstanceIndex& index = pruefung.getFeldInstanzIndex();
    EXPECT_EQ(index.getValue(RtInternalIdentifier("VereinName", {1, 1}, -2)),
              "Turnverein Musterstadt");
    EXPECT_EQ(index.getValue(RtInternalIdentifier("Mitglieder", {1, 1}, -2)), "12");
    EXPECT_EQ(index.getValue(RtInternalIdentifier("Art", {1, 1, 1, 1}, 1)), "GELD");
    EXPECT_EQ(index.getValue(RtInternalIdentifier("Datum", {1, 1, 1, 1}, 1)), "15.03.2025");
    EXPECT_TRUE(index.hasValue(RtInternalIdentifier("SpenderName", {1, 1, 1}, 1)));
    // Failed values are not readable; those that failed a text test are known instances.
    EXPECT_FALSE(index.hasValue(RtInternalIdentifier("Gemeinnuetzig", {1, 1}, -2)));
    EXPECT_FALSE(index.hasValue(RtInternalIdentifier("Land", {2, 1}, -2)));
    EXPECT_FALSE(index.istFehlend(RtInternalIdentifier("Gemeinnuetzig", {1, 1}, -2), false));
    EXPECT_TRUE(index.istFehlend(RtInternalIdentifier("Land", {2, 1}, -2), false));
    EXPECT_EQ(pruefung.getHoechsterMaxUsb(), 3);
}

TEST_F(CheckCommandTest, FillsThePlaceholdersOfTheMessages) {
    CheckCommand pruefung(&validator, muster.meta(), nullptr, &daten);
    pruefung.execute(nullptr, &ergebnis);

    auto text = [&](const std::string& key) {
        for (const ErgebnisEintrag& e : ergebnis.getEintraege()) {
            if (e.fehlerKey == key) {
                return e.text;
            }
        }
        return std::string("keine Meldung ") + key;
    };
    const RtExternalIdentifier zeile = id("/Spenden/Spender/Name", {1, 2, 0}, 1);
    EXPECT_EQ(text("zuKleineZeile"),
              StringUtil::replaceAll(DefaultFehlerLookup::getInstance().getFehlertextFormal(68),
                                     "<fieldName>", daten.getPfadText(&zeile)));
    EXPECT_NE(text("zuKleineZeile").find("'$" + daten.getPfadText(&zeile) + "$'"),
              std::string::npos);
    EXPECT_EQ(text("falscheAnzahlIndices"),
              "Für das Feld '/Verein/Zweck' wurden 1 Indices spezifiziert, aber 2 Indices "
              "erwartet.");
    EXPECT_EQ(text("zuKleineKontextnummer"),
              "Die Instanznummer für Kontext '/Spenden/Spender' wurde mit 0 spezifiziert, es sind "
              "aber nur Zahlen größer 0 erlaubt.");
    EXPECT_EQ(
        text("zuGrosseKontextnummer"),
        "Die Instanznummer für Kontext '/Spenden/Spender/Zuwendung' wurde mit 13 spezifiziert, "
        "es sind aber maximal 12 erlaubt.");
}

/// The error keys of the "hat formalen Fehler" lines, in the order they were logged.
std::multiset<std::string> protokollierteFehler(const std::vector<std::string>& zeilen) {
    const std::string marke = "> hat formalen Fehler ";
    std::multiset<std::string> schluessel;
    for (const std::string& zeile : zeilen) {
        const std::size_t anfang = zeile.find(marke);
        if (anfang != std::string::npos) {
            const std::size_t von = anfang + marke.size();
            schluessel.insert(zeile.substr(von, zeile.find(':', von) - von));
        }
    }
    return schluessel;
}

TEST_F(CheckCommandTest, SilentModeFindsTheSameWithoutReportingOrLogging) {
    AufzeichnenderLogger lautesProtokoll;
    CheckCommand laut(&validator, muster.meta(), &lautesProtokoll, &daten);
    laut.execute(nullptr, &ergebnis);

    ValidierungsModus stumm;
    stumm.meldeModus = 1;
    AufzeichnenderLogger leisesProtokoll;
    CheckCommand leise(&validator, stumm, muster.meta(), &leisesProtokoll);
    leise.getFeldInstanzIndex().setDaten(&daten);
    ErgebnisFacade still;
    leise.execute(nullptr, &still);

    EXPECT_TRUE(still.getEintraege().empty());
    EXPECT_TRUE(protokollierteFehler(leisesProtokoll.infos).empty());
    const RtInternalIdentifier gescheitert("Gruendung", {1, 1}, -2);
    EXPECT_FALSE(leise.getFeldInstanzIndex().istFehlend(gescheitert, false));
    EXPECT_EQ(leise.getFeldInstanzIndex().getValue(RtInternalIdentifier("Mitglieder", {1, 1}, -2)),
              "12");

    // Reported, the check's own errors are logged too, but for those of too small numbers; the
    // line holds the text before its field name is filled in.
    EXPECT_EQ(protokollierteFehler(lautesProtokoll.infos),
              (std::multiset<std::string>{
                  "zuGrosseLfdNummer", "zuGrosseZeile", "zuGrosserUsb", "keinUsbAngegeben",
                  "usbAngegebenBeiMaxUsbNull", "feldLeer", "wertZuLang", "fuehrendesBlank",
                  "nachfolgendesBlank", "feldUnbekannt", "ZeichenNichtImZeichensatz",
                  "falscheAnzahlIndices", "zuGrosseKontextnummer"}));
    const RtExternalIdentifier land = id("/Verein/Land", {2, 1});
    EXPECT_NE(std::find(lautesProtokoll.infos.begin(), lautesProtokoll.infos.end(),
                        "Feld <" + daten.getPfadText(&land) +
                            "> hat formalen Fehler zuGrosseLfdNummer: " +
                            DefaultFehlerLookup::getInstance().getFehlertextFormal(67)),
              lautesProtokoll.infos.end());
}

TEST_F(CheckCommandTest, ASelectionLimitsTheTestsBeyondIndicesAndSubAreas) {
    const std::set<RtInternalIdentifier> auswahl = {RtInternalIdentifier("Mitglieder", {1, 1}, -2)};
    CheckCommand pruefung(&validator, muster.meta(), nullptr, &daten);
    pruefung.execute(&auswahl, &ergebnis);

    const std::multiset<Meldung> alle = meldungen(ergebnis);
    // Index and sub-area tests run for every value...
    EXPECT_EQ(alle.count({"usbAngegebenBeiMaxUsbNull", "/Verein/Name", {1, 1}, 1}), 1u);
    EXPECT_EQ(alle.count({"zuKleineZeile", "/Spenden/Spender/Name", {1, 2, 0}, 1}), 1u);
    // ...the text and format tests only for the selected ones.
    EXPECT_EQ(alle.count({"feldLeer", "/Verein/Wirtschaftsjahr", {1, 1}}), 0u);
    EXPECT_EQ(alle.count({"datumFormatFalsch", "/Verein/Gruendung", {1, 1}}), 0u);
    const FieldInstanceIndex& index = pruefung.getFeldInstanzIndex();
    EXPECT_TRUE(index.hasValue(RtInternalIdentifier("Mitglieder", {1, 1}, -2)));
    EXPECT_FALSE(index.hasValue(RtInternalIdentifier("VereinName", {1, 1}, -2)));
}

// The character test comes before the blanks, and display texts of closed enumerations, which
// their format checks, skip it.
TEST(CheckCommandTextTest, TestsCharactersFirstButNotInConvertedEnumerations) {
    const Musterpruefung muster;
    struct Fall {
        bool konvertiere;
        const char* pfad;
        const char* wert;
        std::multiset<std::string> fehler;
    };
    const Fall faelle[] = {
        {false, "/Verein/Rechtsform", "E\u20acV", {"ZeichenNichtImZeichensatz"}},
        {false, "/Verein/Rechtsform", " E\u20acV", {"ZeichenNichtImZeichensatz"}},
        {false, "/Verein/Rechtsform", "EV", {}},
        {true, "/Verein/Rechtsform", "E\u20acV", {"stringFalschesMuster"}},
        {true, "/Verein/Rechtsform", " E\u20acV", {"fuehrendesBlank"}},
        {true, "/Verein/Rechtsform", "gemeinn\u00fctzige GmbH", {}},
        {true, "/Verein/Zweck", "Sport\u20ac", {"ZeichenNichtImZeichensatz"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.pfad) + " '" + f.wert + "'");
        ValidierungsModus modus;
        if (f.konvertiere) {
            modus.darstellung.setWert("KonvertiereEnumerationen", "j");
        }
        DatenImpl daten;
        setze(daten, id(f.pfad, {1, 1}), f.wert);
        ErgebnisFacade ergebnis;
        ValidatorInternDummy validator;
        CheckCommand pruefung(&validator, modus, muster.meta(), nullptr);
        pruefung.getFeldInstanzIndex().setDaten(&daten);
        pruefung.execute(nullptr, &ergebnis);
        std::multiset<std::string> fehler;
        for (const ErgebnisEintrag& e : ergebnis.getEintraege()) {
            fehler.insert(e.fehlerKey);
        }
        EXPECT_EQ(fehler, f.fehler);
    }
}

TEST(CheckCommandTextTest, NormalisesLineEndsAndCountsTheLengthInCodePoints) {
    const Musterpruefung muster(nummerierteFormulare());
    DatenImpl daten;
    setze(daten, id("/Verein/Zweck", {1, 1}), std::string(99999, 'x'));
    // 99999 code points in 199998 bytes: not too long.
    std::string umlaute;
    for (int i = 0; i < 99999; ++i) {
        umlaute += "\xC3\xA4";
    }
    setze(daten, id("/Verein/Name", {1, 1}), umlaute);
    setze(daten, id("/Spenden/Spender/Anschrift", {1, 1, 1}, 1), "Weg 1\r\n12345 Ort");
    ErgebnisFacade ergebnis;
    ValidatorInternDummy validator;
    CheckCommand pruefung(&validator, muster.meta(), nullptr, &daten);
    pruefung.execute(nullptr, &ergebnis);

    // Both long values reach their formats, which find them too long for the field.
    // A carriage return is not an allowed character, but the line end it begins becomes a line
    // feed, which the address refuses as a format.
    std::multiset<std::string> schluessel;
    for (const ErgebnisEintrag& e : ergebnis.getEintraege()) {
        EXPECT_NE(e.fehlerKey, "wertZuLang") << e.feld.getName();
        if (e.feld.getName() == "/Spenden/Spender/Anschrift") {
            schluessel.insert(e.fehlerKey);
        }
    }
    EXPECT_EQ(ergebnis.getEintraege().size(), 3u);
    EXPECT_EQ(schluessel, std::multiset<std::string>{"stringMitNewline"});
}

TEST(CheckCommandTextTest, RefusesARunWithoutDataSetOrMetadata) {
    Musterpruefung muster;
    ValidatorInternDummy validator;
    ErgebnisFacade ergebnis;
    CheckCommand ohneDaten(&validator, ValidierungsModus(), muster.meta(), nullptr);
    EXPECT_THROW(ohneDaten.execute(nullptr, &ergebnis), std::logic_error);
    EXPECT_THROW(CheckCommand(&validator, nullptr, nullptr, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace talvekrules_42_0::test
