/*
 * Covers the XML form of a processing result in both directions, plus the merging of two result
 * codes. schreibe builds settings, context and case anew for each call and returns the written
 * document, which the writer tests compare in full against dokument or search for single elements.
 * The reader tests feed such output, or hand-made documents, to readVorgangsErgebnisXml and look
 * at the record. Limits and the form of the semantic index come from the settings, while the flags
 * for errors, hints and success details come from the case object.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/host/LogMitschnitt.h"
#include "varoapi/Einstellungen.h"
#include "varoapi/PluginContext.h"
#include "varoapi/Steuerfall.h"
#include "varozab2/ergebnis/VorgangsErgebnisXml.h"

namespace {

using varo::host::Steuerfall;
using varo::host::SteuerfallWerte;
using varo::zab2::FehlerRegelpruefung;
using varo::zab2::Hinweis;
using varo::zab2::VorgangsErgebnis;

constexpr const char* kKopf =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<VaroBearbeiteVorgang xmlns=\"http://talvek.example/VaroXML/1.0/VaroBearbeiteVorgang\">";
constexpr const char* kFuss = "\r\n</VaroBearbeiteVorgang>";

std::string dokument(const std::string& inhalt) {
    return kKopf + inhalt + kFuss;
}

/// Writes with the given settings (key, value) and case flags.
std::string schreibe(const VorgangsErgebnis& ergebnis,
                     const std::vector<std::pair<std::string, std::string>>& einstellungen = {},
                     SteuerfallWerte werte = {}) {
    varo::host::Einstellungen hostEinstellungen;
    for (const auto& [key, value] : einstellungen) {
        hostEinstellungen.set(key, value);
    }
    varo::host::PluginContext kontext(&hostEinstellungen);
    Steuerfall steuerfall(std::move(werte));
    return varo::zab2::writeVorgangsErgebnisXml(&kontext, &steuerfall, ergebnis);
}

// Fills ticket, field identifier and text; the empty rest must not show up in the document.
FehlerRegelpruefung fehler(const std::string& ticket, const std::string& text) {
    return FehlerRegelpruefung(ticket, "F1", "", "", "", "", "", "", "", "", text);
}

TEST(VorgangsErgebnisXml, AnEmptyRecordReportsSuccessWhateverTheFlags) {
    for (const bool a : {false, true}) {
        for (const bool b : {false, true}) {
            // The loops give a and b four combinations, and a record without entries means success
            // in each of them. Turning the flags off must not turn the answer into an empty
            // document.
            SteuerfallWerte werte;
            werte.mitFehlerRegelpruefung = a;
            werte.mitHinweisen = b;
            werte.mitErfolgsangabenA = a;
            werte.mitErfolgsangabenB = !b;
            EXPECT_EQ(schreibe({}, {}, werte), dokument("\r\n\t<Erfolg/>"));
        }
    }
    // A null context is accepted here, unlike the null case below.
    Steuerfall steuerfall({});
    EXPECT_EQ(varo::zab2::writeVorgangsErgebnisXml(nullptr, &steuerfall, {}),
              dokument("\r\n\t<Erfolg/>"));
    // The flags come from the case object, so there is no document without one.
    EXPECT_THROW(varo::zab2::writeVorgangsErgebnisXml(nullptr, nullptr, {}), std::invalid_argument);
}

TEST(VorgangsErgebnisXml, WritesAnErrorEntryWithItsFilledFieldsOnly) {
    VorgangsErgebnis ergebnis;
    ergebnis.fehler.push_back(fehler("1", "a < b & c"));
    EXPECT_EQ(schreibe(ergebnis), dokument("\r\n\t<FehlerRegelpruefung>"
                                           "\r\n\t\t<Nutzdatenticket>1</Nutzdatenticket>"
                                           "\r\n\t\t<Feldidentifikator>F1</Feldidentifikator>"
                                           "\r\n\t\t<Text>a &lt; b &amp; c</Text>"
                                           "\r\n\t</FehlerRegelpruefung>"));
}

TEST(VorgangsErgebnisXml, AnEmptyTicketIsADashForErrorsAndLeftOutForHints) {
    VorgangsErgebnis ergebnis;
    // An error keeps its ticket element, with a dash for an empty ticket; the other empty fields,
    // Text included, are left out.
    ergebnis.fehler.push_back(fehler("", ""));
    ergebnis.hinweise.push_back(Hinweis("", "", "", "", "", "", "", "", "", "H7", ""));
    EXPECT_EQ(schreibe(ergebnis), dokument("\r\n\t<FehlerRegelpruefung>"
                                           "\r\n\t\t<Nutzdatenticket>-</Nutzdatenticket>"
                                           "\r\n\t\t<Feldidentifikator>F1</Feldidentifikator>"
                                           "\r\n\t</FehlerRegelpruefung>"
                                           "\r\n\t<Hinweis>"
                                           "\r\n\t\t<FachlicheHinweisId>H7</FachlicheHinweisId>"
                                           "\r\n\t</Hinweis>"));
}

TEST(VorgangsErgebnisXml, TheSemanticIndexPerNameWritesOneElementPerPair) {
    VorgangsErgebnis ergebnis;
    // The sixth argument takes name and value pairs here and plain text elsewhere. The plain text
    // is set afterwards as well, so the setting alone decides which of the two is written. A pair
    // with an empty value still gets its element.
    ergebnis.fehler.push_back(
        FehlerRegelpruefung("1", "", "", "", "", {{"a", "1"}, {"b", ""}}, "", "", "", "", ""));
    ergebnis.fehler.front().SemantischerIndex = "nicht geschrieben";
    EXPECT_EQ(schreibe(ergebnis, {{"ergebnis.semanticIndexPerName", "true"}}),
              dokument("\r\n\t<FehlerRegelpruefung>"
                       "\r\n\t\t<Nutzdatenticket>1</Nutzdatenticket>"
                       "\r\n\t\t<SemantischerIndex name=\"a\">1</SemantischerIndex>"
                       "\r\n\t\t<SemantischerIndex name=\"b\"></SemantischerIndex>"
                       "\r\n\t</FehlerRegelpruefung>"));
    EXPECT_NE(schreibe(ergebnis).find("<SemantischerIndex>nicht geschrieben</SemantischerIndex>"),
              std::string::npos);
}

TEST(VorgangsErgebnisXml, LimitsAndFlagsChooseTheEntries) {
    VorgangsErgebnis ergebnis;
    // Three errors with the tickets 0, 1 and 2 and 25 hints: enough to exceed both the limit of 2
    // set below and the 20 hints written by default.
    for (int i = 0; i < 3; ++i) {
        ergebnis.fehler.push_back(fehler(std::to_string(i), ""));
    }
    for (int i = 0; i < 25; ++i) {
        ergebnis.hinweise.push_back(Hinweis("", "", "", "", "", "", "", "", "", "H", ""));
    }
    const auto zaehle = [](const std::string& text, const std::string& teil) {
        std::size_t anzahl = 0;
        for (auto pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1)) {
            ++anzahl;
        }
        return anzahl;
    };
    SteuerfallWerte ohneHinweise;
    ohneHinweise.mitHinweisen = false;
    // A limit of 2 keeps tickets 0 and 1 and drops 2. Since entries were written, no Erfolg
    // element appears.
    const std::string zwei =
        schreibe(ergebnis, {{"ergebnis.maxFehlerRegelpruefung", "2"}}, ohneHinweise);
    EXPECT_EQ(zaehle(zwei, "<FehlerRegelpruefung>"), 2U);
    EXPECT_EQ(zaehle(zwei, "<Nutzdatenticket>2<"), 0U);
    EXPECT_EQ(zaehle(zwei, "Erfolg"), 0U);

    // -5 is not taken as a limit; the default of 20 applies, so five hints are dropped. The three
    // errors all stay.
    const std::string standard = schreibe(ergebnis, {{"ergebnis.maxHinweise", "-5"}});
    EXPECT_EQ(zaehle(standard, "<Hinweis>"), 20U);
    EXPECT_EQ(zaehle(standard, "<FehlerRegelpruefung>"), 3U);

    SteuerfallWerte ohneFehler = ohneHinweise;
    ohneFehler.mitFehlerRegelpruefung = false;
    // Success depends on what is written, not on what the record holds: with both flags off, or
    // with hints off and a limit of 0 for errors, no entry is left and the document reports
    // Erfolg. Unlike -5 above, 0 counts as a real limit.
    EXPECT_EQ(schreibe(ergebnis, {}, ohneFehler), dokument("\r\n\t<Erfolg/>"));
    EXPECT_EQ(schreibe(ergebnis, {{"ergebnis.maxFehlerRegelpruefung", "0"}}, ohneHinweise),
              dokument("\r\n\t<Erfolg/>"));
}

TEST(VorgangsErgebnisXml, SuccessCarriesItsTextsOnlyWhenTheCaseAsks) {
    VorgangsErgebnis ergebnis;
    ergebnis.Telenummer = "T-42";
    // The flag decides, not the filled field: the same record without it yields the bare element.
    SteuerfallWerte mitB;
    mitB.mitErfolgsangabenB = true;
    EXPECT_EQ(schreibe(ergebnis, {}, mitB),
              dokument("\r\n\t<Erfolg>\r\n\t\t<Telenummer>T-42</Telenummer>\r\n\t</Erfolg>"));
    EXPECT_EQ(schreibe(ergebnis), dokument("\r\n\t<Erfolg/>"));
}

TEST(CombineResultCodes, TheMoreSignificantCodeWins) {
    struct Fall {
        int erster;
        int zweiter;
        int ergebnis;
    };
    // The cases give the order 0, 610001003, 610001002, then other codes, rising in weight; a
    // heavier second code replaces the first. Between two other codes the first stays: 7 and 8
    // give 7.
    for (const Fall& fall :
         {Fall{0, 0, 0}, Fall{0, 5, 5}, Fall{610001003, 0, 610001003},
          Fall{610001003, 610001002, 610001002}, Fall{610001003, 7, 7},
          Fall{610001002, 0, 610001002}, Fall{610001002, 610001003, 610001002},
          Fall{610001002, 7, 7}, Fall{7, 610001002, 7}, Fall{7, 8, 7}, Fall{7, 0, 7}}) {
        EXPECT_EQ(varo::zab2::combineResultCodes(fall.erster, fall.zweiter), fall.ergebnis)
            << fall.erster << " " << fall.zweiter;
    }
}

TEST(ReadVorgangsErgebnisXml, ReadsBackTheEntriesThatTheWriterWrote) {
    VorgangsErgebnis ergebnis;
    ergebnis.fehler.push_back(
        FehlerRegelpruefung("1", "F1", "2", "3", "4", "S", "5", "6", "R", "E9", "a < b"));
    ergebnis.fehler.push_back(fehler("", ""));
    ergebnis.hinweise.push_back(
        Hinweis("7", "", "", "", "", {{"n", "w"}, {"m", "v"}}, "", "", "", "H1", "Hinweis & mehr"));
    // Left with pairs only, the hint has no plain index to write while the setting is false; the
    // second write below, with the setting true, brings the pairs out.
    ergebnis.hinweise.front().SemantischerIndex = "";
    const std::string geschrieben =
        schreibe(ergebnis, {{"ergebnis.semanticIndexPerName", "false"}});
    const VorgangsErgebnis gelesen = varo::zab2::readVorgangsErgebnisXml(geschrieben);

    ASSERT_EQ(gelesen.fehler.size(), 2U);
    const auto& erster = gelesen.fehler[0];
    EXPECT_EQ(erster.Nutzdatenticket, "1");
    EXPECT_EQ(erster.Feldidentifikator, "F1");
    EXPECT_EQ(erster.Mehrfachzeilenindex, "2");
    EXPECT_EQ(erster.LfdNrVordruck, "3");
    EXPECT_EQ(erster.VordruckZeilennummer, "4");
    EXPECT_EQ(erster.SemantischerIndex, "S");
    EXPECT_TRUE(erster.semantischeIndexPaare.empty());
    EXPECT_EQ(erster.Untersachbereich, "5");
    EXPECT_EQ(erster.PrivateKennnummer, "6");
    EXPECT_EQ(erster.RegelName, "R");
    EXPECT_EQ(erster.FachlicheFehlerId, "E9");
    EXPECT_EQ(erster.Text, "a < b");
    // The dash is read back as text, so an empty ticket does not survive the round trip.
    EXPECT_EQ(gelesen.fehler[1].Nutzdatenticket, "-");
    EXPECT_EQ(gelesen.fehler[1].Text, "");

    const std::string proName = schreibe(ergebnis, {{"ergebnis.semanticIndexPerName", "true"}});
    const VorgangsErgebnis paare = varo::zab2::readVorgangsErgebnisXml(proName);
    ASSERT_EQ(paare.hinweise.size(), 1U);
    EXPECT_EQ(paare.hinweise[0].semantischeIndexPaare,
              (varo::zab2::SemantischeIndexPaare{{"n", "w"}, {"m", "v"}}));
    EXPECT_EQ(paare.hinweise[0].FachlicheHinweisId, "H1");
    EXPECT_EQ(paare.hinweise[0].Text, "Hinweis & mehr");
}

TEST(ReadVorgangsErgebnisXml, ASemanticIndexWithSomeNamesMissingIsDropped) {
    // One of the two index elements lacks its name. Pairs and plain text are then both left empty,
    // instead of keeping the half that could be read. Telenummer stays empty too, though the
    // document carries one.
    const VorgangsErgebnis gelesen = varo::zab2::readVorgangsErgebnisXml(
        "<VaroBearbeiteVorgang><FehlerRegelpruefung><SemantischerIndex name=\"a\">1"
        "</SemantischerIndex><SemantischerIndex>2</SemantischerIndex></FehlerRegelpruefung>"
        "<Erfolg><Telenummer>9</Telenummer></Erfolg></VaroBearbeiteVorgang>");
    ASSERT_EQ(gelesen.fehler.size(), 1U);
    EXPECT_TRUE(gelesen.fehler[0].semantischeIndexPaare.empty());
    EXPECT_EQ(gelesen.fehler[0].SemantischerIndex, "");
    EXPECT_TRUE(gelesen.Telenummer.empty());
}

TEST(ReadVorgangsErgebnisXml, SuccessAloneAndTheEmptyDocumentGiveAnEmptyRecord) {
    // An empty string counts as an empty record and not as a broken document, so no exception is
    // expected.
    for (const std::string& text : {dokument("\r\n\t<Erfolg/>"), std::string()}) {
        const VorgangsErgebnis gelesen = varo::zab2::readVorgangsErgebnisXml(text);
        EXPECT_TRUE(gelesen.fehler.empty());
        EXPECT_TRUE(gelesen.hinweise.empty());
    }
}

TEST(ReadVorgangsErgebnisXml, AnUnreadableDocumentThrowsAfterALogLine) {
    struct Fall {
        const char* dokument;
        const char* logAnfang;
    };
    // The first document breaks off inside an element. The second is well-formed, because CDATA
    // hides the reference without a number from the parser; it fails in the later step that
    // resolves references in the text, and its log line shows both messages joined.
    for (const Fall& fall :
         {Fall{"<VaroBearbeiteVorgang><Hinweis>",
               "Fehler beim Einlesen des Ergebnis-XML-Dokuments"},
          Fall{"<VaroBearbeiteVorgang><Hinweis><Text><![CDATA[&#;]]></Text></Hinweis>"
               "</VaroBearbeiteVorgang>",
               "Fehler beim Einlesen des Ergebnis-XML-DokumentsFehler beim Aufloesen"}}) {
        testhilfe::LogMitschnitt log;
        try {
            varo::zab2::readVorgangsErgebnisXml(fall.dokument);
            ADD_FAILURE() << fall.dokument;
        } catch (const varo::zab2::XmlError& fehler) {
            EXPECT_STREQ(fehler.what(), "Fehler beim Einlesen des XML-Dokuments");
        }
        ASSERT_EQ(log.getZeilen().size(), 1U);
        EXPECT_EQ(log.getZeilen()[0].first, 4);
        // rfind from position 0 matches at the start or not at all; the tail of the line is not
        // pinned.
        EXPECT_EQ(log.getZeilen()[0].second.rfind(fall.logAnfang, 0), 0U)
            << log.getZeilen()[0].second;
    }
}

}  // namespace
