/*
 * Keeps the per-Land rules for unit-value file numbers as data: lengths, code digits, check
 * procedures, display patterns and tax-office ranges. Display forms are written in a small pattern
 * language, translated to regular expressions and referenced from the Land table. Office ranges
 * are expanded into sets of single numbers, stored under a two-digit prefix. Lookups return
 * pointers into function-local statics, or null when nothing fits, so callers must test the
 * pointer but never free it.
 */
#include "rules/verifiers/ewaz/EWAzTabellen.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <utility>

namespace talvekrules_42_0 {

namespace {

// The six display forms T1 to T6 of the pattern language.
constexpr std::array<std::string_view, 6> ANZEIGEFORMEN = {
    "ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB",
    "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB",
    "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB",
    "ZZ-ZZZ-ZZZZZ@BB",
    "ZZZ-ZZZ-Z-ZZZZZ-Z@BB",
    "ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB",
};

/// The compiled display form Tn.
const Regex& anzeigeform(std::size_t n) {
    // The Land table holds references to elements of this vector, so it must not grow or be
    // rebuilt after the first call.
    static const std::vector<Regex> formen = [] {
        std::vector<Regex> kompiliert;
        kompiliert.reserve(ANZEIGEFORMEN.size());
        for (const std::string_view form : ANZEIGEFORMEN) {
            kompiliert.push_back(compilePseudoRegex(form));
        }
        return kompiliert;
    }();
    // Forms are numbered from 1. Zero wraps round to a huge index, so at() throws
    // std::out_of_range for it just as for 7.
    return formen.at(n - 1);
}

// The columns depend on each other: the digits of the display form, less finanzamtStellen, plus
// four must equal laenge. For NW, form 5 has 13 digits, and 13 - 3 + 4 = 14. If one column changes
// alone, converted values no longer have the length that verification demands.
const std::vector<EWAzLand>& laender() {
    static const std::vector<EWAzLand> tabelle = {
        {"BW", 28, 18, 4, 2, 1, anzeigeform(6)}, {"BY", 9, 18, 4, 3, 0, anzeigeform(1)},
        {"BE", 11, 12, 0, 2, 3, anzeigeform(4)}, {"BB", 30, 18, 4, 3, 0, anzeigeform(1)},
        {"HB", 24, 12, 0, 2, 3, anzeigeform(4)}, {"HH", 22, 12, 0, 2, 3, anzeigeform(4)},
        {"HE", 26, 18, 4, 2, 1, anzeigeform(3)}, {"MV", 40, 18, 4, 3, 0, anzeigeform(1)},
        {"NI", 23, 18, 4, 2, 2, anzeigeform(2)}, {"NW", 5, 14, 5, 3, 4, anzeigeform(5)},
        {"RP", 27, 18, 4, 3, 0, anzeigeform(1)}, {"SL", 10, 18, 4, 3, 0, anzeigeform(1)},
        {"SN", 32, 18, 4, 3, 0, anzeigeform(1)}, {"ST", 31, 18, 4, 3, 0, anzeigeform(1)},
        {"SH", 21, 12, 0, 2, 3, anzeigeform(4)}, {"TH", 41, 18, 4, 3, 0, anzeigeform(1)},
    };
    return tabelle;
}

using Bereich = std::pair<int, int>;

// Both ends included; a single number is a range of one.
const std::map<int, std::vector<Bereich>>& finanzamtsBereiche() {
    // clang-format off
    static const std::map<int, std::vector<Bereich>> bereiche = {
        {91, {{9102, 9102}, {9104, 9115}, {9117, 9117}, {9119, 9119}, {9121, 9121}, {9123, 9123},
              {9125, 9127}, {9131, 9132}, {9134, 9134}, {9138, 9142}, {9151, 9154}, {9156, 9157},
              {9159, 9159}, {9161, 9163}, {9168, 9171}, {9198, 9198}}},
        {92, {{9201, 9208}, {9211, 9212}, {9216, 9218}, {9220, 9223}, {9227, 9231}, {9235, 9235},
              {9244, 9244}, {9247, 9249}, {9252, 9252}, {9254, 9255}, {9257, 9259}}},
        {30, {{3046, 3046}, {3048, 3053}, {3056, 3057}, {3061, 3062}, {3064, 3065}, {3098, 3098}}},
        {40, {{4072, 4072}, {4075, 4075}, {4079, 4082}, {4084, 4084}, {4086, 4087}, {4090, 4090},
              {4098, 4098}}},
        {27, {{2701, 2702}, {2706, 2706}, {2708, 2710}, {2719, 2719}, {2722, 2724}, {2726, 2727},
              {2729, 2732}, {2735, 2735}, {2740, 2744}}},
        {10, {{1010, 1010}, {1055, 1055}, {1060, 1060}}},
        {32, {{3202, 3202}, {3204, 3204}, {3207, 3210}, {3213, 3214}, {3217, 3218}, {3220, 3220},
              {3222, 3224}, {3227, 3228}, {3232, 3232}, {3236, 3239}}},
        {31, {{3102, 3103}, {3105, 3108}, {3110, 3110}, {3112, 3112}, {3114, 3119}}},
        {41, {{4151, 4151}, {4154, 4157}, {4159, 4159}, {4161, 4162}, {4165, 4166}, {4171, 4171},
              {4198, 4198}}},
        {28, {{2801, 2801}, {2804, 2812}, {2814, 2816}, {2818, 2823}, {2830, 2859}, {2861, 2865},
              {2869, 2871}, {2874, 2874}, {2876, 2891}, {2899, 2899}}},
        {23, {{2313, 2323}, {2326, 2331}, {2333, 2336}, {2338, 2338}, {2340, 2341}, {2343, 2361},
              {2363, 2370}, {2375, 2376}, {2378, 2379}, {2388, 2388}}},
        {11, {{1100, 1114}, {1116, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199}}},
        {24, {{2457, 2457}, {2477, 2477}}},
        {22, {{2216, 2216}}},
        {21, {{2171, 2192}}},
        {26, {{2601, 2647}, {2660, 2660}}},
        {51, {{5101, 5183}}},
        {52, {{5201, 5283}}},
        {53, {{5301, 5384}}},
        {56, {{5600, 5600}}},
    };
    // clang-format on
    return bereiche;
}

// Expands each range list once. The prefixes come from the range table itself, so
// erzeugeFinanzamtsnummern cannot throw for an unknown one here.
const std::map<int, std::set<int>>& finanzamtsnummern() {
    static const std::map<int, std::set<int>> nummern = [] {
        std::map<int, std::set<int>> alle;
        for (const auto& [praefix, bereiche] : finanzamtsBereiche()) {
            alle.emplace(praefix, erzeugeFinanzamtsnummern(praefix));
        }
        return alle;
    }();
    return nummern;
}

/// The pattern text of one character of the pattern language.
std::string uebersetze(char c) {
    switch (c) {
        case 'Z':
            return "\\d";
        case 'B':
            return "[A-Z]";
        case '-':
            // Inside the brackets the last '-' is a literal hyphen, not a range. The separator may
            // be missing altogether.
            return "[ \\/\\.-]{0,1}";
        case '@':
        // '|' keeps its meaning as the alternation operator and splits the whole text, which is
        // why each alternative in the table repeats its own "@BB".
        case '|':
            return std::string(1, c);
        default:
            if (c >= '0' && c <= '9') {
                return std::string(1, c);
            }
            throw std::domain_error(
                std::string("Unhandled character in pseudo-regex encountered: '") + c + "'");
    }
}

}  // namespace

// A linear search over sixteen rows. The pointer refers to the static table and stays valid after
// the call.
const EWAzLand* ewazLandNachNummer(int landNummer) {
    const auto& tabelle = laender();
    const auto it = std::find_if(tabelle.begin(), tabelle.end(), [&](const EWAzLand& land) {
        return land.landNummer == landNummer;
    });
    return it == tabelle.end() ? nullptr : &*it;
}

// The comparison is exact, so "by" does not find "BY".
const EWAzLand* ewazLandNachKuerzel(std::string_view kuerzel) {
    const auto& tabelle = laender();
    const auto it = std::find_if(tabelle.begin(), tabelle.end(),
                                 [&](const EWAzLand& land) { return land.kuerzel == kuerzel; });
    return it == tabelle.end() ? nullptr : &*it;
}

std::set<int> erzeugeFinanzamtsnummern(int praefix) {
    const auto& bereiche = finanzamtsBereiche();
    const auto it = bereiche.find(praefix);
    if (it == bereiche.end()) {
        throw std::invalid_argument("Die übergebene Bundeslandnummer \"" + std::to_string(praefix) +
                                    "\" ist nicht gültig");
    }
    std::set<int> nummern;
    for (const auto& [von, bis] : it->second) {
        // Both ends are inserted: {2601, 2647} gives 47 numbers, and {2216, 2216} gives one.
        for (int nummer = von; nummer <= bis; ++nummer) {
            nummern.insert(nummer);
        }
    }
    return nummern;
}

// The prefix is the first two digits of the office number, not always the Land number: Land 9 has
// the prefixes 91 and 92, Land 5 has 51, 52, 53 and 56.
const std::set<int>* getFinanzamtsnummern(int praefix) {
    const auto& nummern = finanzamtsnummern();
    const auto it = nummern.find(praefix);
    return it == nummern.end() ? nullptr : &it->second;
}

// Factor i belongs to digit i of the number without its code digit; a leading 0 leaves that digit
// out of the sum. Each vector is one shorter than the length of the Laender using it (17 for 18,
// 13 for 14), because the last digit is the check digit. Procedure 3 has no vector and yields
// null.
const std::vector<int>* pruefFaktoren(int verfahren) {
    static const std::map<int, std::vector<int>> faktoren = {
        {0, {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2}},
        {1, {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
        {2, {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7}},
        {4, {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8}},
    };
    const auto it = faktoren.find(verfahren);
    return it == faktoren.end() ? nullptr : &it->second;
}

// "ZZ-ZZZ-ZZZZZ@BB" becomes two, three and five digits with optional separators, so it fits
// "12/345/67890@BE" as well as "1234567890@BE".
Regex compilePseudoRegex(std::string_view text) {
    std::string muster;
    for (const char c : text) {
        muster += uebersetze(c);
    }
    return Regex(muster, 0);
}

}  // namespace talvekrules_42_0
