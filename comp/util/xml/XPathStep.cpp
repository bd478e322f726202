/*
 * Turns path texts into steps and back, and decides how a pattern relates to a concrete path.
 * parseXPath cuts the text at slashes and classifies each piece. matchXPath walks both step lists
 * side by side and hands over to GapMatcher as soon as it meets a Descendants step within their
 * common length. Both ways use stepsAgree for single steps and atEnd for the result once a list is
 * used up, so they must stay in agreement there.
 */
#include "util/xml/XPathStep.h"

#include <algorithm>
#include <array>
#include <locale>
#include <sstream>

#include <boost/lexical_cast.hpp>

namespace varo::util::xml {

namespace {

// For "b[3]", open is 1 and close is 3, which gives the name "b" and position 3. Without a
// complete pair of brackets the whole piece is the name, so "a[2" is an element called "a[2".
XPathStep parseElementStep(const std::string& piece) {
    const auto open = piece.find('[');
    const auto close = open == std::string::npos ? open : piece.find(']', open);
    if (close == std::string::npos) {
        return {piece, -1, XPathStepKind::Element};
    }
    // Text after the closing bracket is ignored, as it always has been.
    const auto position =
        boost::lexical_cast<std::int32_t>(piece.substr(open + 1, close - open - 1));
    return {piece.substr(0, open), position, XPathStepKind::Element};
}

XPathStep parseStep(const std::string& piece) {
    if (piece.empty()) {
        return {"", -1, XPathStepKind::Descendants};
    }
    if (piece.front() == '@') {
        return {piece.substr(1), -1, XPathStepKind::Attribute};
    }
    return parseElementStep(piece);
}

// A position of -1 on either side accepts any position: a[2] agrees with a, but not with a[3].
bool stepsAgree(const XPathStep& a, const XPathStep& b) {
    if (a.index != -1 && b.index != -1 && a.index != b.index) {
        return false;
    }
    return a.kind == b.kind && a.name == b.name;
}

// Leftover path steps mean the node lies below the match; leftover pattern steps mean it was not
// reached.
XPathMatch atEnd(std::size_t i, std::size_t j, std::size_t m, std::size_t n) {
    if (i == m && j == n) {
        return XPathMatch::FullMatch;
    }
    return i == m ? XPathMatch::InsideMatch : XPathMatch::NoMatch;
}

/// The three-way recursion over gaps, computed bottom-up one pattern step at a time: the
/// plain recursion multiplies its work by the depth of the document for every further gap.
/// Row i holds the results for pattern step i against every path position.
class GapMatcher {
public:
    GapMatcher(std::span<const XPathStep> pattern, std::span<const XPathStep> path)
        : pattern_(pattern), path_(path) {
        const auto width = path.size() + 1;
        // Two rows of up to 256 cells fit inline, so a path of up to 255 steps needs no
        // allocation. The spans point into this object's own storage, so a copy would still refer
        // to the original's cells.
        if (2 * width > inlineCells_.size()) {
            heapCells_.resize(2 * width);
        }
        auto* cells = heapCells_.empty() ? inlineCells_.data() : heapCells_.data();
        next_ = {cells, width};
        current_ = {cells + width, width};
    }

    XPathMatch match() {
        const auto m = pattern_.size();
        const auto n = path_.size();
        for (std::size_t j = 0; j <= n; ++j) {
            next_[j] = atEnd(m, j, m, n);
        }
        // On entry next_ holds the row for pattern step i + 1. The row for i is filled from right
        // to left because a gap reads current_[j + 1]; the swap exchanges only the spans, and
        // after the last round next_ is row 0.
        for (std::size_t i = m; i-- > 0;) {
            current_[n] = atEnd(i, n, m, n);
            for (std::size_t j = n; j-- > 0;) {
                current_[j] = compute(i, j);
            }
            std::swap(current_, next_);
        }
        return next_[0];
    }

private:
    XPathMatch compute(std::size_t i, std::size_t j) const {
        if (pattern_[i].kind == XPathStepKind::Descendants ||
            path_[j].kind == XPathStepKind::Descendants) {
            // For a gap in the pattern these are: it takes this path step and stays open, takes it
            // and ends, or takes none. The best outcome wins, which relies on the numeric order of
            // XPathMatch. In /a//b against /a/x/b, the gap takes x and the result is FullMatch.
            return std::max({current_[j + 1], next_[j + 1], next_[j]});
        }
        return stepsAgree(pattern_[i], path_[j]) ? next_[j + 1] : XPathMatch::NoMatch;
    }

    std::span<const XPathStep> pattern_;
    std::span<const XPathStep> path_;
    std::array<XPathMatch, 512> inlineCells_{};
    std::vector<XPathMatch> heapCells_;
    std::span<XPathMatch> next_;
    std::span<XPathMatch> current_;
};

}  // namespace

std::vector<XPathStep> parseXPath(const std::string& text) {
    std::vector<XPathStep> steps;
    if (text.empty() || text == "/") {
        return steps;
    }
    // A leading slash opens no step of its own. "/a//b" yields a, an empty piece that becomes
    // Descendants, and b; a single slash at the end adds nothing.
    std::size_t begin = text.front() == '/' ? 1 : 0;
    while (begin < text.size()) {
        auto end = text.find('/', begin);
        if (end == std::string::npos) {
            end = text.size();
        }
        steps.push_back(parseStep(text.substr(begin, end - begin)));
        begin = end + 1;
    }
    return steps;
}

std::string xpathToString(std::span<const XPathStep> steps) {
    std::ostringstream out;
    // A global locale with digit grouping could otherwise write position 1000 as "1,000".
    out.imbue(std::locale::classic());
    for (const auto& step : steps) {
        switch (step.kind) {
            case XPathStepKind::Attribute:
                out << "/@" << step.name;
                break;
            case XPathStepKind::Descendants:
                out << "//";
                break;
            case XPathStepKind::Element:
                out << '/' << step.name;
                if (step.index != -1) {
                    out << '[' << static_cast<std::uint64_t>(step.index) << ']';
                }
                break;
        }
    }
    return out.str();
}

XPathMatch matchXPath(std::span<const XPathStep> pattern, std::span<const XPathStep> path) {
    // Steps beyond the shorter list decide nothing but the kind of result, so a gap matters
    // only within the common length; without one the match is a single walk over it.
    const auto common = std::min(pattern.size(), path.size());
    for (std::size_t k = 0; k < common; ++k) {
        if (pattern[k].kind == XPathStepKind::Descendants ||
            path[k].kind == XPathStepKind::Descendants) {
            return GapMatcher(pattern, path).match();
        }
        if (!stepsAgree(pattern[k], path[k])) {
            return XPathMatch::NoMatch;
        }
    }
    // Pattern /a/b against path /a/b/c ends here as InsideMatch; with the two exchanged it is
    // NoMatch.
    return atEnd(common, common, pattern.size(), path.size());
}

bool isFullXPathMatch(std::span<const XPathStep> pattern, std::span<const XPathStep> path) {
    return matchXPath(pattern, path) == XPathMatch::FullMatch;
}

}  // namespace varo::util::xml
