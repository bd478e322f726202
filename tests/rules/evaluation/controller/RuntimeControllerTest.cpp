#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <gtest/gtest.h>

#include "RegelnTestbasis.h"
#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/model/identifiers/templates/TemplateParser.h"
#include "rules/model/logging/LoggerImpl.h"
#include "rules/model/logging/ValidationLogger.h"

namespace talvekrules_42_0::test {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;

TEST_F(RuntimeControllerTest, ClassifiesInstancesByWhatTheFormalCheckFound) {
    const Regeln& r = pruefe();
    struct Fall {
        RtInternalIdentifier id;
        int status;
        const char* text;
    };
    const Fall faelle[] = {
        {feld("VereinName", {1, 1}), 0, "Turnverein Musterstadt"},
        {feld("Gemeinnuetzig", {1, 1}), 2, ""},    // failed its format
        {feld("Betrag", {1, 1, 2, 1}, 1), 2, ""},  // failed its decimals
        {feld("Rechtsform", {1, 1}), 1, ""},       // never given
        {feld("Betrag", {1, 1, 4, 1}, 1), 1, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.id.getName());
        EXPECT_EQ(r.instanzStatus(f.id, false), f.status);
        // Field names are unique in the sample, so the parents are never consulted.
        EXPECT_EQ(r.instanzStatus(f.id, true), f.status);
        EXPECT_EQ(r.istVerwendbar(f.id, false), f.status != 2);
        EXPECT_EQ(r.getText(f.id), f.text);
        const ZABString s = r.getString(f.id);
        EXPECT_EQ(s.getText(), f.text);
        EXPECT_EQ(s.isUndetermined(), f.status == 2);
        EXPECT_EQ(s.isUncertain(), f.status == 1);
    }
}

TEST_F(RuntimeControllerTest, ReadsNumbersByTheFieldsFormat) {
    const Regeln& r = pruefe();
    const ZABRationalNumber zehn = r.getZahl(feld("Betrag", {1, 1, 1, 1}, 1));
    EXPECT_TRUE(zehn == ZABRationalNumber(std::string("10")));
    EXPECT_TRUE(RuntimeController::istSicher(zehn));

    const ZABRationalNumber fehlerhaft = r.getZahl(feld("Betrag", {1, 1, 2, 1}, 1));
    EXPECT_TRUE(fehlerhaft.isUndetermined());
    EXPECT_TRUE(fehlerhaft == ZABRationalNumber(std::string("0")));
    EXPECT_TRUE(RuntimeController::istUnsicher(fehlerhaft));

    // An amount without value may still be filled, but never with a negative amount.
    const ZABRationalNumber leer = r.getZahl(feld("Betrag", {1, 1, 4, 1}, 1));
    EXPECT_TRUE(leer.mayBeLarger());
    EXPECT_FALSE(leer.mayBeSmaller());
    EXPECT_FALSE(leer.hasValue());
    EXPECT_FALSE(RuntimeController::istSicher(leer));

    // The raw reading skips the usability test.
    EXPECT_FALSE(r.getZahlRoh(feld("Betrag", {1, 1, 2, 1}, 1)).isUndetermined());

    const IdentifierTemplate offen = parseIdentifierTemplate("Betrag@1@1@1@e@1");
    const IterationState zeile3({1, 1, 1, 3, 1}, "");
    EXPECT_EQ(r.betrag(zeile3, offen).getWert().toString(2, 0), "5,25");
}

TEST_F(RuntimeControllerTest, RoundsHalfAwayFromZeroUpAndDown) {
    const Regeln& r = pruefe();
    const RtInternalIdentifier wert = feld("Betrag", {1, 1, 3, 1}, 1);  // 5,25
    EXPECT_EQ(r.abrunden(wert, 1).getWert().toString(1, 0), "5,2");
    EXPECT_EQ(r.aufrunden(wert, 1).getWert().toString(1, 0), "5,3");
    EXPECT_EQ(r.runde(wert, 1).getWert().toString(1, 0), "5,3");
    EXPECT_TRUE(r.runde(feld("Betrag", {1, 1, 2, 1}, 1), 1).isUndetermined());
    struct Fall {
        const char* wert;
        const char* runde;
        const char* auf;
        const char* ab;
    };
    for (const Fall& f :
         {Fall{"2.565", "2,57", "2,57", "2,56"}, Fall{"-2.565", "-2,57", "-2,56", "-2,57"}}) {
        const ZABRationalNumber zahl{std::string(f.wert)};
        EXPECT_EQ(RuntimeController::runde(zahl, 2).getWert().toString(2, 0), f.runde);
        EXPECT_EQ(RuntimeController::aufrunden(zahl, 2).getWert().toString(2, 0), f.auf);
        EXPECT_EQ(RuntimeController::abrunden(zahl, 2).getWert().toString(2, 0), f.ab);
    }
    EXPECT_EQ(RuntimeController::betrag(ZABRationalNumber(std::string("-2.565")))
                  .getWert()
                  .toString(3, 0),
              "2,565");
    EXPECT_THROW(r.runde(wert, -1), std::runtime_error);
}

TEST_F(RuntimeControllerTest, ReadsDatesByTheFieldsPattern) {
    const Regeln& r = pruefe();
    EXPECT_EQ(r.getDatum(feld("Datum", {1, 1, 1, 1}, 1)),
              ZABDate(ptime(date(2025, 3, 15)), false, false));
    EXPECT_EQ(r.getDatum(feld("Gruendung", {1, 1})),
              ZABDate(ptime(date(1990, 3, 15)), false, false));
    // 31 February failed the formal check.
    EXPECT_EQ(r.getDatum(feld("Datum", {1, 1, 2, 1}, 1)), ZABDate::UNDETERMINED);
    EXPECT_EQ(r.getDatum(feld("Datum", {1, 1, 3, 1}, 1)), ZABDate::UNCERTAIN);
    // A field of another format has no time point.
    EXPECT_EQ(r.getDatum(feld("Mitglieder", {1, 1})), ZABDate::NONE);
}

TEST_F(RuntimeControllerTest, CutsTextsByCodePoints) {
    const Regeln& r = pruefe();
    const RtInternalIdentifier abcde = feld("Anschrift", {1, 1, 1}, 1);
    struct Fall {
        int von, bis;
        const char* text;
    };
    for (const Fall& f : {Fall{1, 3, "BC"}, Fall{1, 6, ""}, Fall{0, 5, "ABCDE"}, Fall{3, 1, "DE"},
                          Fall{2, 2, ""}}) {
        SCOPED_TRACE(std::to_string(f.von) + "-" + std::to_string(f.bis));
        EXPECT_EQ(r.teilText(abcde, f.von, f.bis).getText(), f.text);
    }
    EXPECT_THROW(r.teilText(abcde, -1, 3), std::runtime_error);
    EXPECT_THROW(r.teilText(abcde, 0, -1), std::runtime_error);

    const RtInternalIdentifier umlaute = feld("Anschrift", {1, 1, 2}, 1);
    EXPECT_EQ(r.teilText(umlaute, 1, 2).getText(), "\u00f6");
    EXPECT_TRUE(r.textLaenge(umlaute) == ZABRationalNumber(3, false, false, false, false));

    // The flags of the value carry over.
    const ZABString leer = r.teilText(feld("Anschrift", {1, 2, 2}, 1), 0, 1);
    EXPECT_TRUE(leer.isUncertain());
    const ZABRationalNumber laenge = r.textLaenge(feld("Anschrift", {1, 2, 2}, 1));
    EXPECT_TRUE(laenge.mayBeLarger());
    EXPECT_FALSE(laenge.mayBeSmaller());
}

TEST_F(RuntimeControllerTest, ReadsNumbersOutOfSubTexts) {
    const Regeln& r = pruefe();
    const ZABRationalNumber jahr = r.zahlAusTeilText(feld("Anschrift", {1, 1, 3}, 1), 0, 4);
    EXPECT_TRUE(jahr == ZABRationalNumber(2023, false, false, false, false));
    EXPECT_TRUE(RuntimeController::istSicher(jahr));
    EXPECT_TRUE(r.zahlAusTeilText(feld("Anschrift", {1, 2, 1}, 1), 0, 4) ==
                ZABRationalNumber(0, false, false, false, false));
    const ZABRationalNumber leer = r.zahlAusTeilText(feld("Anschrift", {1, 2, 2}, 1), 0, 4);
    EXPECT_TRUE(leer == ZABRationalNumber(0, false, false, false, false));
    EXPECT_TRUE(leer.mayBeLarger());
    EXPECT_FALSE(leer.mayBeSmaller());
    EXPECT_TRUE(r.zahlAusTeilText(feld("Betrag", {1, 1, 2, 1}, 1), 0, 4).isUndetermined());
}

TEST_F(RuntimeControllerTest, RowIndexOnlyOfFilledInstances) {
    const Regeln& r = pruefe();
    EXPECT_TRUE(r.zeilenIndex(feld("SpenderName", {1, 2, 1}, 1)) ==
                ZABRationalNumber(1, false, false, false, false));
    const ZABRationalNumber leer = r.zeilenIndex(feld("SpenderName", {3, 2, 1}, 1));
    EXPECT_TRUE(leer.isUndetermined());
    EXPECT_TRUE(r.zeilenIndex(feld("Gemeinnuetzig", {1, 1})).isUndetermined());

    const IdentifierTemplate spender = parseIdentifierTemplate("SpenderName@1@1@e@1");
    const IterationState zweiter({1, 1, 2, 1}, "");
    EXPECT_EQ(r.getString(zweiter, spender).getText(), "Bert Muster");
    EXPECT_EQ(r.getString(spender, zweiter).getText(), "Bert Muster");
    // A state too short for the template's open level.
    EXPECT_THROW(r.getString(IterationState({1, 1}, ""), spender), std::out_of_range);
}

TEST_F(RuntimeControllerTest, ResolvesSemanticIndicesOnlyWhereAKeyIsGiven) {
    const Regeln& r = pruefe();
    const IdentifierTemplate leer;
    const IterationState ohneSemantik;
    EXPECT_EQ(r.loeseSemantischenIndex("Spenden/Spender", 3, ohneSemantik, leer), 3);
    EXPECT_EQ(r.loeseSemantischenIndex("Spenden/Spender", -6, ohneSemantik, leer), -6);
    EXPECT_EQ(r.loeseSemantischenIndex("Spenden/Spender", -4, ohneSemantik, leer), -4);
    // A template without semantic index gives no key either.
    const IdentifierTemplate ohneSchluessel = parseIdentifierTemplate("Betrag@1@1@-4@1@1");
    EXPECT_EQ(r.loeseSemantischenIndex("Spenden/Spender", -4, ohneSemantik, ohneSchluessel), -4);
    // A key that no instance carries.
    EXPECT_EQ(r.loeseSemantischenIndex("Spenden/Spender", -6, IterationState({}, "Carla"), leer),
              -5);
}

TEST_F(RuntimeControllerTest, TheUsbGuardReportsIncompleteSubAreaNumbers) {
    Regeln& mitNummer = pruefe();
    EXPECT_TRUE(mitNummer.pruefeUsbIndexFelder());
    EXPECT_TRUE(mitNummer.gruende.empty());

    daten = DatenImpl();
    setze(daten, id("/Spenden/Spender/Name", {1, 1, 1}, 2), "Anna Beispiel");
    Regeln& ohneNummer = pruefe();
    EXPECT_FALSE(ohneNummer.pruefeUsbIndexFelder());
    EXPECT_FALSE(ohneNummer.pruefeUsbIndexFelder());
    const std::string grund =
        "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.";
    EXPECT_EQ(ohneNummer.gruende, (std::vector<std::string>{grund, grund}));
}

TEST_F(RuntimeControllerTest, NarrowsRangesToTheRegisteredData) {
    const Regeln& r = pruefe();
    LevelMask voll;
    r.volleEbenenMaske(voll);
    EXPECT_EQ(voll, LevelMask(3, true));
    EXPECT_EQ(r.getMaxRegistrierteUsb(), 1);
    // An identifier reaches as many levels as it has indices, one more under a name that is no
    // unique field name.
    const RtInternalIdentifier eindeutig("Betrag", {1, 1, 1, 1}, 1);
    const RtInternalIdentifier pfad("/Spenden/Spender/Zuwendung/Betrag", {1, 1, 1, 1}, 1);
    r.getFieldInstanceIndex()->setKeyFieldSet({&eindeutig});
    r.volleEbenenMaske(voll);
    EXPECT_EQ(voll, LevelMask(5, true));
    r.getFieldInstanceIndex()->setKeyFieldSet({&eindeutig, &pfad});
    r.volleEbenenMaske(voll);
    EXPECT_EQ(voll, LevelMask(6, true));
    r.getFieldInstanceIndex()->setKeyFieldSet({});

    // Single indices stay as they are.
    FieldInstanceIterator einzeln(parseIdentifierTemplate("Betrag@1@1@1@2@1"), IterationState());
    EXPECT_FALSE(r.begrenzeEbenen(einzeln, false));
    EXPECT_EQ(einzeln.getCombinationCount(), 1);

    FieldInstanceIterator zeilen(parseIdentifierTemplate("Betrag@1-3@1@1@1-12@1"),
                                 IterationState());
    EXPECT_EQ(zeilen.getCombinationCount(), 36);
    EXPECT_TRUE(r.begrenzeEbenen(zeilen, false));
    EXPECT_EQ(zeilen.getCombinationCount(), 3);

    FieldInstanceIterator mitMaske(parseIdentifierTemplate("Betrag@1-3@1@1@1-12@1"),
                                   IterationState());
    EXPECT_TRUE(r.begrenzeEbenen(mitMaske, true));
    EXPECT_EQ(mitMaske.getCombinationCount(), 3);
}

TEST_F(RuntimeControllerTest, WalksTheInstancesOfATemplate) {
    const Regeln& r = pruefe();
    const IdentifierTemplate zeilen = parseIdentifierTemplate("Betrag@1-3@1@1@1-12@1");
    bool eingeengt = false;
    const FieldInstanceIterator alle =
        r.instanzenVon(zeilen, IterationState(), Regeln::Eingrenzung::Keine, false, eingeengt);
    EXPECT_FALSE(eingeengt);
    int anzahl = 0;
    EXPECT_TRUE(Regeln::besucheInstanzen(alle, [&](const RtInternalIdentifier&) {
        ++anzahl;
        return true;
    }));
    EXPECT_EQ(anzahl, 36);

    const FieldInstanceIterator registrierte =
        r.instanzenVon(zeilen, IterationState(), Regeln::Eingrenzung::OhneMaske, true, eingeengt);
    EXPECT_TRUE(eingeengt);
    std::vector<int> status;
    EXPECT_TRUE(Regeln::besucheInstanzen(registrierte, [&](const RtInternalIdentifier& id) {
        status.push_back(r.instanzStatus(id, false));
        return true;
    }));
    EXPECT_EQ(status, (std::vector<int>{0, 2, 0}));

    // The walk stops where the visitor says so.
    int besucht = 0;
    EXPECT_FALSE(Regeln::besucheInstanzen(registrierte, [&](const RtInternalIdentifier& id) {
        ++besucht;
        return r.istVerwendbar(id, false);
    }));
    EXPECT_EQ(besucht, 2);
}

TEST(RuntimeControllerVertrag, RefusesMissingCollaborators) {
    Musterpruefung muster;
    FieldInstanceIndex index(muster.meta(), nullptr, nullptr);
    LoggerImpl still;
    ValidationLogger logger(&still);
    const ValidierungsModus modus;
    EXPECT_THROW(Regeln(nullptr, nullptr, &logger, &modus, muster.meta()), std::invalid_argument);
    EXPECT_THROW(Regeln(nullptr, &index, nullptr, &modus, muster.meta()), std::invalid_argument);
    EXPECT_THROW(Regeln(nullptr, &index, &logger, nullptr, muster.meta()), std::invalid_argument);
    EXPECT_THROW(Regeln(nullptr, &index, &logger, &modus, nullptr), std::invalid_argument);
    Regeln regeln(nullptr, &index, &logger, &modus, muster.meta());
    EXPECT_EQ(regeln.getFieldInstanceIndex(), &index);
    EXPECT_EQ(regeln.getLogger(), &logger);
    EXPECT_EQ(regeln.startZeit(), 0);  // no timing while trace is off
    EXPECT_TRUE(regeln.getEbenenMaske().empty());
}

}  // namespace
}  // namespace talvekrules_42_0::test
