#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/print/Druckumgebung.h"
#include "support/Befehl.h"
#include "support/TempOrdner.h"
#include "support/host/LogMitschnitt.h"

namespace {

using testhilfe::FesteVorbereitung;
using testing::HasSubstr;
using testing::Not;

std::string seitenbeschreibung(const std::string& konstanten, const std::string& ausgaben,
                               const std::string& vorlagen) {
    return testhilfe::vorlagenKopf(konstanten) + ausgaben +
           "</fixierungen><laufdaten/><formatvorlagen typ=\"PDF\">" + vorlagen +
           "</formatvorlagen></varoprint>";
}

/// One template "v", emitted once.
std::string einfacheVorlage(const std::string& elemente, const std::string& konstanten = "") {
    return seitenbeschreibung(konstanten, R"(<ausgabe vorlageRef="v"/>)",
                              R"(<vorlage id="v">)" + elemente + "</vorlage>");
}

class DruckEngineTest : public testing::Test {
protected:
    int drucke(const std::string& vorlage) {
        varo::host::SteuerfallWerte werte;
        werte.ausgabeDatei = ausgabe;
        werte.vorschau = vorschau;
        varo::host::Vorgang vorgang("", werte);
        varo::print2::ObjectFactory factory;
        testhilfe::registriere(factory, "Vorbereitung", [this] {
            return new FesteVorbereitung(exports, &mitschrift, scheitert);
        });
        testhilfe::registriere(factory, "ParameterBedingung",
                               [] { return new testhilfe::ParameterBedingung(); });
        varo::host::DruckEngine engine;
        return engine.print(vorgang, nullptr, factory, vorlage, false, nullptr, false);
    }

    /// The text of the PDF, after qpdf has found it sound.
    std::string text() const {
        const auto [pruefung, bericht] =
            testhilfe::fuehreAus("qpdf --check '" + ausgabe + "' 2>&1");
        EXPECT_EQ(pruefung, 0) << bericht;
        return testhilfe::fuehreAus("pdftotext -enc UTF-8 '" + ausgabe + "' - 2>&1").second;
    }

    testhilfe::TempOrdner ordner;
    std::string ausgabe = (ordner.get() / "protokoll.pdf").string();
    std::map<std::string, std::string> exports;
    FesteVorbereitung::Mitschrift mitschrift;
    bool scheitert = false;
    bool vorschau = false;
};

TEST_F(DruckEngineTest, PrintsGermanTextThatCanBeExtractedAndMarksWhatTheFontLacks) {
    exports["export.name"] = "Jürgen Weiß, Grüße für 12 € – Öl ÄÖÜ äöü → ✓";
    ASSERT_EQ(drucke(einfacheVorlage(
                  R"(<HaruDruckZeile inhalt="export.name" xpos="20" ypos="40"/>
                     <HaruDruckText inhalt="Übertragungsprotokoll" istStatischeAusgabe="ja"
                       xpos="20" ypos="60" breite="100" fett="ja" fontgroesse="14"/>)")),
              0);
    const std::string inhalt = text();
    EXPECT_THAT(inhalt, HasSubstr("Jürgen Weiß, Grüße für 12 € – Öl ÄÖÜ äöü ? ?"));
    EXPECT_THAT(inhalt, HasSubstr("Übertragungsprotokoll"));
}

TEST_F(DruckEngineTest, SubstitutesTheTemplatesTextsButPrintsTheDataSetsValuesAsTheyStand) {
    exports["export.datum"] = "31.01.2022";
    exports["export.wert"] = "${k_geheim} und \\${haru.seitennummer}";
    exports["export.leer"] = "   ";
    const std::string konstanten = R"(
        <variable varname="k_datum" varstringwert="Sendedatum: ${export.datum}${export.fehlt}"/>
        <variable varname="k_kette" varstringwert="[${k_datum}]"/>
        <variable varname="k_geheim" varstringwert="GEHEIM"/>
        <variable varname="k_seite" varstringwert="Seite \${haru.seitennummer} von \${haru.seitengesamt}"/>)";
    ASSERT_EQ(drucke(einfacheVorlage(
                  R"(<HaruDruckZeile inhalt="k_kette" xpos="20" ypos="30"/>
                     <HaruDruckZeile inhalt="export.wert" xpos="20" ypos="40"/>
                     <HaruDruckZeile inhalt="k_seite" ersetzeSeitenzahlen="ja" xpos="20" ypos="50"/>
                     <HaruDruckZeile inhalt="k_seite" xpos="20" ypos="60"/>
                     <HaruDruckZeile inhalt="export.fehlt" xpos="20" ypos="70"/>
                     <HaruDruckZeile inhalt="export.leer" xpos="20" ypos="80"/>
                     <HaruDruckZeile inhalt="export.leer" ignoriereKeinInhalt="ja" xpos="20" ypos="90"/>
                     <HaruDruckZeile inhalt="Ende ${export.datum}" istStatischeAusgabe="ja" xpos="20" ypos="100"/>)",
                  konstanten)),
              0);
    const std::string inhalt = text();
    EXPECT_THAT(inhalt, HasSubstr("[Sendedatum: 31.01.2022]"));
    EXPECT_THAT(inhalt, HasSubstr("${k_geheim} und \\${haru.seitennummer}"));
    EXPECT_THAT(inhalt, Not(HasSubstr("GEHEIM")));
    EXPECT_THAT(inhalt, HasSubstr("Seite 1 von 1"));
    EXPECT_THAT(inhalt, HasSubstr("Seite ${haru.seitennummer} von ${haru.seitengesamt}"));
    EXPECT_THAT(inhalt, HasSubstr("Ende 31.01.2022"));
}

