#pragma once

#include <string>
#include <string_view>

namespace talvekrules_42_0 {

// Functions on '/'-separated field and group paths that begin with '/', such as "/A/B/C".

/// The number of '/' characters.
int zaehleSchraegstriche(const std::string& pfad);
/// The number of '/' minus 1: "/A/B" has depth 1.
int getPfadTiefe(const std::string& pfad);
/// The first n + 1 components: for "/A/B/C", n = 0 gives "/A", n = 1 "/A/B", n = 2 the whole
/// path. An n beyond the depth gives the whole path as well.
std::string getPfadPraefix(const std::string& pfad, int n);
/// The text before the last '/': "/A/B/C" gives "/A/B", "/A" the empty text. A text without
/// '/' comes back whole.
std::string getElternPfad(const std::string& pfad);
/// The first component, the group name of a field: "/A/B/C" and "/A" give "A". The empty text
/// gives the empty text.
std::string getErsterPfadteil(const std::string& pfad);
/// getErsterPfadteil as a view into the path, which must outlive it.
std::string_view getErsterPfadteilView(std::string_view pfad);

}  // namespace talvekrules_42_0
