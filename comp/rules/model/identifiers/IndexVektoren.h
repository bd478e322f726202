#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace talvekrules_42_0 {

// Small functions on index vectors.

/// out receives the elements [from, min(to, size)), filled up with zeros to the length
/// to - from; from equal to the size gives an empty out. Throws std::invalid_argument when
/// from lies above the size or above to.
void subVector(const std::vector<int>& source, std::size_t from, std::size_t to,
               std::vector<int>& out);
/// The position of the first occurrence; -1 when absent.
int indexOf(const std::vector<int>& indices, int value);
/// The elements [from, min(to, size)); empty when that range is empty.
std::vector<int> sliceIndices(const std::vector<int>& indices, std::size_t from, std::size_t to);
/// The ','-separated numbers of a text. A part that is not an int throws
/// boost::bad_lexical_cast.
std::vector<int> parseIndexListe(const std::string& text);
/// Equal sizes, from below the size, and equal elements from `from` on.
bool indicesEqualFrom(const std::vector<int>& a, const std::vector<int>& b, std::size_t from);

}  // namespace talvekrules_42_0
