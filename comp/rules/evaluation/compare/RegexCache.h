#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "rules/model/text/Regex.h"

namespace talvekrules_42_0 {

/// The compiled patterns of the pattern-match primitive, one per distinct pattern text, so a
/// pattern is compiled once per process. Entries are never removed or replaced, and the cache
/// has no bound: it holds the patterns of generated rule code, a fixed set.
///
/// Threads may share a cache: one mutex guards lookup, compilation and insertion. A returned
/// pattern is only read afterwards, so matching against it needs no lock.
class RegexCache {
public:
    RegexCache() = default;
    RegexCache(const RegexCache&) = delete;
    RegexCache& operator=(const RegexCache&) = delete;

    /// The process-wide cache, empty until the first pattern is asked for.
    static RegexCache& getInstance();

    /// The pattern compiled from the text (anchored at both ends, UTF-8), compiled on first use.
    /// The reference lives as long as the cache. A text that does not compile throws
    /// std::runtime_error "Pattern <text> nicht valide" and is not kept, so every later call
    /// with it throws again.
    const Regex& getPattern(const std::string& text);

private:
    std::mutex mutex;
    // Nodes of an unordered_map keep their address when the table grows.
    std::unordered_map<std::string, Regex> muster;
};

}  // namespace talvekrules_42_0
