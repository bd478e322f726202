/*
 * Sorts the nodes reported by a parse into the result records of the requests they match.
 * buildRequestStates turns the query tree into a state tree and linkRequestStates then sets its
 * parent pointers; recordMatch may run only after both, because binding a record climbs those
 * pointers. Each state points to the record for its next match, and a full match of a request with
 * children drops that pointer so that later matches open a new group. allRequestsSatisfied reads
 * the same pointers and match counts.
 */
#include "util/xml/XmlRequestState.h"

#include <algorithm>
#include <memory>

namespace varo::util::xml {

namespace {

// Needs a bound record. The cast turns the unlimited value -1 into the largest 64-bit number,
// which no count of ranges reaches; with a limit of 1, the first match passes (0 >= 1 is false)
// and the second is refused.
bool reachedMaximum(const XmlRequestState& state) {
    return state.record->ranges.size() >= static_cast<std::uint64_t>(state.maxResults);
}

std::vector<XmlResultRecord> emptyGroup(const XmlRequestState& state) {
    return std::vector<XmlResultRecord>(state.children.size());
}

XmlRequestState buildState(const XPathQuery& query, const std::vector<XPathStep>& parentSteps,
                           bool& earlyStopAllowed) {
    XmlRequestState state;
    // The pattern is stored complete, so matching never has to consult the parent: two parent
    // steps and one own step give three.
    state.steps = parentSteps;
    const auto own = parseXPath(query.getPath());
    state.steps.insert(state.steps.end(), own.begin(), own.end());
    state.path = query.getPath();
    state.maxResults = query.getMaxResults();
    // The flag is only ever cleared, so one unlimited request anywhere in the tree is enough, and
    // the caller must pass it in as true.
    if (!state.steps.empty() && state.maxResults < 0) {
        earlyStopAllowed = false;
    }
    state.children.reserve(query.getChildren().size());
    for (const auto& child : query.getChildren()) {
        state.children.push_back(buildState(child, state.steps, earlyStopAllowed));
    }
    return state;
}

std::shared_ptr<const std::string> sharedChildPath(XmlResultRecord& record,
                                                   const std::string& path) {
    // One string per distinct path is kept in the parent record, and the records of all its groups
    // share it.
    for (const auto& known : record.childRequestPaths) {
        if (*known == path) {
            return known;
        }
    }
    record.childRequestPaths.push_back(std::make_shared<const std::string>(path));
    return record.childRequestPaths.back();
}

/// Binds state and the unbound states above it, each to a record in a group of its parent's
/// record: the existing last group for the topmost pair, new groups below it.
void bindRecord(XmlRequestState& state) {
    std::vector<XmlRequestState*> chain;
    XmlRequestState* bound = &state;
    // Ends at the root at the latest, whose record is set when the tree is built and is never
    // unbound.
    for (; bound->record == nullptr; bound = bound->parent) {
        chain.push_back(bound);
    }
    std::reverse(chain.begin(), chain.end());
    XmlRequestState* parent = bound;
    bool first = true;
    for (XmlRequestState* child : chain) {
        auto& parentRecord = *parent->record;
        auto path = sharedChildPath(parentRecord, child->path);
        // The topmost state's parent was already bound, so a sibling may have opened the current
        // group and it is shared. Below that, the parent has only just been bound, which means a
        // new match and a new group. If b matches inside a and both are unbound, a takes its place
        // in the root's last group and b starts a new group in a's record.
        if (!first || parentRecord.subResults.empty()) {
            parentRecord.subResults.push_back(emptyGroup(*parent));
        }
        auto& group = parentRecord.subResults.back();
        // Groups hold one record per child in the order of children, so the child's position in
        // that vector is also its record's index.
        child->record = &group[static_cast<std::size_t>(child - parent->children.data())];
        child->record->requestPath = std::move(path);
        parent = child;
        first = false;
    }
}

// Only the pointers are dropped; the records keep their matches. While the parent stays bound and
// adds no group, bindRecord leads the state back to the same record.
void unbind(XmlRequestState& state) {
    state.record = nullptr;
    for (auto& child : state.children) {
        unbind(child);
    }
}

bool recordFullMatch(XmlRequestState& state, const XmlMatch& match) {
    if (state.record == nullptr) {
        bindRecord(state);
    }
    if (reachedMaximum(state)) {
        return false;
    }
    auto& record = *state.record;
    // These three lists grow together, so index i means the same match in each.
    record.namespaceDeclarations.push_back(*match.namespaces);
    record.ranges.push_back(match.content);
    record.elementRanges.push_back(match.element);
    if (!state.children.empty()) {
        // A child that matched inside this element has already opened the group through
        // bindRecord. Otherwise an empty one is added: with one group and a second match, 1 < 2
        // holds, and subResults[1] then belongs to ranges[1].
        if (record.subResults.size() < record.ranges.size()) {
            record.subResults.push_back(emptyGroup(state));
        }
        // The next match of this request, and what matches inside it, go to a new group.
        unbind(state);
    }
    return true;
}

}  // namespace

XmlRequestState buildRequestStates(const XPathQuery& root, XmlResultRecord& rootRecord,
                                   bool& earlyStopAllowed) {
    XmlRequestState state;
    state.path = root.getPath();
    state.maxResults = root.getMaxResults();
    state.record = &rootRecord;
    state.children.reserve(root.getChildren().size());
    for (const auto& child : root.getChildren()) {
        state.children.push_back(buildState(child, state.steps, earlyStopAllowed));
    }
    return state;
}

void linkRequestStates(XmlRequestState& state) {
    // A separate pass, because buildState returns states by value and their addresses are final
    // only once the whole tree stands.
    for (auto& child : state.children) {
        child.parent = &state;
        linkRequestStates(child);
    }
}

bool mayMatchAttributes(const XmlRequestState& state) {
    for (const auto& child : state.children) {
        const auto& steps = child.steps;
        const bool endsInGap = !steps.empty() && steps.back().kind == XPathStepKind::Descendants;
        const bool namesAttribute = std::any_of(
            steps.begin(), steps.end(),
            [](const XPathStep& step) { return step.kind == XPathStepKind::Attribute; });
        if (endsInGap || namesAttribute || mayMatchAttributes(child)) {
            return true;
        }
    }
    return false;
}

bool recordMatch(XmlRequestState& state, const XmlMatch& match) {
    bool recorded = false;
    for (auto& child : state.children) {
        switch (matchXPath(child.steps, match.path)) {
            case XPathMatch::InsideMatch:
                // The call stands before the || so that an earlier success cannot short-circuit it
                // and lose matches of later requests.
                recorded = recordMatch(child, match) || recorded;
                break;
            case XPathMatch::FullMatch:
                recorded = recordFullMatch(child, match) || recorded;
                break;
            case XPathMatch::NoMatch:
                break;
        }
    }
    return recorded;
}

bool allRequestsSatisfied(const XmlRequestState& state) {
    // An unbound request counts as unsatisfied, and testing for null first keeps reachedMaximum
    // from dereferencing it. The root has no steps and is judged by its children alone.
    if (!state.steps.empty() && (state.record == nullptr || !reachedMaximum(state))) {
        return false;
    }
    for (const auto& child : state.children) {
        if (!allRequestsSatisfied(child)) {
            return false;
        }
    }
    return true;
}

}  // namespace varo::util::xml
