// Wraps PCRE2: a pattern is compiled once, translated to machine code if the library can, and then
// matched through a separate object that holds the match data. Regex owns the compiled code, while
// RegexMatcher only points to pattern and subject and keeps offset and group positions between
// calls. Both search methods go through suche, and group reads what the last search left behind.
// The code unit width must be defined before pcre2.h is included, because it selects the 8-bit
// functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "rules/model/text/Regex.h"

#include <stdexcept>

#include <pcre2.h>

namespace talvekrules_42_0 {
namespace {

constexpr std::uint32_t kImmerGesetzt = PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF;

// Machine code is an optimisation only: without JIT support the interpreter answers alone.
void kompiliereMaschinencode(pcre2_code* code) {
    if (code != nullptr) {
        pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    }
}

// A moved-from Regex holds null and copies to null. The library's copy leaves the machine code
// out, so the duplicate is translated again.
pcre2_code* kopiere(const pcre2_code* code) {
    if (code == nullptr) {
        return nullptr;
    }
    pcre2_code* kopie = pcre2_code_copy(code);
    if (kopie == nullptr) {
        throw std::bad_alloc();
    }
    kompiliereMaschinencode(kopie);
    return kopie;
}

int suche(const pcre2_code* code, const std::string& subject, std::size_t offset,
          pcre2_match_data* matchData) {
    const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.data());
    int ergebnis = pcre2_match(code, text, subject.size(), offset, 0, matchData, nullptr);
    // The machine code gives up where its stack ends (long subjects with deep backtracking);
    // the interpreter, which keeps its backtracking on the heap, then decides.
    if (ergebnis < 0 && ergebnis != PCRE2_ERROR_NOMATCH) {
        ergebnis =
            pcre2_match(code, text, subject.size(), offset, PCRE2_NO_JIT, matchData, nullptr);
    }
    return ergebnis;
}

}  // namespace

Regex::Regex(const std::string& pattern, std::uint32_t options) {
    int fehler = 0;
    PCRE2_SIZE fehlerStelle = 0;
    code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED,
                         options | kImmerGesetzt, &fehler, &fehlerStelle, nullptr);
    if (code == nullptr) {
        throw std::runtime_error("Pattern " + pattern + " nicht valide");
    }
    kompiliereMaschinencode(code);
}

Regex::Regex(const Regex& other) : code(kopiere(other.code)) {}

Regex::Regex(Regex&& other) noexcept : code(other.code) {
    other.code = nullptr;
}

// The parameter is already a finished copy or a moved object, so the swap cannot fail. Afterwards
// it carries the old code and frees it on destruction.
Regex& Regex::operator=(Regex other) noexcept {
    swap(other);
    return *this;
}

Regex::~Regex() {
    pcre2_code_free(code);
}

RegexMatcher::RegexMatcher(const Regex& regex, const std::string& subject)
    : subject(&subject), regex(&regex), matchData(nullptr) {
    // Without compiled code matchData stays null; findNext and groupCount test for that.
    if (regex.code != nullptr) {
        matchData = pcre2_match_data_create_from_pattern(regex.code, nullptr);
        if (matchData == nullptr) {
            throw std::bad_alloc();
        }
    }
}

RegexMatcher::~RegexMatcher() {
    pcre2_match_data_free(matchData);
}

bool RegexMatcher::findNext() {
    if (matchData == nullptr || regex->code == nullptr) {
        return false;
    }
    // A failed match leaves the group positions undefined, so groups read empty until the next
    // match.
    hatTreffer = suche(regex->code, *subject, offset, matchData) >= 0;
    if (!hatTreffer) {
        return false;
    }
    const PCRE2_SIZE* lage = pcre2_get_ovector_pointer(matchData);
    // Positions are byte offsets: a match of all of "abc" stores {0, 0} and {3, 0}, which
    // matchesWhole compares with 0 and the subject's size.
    vorTreffer = {offset, lage[0]};
    nachTreffer = {lage[1], 0};
    offset = lage[1];
    return true;
}

bool RegexMatcher::matchesWhole() {
    offset = 0;
    return findNext() && vorTreffer.second == 0 && nachTreffer.first == subject->size();
}

unsigned RegexMatcher::groupCount() const {
    return matchData == nullptr ? 0 : pcre2_get_ovector_count(matchData);
}

std::string RegexMatcher::group(std::size_t i) const {
    if (!hatTreffer || i >= groupCount()) {
        return {};
    }
    // Start and end lie side by side, so group 1 uses entries 2 and 3.
    const PCRE2_SIZE* lage = pcre2_get_ovector_pointer(matchData);
    const PCRE2_SIZE anfang = lage[2 * i];
    const PCRE2_SIZE ende = lage[2 * i + 1];
    if (anfang == PCRE2_UNSET || ende < anfang) {
        return {};
    }
    return subject->substr(anfang, ende - anfang);
}

}  // namespace talvekrules_42_0
