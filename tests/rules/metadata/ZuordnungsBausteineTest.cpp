/*
 * Checks the small building blocks of assignment rules, with no metadata behind them. Conditions
 * compare a field value with a constant, helpers collect indices and look identifiers up, and
 * entries parse their target fields from text before a group gathers them. The tests share no
 * state.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/metadata/zuordnung/IfCondition.h"
#include "rules/metadata/zuordnung/RegelPruefEintrag.h"
#include "rules/metadata/zuordnung/ZuordnungsHilfen.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"

namespace talvekrules_42_0 {
namespace {

TEST(IfConditionTest, OperatorCodesCompareAsNumbers) {
    struct Fall {
        std::int32_t code;
        const char* konstante;
        const char* wert;
        bool gilt;
    };
    // Codes 0 to 3 ask whether the value is greater, not less, less or not greater than the
    // constant, 4 and 5 whether it is equal or unequal. Comma and point both mark decimals: with
    // code 4, "10,00" equals "10" although the texts differ. Codes 6, 9 and -1 hold for the value
    // tried.
    const Fall faelle[] = {
        {0, "10", "10,01", true}, {0, "10", "10", false},   {1, "10", "10", true},
        {1, "10", "9,99", false}, {2, "10", "-11", true},   {2, "10", "10", false},
        {3, "10", "10.00", true}, {3, "10", "11", false},   {4, "10", "10", true},
        {4, "10", "10,00", true}, {4, "10", "10,5", false}, {5, "1", "keine Ziffer", true},
        {5, "1", "1", false},     {6, "10", "1", true},     {9, "10", "1", true},
        {-1, "10", "1", true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(IfCondition(f.code, f.konstante).evaluate(f.wert), f.gilt)
            << f.code << " " << f.konstante << " " << f.wert;
    }
    EXPECT_TRUE(IfCondition().evaluate("beliebig"));
}

TEST(ZuordnungsHilfenTest, IndexListsLargestIndicesAndMembership) {
    std::map<std::int32_t, std::vector<std::int32_t>> listen;
    // The second argument is the index, the third the key of the list it joins; -1 as key adds
    // nothing, so 7 appears nowhere.
    fuegeIndexHinzu(listen, 3, 1);
    fuegeIndexHinzu(listen, 5, 1);
    fuegeIndexHinzu(listen, 7, -1);
    fuegeIndexHinzu(listen, 2, 0);
    EXPECT_EQ(listen, (std::map<std::int32_t, std::vector<std::int32_t>>{{0, {2}}, {1, {3, 5}}}));

    const std::map<RtInternalIdentifier, std::string> werte = {
        {RtInternalIdentifier("A", {2, 7, 1}, -2), "x"},
        {RtInternalIdentifier("B", {0, 0}, -2), "y"},
        {RtInternalIdentifier("C", {}, -2), "z"},
        {RtInternalIdentifier("D", {9}, -2), "null"},
        {RtInternalIdentifier("E", {8}, -2), ""},
    };
    std::set<std::int32_t> groesste;
    sammleGroessteIndizes(werte, groesste);
    // 7 is the largest of A's indices 2, 7 and 1. D and E carry the indices 9 and 8, but their
    // values are "null" and "", so neither index is collected.
    EXPECT_EQ(groesste, (std::set<std::int32_t>{1, 7}));

    const RtExternalIdentifier a("/A/B", std::vector<int>{1, 2}, 3);
    const RtExternalIdentifier gleich("/A/B", std::vector<int>{1, 2}, 3);
    const RtExternalIdentifier andereUsb("/A/B", std::vector<int>{1, 2}, -2);
    const RtExternalIdentifier kuerzer("/A/B", std::vector<int>{1}, 3);
    // The set is ordered by address, so a plain find would miss an equal identifier stored
    // elsewhere; the lookup has to compare the contents.
    const std::set<const IIdentifier*> menge = {&a};
    EXPECT_TRUE(enthaeltIdentifier(menge, &gleich));
    EXPECT_FALSE(enthaeltIdentifier(menge, &andereUsb));
    EXPECT_FALSE(enthaeltIdentifier(menge, &kuerzer));
    EXPECT_FALSE(enthaeltIdentifier(menge, nullptr));
}

TEST(RegelPruefEintragTest, TargetsAreParsedAndAGroupEndsAtTheFirstInvalidEntry) {
    const RegelPruefEintrag eintraege[] = {
        {"Betrag[1,-1];Art[2,3]", Konvertierung(std::string("7")), true, false, IfCondition(0, "0"),
         true},
        {"Datum[-1]", Konvertierung(Konvertierungsart::NONE), false, true, IfCondition(), false},
        {},
        {"Nummer[1]", Konvertierung(Konvertierungsart::NONE), false, false, IfCondition(), false},
    };
    EXPECT_EQ(eintraege[0].getZielFelder(),
              (std::vector<RtInternalIdentifier>{RtInternalIdentifier("Betrag", {1, -1}, -2),
                                                 RtInternalIdentifier("Art", {2, 3}, -2)}));
    EXPECT_EQ(eintraege[0].getKonvertierung().getKonstante(), "7");
    EXPECT_TRUE(eintraege[0].istGueltig());
    EXPECT_FALSE(eintraege[2].istGueltig());
    EXPECT_TRUE(eintraege[2].getZielFelder().empty());
    EXPECT_EQ(eintraege[2].getKonvertierung().getArt(), Konvertierungsart::NONE);
    EXPECT_EQ(eintraege[2].getBedingung().getOperatorCode(), IfCondition::IMMER);

    // Reading stops at the empty third entry, so Nummer behind it is not taken.
    const ZielGruppe gruppe(eintraege, true);
    ASSERT_EQ(gruppe.getEintraege().size(), 2u);
    EXPECT_EQ(gruppe.getEintraege()[1].getZielFelder().front().getName(), "Datum");
    EXPECT_TRUE(gruppe.getBenutzerEntscheidet());
    EXPECT_TRUE(ZielGruppe(nullptr, false).getEintraege().empty());
    // A target field needs its index brackets; without them the constructor throws.
    EXPECT_THROW(RegelPruefEintrag("Betrag", Konvertierung(Konvertierungsart::NONE), false, false,
                                   IfCondition(), false),
                 std::invalid_argument);
}

}  // namespace
}  // namespace talvekrules_42_0