TEST_F(DruckEngineTest, PrintsTheFirstAlternativeWhoseConditionHolds) {
    exports["export.unterfallart"] = "QDM";
    exports["export.absender"] = " ";
    const std::string vorlagen = R"(
      <bedingtevorlage id="art"><alternativen>
        <alternative><bedingung auswerten="Bedingung_variablenWert" varname="export.unterfallart" varstringwert="ABC"/>
          <vorlage><HaruDruckZeile inhalt="Art ABC" istStatischeAusgabe="ja" xpos="20" ypos="30"/></vorlage></alternative>
        <alternative><bedingung auswerten="Bedingung_variablenWert" varname="export.unterfallart" varstringwert="QDM"/>
          <vorlage><HaruDruckZeile inhalt="Art QDM" istStatischeAusgabe="ja" xpos="20" ypos="30"/></vorlage></alternative>
        <alternative><bedingung auswerten="Bedingung_istWahr"/>
          <vorlage><HaruDruckZeile inhalt="Art sonst" istStatischeAusgabe="ja" xpos="20" ypos="30"/></vorlage></alternative>
      </alternativen></bedingtevorlage>
      <bedingtevorlage id="absender"><alternativen>
        <alternative><bedingung auswerten="Bedingung_istGesetzt" varname="export.absender"/>
          <vorlage><HaruDruckZeile inhalt="Mit Absender" istStatischeAusgabe="ja" xpos="20" ypos="40"/></vorlage></alternative>
      </alternativen></bedingtevorlage>
      <bedingtevorlage id="modul"><alternativen>
        <alternative><bedingung auswerten="ParameterBedingung" soll="nein"/>
          <vorlage><HaruDruckZeile inhalt="Modul nein" istStatischeAusgabe="ja" xpos="20" ypos="50"/></vorlage></alternative>
        <alternative><bedingung auswerten="ParameterBedingung" soll="ja"/>
          <vorlage><HaruDruckZeile inhalt="Modul ja" istStatischeAusgabe="ja" xpos="20" ypos="50"/></vorlage></alternative>
      </alternativen></bedingtevorlage>)";
    ASSERT_EQ(
        drucke(seitenbeschreibung("",
                                  R"(<ausgabe vorlageRef="art"/><ausgabe vorlageRef="absender"/>
                                           <ausgabe vorlageRef="modul"/>)",
                                  vorlagen)),
        0);
    const std::string inhalt = text();
    EXPECT_THAT(inhalt, HasSubstr("Art QDM"));
    EXPECT_THAT(inhalt, Not(HasSubstr("Art ABC")));
    EXPECT_THAT(inhalt, Not(HasSubstr("Art sonst")));
    EXPECT_THAT(inhalt, Not(HasSubstr("Mit Absender")));
    EXPECT_THAT(inhalt, HasSubstr("Modul ja"));
    EXPECT_THAT(inhalt, Not(HasSubstr("Modul nein")));
}

