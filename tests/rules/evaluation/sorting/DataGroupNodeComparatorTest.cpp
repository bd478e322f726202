#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/evaluation/sorting/DataGroupNodeComparator.h"
#include "rules/formats/datum/FormatDefinitionDatum.h"
#include "rules/formats/datum/FormatDefinitionDatumBereich.h"
#include "support/model/FakeMetaDaten.h"

namespace talvekrules_42_0 {
namespace {

using testing::FakeFormat;
using testing::FakeMetaDaten;
using Schluessel = DataGroupNodeComparator::SortSchluessel;

constexpr SortOrder auf = SortOrder::aufsteigend;
constexpr SortOrder ab = SortOrder::absteigend;

/// One instance of the group /G: its number and its values of Datum, Zeitraum and Name, an
/// empty text for a value it lacks.
struct Instanz {
    int nummer;
    const char* datum;
    const char* zeitraum;
    const char* name;
};

std::vector<DataGroupNode> gruppe(const std::vector<Instanz>& instanzen) {
    std::vector<DataGroupNode> knoten;
    for (const Instanz& instanz : instanzen) {
        DataGroupNode& neu = knoten.emplace_back("/G", instanz.nummer);
        for (const auto& [feld, wert] :
             {std::pair{"/G/Datum", instanz.datum}, std::pair{"/G/Zeitraum", instanz.zeitraum},
              std::pair{"/G/Name", instanz.name}}) {
            if (*wert != '\0') {
                neu.felder.emplace(feld, DataFieldNode(feld, wert));
            }
        }
    }
    return knoten;
}

/// The instance numbers in sorted order; none when the sort threw.
template <class Sortierung>
std::optional<std::vector<int>> folge(std::vector<DataGroupNode> knoten, Sortierung sortierung) {
    try {
        sortierung(knoten);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    std::vector<int> nummern;
    nummern.reserve(knoten.size());
    for (const DataGroupNode& k : knoten) {
        nummern.push_back(k.instanz);
    }
    return nummern;
}

class DataGroupNodeComparatorTest : public ::testing::Test {
protected:
    DataGroupNodeComparatorTest() {
        meta.feld(
            {.uniqueName = "Datum", .pfad = "/G/Datum", .maxIndices = {9, 9, 1}, .format = &datum});
        meta.feld({.uniqueName = "Zeitraum",
                   .pfad = "/G/Zeitraum",
                   .maxIndices = {9, 9, 1},
                   .format = &zeitraum});
        meta.feld(
            {.uniqueName = "Name", .pfad = "/G/Name", .maxIndices = {9, 9, 1}, .format = &text});
    }

    /// The order of the comparator's own sort, checked against a sort by its comparison.
    std::optional<std::vector<int>> sortiert(const Schluessel& schluessel,
                                             const std::vector<Instanz>& instanzen) {
        const DataGroupNodeComparator vergleich("/G", &schluessel, &meta);
        const auto erwartet = folge(gruppe(instanzen), [&](std::vector<DataGroupNode>& k) {
            std::sort(k.begin(), k.end(), vergleich);
        });
        auto ergebnis =
            folge(gruppe(instanzen), [&](std::vector<DataGroupNode>& k) { vergleich.sortiere(k); });
        EXPECT_EQ(ergebnis, erwartet);
        return ergebnis;
    }

    // Day and month may be given as zeros: such a date lies at the end of its month or year.
    FormatDefinitionDatum datum{DatumParameter{"dd.MM.yyyy", 0, {0, 0, 0}, 3}};
    FormatDefinitionDatumBereich zeitraum{DatumBereichParameter{"dd.MM.yyyy", 0, {}, "-", 0}};
    FakeFormat text;
    FakeMetaDaten meta;
};

// Partly known dates, ties, missing keys, descending keys and ranges that share a start.
TEST_F(DataGroupNodeComparatorTest, SortsAsItsComparisonOrders) {
    const std::vector<Instanz> instanzen = {
        {6, "00.00.2021", "", "d"},
        {5, "15.03.2021", "", "a"},
        {4, "31.03.2021", "02.01.2020-01.02.2020", "a"},
        {3, "", "01.01.2021-30.06.2021", "c"},
        {2, "00.03.2021", "01.01.2021-31.12.2021", "a"},
        {1, "15.03.2021", "", "b"},
        {7, "", "", ""},
    };
    struct Fall {
        Schluessel schluessel;
        std::vector<int> erwartet;
    };
    const Fall faelle[] = {
        {{{"Datum", auf}}, {1, 5, 4, 2, 6, 3, 7}},
        {{{"Datum", ab}}, {6, 2, 4, 1, 5, 3, 7}},
        {{{"Name", ab}, {"Datum", ab}}, {6, 3, 1, 2, 4, 5, 7}},
        {{{"Zeitraum", auf}, {"Datum", ab}}, {4, 2, 3, 6, 1, 5, 7}},
        {{{"Zeitraum", ab}, {"Name", auf}}, {2, 3, 4, 5, 1, 6, 7}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(sortiert(fall.schluessel, instanzen), fall.erwartet);
    }
}

// A date without a time point throws where the order needs it, and only there.
TEST_F(DataGroupNodeComparatorTest, AnUnreadableDateThrowsOnlyWhereItIsCompared) {
    const Schluessel nachDatum = {{"Datum", auf}};
    EXPECT_EQ(sortiert(nachDatum, {{1, "32.01.2021", "", "a"}, {2, "01.01.2021", "", "b"}}),
              std::nullopt);
    EXPECT_EQ(sortiert(nachDatum, {{2, "32.01.2021", "", "a"}, {1, "", "", "b"}}),
              (std::vector<int>{2, 1}));
    EXPECT_EQ(sortiert({{"Name", auf}, {"Datum", auf}},
                       {{1, "32.01.2021", "", "b"}, {2, "01.01.2021", "", "a"}}),
              (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace talvekrules_42_0
