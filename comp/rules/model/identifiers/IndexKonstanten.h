#pragma once

#include <string_view>

namespace talvekrules_42_0 {

// Special values of a usb or an index. Ordinary repetition and sub-area numbers start at 1.

/// Matches any value: the usb or index of a pattern.
inline constexpr int INDEX_BELIEBIG = 0;
/// Open: taken from the iteration state (level n from position n + 1, the usb from position 0).
inline constexpr int INDEX_AUS_ITERATION = -1;
/// The field lies in no sub-area; also the usb of an empty identifier.
inline constexpr int USB_KEINE = -2;
/// Every instance of the level. An instantiated identifier carries it where a semantic key
/// selects the level.
inline constexpr int INDEX_ALLE = -4;
/// No instance: the level's semantic key was looked up and no instance carries it.
inline constexpr int INDEX_NULL = -5;
/// The semantic level of a template, iterated over key texts instead of numbers.
inline constexpr int INDEX_SEMANTISCH = -6;

/// The texts by which the template syntax writes three of the values.
inline constexpr std::string_view INDEX_SEMANTISCH_TEXT = "-6";
inline constexpr std::string_view INDEX_ALLE_TEXT = "-4";
inline constexpr std::string_view USB_KEINE_TEXT = "-2";

}  // namespace talvekrules_42_0
