#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace varo::util::xml {

/// What one step of a path stands for.
enum class XPathStepKind : std::int32_t { Element = 0, Attribute = 1, Descendants = 2 };

/// One step of a request path, or of the concrete path of the node the reader is at.
/// A plain value.
struct XPathStep {
    /// Element or attribute name; empty for a Descendants step.
    std::string name;
    /// Required 1-based position among the same-named siblings; -1 for any position.
    std::int64_t index = -1;
    XPathStepKind kind = XPathStepKind::Element;
};

/// How a pattern relates to a concrete path. Of two results the larger one counts.
enum class XPathMatch : int {
    NoMatch = 0,
    /// The whole pattern matched a proper prefix: the node lies inside a matched node.
    InsideMatch = 1,
    FullMatch = 2,
};

/// Splits a path such as "/a[2]//b/@c" into steps. A position between brackets must be a
/// signed 32-bit decimal number; anything else there throws boost::bad_lexical_cast.
std::vector<XPathStep> parseXPath(const std::string& text);

/// The text form of parsed steps. Positions are written as unsigned 64-bit numbers, so a
/// negative position other than -1 does not read back as itself.
std::string xpathToString(std::span<const XPathStep> steps);

/// Matches a pattern, anchored at the start, against a path. A Descendants step on either
/// side stands for any number of steps, none included.
XPathMatch matchXPath(std::span<const XPathStep> pattern, std::span<const XPathStep> path);

/// True exactly when matchXPath gives FullMatch.
bool isFullXPathMatch(std::span<const XPathStep> pattern, std::span<const XPathStep> path);

}  // namespace varo::util::xml