TEST_F(DruckEngineTest, HonoursPageRangesOnItsOnePage) {
    const std::string vorlagen = R"(
      <vorlage id="v">
        <HaruDruckZeile inhalt="erste" istStatischeAusgabe="ja" xpos="20" ypos="30" druckbereich="1"/>
        <HaruDruckZeile inhalt="jede" istStatischeAusgabe="ja" xpos="20" ypos="40" druckbereich="1-"/>
        <HaruDruckZeile inhalt="letzte" istStatischeAusgabe="ja" xpos="20" ypos="50" druckbereich="L"/>
        <HaruDruckZeile inhalt="folgende" istStatischeAusgabe="ja" xpos="20" ypos="60" druckbereich="2-"/>
        <HaruDruckZeile inhalt="leerseite" istStatischeAusgabe="ja" xpos="20" ypos="70" druckbereich="leere"/>
      </vorlage>
      <vorlage id="spaeter">
        <HaruDruckZeile inhalt="geerbt" istStatischeAusgabe="ja" xpos="20" ypos="80"/>
        <HaruDruckZeile inhalt="eigen" istStatischeAusgabe="ja" xpos="20" ypos="90" druckbereich="1"/>
      </vorlage>)";
    ASSERT_EQ(drucke(seitenbeschreibung("", R"(<ausgabe vorlageRef="v"/>
        <ausgabe vorlageRef="spaeter"><variable varname="druckbereich" varstringwert="2-"/></ausgabe>)",
                                        vorlagen)),
              0);
    const std::string inhalt = text();
    for (const char* gedruckt : {"erste", "jede", "letzte", "eigen"}) {
        EXPECT_THAT(inhalt, HasSubstr(gedruckt));
    }
    for (const char* ausgelassen : {"folgende", "leerseite", "geerbt"}) {
        EXPECT_THAT(inhalt, Not(HasSubstr(ausgelassen)));
    }
}

TEST_F(DruckEngineTest, HandsThePreparationItsParametersListAndPrintMode) {
    vorschau = true;
    ASSERT_EQ(drucke(einfacheVorlage("")), 0);
    EXPECT_EQ(mitschrift.liste, (std::list<std::string>{"a", "b"}));
    EXPECT_EQ(mitschrift.parameter, (std::map<std::string, std::string>{{"prefix.x", "P"}}));
    EXPECT_EQ(mitschrift.druckmodus, varo::print2::Druckmodus::kVorschau);
    EXPECT_EQ(mitschrift.betriebsmodus, "2");
    vorschau = false;
    ASSERT_EQ(drucke(einfacheVorlage("")), 0);
    EXPECT_EQ(mitschrift.druckmodus, varo::print2::Druckmodus::kLive);
}

/// The lines of extracted text, without the empty ones.
std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> ergebnis;
    std::istringstream lesen(text);
    for (std::string zeile; std::getline(lesen, zeile);) {
        if (zeile.find_first_not_of(" \f") != std::string::npos) {
            ergebnis.push_back(zeile);
        }
    }
    return ergebnis;
}

