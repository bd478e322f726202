#include <gtest/gtest.h>

#include "rules/formats/transformation/WertTransformation.h"
#include "rules/formats/zahl/FormatDefinitionZahl.h"
#include "rules/model/conversion/Konvertierung.h"
#include "support/formats/FormatTestUmgebung.h"

namespace talvekrules_42_0 {
namespace {

using test::TestMetaFeld;
using K = Konvertierungsart;

std::string wende(const std::string& feldtyp, const std::string& wert, Konvertierungsart art,
                  const TestMetaFeld& quelle, const TestMetaFeld& ziel,
                  bool negativAlsNull = false) {
    const Konvertierung konvertierung(art, std::string(), negativAlsNull);
    return wendeKonvertierungAn(getWertTransformation(feldtyp), wert, konvertierung, &quelle,
                                &ziel);
}

TestMetaFeld zahlFeld(char trenner, int nachkommastellen, int maxNachkommastellen) {
    return TestMetaFeld{{"Name", std::string("Betrag")},
                        {"Feldtyp", std::string("Zahl")},
                        {"DezimalTrenner", trenner},
                        {"Nachkommastellen", nachkommastellen},
                        {"MaxNachkommastellen", maxNachkommastellen}};
}

TEST(WertTransformation, Nachschlagen) {
    EXPECT_EQ(&getWertTransformation("String"),
              &getWertTransformation("NichtAbgeschlosseneEnumeration"));
    EXPECT_EQ(&getWertTransformation("Zahl"), &getWertTransformation("GeldBetragMitCent"));
    EXPECT_EQ(&getWertTransformation("IBAN"), &getWertTransformation("IDNr"));
    EXPECT_NE(&getWertTransformation("Datum"), &getWertTransformation("DatumBereich"));
    try {
        getWertTransformation("EinheitswertAktenzeichen");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der Feldtyp 'EinheitswertAktenzeichen' wird nicht unterstuetzt.");
    }
    EXPECT_EQ(getWertTransformation("DatumBereich").getErlaubteKonvertierungsarten(),
              (std::set<int>{10, 11}));
    EXPECT_EQ(getWertTransformation("Datum").getErlaubteKonvertierungsarten(),
              (std::set<int>{9, 10, 11}));
}

TEST(WertTransformation, NichtErlaubteArtWirdAbgewiesen) {
    const TestMetaFeld quelle{{"Name", std::string("Quelle")}, {"MaxLaenge", 3}};
    try {
        wende("Ja", "X", K::TRUNCATE, quelle, quelle);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Die Konvertierungsart 'TRUNCATE' wird fuer das Feld 'Quelle' nicht "
                     "unterstuetzt\n");
    }
    const Konvertierung konstante(K::KONSTANTE_ZUORDNUNG, "fest", false);
    EXPECT_EQ(
        wendeKonvertierungAn(getWertTransformation("Zahl"), "12", konstante, &quelle, &quelle),
        "fest");
}

TEST(WertTransformation, StringKuerztZeichen) {
    const TestMetaFeld feld{{"Name", std::string("Text")}, {"MaxLaenge", 3}};
    EXPECT_EQ(wende("String", "abcdef", K::TRUNCATE, feld, feld), "abc");
    EXPECT_EQ(wende("String", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", K::TRUNCATE, feld, feld),
              "\xC3\xA4\xC3\xB6\xC3\xBC");
    EXPECT_EQ(wende("String", "ab", K::TRUNCATE, feld, feld), "ab");
    EXPECT_EQ(wende("String", "abcdef", K::NONE, feld, feld), "abcdef");
    // A negative maximum cuts nothing.
    const TestMetaFeld ohneGrenze{{"Name", std::string("Text")}, {"MaxLaenge", -1}};
    EXPECT_EQ(wende("String", "abcdef", K::TRUNCATE, ohneGrenze, ohneGrenze), "abcdef");
}

struct ZahlFall {
    Konvertierungsart art;
    const char* wert;
    const char* ergebnis;
};

TEST(WertTransformation, ZahlRundetUndSchreibtZielform) {
    const TestMetaFeld quelle = zahlFeld(',', 2, 2);
    const TestMetaFeld ziel = zahlFeld(',', 2, 2);
    const ZahlFall faelle[] = {
        {K::RUNDEN, "12,5", "13,00"},
        {K::ABRUNDEN, "-12,5", "-13,00"},
        {K::AUFRUNDEN, "-12,5", "-12,00"},
        {K::RUNDEN_UND_VORZEICHEN_WECHSEL, "12,5", "-13,00"},
        {K::AUFRUNDEN_UND_VORZEICHEN_WECHSEL, "-12,5", "12,00"},
        {K::ABRUNDEN_UND_VORZEICHEN_WECHSEL, "12,5", "-12,00"},
        {K::NONE, "12,5", "12,50"},
        {K::NONE, "12", "12,00"},  // padded with the target's separator, which it accepts
        {K::VORZEICHEN_WECHSEL, "1,5", "-1,50"},
    };
    for (const ZahlFall& fall : faelle) {
        EXPECT_EQ(wende("Zahl", fall.wert, fall.art, quelle, ziel), fall.ergebnis)
            << konvertierungsartToString(fall.art) << " " << fall.wert;
    }
    // The padded value is one that a field of two decimals and the separator ',' accepts.
    const FormatDefinitionZahl zielFormat(
        ZahlParameter{1, 1, 1, 0, -1, 2, -1, -1, -1, -1, -1, 0, {}, "", ""});
    test::PruefUmgebung umgebung;
    EXPECT_EQ(umgebung.pruefe(zielFormat, wende("Zahl", "12", K::NONE, quelle, ziel)).ergebnis, 0);
}

TEST(WertTransformation, ZahlVorzeichenwechselBehaeltGezeigteStellen) {
    const TestMetaFeld quelle = zahlFeld(',', 0, 3);
    const TestMetaFeld ziel = zahlFeld(',', 0, 2);
    EXPECT_EQ(wende("Zahl", "1,234", K::VORZEICHEN_WECHSEL, quelle, ziel), "-1,23");
    EXPECT_EQ(wende("Zahl", "1,5", K::VORZEICHEN_WECHSEL, quelle, ziel), "-1,5");
    EXPECT_EQ(wende("Zahl", "-7", K::VORZEICHEN_WECHSEL, quelle, ziel), "7");
}

TEST(WertTransformation, ZahlTrennerUndNegativAlsNull) {
    const TestMetaFeld quelle = zahlFeld('.', 2, 2);
    const TestMetaFeld ziel = zahlFeld(',', 2, 2);
    EXPECT_EQ(wende("Zahl", "12.5", K::NONE, quelle, ziel), "12,50");
    EXPECT_EQ(wende("Zahl", "12", K::NONE, quelle, ziel), "12,00");
    EXPECT_EQ(wende("Zahl", "-3.5", K::RUNDEN, quelle, ziel, true), "0,00");
    EXPECT_EQ(wende("Zahl", "3.5", K::RUNDEN, quelle, ziel, true), "4,00");
    const TestMetaFeld text{{"Feldtyp", std::string("String")}, {"DezimalTrenner", '.'}};
    EXPECT_EQ(wende("Zahl", "3.25", K::RUNDEN, quelle, text), "3");
}

TEST(WertTransformation, ZahlLehntFremdeArtenAb) {
    const TestMetaFeld feld = zahlFeld(',', 2, 2);
    const WertTransformation& zahl = getWertTransformation("Zahl");
    try {
        zahl.transform("1", Konvertierung(K::FOLGE_JAHR), &feld, &feld);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Konvertierungsart '9' fuer Quellfelder vom Typ Zahl und GeldBetrag nicht "
                     "erlaubt.");
    }
}

TestMetaFeld datumFeld(const char* feldtyp, const char* format) {
    return TestMetaFeld{{"Name", std::string("Datum")},
                        {"Feldtyp", std::string(feldtyp)},
                        {"Format", std::string(format)}};
}

TEST(WertTransformation, DatumInAndereFormUndFolgejahr) {
    const TestMetaFeld quelle = datumFeld("Datum", "TT.MM.JJJJ");
    EXPECT_EQ(wende("Datum", "29.02.2020", K::FOLGE_JAHR, quelle, quelle), "28.02.2021");
    EXPECT_EQ(wende("Datum", "15.03.0000", K::FOLGE_JAHR, quelle, quelle), "15.03.0000");
    EXPECT_EQ(wende("Datum", "15.03.2021", K::FOLGE_JAHR, quelle, datumFeld("DATUM_MMJJ", "")),
              "03.22");
    EXPECT_EQ(wende("Datum", "15.03.2021", K::NONE, quelle, datumFeld("DATUM_TTMMJJ", "")),
              "15.03.21");
    EXPECT_EQ(wende("Datum", "2021-03-15", K::NONE, datumFeld("Datum", "JJJJ-MM-TT"), quelle),
              "15.03.2021");
    EXPECT_EQ(wende("Datum", "15.03.2021", K::NONE, quelle, datumFeld("String", "")), "15.03.2021");
    // A value shorter than its form, or a form without the letter, is refused.
    EXPECT_THROW(wende("Datum", "15.03", K::NONE, quelle, quelle), std::exception);
    EXPECT_THROW(wende("Datum", "03.2021", K::NONE, datumFeld("Datum", "MM.JJJJ"), quelle),
                 std::exception);
}

TEST(WertTransformation, DatumBereichHaelftenweise) {
    const TestMetaFeld quelle = datumFeld("DatumBereich", "TT.MM.JJJJ-TT.MM.JJJJ");
    const TestMetaFeld ziel = datumFeld("DatumBereich", "JJJJ/MM/TT TT.MM.JJJJ");
    EXPECT_EQ(wende("DatumBereich", "01.02.2021-28.02.2021", K::NONE, quelle, ziel),
              "2021/02/01 28.02.2021");
    EXPECT_EQ(wende("DatumBereich", "01.02.2021-28.02.2021", K::NONE, quelle,
                    datumFeld("Datum", "TT.MM.JJJJ")),
              "01.02.2021-28.02.2021");
    EXPECT_THROW(wende("DatumBereich", "01.02.2021-", K::NONE, quelle, ziel), std::exception);
}

TEST(WertTransformation, JaJaNeinUndEnumeration) {
    const TestMetaFeld ja{{"Name", std::string("Q")},
                          {"Feldtyp", std::string("JaNein")},
                          {"WertWahr", std::string("1")},
                          {"WertFalsch", std::string("2")}};
    const TestMetaFeld jn{{"Name", std::string("Z")},
                          {"Feldtyp", std::string("JaNein")},
                          {"WertWahr", std::string("j")},
                          {"WertFalsch", std::string("n")}};
    EXPECT_EQ(wende("Ja", "1", K::NONE, ja, jn), "j");
    EXPECT_EQ(wende("Ja", "2", K::NONE, ja, jn), "2");
    EXPECT_EQ(wende("JaNein", "1", K::NONE, ja, jn), "j");
    EXPECT_EQ(wende("JaNein", "2", K::NONE, ja, jn), "n");
    EXPECT_EQ(wende("JaNein", "3", K::NONE, ja, jn), "3");

    TestMetaFeld quelle{{"Name", std::string("Q")}, {"Feldtyp", std::string("Enumeration")}};
    quelle.wertZuordnung = {{"A", "X"}};
    const TestMetaFeld ziel{{"Name", std::string("Z")}, {"Feldtyp", std::string("String")}};
    EXPECT_EQ(wende("Enumeration", "A", K::WERTE_ZUORDNUNG, quelle, ziel), "X");
    EXPECT_EQ(wende("Enumeration", "B", K::WERTE_ZUORDNUNG, quelle, ziel), "B");
    EXPECT_EQ(wende("Enumeration", "A", K::NONE, quelle, ziel), "A");
    EXPECT_EQ(wende("IBAN", "DE00", K::NONE, quelle, ziel), "DE00");
}

}  // namespace
}  // namespace talvekrules_42_0
