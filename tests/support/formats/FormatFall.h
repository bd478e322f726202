#pragma once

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

/// Names the instances of a table after its rows.
struct FallName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

}  // namespace talvekrules_42_0::test
