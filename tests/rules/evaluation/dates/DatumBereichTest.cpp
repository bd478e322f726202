/*
 * Pins down how DatumBereich compares closed date ranges: when two ranges overlap, when one is
 * valid, how a range is held against a list and what the constructor refuses. The ranges come from
 * text through one fixture helper, which gives each of them the fixture's logger. The last test
 * calls the constructor itself, since it needs time points that are missing.
 */
#include <stdexcept>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include "rules/evaluation/dates/DatumBereich.h"
#include "rules/model/logging/LoggerImpl.h"

namespace talvekrules_42_0 {
namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

class DatumBereichTest : public ::testing::Test {
protected:
    DatumBereich bereich(const char* start, const char* ende) {
        return DatumBereich(time_from_string(start), time_from_string(ende), log);
    }

    // Stands before log, which takes its address: members are built in this order and destroyed in
    // reverse, so the logger is there as long as log is.
    LoggerImpl stumm;
    ValidationLogger log{&stumm};
};

TEST_F(DatumBereichTest, ClosedRangesOverlapWhenTheyShareAnInstant) {
    const DatumBereich mai = bereich("2023-05-01 00:00:00", "2023-05-10 00:00:00");
    EXPECT_TRUE(mai.ueberschneidet(bereich("2023-05-10 00:00:00", "2023-05-20 00:00:00")));
    EXPECT_TRUE(bereich("2023-05-10 00:00:00", "2023-05-20 00:00:00").ueberschneidet(mai));
    EXPECT_FALSE(mai.ueberschneidet(bereich("2023-05-11 00:00:00", "2023-05-20 00:00:00")));
    EXPECT_FALSE(mai.ueberschneidet(bereich("2023-04-01 00:00:00", "2023-04-30 23:59:59")));
    EXPECT_TRUE(mai.ueberschneidet(bereich("2023-05-03 00:00:00", "2023-05-04 00:00:00")));
    EXPECT_TRUE(mai.ueberschneidet(bereich("2023-01-01 00:00:00", "2023-12-31 00:00:00")));
    EXPECT_TRUE(mai.ueberschneidet(mai));
}

TEST_F(DatumBereichTest, ReversedRangeIsInvalidAndOverlapsNothing) {
    const DatumBereich verkehrt = bereich("2023-05-10 00:00:00", "2023-05-01 00:00:00");
    const DatumBereich jahr = bereich("2023-01-01 00:00:00", "2023-12-31 00:00:00");
    EXPECT_FALSE(verkehrt.isGueltig());
    EXPECT_TRUE(jahr.isGueltig());
    EXPECT_TRUE(bereich("2023-05-01 00:00:00", "2023-05-01 00:00:00").isGueltig());
    // Both ends of verkehrt lie inside jahr, so comparing only starts with ends (10 May <= 31
    // December, 1 May >= 1 January) would report an overlap; a range that is not valid must answer
    // false from either side.
    EXPECT_FALSE(verkehrt.ueberschneidet(jahr));
    EXPECT_FALSE(jahr.ueberschneidet(verkehrt));
}

TEST_F(DatumBereichTest, OverlapWithAnyOfAList) {
    const DatumBereich maerz = bereich("2023-03-01 00:00:00", "2023-03-31 00:00:00");
    std::vector<DatumBereich> liste;
    EXPECT_FALSE(maerz.ueberschneidetEinen(liste));
    liste.push_back(bereich("2023-01-01 00:00:00", "2023-02-28 00:00:00"));
    EXPECT_FALSE(maerz.ueberschneidetEinen(liste));
    liste.push_back(bereich("2023-03-31 00:00:00", "2023-06-30 00:00:00"));
    EXPECT_TRUE(maerz.ueberschneidetEinen(liste));
}

TEST_F(DatumBereichTest, RefusesMissingTimePoints) {
    const ptime t = time_from_string("2023-03-01 00:00:00");
    // A default ptime is not_a_date_time; the two passes leave out first the start, then the end.
    for (const auto& [start, ende] : {std::pair{ptime(), t}, std::pair{t, ptime()}}) {
        try {
            const DatumBereich ungeprueft(start, ende, log);
            ADD_FAILURE() << ungeprueft.isGueltig();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(),
                         "Der Konstruktor DatumBereich darf nicht mit einem invaliden "
                         "Datum aufgerufen werden.");
        }
    }
}

}  // namespace
}  // namespace talvekrules_42_0
