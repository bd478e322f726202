#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "util/xml/XPathQuery.h"
#include "util/xml/XPathStep.h"
#include "util/xml/XmlResultSet.h"

namespace varo::util::xml {

/// The matching state of one request during one parse call: its full pattern from the
/// document element down and the record that takes its next match. A state tree is built once
/// and never resized, so that the parent pointers stay valid. One thread.
struct XmlRequestState {
    /// The parent's steps followed by those of the request's own path; empty for the root.
    std::vector<XPathStep> steps;
    /// The request's own path text.
    std::string path;
    std::int64_t maxResults = -1;
    std::vector<XmlRequestState> children;
    /// Where the next match goes; null while unbound. Records live in deques of groups, which
    /// do not move them when groups are appended.
    XmlResultRecord* record = nullptr;
    XmlRequestState* parent = nullptr;
};

/// One node at which requests may match.
struct XmlMatch {
    std::span<const XPathStep> path;
    /// The declarations made on the matched element.
    const XmlNamespaceMap* namespaces = nullptr;
    XmlRange content;
    XmlRange element;
};

/// The states for the requests below root, bound to rootRecord. earlyStopAllowed becomes false
/// when a request with a pattern asks for every match. The result must not move once
/// linkRequestStates has run on it.
XmlRequestState buildRequestStates(const XPathQuery& root, XmlResultRecord& rootRecord,
                                   bool& earlyStopAllowed);
/// Sets the parent pointers below state.
void linkRequestStates(XmlRequestState& state);

/// Whether a request below state could match an attribute at all: only a pattern with an
/// Attribute step, or one that ends in a Descendants step, can.
bool mayMatchAttributes(const XmlRequestState& state);

/// Records the node for every request below state that matches it fully, going into the
/// requests whose patterns lie around it. True when anything was recorded.
bool recordMatch(XmlRequestState& state, const XmlMatch& match);

/// Every request below state (and state itself, unless its pattern is empty) has all the
/// matches it asked for.
bool allRequestsSatisfied(const XmlRequestState& state);

}  // namespace varo::util::xml
