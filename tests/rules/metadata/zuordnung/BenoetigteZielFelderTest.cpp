/*
 * Asks the cash book's metadata which report fields are needed for given source values, and checks
 * the answer, the messages and the refusals. The fixture passes a parameter list to getWertParams;
 * the answer is a set of identifiers, which texte turns into sorted texts. Faults in the values go
 * to the fixture's sink, and a sink that already holds one changes the next answer, so the order
 * of calls within a test matters.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Kassenbuchdaten.h"
#include "rules/metadata/Abfragen.h"
#include "rules/model/data/ErgebnisFacade.h"
#include "rules/model/logging/LoggerImpl.h"

namespace talvekrules_42_0::test {
namespace {

class BenoetigteZielFelderTest : public ::testing::Test, public Kassenbuchtest {
protected:
    boost::any benoetigt(const std::vector<boost::any>& params) const {
        return kassenbuch.root().getWertParams(MetaDatenartVZApp::KEY_ZuordnungBenoetigteZielFelder,
                                               params);
    }

    // Sorting by text makes comparisons independent of the pointer order in the answer. An empty
    // boost::any makes the cast throw, so this is only for answers that hold a set.
    static std::set<std::string> texte(const boost::any& antwort) {
        std::set<std::string> t;
        for (const IIdentifier* id : boost::any_cast<std::set<const IIdentifier*>>(antwort)) {
            t.insert(alsText(*id));
        }
        return t;
    }

    ErgebnisFacade ergebnis;
    // boost::any keeps the static type and any_cast does not convert to a base, so the facade has
    // to be passed as IErgebnis*; &ergebnis itself is refused, as RefusesBadParameters shows.
    IErgebnis* sink = &ergebnis;
};

TEST_F(BenoetigteZielFelderTest, NamesTheFieldsOfTheRulesThatApply) {
    Werte buchung;
    // The amount alone also brings in the donor's name field, although the book gives no donor.
    buchung.setze("/Kasse/Buchung/Betrag", {1, 1, 1}, "12,00");
    EXPECT_EQ(texte(benoetigt({buchung.daten(), sink})),
              (std::set<std::string>{"/Spenden/Spender/Name[1,1,1]",
                                     "/Spenden/Spender/Zuwendung/Betrag[1,1,1,1]"}));

    // The club's name is read by all three rules; a logger may come along.
    Werte verein;
    verein.setze("/Kasse/Verein", {1, 1}, "Musikfreunde");
    LoggerImpl logger;
    const ILogger* l = &logger;
    EXPECT_EQ(texte(benoetigt({verein.daten(), sink, l})),
              (std::set<std::string>{
                  "/Spenden/Spender/Name[1,1,1]", "/Spenden/Spender/Zuwendung/Betrag[1,1,1,1]",
                  "/Verein/Mitglieder[1,1]", "/Verein/Name[1,1]", "/Verein/Zweck[1,1]"}));
    EXPECT_EQ(ergebnis.getAnzahl(1), 0u);
}

TEST_F(BenoetigteZielFelderTest, AFaultyBookAnswersAnEmptySetAndNoRuleNothing) {
    // A department's name is read by no rule.
    Werte name;
    name.setze("/Kasse/Abteilung/Name", {1, 1, 1}, "Theater");
    // When no rule applies the boost::any itself is empty, whereas a faulty book gives one that
    // holds an empty set. texte would throw on the first.
    EXPECT_TRUE(benoetigt({name.daten(), sink}).empty());

    // 31 February does not exist and /Kasse/Fremd is no field of the book. Both are reported in
    // one call, so the first fault does not end the checking.
    Werte falsch = kassenbuchWerte();
    falsch.setze("/Kasse/Buchung/Datum", {1, 4, 1}, "31.02.2025")
        .setze("/Kasse/Fremd", {1, 1}, "x");
    const boost::any antwort = benoetigt({falsch.daten(), sink});
    ASSERT_FALSE(antwort.empty());
    EXPECT_TRUE(texte(antwort).empty());
    ASSERT_EQ(ergebnis.getEintraege().size(), 2u);
    EXPECT_EQ(ergebnis.getEintraege()[0].text,
              "Der Wert '31.02.2025' ist fuer das Feld '/Kasse/Buchung/Datum' nicht gueltig.");
    EXPECT_EQ(ergebnis.getEintraege()[1].fehlerKey, "feldUnbekannt");

    // A message the sink held before counts as well.
    EXPECT_TRUE(texte(benoetigt({kassenbuchWerte().daten(), sink})).empty());
}

TEST_F(BenoetigteZielFelderTest, RefusesBadParameters) {
    Werte werte = kassenbuchWerte();
    IDaten* d = werte.daten();
    IDaten* keineDaten = nullptr;
    IErgebnis* keinErgebnis = nullptr;
    LoggerImpl logger;
    ILogger* nichtKonstant = &logger;
    const std::string erste =
        "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss die Quellfelder "
        "enthalten und darf nicht empty sein.";
    const std::string zweite =
        "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss eine Instanz von "
        "IErgebnis enthalten und darf nicht null sein.";
    struct Fall {
        std::vector<boost::any> params;
        std::string meldung;
    };
    // A null pointer of the right type gets the same message as an empty any; a wrong type, such
    // as the map in place of IDaten*, gets its own.
    const std::vector<Fall> faelle = {
        {{d},
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss zwei oder drei sein."},
        {{d, sink, nichtKonstant, sink},
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss zwei oder drei sein."},
        {{boost::any(), sink}, erste},
        {{d, boost::any()}, zweite},
        {{keineDaten, sink}, erste},
        {{d, keinErgebnis}, zweite},
        {{werte.map(), sink},
         "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IDaten* sein."},
        {{d, &ergebnis},
         "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ IErgebnis* "
         "sein."},
        {{d, sink, nichtKonstant},
         "Der dritte zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ const "
         "ILogger* sein."},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(meldung([&] { benoetigt(fall.params); }), fall.meldung);
    }
    // The parameters are valid here, so the refusal comes from asking the report's metadata
    // instead of the cash book's.
    EXPECT_EQ(meldung([&] {
                  muster.root().getWertParams(MetaDatenartVZApp::KEY_ZuordnungBenoetigteZielFelder,
                                              {d, sink});
              }),
              "Der Schluessel 'ZuordnungBenoetigteZielFelder' darf nur fuer Quelldatenarten und "
              "nur auf den Quelldatenartmetadaten aufgerufen werden.");
}

}  // namespace
}  // namespace talvekrules_42_0::test
