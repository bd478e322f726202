#include <ostream>

#include <gtest/gtest.h>

#include "rules/formats/zahl/FormatDefinitionZahl.h"
#include "support/formats/FormatFall.h"
#include "support/formats/FormatTestUmgebung.h"

namespace talvekrules_42_0 {
namespace {

using test::darstellung;
using test::PruefUmgebung;

/// A number record with every check off; the setters switch single checks on.
struct Zahl {
    ZahlParameter p{1, 1, 1, 0, -1, -1, -1, -1, -1, -1, -1, 0, {}, "", ""};

    Zahl vor(int v) const {
        return with([v](ZahlParameter& q) { q.Vorkommastellen = v; });
    }
    Zahl nach(int n, int m = -1) const {
        return with([n, m](ZahlParameter& q) {
            q.Nachkommastellen = n;
            q.MaxNachkommastellen = m;
        });
    }
    Zahl ohneVorzeichen() const {
        return with([](ZahlParameter& q) { q.Vorzeichen = 0; });
    }
    Zahl ohneNull() const {
        return with([](ZahlParameter& q) { q.NullErlaubt = 0; });
    }
    Zahl ohneFuehrendeNullen() const {
        return with([](ZahlParameter& q) { q.FuehrendeNullen = 0; });
    }
    Zahl geld() const {
        return with([](ZahlParameter& q) { q.Geldbetrag = 1; });
    }
    Zahl laenge(int min, int max) const {
        return with([min, max](ZahlParameter& q) {
            q.MinLaenge = min;
            q.MaxLaenge = max;
        });
    }
    Zahl bereich(const char* min, const char* max) const {
        return with([min, max](ZahlParameter& q) {
            q.MinWert = min;
            q.MaxWert = max;
        });
    }

private:
    template <class F>
    Zahl with(F f) const {
        Zahl z = *this;
        f(z.p);
        return z;
    }
};

struct Fall {
    const char* name;
    Zahl zahl;
    char trenner;  // display separator
    const char* wert;
    const char* key;   // empty: valid
    const char* text;  // the whole message, or empty to skip the comparison
};

// CTest names each instance after this text; the instances stay unnamed, as a named one would
// carry its name twice.
void PrintTo(const Fall& fall, std::ostream* out) {
    *out << fall.name;
}

class ZahlPruefungTest : public ::testing::TestWithParam<Fall> {};

TEST_P(ZahlPruefungTest, MeldetDenErstenFehler) {
    const Fall& fall = GetParam();
    const FormatDefinitionZahl format(fall.zahl.p);
    PruefUmgebung umgebung(darstellung({{"DezimalTrenner", std::string(1, fall.trenner)}}));
    const test::Pruefung pruefung = umgebung.pruefe(format, fall.wert);
    if (std::string(fall.key).empty()) {
        EXPECT_EQ(pruefung.ergebnis, 0);
        EXPECT_TRUE(pruefung.meldungen.empty());
        return;
    }
    EXPECT_EQ(pruefung.ergebnis, 1);
    ASSERT_EQ(pruefung.meldungen.size(), 1u);
    EXPECT_EQ(pruefung.key(), fall.key);
    EXPECT_EQ(pruefung.meldungen[0].kategorie, "formalePruefung");
    EXPECT_EQ(pruefung.meldungen[0].art, 1u);
    if (!std::string(fall.text).empty()) {
        EXPECT_EQ(pruefung.text(), fall.text);
    }
}

const Zahl kZweiStellen = Zahl().nach(2);
const Zahl kGanzeEuro = Zahl().geld().nach(0).ohneVorzeichen();
const Zahl kCent = Zahl().geld().nach(2);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, ZahlPruefungTest, ::testing::Values(
    Fall{"zweiStellen", kZweiStellen, ',', "12,34", "", ""},
    Fall{"eineStelleZuWenig", kZweiStellen, ',', "12,3", "zahlFalscheAnzahlNachkommastellen",
         "Das Feld '$P$' muss vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen sein. "
         "Leerzeichen oder Punkte sind nicht zulässig."},
    Fall{"ohneTrenner", kZweiStellen, ',', "12", "zahlOhneDezimalTrenner", ""},
    Fall{"plus", kZweiStellen, ',', "+12,34", "zahlMitPlus",
         "Feld '$P$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne "
         "Vorzeichen eingetragen werden."},
    Fall{"kommaBeiPunkt", kZweiStellen, '.', "12,34", "zahlHatUngueltigeZeichen",
         "Das Feld '$P$' muss vom Format '0.00' oder '-0.00' mit genau 2 Nachkommastellen sein. "
         "Leerzeichen oder Kommata sind nicht zulässig."},
    Fall{"keineZahl", Zahl(), ',', "1a", "zahlHatUngueltigeZeichen",
         "Das Feld '$P$' muss eine Zahl sein. Leerzeichen oder Punkte sind nicht zulässig."},
    Fall{"fuenfzehnStellen", Zahl(), ',', "12345678901234,5", "", ""},
    // The digit count comes before the sign: both are wrong here.
    Fall{"sechzehnStellen", Zahl().ohneVorzeichen(), ',', "-1234567890123456", "stelligkeitZuLang",
         "Das Feld '$P$' darf nur maximal 15 Stellen umfassen."},
    Fall{"euroMitKomma", kGanzeEuro, ',', "5,00", "zahlHatDezimalTrenner",
         "Feld '$P$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder "
         "Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig."},
    Fall{"euroNegativ", kGanzeEuro, ',', "-5", "zahlMitVorzeichen",
         "Feld '$P$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen "
         "werden."},
    // The sign is checked before the separator.
    Fall{"euroNegativMitKomma", kGanzeEuro, ',', "-5,5", "zahlMitVorzeichen", ""},
    Fall{"euroNull", kGanzeEuro.ohneNull(), ',', "0", "zahlIstNull",
         "Der im Feld '$P$' eingegebene Wert muss größer als 0 sein."},
    Fall{"euroMinusNull", kGanzeEuro.ohneNull(), ',', "-0", "zahlIstNull", ""},
    Fall{"centOhneTrenner", kCent.ohneVorzeichen(), ',', "5", "zahlOhneDezimalTrenner",
         "Feld '$P$': Geldbeträge müssen vom Format '0,00' mit genau 2 Nachkommastellen sein. "
         "Leerzeichen oder Punkte sind nicht zulässig."},
    Fall{"centMinusNull", kCent, ',', "-0,00", "zahlNullEnthaeltVorzeichen",
         "Feld '$P$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge müssen "
         "ohne Vorzeichen eingegeben werden."},
    Fall{"centNegativ", kCent.ohneVorzeichen(), ',', "-5,00", "zahlMitVorzeichen",
         "Feld '$P$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen "
         "werden."},
    Fall{"centPlus", kCent, ',', "+5,00", "zahlMitPlus",
         "Feld '$P$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge müssen "
         "ohne Vorzeichen eingetragen werden."},
    Fall{"euroZuVieleStellen", kGanzeEuro.vor(2), ',', "123", "zahlZuvieleVorkommastellen",
         "Das Feld '$P$' darf maximal 2 Stellen enthalten."},
    Fall{"fuehrendeNullen", Zahl().ohneFuehrendeNullen(), ',', "007", "zahlHatFuehrendeNullen",
         "Im Feld '$P$' sind führende Nullen nicht zulässig."},
    Fall{"nullKommaFuenf", Zahl().ohneFuehrendeNullen(), ',', "0,5", "", ""},
    Fall{"null", Zahl().ohneFuehrendeNullen(), ',', "0", "", ""},
    Fall{"minusNullFuenf", Zahl().ohneFuehrendeNullen(), ',', "-05", "zahlHatFuehrendeNullen", ""},
    // A forbidden zero is reported before its leading zeros.
    Fall{"nullNull", Zahl().ohneNull().ohneFuehrendeNullen(), ',', "00", "zahlIstNull", ""},
    Fall{"vorkommaZuViele", Zahl().vor(3), ',', "1234,5", "zahlZuvieleVorkommastellen",
         "Das Feld '$P$' darf maximal 3 Vorkommastellen und ein negatives Vorzeichen enthalten."},
    Fall{"vorkommaMitMinus", Zahl().vor(3), ',', "-123", "", ""},
    Fall{"ganzzahlZuLang", Zahl().vor(2).nach(0), ',', "123", "zahlZuvieleVorkommastellen",
         "Das Feld '$P$' darf maximal 2 Stellen und ein negatives Vorzeichen enthalten."},
    Fall{"vorkommaNull", Zahl().vor(0), ',', "0,5", "", ""},
    Fall{"vorkommaNullNegativ", Zahl().vor(0), ',', "-0,5", "", ""},
    Fall{"vorkommaNullEins", Zahl().vor(0), ',', "1,5", "zahlZuvieleVorkommastellen",
         "Das Feld '$P$' darf maximal 0 Vorkommastellen und ein negatives Vorzeichen enthalten."},
    // Leading zeros are digits before the separator too, even where they are allowed.
    Fall{"vorkommaNullZweiNullen", Zahl().vor(0), ',', "00,5", "zahlZuvieleVorkommastellen", ""},
    Fall{"bisZweiStellen", Zahl().nach(0, 2), ',', "1,234", "zahlFalscheAnzahlNachkommastellen",
         "Das Feld '$P$' muss eine Zahl mit 0 bis 2 Nachkommastellen sein. Leerzeichen oder "
         "Punkte sind nicht zulässig."},
    Fall{"bisZweiStellenGanz", Zahl().nach(0, 2), ',', "1", "", ""},
    Fall{"einsBisDrei", Zahl().nach(1, 3), ',', "1,2345", "zahlFalscheAnzahlNachkommastellen", ""},
    Fall{"einsBisDreiPasst", Zahl().nach(1, 3), ',', "1,23", "", ""},
    Fall{"zuKurz", Zahl().laenge(3, -1), ',', "12", "zahlZuKurz",
         "Das Feld '$P$' muss mindestens 3 Zeichen enthalten."},
    Fall{"zuLang", Zahl().laenge(-1, 3), ',', "1234", "zahlZuLang",
         "Das Feld '$P$' darf maximal 3 Zeichen enthalten."},
    // The length is checked before the range.
    Fall{"zuKurzUndZuKlein", Zahl().laenge(3, -1).bereich("5", ""), ',', "4", "zahlZuKurz", ""},
    Fall{"zuKlein", Zahl().bereich("0.5", ""), ',', "0,4", "zahlZuKlein",
         "Der im Feld '$P$' eingegebene Wert muss größer oder gleich 0,5 sein."},
    Fall{"zuGross", Zahl().bereich("", "100"), ',', "100,5", "zahlZuGross",
         "Der im Feld '$P$' eingegebene Wert muss kleiner oder gleich 100 sein."},
    Fall{"imBereich", Zahl().bereich("0.5", "100"), '.', "100", "", ""}));
// clang-format on

TEST(ZahlPruefung, OhneMeldungGleichesErgebnisOhneEintrag) {
    const FormatDefinitionZahl format(Zahl().nach(2).p);
    PruefUmgebung umgebung(darstellung({{"DezimalTrenner", ","}}));
    const test::Pruefung still = umgebung.pruefe(format, "12,3", true);
    EXPECT_EQ(still.ergebnis, 1);
    EXPECT_TRUE(still.meldungen.empty());
    EXPECT_EQ(umgebung.pruefe(format, "+1,00", true).ergebnis, 1);
}

TEST(ZahlPruefung, ZweiteTextfamilie) {
    PruefUmgebung umgebung(darstellung({{"DezimalTrenner", ","}}));
    const FormatDefinitionZahl plus(Zahl().nach(2).p);
    EXPECT_EQ(umgebung.pruefe(plus, "+1,00", false, true).text(),
              "Feld '$P$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein "
              "Vorzeichen enthalten.");
    const FormatDefinitionZahl minimum(Zahl().bereich("0.5", "").p);
    EXPECT_EQ(umgebung.pruefe(minimum, "0,4", false, true).text(),
              "Der im Feld '$P$' enthaltene Wert muss größer oder gleich 0,5 sein.");
}

TEST(ZahlPruefung, UnvereinbareNachkommastellenWerfenAusDerPruefung) {
    const FormatDefinitionZahl format(Zahl().nach(3, 2).p);
    PruefUmgebung umgebung;
    EXPECT_THROW(umgebung.pruefe(format, "1,23"), std::runtime_error);
    EXPECT_EQ(umgebung.pruefe(format, "1").key(), "zahlOhneDezimalTrenner");
}

TEST(ZahlFormat, Eigenschaften) {
    const FormatDefinitionZahl offen(Zahl().p);
    EXPECT_TRUE(offen.getWert("Vorkommastellen")->empty());
    EXPECT_EQ(boost::any_cast<int>(*offen.getWert("Nachkommastellen")), 0);
    EXPECT_EQ(boost::any_cast<int>(*offen.getWert("MaxNachkommastellen")), 0);
    EXPECT_EQ(boost::any_cast<bool>(*offen.getWert("Vorzeichen")), true);
    EXPECT_TRUE(offen.getWert("Muster")->empty());
    EXPECT_EQ(offen.getFormatArt(), 0);

    const FormatDefinitionZahl cent(Zahl().geld().nach(2).vor(5).laenge(1, 9).p);
    EXPECT_EQ(boost::any_cast<int>(*cent.getWert("Vorkommastellen")), 5);
    EXPECT_EQ(boost::any_cast<int>(*cent.getWert("MaxNachkommastellen")), 2);
    EXPECT_EQ(boost::any_cast<int>(*cent.getWert("MinLaenge")), -1);  // the announced length
    EXPECT_EQ(boost::any_cast<std::string>(*cent.getWert("Feldtyp")), "GeldBetragMitCent");
    EXPECT_EQ(boost::any_cast<std::string>(
                  *FormatDefinitionZahl(Zahl().geld().nach(0).p).getWert("Feldtyp")),
              "GeldBetragOhneCent");
    EXPECT_EQ(boost::any_cast<std::string>(*offen.getWert("Feldtyp")), "Zahl");
}

TEST(ZahlFormat, LeerwertInDarstellung) {
    test::TestMetaDaten meta;
    const DarstellungsInformation komma = darstellung({{"DezimalTrenner", ","}});
    EXPECT_EQ(FormatDefinitionZahl(Zahl().nach(2).p).getLeerwert(&meta, &komma), "0,00");
    EXPECT_EQ(FormatDefinitionZahl(Zahl().nach(0).p).getLeerwert(&meta, &komma), "0");
    meta.dezimaltrenner = '.';
    EXPECT_EQ(FormatDefinitionZahl(Zahl().nach(2).p).getLeerwert(&meta, nullptr), "0.00");
    const DarstellungsInformation falsch = darstellung({{"DezimalTrenner", ";"}});
    EXPECT_THROW(FormatDefinitionZahl(Zahl().nach(2).p).getLeerwert(&meta, &falsch),
                 std::exception);
}

TEST(ZahlFormat, DarstellungUndZurueck) {
    const FormatDefinitionZahl format(Zahl().nach(2).p);
    const KonvertierungsInformation info('.', darstellung({{"DezimalTrenner", ","}}), 2021);
    for (const std::string wert : {"1234.50", "-0.01", "7"}) {
        const std::string angezeigt = format.convert(wert, &info, true, nullptr);
        EXPECT_EQ(angezeigt.find('.'), std::string::npos) << angezeigt;
        EXPECT_EQ(format.convert(angezeigt, &info, false, nullptr), wert);
    }
    const KonvertierungsInformation ohne('.', DarstellungsInformation(), 2021);
    EXPECT_EQ(format.convert("1.5", &ohne, true, nullptr), "1.5");
}

TEST(ZahlFormat, VergleichtAlsBruch) {
    const FormatDefinitionZahl format(Zahl().p);
    EXPECT_EQ(format.compare("1,50", "1,5"), 0);
    EXPECT_EQ(format.compare("2", "10"), -1);
    EXPECT_EQ(format.compare("-1", "-2"), 1);
    EXPECT_EQ(format.compare("99999999999999999999", "1"), 0);  // invalid equals everything
}

}  // namespace
}  // namespace talvekrules_42_0