TEST_F(DruckEngineTest, WrapsAtBlanksWithinTheBoxAndBreaksOnlyAWordTooWideForIt) {
    exports["export.satz"] = "Ein Fußtext, der nicht in eine einzige Zeile passt";
    exports["export.wort"] = std::string(30, 'x');
    ASSERT_EQ(
        drucke(einfacheVorlage(
            R"(<HaruDruckText inhalt="export.satz" xpos="20" ypos="40" breite="40" textumbruch="ja"/>
                     <HaruDruckText inhalt="export.wort" xpos="20" ypos="80" breite="40" textumbruch="ja"/>)")),
        0);
    const std::vector<std::string> gedruckt = zeilen(text());
    ASSERT_GE(gedruckt.size(), 4U);
    std::string satz;
    std::string wort;
    for (const std::string& zeile : gedruckt) {
        if (zeile[0] == 'x') {
            wort += zeile;
        } else {
            satz += (satz.empty() ? "" : " ") + zeile;
        }
    }
    EXPECT_EQ(satz, exports["export.satz"]);
    EXPECT_EQ(wort, exports["export.wort"]);
}

struct Fehlerfall {
    const char* name;
    std::string vorlage;
    const char* meldung;
};

// CTest names each instance after this text; the instances stay unnamed, as a named one would
// carry its name twice.
void PrintTo(const Fehlerfall& fall, std::ostream* out) {
    *out << fall.name;
}

class DruckEngineFehlerTest : public DruckEngineTest,
                              public testing::WithParamInterface<Fehlerfall> {};

TEST_P(DruckEngineFehlerTest, FailsWithALogLineAndLeavesTheOldFileAlone) {
    {
        std::ofstream alt(ausgabe);
        alt << "altes Protokoll";
    }
    scheitert = std::string(GetParam().name) == "Vorbereitung";
    const testhilfe::LogMitschnitt log;
    EXPECT_NE(drucke(GetParam().vorlage), 0);
    ASSERT_FALSE(log.getZeilen().empty());
    EXPECT_EQ(log.getZeilen().back().first, 4);
    EXPECT_THAT(log.getZeilen().back().second, HasSubstr(GetParam().meldung));
    EXPECT_EQ(testhilfe::liesDatei(ausgabe), "altes Protokoll");
    EXPECT_EQ(ordner.dateien(), std::vector<std::string>{"protokoll.pdf"});
}

const std::string kZeile =
    R"(<HaruDruckZeile inhalt="x" istStatischeAusgabe="ja" xpos="1" ypos="1"/>)";

/// Constants each naming the next, `tiefe` deep.
std::string verschachtelt(int tiefe) {
    std::string konstanten;
    for (int i = 0; i < tiefe; ++i) {
        konstanten += "<variable varname=\"k" + std::to_string(i) + "\" varstringwert=\"${k" +
                      std::to_string(i + 1) + "}\"/>";
    }
    return einfacheVorlage(kZeile, konstanten);
}

/// Ten levels of ten references each: 10^10 copies of one text if nothing stopped it.
std::string entityBombe() {
    std::string dtd = "<!ENTITY e0 \"lol\">";
    for (int i = 1; i <= 10; ++i) {
        dtd += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j) {
            dtd += "&e" + std::to_string(i - 1) + ";";
        }
        dtd += "\">";
    }
    return "<?xml version=\"1.0\"?><!DOCTYPE varoprint [" + dtd +
           "]><varoprint template=\"&e10;\"/>";
}

INSTANTIATE_TEST_SUITE_P(
    Vorlagen, DruckEngineFehlerTest,
    testing::Values(
        Fehlerfall{"NichtWohlgeformt", "<varoprint><registrierklasse", "kein wohlgeformtes XML"},
        Fehlerfall{"KeineVorlage", "nur Text", "kein wohlgeformtes XML"},
        Fehlerfall{"EntityBombe", entityBombe(), "Druckvorlage"},
        Fehlerfall{"FalscheWurzel", "<druck/>", "varoprint"},
        Fehlerfall{"UnbekanntesElement", einfacheVorlage("<HaruDruckBild xpos=\"1\"/>"),
                   "Unbekanntes Element HaruDruckBild"},
        Fehlerfall{"NichtUnterstuetzteKlasse", einfacheVorlage("<HaruDruckLinie xpos=\"1\"/>"),
                   "XMLHaruDruckLinie"},
        Fehlerfall{"UnbekannteKlasse",
                   "<varoprint><registrierklasse klassenname=\"XMLHaruBild\" elementname=\"B\"/>"
                   "</varoprint>",
                   "Unbekannte Elementklasse XMLHaruBild"},
        Fehlerfall{"UnbekanntesAttribut",
                   einfacheVorlage("<HaruDruckZeile inhalt=\"x\" schrift=\"Times\"/>"),
                   "Unbekanntes Attribut schrift"},
        Fehlerfall{"FalscherWert", einfacheVorlage("<HaruDruckZeile inhalt=\"x\" xpos=\"1cm\"/>"),
                   "xpos"},
        Fehlerfall{"FalscheFarbe", einfacheVorlage("<HaruDruckZeile inhalt=\"x\" farbe=\"ROT\"/>"),
                   "farbe"},
        Fehlerfall{"FalscherBereich",
                   einfacheVorlage("<HaruDruckZeile inhalt=\"x\" druckbereich=\"3-1\"/>"),
                   "Druckbereich"},
        Fehlerfall{"FehlendeFormatvorlage",
                   seitenbeschreibung("", "<ausgabe vorlageRef=\"fehlt\"/>", ""), "fehlt"},
        Fehlerfall{"UnbekannteBedingung",
                   seitenbeschreibung("", "<ausgabe vorlageRef=\"b\"/>",
                                      "<bedingtevorlage id=\"b\"><alternativen><alternative>"
                                      "<bedingung auswerten=\"Bedingung_gibtEsNicht\"/><vorlage/>"
                                      "</alternative></alternativen></bedingtevorlage>"),
                   "Unbekannte Bedingung Bedingung_gibtEsNicht"},
        Fehlerfall{
            "UnbekannteVorbereitung",
            R"(<varoprint><fixierungen><fixierungsklasse klassenname="Fremd"/></fixierungen></varoprint>)",
            "Unbekannte Vorbereitungsklasse Fremd"},
        Fehlerfall{"Vorbereitung", einfacheVorlage(kZeile), "FesteVorbereitung(7): Keine"},
        Fehlerfall{"Zirkel", einfacheVorlage(kZeile, R"(<variable varname="a" varstringwert="${b}"/>
                                              <variable varname="b" varstringwert="x${a}"/>)"),
                   "a -> b -> a"},
        Fehlerfall{
            "ZirkelInDerAusgabe",
            seitenbeschreibung(
                "",
                R"(<ausgabe vorlageRef="v"><variable varname="x" varstringwert="${x}"/></ausgabe>)",
                R"(<vorlage id="v"><HaruDruckZeile inhalt="x" xpos="1" ypos="1"/></vorlage>)"),
            "x -> x"},
        Fehlerfall{"ZuTiefVerschachtelt", verschachtelt(200), "zu tief verschachtelt"},
        Fehlerfall{"SelbstbezugUngenutzt",
                   einfacheVorlage(kZeile, R"(<variable varname="s" varstringwert="${s}"/>)"),
                   "im Kreis"}));

