#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/model/errors/TalvekRulesException.h"

namespace talvekrules_42_0 {
namespace {

class RegelTexte : public IValidatorTexte {
public:
    explicit RegelTexte(bool a) : a(a) {}
    std::string getText1() const override { return log("eins"); }
    std::string getText3() const override { return log("drei"); }
    bool istText2A() const override { return a; }
    std::string getText2A() const override { return log("zweiA"); }
    std::string getText2B() const override { return log("zweiB"); }
    mutable std::vector<std::string> gelesen;

private:
    std::string log(const std::string& text) const {
        gelesen.push_back(text);
        return text;
    }
    bool a;
};

TEST(TalvekRulesExceptionTest, CarriesThreeTextsAndTheMessage) {
    const TalvekRulesException fehler("a", "b", "c", "Meldung");
    EXPECT_STREQ(fehler.what(), "Meldung");
    EXPECT_EQ(fehler.toString(), "Meldung");
    // The copy is what this test is about.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const TalvekRulesException kopie(fehler);
    EXPECT_EQ(kopie.getText1(), "a");
    EXPECT_EQ(kopie.getText2(), "b");
    EXPECT_EQ(kopie.getText3(), "c");
}

TEST(TalvekRulesExceptionTest, ValidatorExceptionFromRuleTexts) {
    for (const bool a : {true, false}) {
        RegelTexte regel(a);
        try {
            wirfValidatorException("nicht auswertbar", regel);
            FAIL() << "ValidatorException expected";
        } catch (const ValidatorException& fehler) {
            EXPECT_STREQ(fehler.what(), "nicht auswertbar");
            EXPECT_EQ(fehler.getText1(), "eins");
            EXPECT_EQ(fehler.getText2(), a ? "zweiA" : "zweiB");
            EXPECT_EQ(fehler.getText3(), "drei");
        }
        EXPECT_EQ(regel.gelesen, (std::vector<std::string>{"drei", a ? "zweiA" : "zweiB", "eins"}));
    }
}

}  // namespace
}  // namespace talvekrules_42_0
