/*
 * Cuts, searches, parses and compares vectors of index numbers. The two cutting functions treat
 * ranges differently: one pads with zeros and rejects a start beyond the end, the other only
 * shortens and never rejects a range.
 */
#include "rules/model/identifiers/IndexVektoren.h"

#include <algorithm>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

// From {3, 1, 2} the range 1 to 5 gives {1, 2, 0, 0}. The vector out must not be source itself,
// since it is overwritten while source is read.
void subVector(const std::vector<int>& source, std::size_t from, std::size_t to,
               std::vector<int>& out) {
    if (from > source.size() || from > to) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(from) +
                                    "), i_to (" + std::to_string(to) +
                                    ") and the size of input vector i_source (" +
                                    std::to_string(source.size()) + ") are incompatible.");
    }
    // Only a range that starts inside the source is padded; one that starts at its end is empty.
    if (from == source.size()) {
        out.clear();
        return;
    }
    const auto ende = source.begin() + static_cast<std::ptrdiff_t>(std::min(to, source.size()));
    out.assign(source.begin() + static_cast<std::ptrdiff_t>(from), ende);
    out.resize(to - from, 0);
}

int indexOf(const std::vector<int>& indices, int value) {
    const auto it = std::find(indices.begin(), indices.end(), value);
    return it == indices.end() ? -1 : static_cast<int>(it - indices.begin());
}

// From {4, 5, 6} the range 1 to 9 gives {5, 6}; a start of 7 gives an empty vector.
std::vector<int> sliceIndices(const std::vector<int>& indices, std::size_t from, std::size_t to) {
    const std::size_t ende = std::min(to, indices.size());
    if (ende <= from) {
        return {};
    }
    return std::vector<int>(indices.begin() + static_cast<std::ptrdiff_t>(from),
                            indices.begin() + static_cast<std::ptrdiff_t>(ende));
}

std::vector<int> parseIndexListe(const std::string& text) {
    std::vector<std::string> teile;
    StringUtil::split(text, ',', teile);
    std::vector<int> indices;
    indices.reserve(teile.size());
    for (const std::string& teil : teile) {
        // The whole part must be a number; lexical_cast does not skip blanks around it.
        indices.push_back(boost::lexical_cast<int>(teil));
    }
    return indices;
}

bool indicesEqualFrom(const std::vector<int>& a, const std::vector<int>& b, std::size_t from) {
    // The size test comes first because it keeps the iterator into b in range. When from equals
    // the size the result is false, so two empty vectors do not count as equal.
    return a.size() == b.size() && from < a.size() &&
           std::equal(a.begin() + static_cast<std::ptrdiff_t>(from), a.end(),
                      b.begin() + static_cast<std::ptrdiff_t>(from));
}

}  // namespace talvekrules_42_0
