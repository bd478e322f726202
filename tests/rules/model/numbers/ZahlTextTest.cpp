/*
 * Checks two number-text helpers: one trims trailing zeros from a decimal text, the other adds
 * amounts given as texts. The summing tests hand over a stub field whose decimal separator and
 * number of decimal places shape the result.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include "rules/model/numbers/ZahlText.h"

namespace talvekrules_42_0 {
namespace {

class Zahlenfeld : public IMetaEntity {
public:
    // The values go into boost::any as char and int, so a reader has to any_cast to exactly these
    // types.
    Zahlenfeld(char trenner, int nachkommastellen)
        : werte{{"DezimalTrenner", trenner}, {"Nachkommastellen", nachkommastellen}} {}

    const std::set<std::string>& getSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override { return werte.at(key); }

private:
    std::map<std::string, boost::any> werte;
    std::set<std::string> schluessel{"DezimalTrenner", "Nachkommastellen"};
    std::string name = "Betrag";
};

TEST(ZahlTextTest, RemovesTrailingZeros) {
    struct Fall {
        std::string zahl;
        int mindestens;
        std::string ergebnis;
    };
    // The number is a minimum of places to keep, not a target: "12,5000" with 2 stops at "12,50",
    // while "7.50" with 5 is not padded. Without a decimal part, as in "1200", the zeros stay.
    // Once no places remain the separator goes too.
    const std::vector<Fall> faelle = {
        {"12,5000", 2, "12,50"}, {"12,0000", 0, "12"},     {"12,3400", 1, "12,34"},
        {"1200", 0, "1200"},     {"0,000", 0, "0"},        {"-3,1000", 0, "-3,1"},
        {"7.50", 5, "7.50"},     {"1.000,00", 0, "1.000"}, {"", 2, ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(entferneNachfolgendeNullen(fall.zahl, fall.mindestens), fall.ergebnis)
            << fall.zahl << " " << fall.mindestens;
    }
}

TEST(ZahlTextTest, SumsAmountsInTheFieldsForm) {
    EXPECT_EQ(summiereWerte(Zahlenfeld(',', 2), {"1,5", "2,25"}), "3,75");
    EXPECT_EQ(summiereWerte(Zahlenfeld(',', 2), {"1", "2"}), "3,00");
    EXPECT_EQ(summiereWerte(Zahlenfeld(',', 0), {"1", "2"}), "3");
    // "null" and the empty text add nothing, so this is 1,5 - 0,5.
    EXPECT_EQ(summiereWerte(Zahlenfeld(',', 2), {"1,5", "null", "", "-0,5"}), "1,00");
    // The exact sum 0.05005 has more places than the field's one; it comes back rounded up at the
    // fourth place.
    EXPECT_EQ(summiereWerte(Zahlenfeld('.', 1), {"0.05", "0.00005"}), "0.0501");
    EXPECT_EQ(summiereWerte(Zahlenfeld(',', 2), {}), "0,00");
    // A sum beyond the signed 64-bit range gives the error text instead of a wrapped number.
    EXPECT_EQ(summiereWerte(Zahlenfeld(',', 2), {"9223372036854775807", "1"}), "Ungueltiger Wert");
}

}  // namespace
}  // namespace talvekrules_42_0