TEST_F(DruckEngineTest, FailsForAnOutputPathThatCannotBeWritten) {
    const testhilfe::LogMitschnitt log;
    ausgabe = (ordner.get() / "fehlt" / "protokoll.pdf").string();
    EXPECT_NE(drucke(einfacheVorlage(kZeile)), 0);
    ASSERT_FALSE(log.getZeilen().empty());
    EXPECT_THAT(log.getZeilen().back().second, HasSubstr("kann nicht geschrieben werden"));
    ausgabe = ordner.get().string();
    EXPECT_NE(drucke(einfacheVorlage(kZeile)), 0);
    EXPECT_TRUE(ordner.dateien().empty());
}

TEST_F(DruckEngineTest, TakesBackslashesAsSeparatorsAndReplacesAnOldFile) {
    {
        std::ofstream alt(ausgabe);
        alt << "altes Protokoll";
    }
    std::string rueckwaerts = ausgabe;
    std::replace(rueckwaerts.begin(), rueckwaerts.end(), '/', '\\');
    const std::string ziel = ausgabe;
    ausgabe = rueckwaerts;
    ASSERT_EQ(drucke(einfacheVorlage(kZeile)), 0);
    ausgabe = ziel;
    EXPECT_EQ(testhilfe::liesDatei(ausgabe).substr(0, 5), "%PDF-");
    EXPECT_EQ(ordner.dateien(), std::vector<std::string>{"protokoll.pdf"});
}

TEST_F(DruckEngineTest, RefusesATemplateThatNeedsAnExternalEntity) {
    const std::string geheim = (ordner.get() / "geheim.txt").string();
    {
        std::ofstream datei(geheim);
        datei << "Kennwort4711";
    }
    const std::string vorlage = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE varoprint [<!ENTITY geheim SYSTEM "file://)" +
                                geheim + R"(">]>
<varoprint>
  <registrierklasse klassenname="XMLHaruDruckZeile" elementname="Z"/>
  <fixierungen><ausgabe vorlageRef="v"/></fixierungen>
  <formatvorlagen><vorlage id="v"><Z inhalt="[&geheim;]" istStatischeAusgabe="ja" xpos="20" ypos="20"/></vorlage></formatvorlagen>
</varoprint>)";
    EXPECT_NE(drucke(vorlage), 0);
    EXPECT_FALSE(std::filesystem::exists(ausgabe));
}

}  // namespace
