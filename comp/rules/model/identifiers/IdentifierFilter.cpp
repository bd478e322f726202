/*
 * Decides whether a concrete field instance is covered by a selection of identifiers and patterns.
 * The name leads to the set of candidates, an exact lookup comes first, and then each candidate is
 * tried as a pattern by name, index count, usb and indices. A variant of the pattern match
 * consults the metadata to let index 1 stand for 0 on levels that cannot repeat.
 */
#include "rules/model/identifiers/IdentifierFilter.h"

#include <algorithm>

#include "rules/api/data/IIdentifier.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/model/identifiers/IndexKonstanten.h"

namespace talvekrules_42_0 {

namespace {

// Only the first argument can be the wildcard, so the pattern's value must come first; a 0 in the
// identifier matches just a 0 in the pattern.
bool passt(int muster, int wert) {
    return muster == INDEX_BELIEBIG || muster == wert;
}

bool gleicheForm(const RtInternalIdentifier& pattern, const RtInternalIdentifier& id) {
    // The equal index counts are a precondition of both callers, which walk the two vectors in
    // parallel.
    return passt(pattern.getUsb(), id.getUsb()) && pattern.getName() == id.getName() &&
           pattern.getIndizes().size() == id.getIndizes().size();
}

}  // namespace

RtInternalIdentifier toInternalIdentifier(const IIdentifier& id, const IMetaDataValidierung& meta) {
    return RtInternalIdentifier(std::string(meta.getUniqueName(id.getName())),
                                std::vector<int>(id.getIndizes()), id.getUsb());
}

bool matchesIdentifierPattern(const RtInternalIdentifier& pattern, const RtInternalIdentifier& id) {
    return gleicheForm(pattern, id) &&
           std::equal(pattern.getIndizes().begin(), pattern.getIndizes().end(),
                      id.getIndizes().begin(), passt);
}

bool matchesIdentifierPatternMeta(const RtInternalIdentifier& pattern,
                                  const RtInternalIdentifier& id,
                                  const IMetaDataValidierung* meta) {
    if (!gleicheForm(pattern, id)) {
        return false;
    }
    const std::vector<long>* maxima = nullptr;
    for (std::size_t level = 0; level < pattern.getIndizes().size(); ++level) {
        const int p = pattern.getIndizes()[level];
        const int v = id.getIndizes()[level];
        if (p == INDEX_BELIEBIG || p == v) {
            continue;
        }
        if (p != 1 || v != 0 || meta == nullptr) {
            return false;
        }
        // Fetched at most once, and only when a level really has pattern 1 against index 0.
        if (maxima == nullptr) {
            maxima = &meta->getMaxIndicesFeld(pattern.getName());
        }
        // With maxima {1, 5}, pattern {1, 2} matches {0, 2}, but pattern {1, 1} does not match {1,
        // 0}.
        if (level >= maxima->size() || (*maxima)[level] != 1) {
            return false;
        }
    }
    return true;
}

bool isIdentifierSelected(const RtInternalIdentifier& id, const IdentifierFilter* filter) {
    return filter == nullptr || matchesIdentifierFilter(*filter, id);
}

bool matchesIdentifierFilter(const IdentifierFilter& filter, const RtInternalIdentifier& id) {
    const auto eintrag = filter.find(id.getName());
    if (eintrag == filter.end()) {
        return false;
    }
    const std::set<RtInternalIdentifier>& auswahl = eintrag->second;
    // A shortcut: an identifier equal to a member would also match it as a pattern below.
    if (auswahl.count(id) > 0) {
        return true;
    }
    return std::any_of(auswahl.begin(), auswahl.end(), [&id](const RtInternalIdentifier& muster) {
        return matchesIdentifierPattern(muster, id);
    });
}

}  // namespace talvekrules_42_0
