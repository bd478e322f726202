// Exercises a compiled pattern and its matcher in the order callers need: compile the pattern,
// bind it to a subject, call matchesWhole, then read the groups. Further tests cover copying and
// moving compiled patterns, and compare answers with PCRE2 called directly. That direct use is why
// the code unit width is defined here, ahead of pcre2.h, which needs it to select its 8-bit
// functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pcre2.h>

#include "rules/model/text/Regex.h"

namespace talvekrules_42_0 {
namespace {

bool passt(const std::string& pattern, const std::string& subject) {
    const Regex regex(pattern);
    RegexMatcher matcher(regex, subject);
    return matcher.matchesWhole();
}

TEST(RegexTest, MatchesOnlyTheWholeSubject) {
    EXPECT_TRUE(passt("[0-9]{2}", "12"));
    EXPECT_FALSE(passt("[0-9]{2}", "123"));
    EXPECT_FALSE(passt("[0-9]{2}", "a12"));
    EXPECT_TRUE(passt("\xC3\xA4.", "\xC3\xA4\xC3\xB6"));  // UTF mode: '.' is one code point
    // These two bytes form one code point, so the second '.' finds nothing to match.
    EXPECT_FALSE(passt("..", "\xC3\xA4"));
    EXPECT_FALSE(passt(".*", "ab\xFF"));  // not UTF-8: no match, no exception
}

TEST(RegexTest, InvalidPatternThrowsWithPatternText) {
    try {
        Regex regex("(");
        FAIL() << "runtime_error expected";
    } catch (const std::runtime_error& fehler) {
        EXPECT_STREQ(fehler.what(), "Pattern ( nicht valide");
    }
}

TEST(RegexTest, GroupsOfTheLastMatch) {
    const Regex regex("([0-9]+)-([a-z]+)?");
    const std::string subject = "12-";
    RegexMatcher matcher(regex, subject);
    EXPECT_EQ(matcher.group(1), "");  // before any match
    ASSERT_TRUE(matcher.matchesWhole());
    // Group 0, the whole match, is included in the count: two capture groups plus one.
    EXPECT_EQ(matcher.groupCount(), 3u);
    EXPECT_EQ(matcher.group(0), "12-");
    EXPECT_EQ(matcher.group(1), "12");
    // An optional group that took no part in the match reads as empty, just like one that matched
    // an empty text.
    EXPECT_EQ(matcher.group(2), "");
    // A group number beyond the pattern yields an empty text rather than an exception.
    EXPECT_EQ(matcher.group(10), "");
}

TEST(RegexTest, CopiesAndMovesOwnTheirCode) {
    auto quelle = std::make_unique<Regex>("a+b");
    const Regex kopie(*quelle);
    Regex verschoben(std::move(*quelle));
    // With the source destroyed before the first match, the copy and the moved object can only
    // work if they hold code of their own.
    quelle.reset();
    const std::string subject = "aaab";
    RegexMatcher ausKopie(kopie, subject);
    EXPECT_TRUE(ausKopie.matchesWhole());
    RegexMatcher ausVerschobenem(verschoben, subject);
    EXPECT_TRUE(ausVerschobenem.matchesWhole());

    Regex leer("x");
    Regex ziel(std::move(leer));
    RegexMatcher ohneCode(leer, subject);  // NOLINT(bugprone-use-after-move): defined as empty
    EXPECT_FALSE(ohneCode.matchesWhole());
    EXPECT_EQ(ohneCode.groupCount(), 0u);
}

// The interpreter alone, as the reference for answers that machine code might give differently.
bool interpretiert(const std::string& pattern, const std::string& subject) {
    int fehler = 0;
    PCRE2_SIZE stelle = 0;
    // Anchoring at both ends gives the same whole-subject rule that matchesWhole follows.
    pcre2_code* code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED,
                      PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF, &fehler, &stelle, nullptr);
    pcre2_match_data* daten = pcre2_match_data_create_from_pattern(code, nullptr);
    const int ergebnis = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()),
                                     subject.size(), 0, PCRE2_NO_JIT, daten, nullptr);
    pcre2_match_data_free(daten);
    pcre2_code_free(code);
    // Negative results cover "no match" as well as matching errors, so both read as false.
    return ergebnis >= 0;
}

TEST(RegexTest, AnswerOnLongSubjectsDoesNotDependOnMachineCode) {
    // Repeated groups over 99999 characters use much backtracking memory, for which PCRE2's JIT
    // code and its interpreter have separate limits.
    const std::string lang(99999, 'a');
    struct Fall {
        std::string pattern;
        std::string subject;
    };
    const std::vector<Fall> faelle = {
        {"(a|b)*", lang},
        {"(a|b)*c", lang + "c"},
        {"(a|b)*c", lang},
        {"((a)|(b))+", lang},
        {"(?:a+)+$", lang},
        {"[a-z]{5,}", lang},
        {"(a*)*b", std::string(25, 'a')},
    };
    for (const auto& fall : faelle) {
        const bool erwartet = interpretiert(fall.pattern, fall.subject);
        EXPECT_EQ(passt(fall.pattern, fall.subject), erwartet) << fall.pattern;
    }
    // The loop proves agreement only; this line fixes that the shared answer is a match.
    EXPECT_TRUE(passt("(a|b)*", lang));
}

}  // namespace
}  // namespace talvekrules_42_0
