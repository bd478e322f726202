#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "musterverfahren/programm/Musterlauf.h"

namespace musterverfahren {
namespace {

using Befund = std::tuple<std::string, std::string, std::vector<int>, int, ValidType>;

std::vector<Befund> befunde(const Lauf& lauf) {
    std::vector<Befund> out;
    for (const Auswertung& a : lauf.auswertungen) {
        if (a.urteil != ValidFalsch) {
            out.emplace_back(a.regel, a.feld.getName(), a.feld.getIndizes(), a.feld.getUsb(),
                             a.urteil);
        }
    }
    return out;
}

// Rule -> number of verdicts 0, 1 and 2.
std::map<std::string, std::vector<int>> urteileJeRegel(const Lauf& lauf) {
    std::map<std::string, std::vector<int>> out;
    for (const Auswertung& a : lauf.auswertungen) {
        out.try_emplace(a.regel, 3, 0).first->second[static_cast<std::size_t>(a.urteil)]++;
    }
    return out;
}

class MusterprogrammTest : public ::testing::Test {
protected:
    MusterprogrammTest() : daten(beispieldaten()), lauf(pruefe(daten)) {}

    DatenImpl daten;
    Lauf lauf;
};

TEST_F(MusterprogrammTest, TheFormalCheckRefusesTheTooSmallClub) {
    ASSERT_EQ(lauf.formaleBefunde.size(), 1U);
    EXPECT_EQ(lauf.formaleBefunde[0].fehlerKey, "zahlZuKlein");
    EXPECT_EQ(lauf.formaleBefunde[0].feld.getName(), "/Verein/Mitglieder");
}

TEST_F(MusterprogrammTest, EveryRuleFindsSomethingAndPassesElsewhere) {
    const std::string zuwendung = "/Spenden/Spender/Zuwendung/";
    const std::vector<Befund> erwartet = {
        {"R001", "/Verein/Zweck", {1, 1}, -2, ValidUnbestimmt},
        {"R100", zuwendung + "Datum", {1, 2, 1, 1}, 2, ValidUnbestimmt},
        {"R200", "/Spenden/Summe", {1, 1}, 2, ValidWahr},
        {"R201", "/Spenden/Zeitraum", {1, 1}, 2, ValidWahr},
        {"R202", zuwendung + "Betrag", {1, 1, 1, 1}, 2, ValidWahr},
        {"R202", zuwendung + "Betrag", {1, 1, 2, 1}, 2, ValidWahr},
        // Equal but for a kind missing in both rows.
        {"R202", zuwendung + "Betrag", {1, 1, 1, 1}, 3, ValidUnbestimmt},
        {"R202", zuwendung + "Betrag", {1, 1, 2, 1}, 3, ValidUnbestimmt},
        {"R203", "/Spenden/Spender/Name", {1, 2, 1}, 2, ValidWahr},
        {"P1", zuwendung + "Datum", {1, 2, 1, 1}, 2, ValidUnbestimmt},
        {"P1", zuwendung + "Art", {1, 2, 1, 1}, 2, ValidUnbestimmt},
        {"P1", zuwendung + "Art", {1, 1, 1, 1}, 3, ValidUnbestimmt},
        {"P1", zuwendung + "Art", {1, 1, 2, 1}, 3, ValidUnbestimmt},
    };
    EXPECT_EQ(befunde(lauf), erwartet);
    // One verdict per instance the rule is about: R001 once, R100 and R202 per donation, R200, R201
    // and R203 per sub-area, P1 per filled amount and mandatory field.
    const std::map<std::string, std::vector<int>> zahlen = {
        {"R001", {0, 1, 0}}, {"R100", {0, 1, 6}}, {"R200", {1, 0, 2}}, {"R201", {1, 0, 2}},
        {"R202", {2, 2, 3}}, {"R203", {1, 0, 2}}, {"P1", {0, 4, 10}},
    };
    EXPECT_EQ(urteileJeRegel(lauf), zahlen);
    EXPECT_EQ(lauf.fehler, 9U);
    EXPECT_EQ(lauf.hinweise, 4U);
    EXPECT_TRUE(lauf.nichtAusgewertet.empty());
}

TEST_F(MusterprogrammTest, TheReportNamesRuleVerdictFieldAndMessage) {
    std::ostringstream out;
    schreibeBericht(out, lauf);
    const std::string bericht = out.str();
    for (const char* zeile : {
             "  R203   0 wahr        /Spenden/Spender/Name[1,2,1] USB 2\n"
             "        Fehler 1203: Der Verein führt sich selbst als Spender auf.\n",
             "  R001   1 unbestimmt  /Verein/Zweck[1,1]\n"
             "        Fehler 1001: Ein gemeinnütziger Verein nennt seinen Zweck.\n",
             "  R202   2       2             3\n",
             "Befunde der Regeln: 9 Fehler, 4 Hinweise\n",
         }) {
        EXPECT_NE(bericht.find(zeile), std::string::npos) << zeile;
    }
}

// An amount that fails the formal check triggers no mandatory field, makes no rule find its date
// missing and leaves the sum undetermined, so no total is found wrong: the rules read only what
// passed.
TEST(MusterprogrammDatenTest, AFaultyValueTakesNoPartInTheRules) {
    DatenImpl daten;
    const auto setze = [&](const char* pfad, std::vector<int> indizes, const char* wert) {
        const RtExternalIdentifier feld(pfad, std::move(indizes), 1);
        daten.setWert(&feld, wert);
    };
    setze("/Spenden/Nummer", {1, 1}, "1");
    setze("/Spenden/Spender/Name", {1, 1, 1}, "Anna Beispiel");
    setze("/Spenden/Spender/Zuwendung/Betrag", {1, 1, 1, 1}, "12,5");
    const Lauf lauf = pruefe(daten);
    ASSERT_EQ(lauf.formaleBefunde.size(), 1U);
    EXPECT_EQ(lauf.formaleBefunde[0].feld.getName(), "/Spenden/Spender/Zuwendung/Betrag");
    const std::map<std::string, std::vector<int>> zahlen = {
        {"R001", {0, 0, 1}}, {"R100", {0, 0, 1}}, {"R200", {0, 0, 1}},
        {"R201", {0, 0, 1}}, {"R202", {0, 0, 1}}, {"R203", {0, 0, 1}},
    };
    EXPECT_EQ(urteileJeRegel(lauf), zahlen);  // no P1: the amount is no trigger
    EXPECT_EQ(lauf.fehler + lauf.hinweise, 0U);
}

// A sub-area without its number leaves the sub-area index fields incomplete: no rule is
// evaluated, and each says why.
TEST(MusterprogrammDatenTest, NoRuleRunsWhenASubAreaLacksItsNumber) {
    DatenImpl daten;
    const RtExternalIdentifier nummer("/Spenden/Nummer", {1, 1}, 1);
    const RtExternalIdentifier ohneNummer("/Spenden/Spender/Name", {1, 1, 1}, 2);
    daten.setWert(&nummer, "1");
    daten.setWert(&ohneNummer, "Dora Probe");
    const Lauf lauf = pruefe(daten);
    EXPECT_TRUE(lauf.auswertungen.empty());
    EXPECT_EQ(lauf.fehler + lauf.hinweise, 0U);
    const std::string grund =
        ": Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.";
    EXPECT_EQ(
        lauf.nichtAusgewertet,
        (std::vector<std::string>{"R001" + grund, "R100" + grund, "R200" + grund, "R201" + grund,
                                  "R202" + grund, "R203" + grund, "Pflichtregeln" + grund}));
}

}  // namespace
}  // namespace musterverfahren
