#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;

namespace talvekrules_42_0 {

/// A compiled regular expression over UTF-8 that always has to match its whole subject: every
/// pattern is compiled anchored at both ends and in UTF mode. Where the platform offers it, the
/// pattern is also compiled to machine code; an answer never depends on that, since a match the
/// machine code cannot finish within its stack is run again by the interpreter. Read-only once
/// built, so one Regex may serve matchers on several threads.
class Regex {
public:
    /// Compiles pattern with the given PCRE2 options added to anchoring and UTF mode. Throws
    /// std::runtime_error "Pattern <pattern> nicht valide" when it does not compile.
    explicit Regex(const std::string& pattern, std::uint32_t options = 0);
    /// An independent copy of the compiled pattern.
    Regex(const Regex& other);
    Regex(Regex&& other) noexcept;
    Regex& operator=(Regex other) noexcept;
    ~Regex();

    void swap(Regex& other) noexcept { std::swap(code, other.code); }

private:
    friend class RegexMatcher;

    pcre2_real_code_8* code;
};

/// One match of a Regex against one subject. Borrows both, which must outlive the matcher and
/// stay unchanged. Belongs to one thread.
class RegexMatcher {
public:
    RegexMatcher(const Regex& regex, const std::string& subject);
    // Both arguments are borrowed, so temporaries would dangle.
    RegexMatcher(const Regex& regex, std::string&& subject) = delete;
    RegexMatcher(Regex&& regex, const std::string& subject) = delete;
    ~RegexMatcher();
    RegexMatcher(const RegexMatcher&) = delete;
    RegexMatcher& operator=(const RegexMatcher&) = delete;

    /// Matches from the current offset and moves it past the match. No match, a subject that is
    /// not valid UTF-8 or a moved-from Regex give false and leave the offset.
    bool findNext();
    /// True when the pattern matches the whole subject; groups are then those of this match.
    bool matchesWhole();
    /// The number of capture groups plus one.
    unsigned groupCount() const;
    /// Capture group i of the last match (0 the whole match); empty when the group took no part
    /// or i is not below groupCount().
    std::string group(std::size_t i) const;

private:
    const std::string* subject;
    const Regex* regex;
    pcre2_real_match_data_8* matchData;
    std::size_t offset = 0;
    bool hatTreffer = false;
    std::pair<std::size_t, std::size_t> vorTreffer{0, 0};
    std::pair<std::size_t, std::size_t> nachTreffer{0, 0};
};

}  // namespace talvekrules_42_0
