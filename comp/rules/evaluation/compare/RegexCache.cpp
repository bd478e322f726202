/*
 * Compiles and looks up under one lock, so threads asking for the same new text compile it once.
 */
#include "rules/evaluation/compare/RegexCache.h"

namespace talvekrules_42_0 {

RegexCache& RegexCache::getInstance() {
    static RegexCache cache;
    return cache;
}

const Regex& RegexCache::getPattern(const std::string& text) {
    const std::lock_guard<std::mutex> sperre(mutex);
    auto eintrag = muster.find(text);
    if (eintrag == muster.end()) {
        // A Regex constructor that throws does so before emplace runs, leaving no entry.
        eintrag = muster.emplace(text, Regex(text)).first;
    }
    return eintrag->second;
}

}  // namespace talvekrules_42_0
