#include <gtest/gtest.h>

#include "rules/api/formats/FormatPruefungKontext.h"
#include "rules/api/verifiers/IFeldtypVordefiniert.h"
#include "rules/formats/vordefiniert/FeldtypVordefiniertFactory.h"
#include "rules/formats/vordefiniert/FormatDefinitionVordefiniert.h"
#include "rules/verifiers/bank/IBANVerifier.h"
#include "support/formats/FormatTestUmgebung.h"
#include "support/verifiers/BeispielDefdaten.h"

namespace talvekrules_42_0 {
namespace {

using test::darstellung;
using test::PruefUmgebung;

constexpr const char* kIban = "DE81271828180012345678";
constexpr const char* kTestIdNr = "07152830460";

const beispiel::DefdatenSteuernummer& defdaten() {
    static const beispiel::DefdatenSteuernummer daten;
    return daten;
}

/// Checks with the made-up tax-number definition data.
test::Pruefung pruefe(PruefUmgebung& umgebung, const IFormatDefinition& format,
                      const std::string& wert, bool quovTexte = false) {
    test::TestErgebnis ergebnis;
    const FormatPruefungKontext kontext(std::string(wert), &umgebung.feld, &ergebnis, false,
                                        &umgebung.info, &defdaten(), nullptr, &umgebung.daten,
                                        quovTexte);
    return {format.validate(kontext, &umgebung.meta), ergebnis.meldungen};
}

TEST(Vordefiniert, VerifierFehlerUnterDemSchluesselDesTyps) {
    PruefUmgebung umgebung;
    const FormatDefinitionVordefiniert iban(-1, 10, "IBAN");
    EXPECT_EQ(pruefe(umgebung, iban, kIban).ergebnis, 0);  // limits count for EMail only
    const test::Pruefung falsch = pruefe(umgebung, iban, "DE82271828180012345678");
    EXPECT_EQ(falsch.ergebnis, 1);
    EXPECT_EQ(falsch.key(), "ungueltigeIBAN");
    EXPECT_EQ(falsch.text(),
              "Feld '$P$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt "
              "zu einer abweichenden Prüfziffer.");
}

TEST(Vordefiniert, TestIdentifikationsnummerErgibtZwei) {
    PruefUmgebung umgebung;
    const FormatDefinitionVordefiniert idnr(-1, -1, "IDNr");
    const test::Pruefung test = pruefe(umgebung, idnr, kTestIdNr);
    EXPECT_EQ(test.ergebnis, 2);
    EXPECT_EQ(test.key(), "testIDNummer");
    EXPECT_EQ(umgebung.pruefe(idnr, kTestIdNr, true).ergebnis, 2);
    EXPECT_EQ(pruefe(umgebung, idnr, "47152830462").key(), "ungueltigeIDNummer");
}

TEST(Vordefiniert, EMailLaengeNachDerAdresse) {
    PruefUmgebung umgebung;
    const FormatDefinitionVordefiniert email(VordefiniertParameter{6, 12, "EMail"});
    EXPECT_EQ(pruefe(umgebung, email, "ich@de").ergebnis, 0);
    const test::Pruefung kurz = pruefe(umgebung, email, "a@de");
    EXPECT_EQ(kurz.key(), "stringZuKurz");
    EXPECT_EQ(kurz.text(), "Das Feld '$P$' muss mindestens 6 Zeichen enthalten.");
    EXPECT_EQ(pruefe(umgebung, email, "anna@beispiel.de").key(), "stringZuLang");
    // An invalid address is reported as such, whatever its length.
    EXPECT_EQ(pruefe(umgebung, email, "a@").key(), "ungueltigeEmail");
}

TEST(Vordefiniert, SteuernummerAusDerAnzeigeform) {
    PruefUmgebung umgebung(darstellung({{"KonvertiereSteuernummer", "j"}}));
    const FormatDefinitionVordefiniert stnr(-1, -1, "Steuernummer");
    EXPECT_EQ(pruefe(umgebung, stnr, "01/123/45676@28").ergebnis, 0);
    const test::Pruefung falsch = pruefe(umgebung, stnr, "01-123-45676@28");
    EXPECT_EQ(falsch.key(), "ungueltigeSteuernummer");
    EXPECT_EQ(falsch.text(), "Feld '$P$': Sie haben eine ungültige Steuernummer angegeben.");
    PruefUmgebung intern;
    EXPECT_EQ(pruefe(intern, stnr, "2801012345676").ergebnis, 0);
    EXPECT_EQ(pruefe(intern, stnr, "01/123/45676@28").key(), "ungueltigeSteuernummer");
}

TEST(Vordefiniert, ZweiteTextfamiliePrueftDefdatentypenNicht) {
    PruefUmgebung umgebung;
    const FormatDefinitionVordefiniert kuerzel(-1, -1, "Laenderkuerzel");
    EXPECT_EQ(pruefe(umgebung, kuerzel, "XX", true).ergebnis, 0);
    EXPECT_EQ(pruefe(umgebung, kuerzel, "XX", false).key(), "ungueltigesLaenderkuerzel");
    const FormatDefinitionVordefiniert iban(-1, -1, "IBAN");
    EXPECT_EQ(pruefe(umgebung, iban, "DE00", true).key(), "ungueltigeIBAN");
    EXPECT_EQ(kuerzel.pruefeWert("XX", &defdaten()), 1);
}

TEST(Vordefiniert, UnbekannterTyp) {
    PruefUmgebung umgebung;
    const FormatDefinitionVordefiniert klein(-1, -1, "iban");
    try {
        pruefe(umgebung, klein, kIban, true);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Ungueltiger Vordefinierter Typ");
    }
    EXPECT_THROW(klein.pruefeWert(kIban, nullptr), std::runtime_error);
    EXPECT_EQ(klein.convert("x", &umgebung.info, true, nullptr), "x");
    EXPECT_THROW(FeldtypVordefiniertFactory::getInstance().getVerifier("iban"), std::runtime_error);
    EXPECT_EQ(FeldtypVordefiniertFactory::getInstance().getVerifier("IBAN"),
              IBANVerifier::getInstance());
}

TEST(Vordefiniert, PruefeWertMeldetNichts) {
    const FormatDefinitionVordefiniert iban(-1, -1, "IBAN");
    EXPECT_EQ(iban.pruefeWert(kIban, nullptr), 0);
    EXPECT_EQ(iban.pruefeWert("DE00", nullptr), 1);
    const FormatDefinitionVordefiniert email(VordefiniertParameter{30, -1, "EMail"});
    EXPECT_EQ(email.pruefeWert("ich@de", nullptr), 0);  // no length check here
}

TEST(Vordefiniert, KonvertierungUndEigenschaften) {
    const KonvertierungsInformation info(',', darstellung({{"KonvertiereSteuernummer", "j"}}),
                                         2021);
    const FormatDefinitionVordefiniert stnr(-1, -1, "Steuernummer");
    const std::string angezeigt = stnr.convert("2801012345676", &info, true, &defdaten());
    EXPECT_EQ(angezeigt, "01/123/45676@28");
    EXPECT_EQ(stnr.convert(angezeigt, &info, false, &defdaten()), "2801012345676");
    EXPECT_EQ(stnr.convert("", &info, true, &defdaten()), "");
    const FormatDefinitionVordefiniert bic(VordefiniertParameter{1, 11, "BIC"});
    EXPECT_EQ(bic.convert("ABCDDEFF", &info, true, nullptr), "ABCDDEFF");
    EXPECT_EQ(bic.convert("ABCDDEFF", &info, false, nullptr), "ABCDDEFF");
    EXPECT_EQ(boost::any_cast<int>(*bic.getWert("MaxLaenge")), 11);
    EXPECT_EQ(boost::any_cast<std::string>(*bic.getWert("Feldtyp")), "BIC");
    EXPECT_EQ(bic.getFeldtypName(), "BIC");
    EXPECT_EQ(bic.getFormatArt(), 6);
    EXPECT_EQ(bic.compare("abc", "ABD"), -1);
    EXPECT_EQ(bic.compare("ABC", "abc"), 0);
    EXPECT_EQ(bic.compare("ab", "abc"), -1);
}

}  // namespace
}  // namespace talvekrules_42_0
