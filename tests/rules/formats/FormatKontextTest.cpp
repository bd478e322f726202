// What every format asks of its check context, and the reporting path they share.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "rules/api/formats/FormatPruefungKontext.h"
#include "rules/formats/FormatFehlerMeldung.h"
#include "rules/formats/datum/FormatDefinitionDatum.h"
#include "rules/formats/datum/FormatDefinitionDatumBereich.h"
#include "rules/formats/janein/FormatDefinitionJa.h"
#include "rules/formats/string/FormatDefinitionString.h"
#include "rules/formats/vordefiniert/FormatDefinitionVordefiniert.h"
#include "rules/formats/zahl/FormatDefinitionZahl.h"
#include "support/formats/FormatTestUmgebung.h"

namespace talvekrules_42_0 {
namespace {

using test::PruefUmgebung;

/// Every format with one valid and one invalid value.
struct FormatMitWerten {
    std::unique_ptr<IFormatDefinition> format;
    std::string gueltig;
    std::string ungueltig;
};

std::vector<FormatMitWerten> alleFormate() {
    std::vector<FormatMitWerten> formate;
    formate.push_back({std::make_unique<FormatDefinitionZahl>(
                           ZahlParameter{1, 1, 1, 0, -1, -1, -1, -1, -1, -1, -1, 0, {}, "", ""}),
                       "12", "x"});
    formate.push_back(
        {std::make_unique<FormatDefinitionString>(StringParameter{1, 3, 1, 3, "", "", 0, 0}), "ab",
         "abcd"});
    formate.push_back(
        {std::make_unique<FormatDefinitionDatum>(DatumParameter{"dd.MM.yyyy", 0, {}, 0}),
         "01.01.2021", "32.01.2021"});
    formate.push_back({std::make_unique<FormatDefinitionDatumBereich>(
                           DatumBereichParameter{"dd.MM.yyyy", 0, {}, "-", 0}),
                       "01.01.2021-02.01.2021", "01.01.2021"});
    formate.push_back({std::make_unique<FormatDefinitionJa>(JaParameter{"X"}), "X", "Y"});
    formate.push_back(
        {std::make_unique<FormatDefinitionJaNein>(JaNeinParameter{"1", "2"}), "2", "3"});
    formate.push_back({std::make_unique<FormatDefinitionVordefiniert>(-1, -1, "IBAN"),
                       "DE81271828180012345678", "DE00"});
    return formate;
}

TEST(FormatKontext, OhneKonvertierungsinformationWirftJederWert) {
    PruefUmgebung umgebung;
    test::TestErgebnis ergebnis;
    for (const FormatMitWerten& f : alleFormate()) {
        for (const std::string& wert : {f.gueltig, f.ungueltig}) {
            const FormatPruefungKontext kontext(std::string(wert), &umgebung.feld, &ergebnis, false,
                                                nullptr, nullptr, nullptr, &umgebung.daten, false);
            EXPECT_THROW(f.format->validate(kontext, &umgebung.meta), std::invalid_argument)
                << f.format->getFormatArt() << " " << wert;
        }
    }
}

TEST(FormatKontext, MeldenderKontextBrauchtDatensatzAuchFuerGueltigeWerte) {
    PruefUmgebung umgebung;
    test::TestErgebnis ergebnis;
    for (const FormatMitWerten& f : alleFormate()) {
        const FormatPruefungKontext ohneDaten(std::string(f.gueltig), &umgebung.feld, &ergebnis,
                                              false, &umgebung.info, nullptr, nullptr, nullptr,
                                              false);
        EXPECT_THROW(f.format->validate(ohneDaten, &umgebung.meta), std::invalid_argument)
            << f.format->getFormatArt();
    }
}

TEST(FormatKontext, StillerKontextBrauchtKeinenEmpfaenger) {
    PruefUmgebung umgebung;
    for (const FormatMitWerten& f : alleFormate()) {
        const auto pruefe = [&](const std::string& wert) {
            const FormatPruefungKontext kontext(std::string(wert), nullptr, nullptr, true,
                                                &umgebung.info, nullptr, nullptr, nullptr, false);
            return f.format->validate(kontext, &umgebung.meta);
        };
        EXPECT_EQ(pruefe(f.gueltig), 0) << f.format->getFormatArt();
        EXPECT_EQ(pruefe(f.ungueltig), 1) << f.format->getFormatArt();
    }
}

/// A data set that counts how often a message asked for a field's path.
class ZaehlendeDaten : public test::TestDaten {
public:
    ZaehlendeDaten() : TestDaten("P") {}
    std::string getPfadText(const IIdentifier* feld) const override {
        ++anfragen;
        return TestDaten::getPfadText(feld);
    }
    mutable int anfragen = 0;
};

TEST(FormatKontext, GueltigeUndStilleWerteBauenKeineMeldung) {
    PruefUmgebung umgebung;
    ZaehlendeDaten daten;
    test::TestErgebnis ergebnis;
    for (const FormatMitWerten& f : alleFormate()) {
        const auto pruefe = [&](const std::string& wert, bool keineMeldung) {
            const FormatPruefungKontext kontext(std::string(wert), &umgebung.feld, &ergebnis,
                                                keineMeldung, &umgebung.info, nullptr, nullptr,
                                                &daten, false);
            return f.format->validate(kontext, &umgebung.meta);
        };
        EXPECT_EQ(pruefe(f.gueltig, false), 0);
        EXPECT_EQ(pruefe(f.ungueltig, true), 1);
        EXPECT_EQ(daten.anfragen, 0) << f.format->getFormatArt();
        EXPECT_EQ(pruefe(f.ungueltig, false), 1);
        EXPECT_GE(daten.anfragen, 1) << f.format->getFormatArt();
        daten.anfragen = 0;
    }
    EXPECT_EQ(ergebnis.meldungen.size(), alleFormate().size());
}

TEST(FormatKontext, JedesFormatIstSichSelbstGleich) {
    for (const FormatMitWerten& f : alleFormate()) {
        EXPECT_EQ(f.format->compare(f.gueltig, f.gueltig), 0) << f.format->getFormatArt();
        EXPECT_TRUE(f.format->getWert("GibtEsNicht")->empty());
    }
}

/// A format that keeps the interface's own conversion.
class OhneKonvertierung : public IFormatDefinition {
public:
    int validate(const FormatPruefungKontext&, const IMetaDataValidierung*) const override {
        return 0;
    }
    const boost::any* getWert(const std::string&) const override { return keinWert(); }
    std::string getLeerwert(const IMetaDataValidierung*,
                            const DarstellungsInformation*) const override {
        return "";
    }
    int getFormatArt() const override { return 1; }
    int compare(const std::string&, const std::string&) const override { return 0; }
};

TEST(FormatKontext, GrundkonvertierungGibtDenWertZurueck) {
    const OhneKonvertierung format;
    const KonvertierungsInformation info(',', test::darstellung({{"DezimalTrenner", "."}}), 2021);
    EXPECT_EQ(format.convert("1,5", &info, true, nullptr), "1,5");
    EXPECT_EQ(format.convert("1.5", &info, false, nullptr), "1.5");
    EXPECT_TRUE(format.getWert("MinLaenge")->empty());
}

TEST(FormatKontext, DatumBrauchtDieMetadaten) {
    PruefUmgebung umgebung;
    test::TestErgebnis ergebnis;
    const FormatDefinitionDatum format(DatumParameter{"dd.MM.yyyy", 0, {}, 0});
    const FormatPruefungKontext kontext("01.01.2021", &umgebung.feld, &ergebnis, false,
                                        &umgebung.info, nullptr, nullptr, &umgebung.daten, false);
    EXPECT_THROW(format.validate(kontext, nullptr), std::invalid_argument);
}

TEST(FormatMeldung, EintragUndErgebnis) {
    PruefUmgebung umgebung;
    test::TestErgebnis ergebnis;
    const FormatPruefungKontext kontext("7", &umgebung.feld, &ergebnis, false, &umgebung.info,
                                        nullptr, nullptr, &umgebung.daten, false);
    EXPECT_EQ(
        reportFormatFehlerImKontext("stringZuLang", "Feld $<fieldName>$ ist zu lang", kontext), 1);
    ASSERT_EQ(ergebnis.meldungen.size(), 1u);
    const test::Meldung& m = ergebnis.meldungen[0];
    EXPECT_EQ(m.kategorie, "formalePruefung");
    EXPECT_EQ(m.text, "Feld $P$ ist zu lang");
    EXPECT_EQ(m.feld, &umgebung.feld);
    EXPECT_EQ(m.art, 1u);
    EXPECT_EQ(m.betroffen, (IErgebnis::FeldMenge{&umgebung.feld}));
    EXPECT_TRUE(m.restLeer);
    EXPECT_EQ(reportFormatFehler(&ergebnis, "testIDNummer", &umgebung.feld, "t", false), 2);
    EXPECT_EQ(reportFormatFehler(nullptr, "testIDNummer", &umgebung.feld, "t", true), 2);
    EXPECT_EQ(ergebnis.meldungen.size(), 2u);
    EXPECT_EQ(replaceFeldPlatzhalter("$Feld.Wert$ in $Feld$", kontext), "7 in $P$");
}

TEST(FormatMeldung, Fehlertexte) {
    EXPECT_EQ(getFormalerFehlertext(0, false), "");
    EXPECT_THROW(getFormalerFehlertext(87, false), std::runtime_error);
    EXPECT_EQ(getFormalerFehlertext(48, true).find("<fieldName>") != std::string::npos, true);
    EXPECT_EQ(getVordefinierterFehlertext("ungueltigeBundessteuernummer", 1301, true),
              "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.");
}

}  // namespace
}  // namespace talvekrules_42_0
