/*
 * Runs the cash book's rules end to end: source values and the values the report already holds go
 * in, and proposed assignments come out as one list per rule. The tests take the lists out of
 * their boost::any, and alsTexte turns them into texts and deletes the assignments on the way.
 * Whole results are compared, so an extra, missing or reordered assignment fails as well. Refusals
 * are checked by their message.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Kassenbuchdaten.h"
#include "rules/metadata/Abfragen.h"

namespace talvekrules_42_0::test {
namespace {

using Texte = std::vector<std::vector<std::string>>;

// GoogleTest builds a new fixture for each test, so the metadata is set up afresh every time.
class ZuordnungEinfuelldatenTest : public ::testing::Test, public Kassenbuchtest {};

TEST_F(ZuordnungEinfuelldatenTest, FillsTheReportFromTheCashBook) {
    // The outer lists are the rules, the inner ones their assignments in order. The leading number
    // is the group, "!" means that the user decides, and "=" with nothing after it is an empty
    // target. Members add up to 25 + 9 for SPORT and 12 for KULTUR, 46 in all.
    const Texte erwartet = {
        // Joined, then cut to 60 characters; the umlauts count as one each and stay whole.
        {"1 /Kasse/Verein[1,1],/Kasse/Zusatz[1,1] -> "
         "/Verein/Name[1,1]=Turn- und Sportverein Grün-Weiß Ost gegründet 1920 in Großrö"},
        // One group per booking; the kind of donation repeated into each; 5 euros stay out.
        {"1 /Kasse/Buchung/Spender[1,1,1] -> /Spenden/Spender/Name[1,1,1]=Anna Beck",
         "1 /Kasse/Buchung/Datum[1,1,1] -> /Spenden/Spender/Zuwendung/Datum[1,1,1,1]=14.03.2025",
         "1 /Kasse/Buchung/Betrag[1,1,1] -> /Spenden/Spender/Zuwendung/Betrag[1,1,1,1]=150,00",
         "1 /Kasse/Verein[1,1] -> /Spenden/Spender/Zuwendung/Art[1,1,1,1]=GELD",
         "2 /Kasse/Buchung/Spender[1,2,1] -> /Spenden/Spender/Name[1,1,1]=Jörg Maier",
         "2 /Kasse/Buchung/Datum[1,2,1] -> /Spenden/Spender/Zuwendung/Datum[1,1,1,1]=02.05.2025",
         "2 /Kasse/Buchung/Betrag[1,2,1] -> /Spenden/Spender/Zuwendung/Betrag[1,1,1,1]=",
         "2 /Kasse/Verein[1,1] -> /Spenden/Spender/Zuwendung/Art[1,1,1,1]=GELD",
         "3 /Kasse/Buchung/Spender[1,3,1] -> /Spenden/Spender/Name[1,1,1]=Eva Roth",
         "3 /Kasse/Buchung/Datum[1,3,1] -> /Spenden/Spender/Zuwendung/Datum[1,1,1,1]=30.11.2025",
         "3 /Kasse/Buchung/Betrag[1,3,1] -> /Spenden/Spender/Zuwendung/Betrag[1,1,1,1]=20,50",
         "3 /Kasse/Verein[1,1] -> /Spenden/Spender/Zuwendung/Art[1,1,1,1]=GELD"},
        // The sums of both department kinds merged into the first group; the second group,
        // left empty, is gone. The purpose comes from the first department only.
        {"1 /Kasse/Abteilung/Mitglieder[1,1,1],/Kasse/Abteilung/Mitglieder[1,2,1],"
         "/Kasse/Abteilung/Mitglieder[1,3,1] -> /Verein/Mitglieder[1,1]=46",
         "1! /Kasse/Verein[1,1] -> /Verein/Zweck[1,1]=Sport"},
    };
    // alsTexte deletes what the pointers refer to, so an answer can be read just once. The
    // temporary Werte lives until the end of the full expression, which keeps the identifiers
    // behind the copied map's keys alive during the call.
    EXPECT_EQ(alsTexte(boost::any_cast<Zuordnungsgruppen>(
                  einfuelldaten(kassenbuchWerte(), Werte().setze("/Verein/Land", {1, 1}, "BY")))),
              erwartet);
}

TEST_F(ZuordnungEinfuelldatenTest, TheFirstDepartmentDecidesThePurpose) {
    // The book has no /Kasse/Zusatz, yet the source list still names it, and the joined name is
    // plain "Musikfreunde" with no trailing blank. Department 4 has a kind but no member count, so
    // the sum is 30 + 8 = 38.
    Werte quelle;
    quelle.setze("/Kasse/Verein", {1, 1}, "Musikfreunde")
        .setze("/Kasse/Abteilung/Sparte", {1, 1, 1}, "KULTUR")
        .setze("/Kasse/Abteilung/Mitglieder", {1, 1, 1}, "30")
        .setze("/Kasse/Abteilung/Sparte", {1, 2, 1}, "SPORT")
        .setze("/Kasse/Abteilung/Mitglieder", {1, 2, 1}, "8")
        .setze("/Kasse/Abteilung/Sparte", {1, 4, 1}, "VORSTAND");  // no variant: left out
    // Department 1 is KULTUR here, so the purpose is Kultur even though department 2 is SPORT; in
    // the full cash book it is the other way round.
    const Texte erwartet = {
        {"1 /Kasse/Verein[1,1],/Kasse/Zusatz[1,1] -> /Verein/Name[1,1]=Musikfreunde"},
        {"1 /Kasse/Abteilung/Mitglieder[1,1,1],/Kasse/Abteilung/Mitglieder[1,2,1] -> "
         "/Verein/Mitglieder[1,1]=38",
         "1! /Kasse/Verein[1,1] -> /Verein/Zweck[1,1]=Kultur"},
    };
    EXPECT_EQ(alsTexte(boost::any_cast<Zuordnungsgruppen>(
                  einfuelldaten(quelle, Werte().setze("/Verein/Land", {1, 1}, "BY")))),
              erwartet);
}

TEST_F(ZuordnungEinfuelldatenTest, AValueTheReportHoldsAlreadyIsNotProposedAgain) {
    Werte quelle;
    quelle.setze("/Kasse/Verein", {1, 1}, "Musikfreunde");
    // Rule 1 makes an assignment without targets, so its group is dropped, and with it the
    // rule's list; the other rules make nothing from a name alone.
    EXPECT_EQ(alsTexte(boost::any_cast<Zuordnungsgruppen>(
                  einfuelldaten(quelle, Werte().setze("/Verein/Name", {1, 1}, "Musikfreunde")))),
              Texte());
    // Only an equal value holds the proposal back: with another name in the report, the book's
    // name is proposed again.
    EXPECT_EQ(
        alsTexte(boost::any_cast<Zuordnungsgruppen>(
            einfuelldaten(quelle, Werte().setze("/Verein/Name", {1, 1}, "Sportfreunde")))),
        Texte({{"1 /Kasse/Verein[1,1],/Kasse/Zusatz[1,1] -> /Verein/Name[1,1]=Musikfreunde"}}));
}

TEST_F(ZuordnungEinfuelldatenTest, ASumTheTargetRefusesStopsAllAndLeavesNothing) {
    // Each department's sum fits the report, their total does not; rules 1 and 2 have made
    // their assignments by then, and they are deleted.
    Werte quelle = kassenbuchWerte();
    // SPORT comes to 25 + 9 + 600000 = 600034 and KULTUR to 12 + 500000 = 500012; merged they give
    // 1100046, the number in the message.
    quelle.setze("/Kasse/Abteilung/Mitglieder", {1, 4, 1}, "600000")
        .setze("/Kasse/Abteilung/Sparte", {1, 4, 1}, "SPORT")
        .setze("/Kasse/Abteilung/Mitglieder", {1, 5, 1}, "500000")
        .setze("/Kasse/Abteilung/Sparte", {1, 5, 1}, "KULTUR");
    EXPECT_EQ(meldung([&] {
                  einfuelldaten(quelle, Werte().setze("/Verein/Land", {1, 1}, "BY"));
              }),
              "Der Wert '1100046' ist fuer das Feld '/Verein/Mitglieder' nicht gueltig.");
}

TEST_F(ZuordnungEinfuelldatenTest, RefusesBadParametersAndValues) {
    const Werte quelle = kassenbuchWerte();
    Werte ziel;
    ziel.setze("/Verein/Land", {1, 1}, "BY");
    Werte leer;
    leer.setze("/Kasse/Verein", {1, 1}, "   ");
    Werte falsch;
    falsch.setze("/Kasse/Buchung/Betrag", {1, 1, 1}, "viel");
    Werte unbekannt;
    unbekannt.setze("/Verein/Name", {1, 1}, "Musikfreunde");  // a field of the report, not the book
    struct Fall {
        std::vector<boost::any> params;
        std::string meldung;
    };
    // Storing map() in a boost::any copies the map, but its keys still point to identifiers the
    // Werte own, so these must outlive the table. &ziel.map() is a pointer and therefore another
    // type than the map. The count is tried with one and with three parameters, on both sides of
    // the two required.
    const std::vector<Fall> faelle = {
        {{quelle.map()},
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein"},
        {{boost::any(), ziel.map()},
         "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss die Quellfelder "
         "enthalten und darf nicht empty sein."},
        {{quelle.map(), boost::any()},
         "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss die Zielfelder "
         "enthalten und darf nicht empty sein."},
        {{quelle.map(), &ziel.map()},
         "Die zusaetzlich zum Schluessel uebergebenen Parameter muessen vom Typ "
         "std::map<PIIdentifier, std::string> sein."},
        {{leer.map(), ziel.map()},
         "Fuer das Feld /Kasse/Verein wurde ein ungueltiger Wert uebergeben. Der Leerstring und "
         "nur aus Leerzeichen bestehende Werte sind nicht erlaubt."},
        {{falsch.map(), ziel.map()},
         "Der Wert 'viel' ist fuer das Feld '/Kasse/Buchung/Betrag' nicht gueltig."},
        {{quelle.map(), ziel.map(), ziel.map()},
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein"},
        {{unbekannt.map(), ziel.map()}, "Feld /Verein/Name unbekannt."},
    };
    // getWertParams is called directly because einfuelldaten fixes the number and types of the
    // parameters.
    for (const Fall& fall : faelle) {
        EXPECT_EQ(meldung([&] {
                      kassenbuch.root().getWertParams(MetaDatenartVZApp::KEY_ZuordnungEinfuelldaten,
                                                      fall.params);
                  }),
                  fall.meldung);
    }
    // The report itself is no source data type.
    EXPECT_EQ(meldung([&] {
                  // Number and types of the parameters are right, so the refusal depends on the
                  // metadata that is asked.
                  muster.root().getWertParams(MetaDatenartVZApp::KEY_ZuordnungEinfuelldaten,
                                              {quelle.map(), ziel.map()});
              }),
              "Der Schluessel 'ZuordnungEinfuelldaten' darf nur fuer Quelldatenarten und nur auf "
              "den Quelldatenartmetadaten aufgerufen werden.");
}

}  // namespace
}  // namespace talvekrules_42_0::test
