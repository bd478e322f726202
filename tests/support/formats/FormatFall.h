#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/formats/FormatTestUmgebung.h"

namespace talvekrules_42_0::test {

/// One row of a table of checks: a record, a value and what the check must report.
template <class Parameter>
struct FormatFall {
    const char* name;
    Parameter parameter;
    const char* wert;
    const char* key;   ///< empty: the value is valid
    const char* text;  ///< the whole message; empty: not compared
};

/// Prints a row as its name. CTest names each instance of a table after this text, short and the
/// same in every build; the instances stay unnamed, as a named one would carry its name twice.
template <class Parameter>
void PrintTo(const FormatFall<Parameter>& fall, std::ostream* out) {
    *out << fall.name;
}

/// Checks the row's value against a format built from its record, with empty display settings.
template <class Format, class Parameter>
void pruefeFall(const FormatFall<Parameter>& fall) {
    const Format format(fall.parameter);
    PruefUmgebung umgebung;
    const Pruefung pruefung = umgebung.pruefe(format, fall.wert);
    const bool gueltig = std::string(fall.key).empty();
    EXPECT_EQ(pruefung.ergebnis, gueltig ? 0 : 1);
    EXPECT_EQ(pruefung.key(), fall.key);
    EXPECT_EQ(pruefung.meldungen.size(), gueltig ? 0u : 1u);
    if (!std::string(fall.text).empty()) {
        EXPECT_EQ(pruefung.text(), fall.text);
    }
}

}  // namespace talvekrules_42_0::test
