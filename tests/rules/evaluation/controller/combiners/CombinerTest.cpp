#include <memory>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <gtest/gtest.h>

#include "../../Musterpruefung.h"
#include "rules/evaluation/controller/combiners/DateCombiner.h"
#include "rules/evaluation/controller/combiners/FirstValueCombinerString.h"
#include "rules/evaluation/controller/combiners/NumberCombiner.h"
#include "rules/evaluation/controller/combiners/NumberOfDifferentValuesCombiner.h"
#include "rules/formats/zahl/FormatDefinitionZahl.h"

namespace talvekrules_42_0 {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;

ZABRationalNumber zahl(const char* text) {
    return ZABRationalNumber(std::string(text));
}

/// 0 as the getters hand over an instance without a value.
const ZABRationalNumber kLeer{0, false, true, false, true};

struct Flags {
    bool unbestimmt, groesser, kleiner, leer;
};

void erwarte(const ZABRationalNumber& ist, const char* wert, Flags f) {
    EXPECT_TRUE(ist == zahl(wert)) << ist.getWert().toString(2, 0) << " statt " << wert;
    EXPECT_EQ(ist.isUndetermined(), f.unbestimmt);
    EXPECT_EQ(ist.mayBeLarger(), f.groesser);
    EXPECT_EQ(ist.mayBeSmaller(), f.kleiner);
    EXPECT_EQ(ist.hasValue(), !f.leer);
}

/// Amounts that may be negative; the other limits play no part here.
// Sign, zero, no leading zeros, 5 digits, decimals, lengths and range unchecked.
constexpr ZahlParameter kMitVorzeichen{1, 1, 0, 0, 5, -1, -1, -1, 0, -1, 0, 0, {}, "", ""};

TEST(NumberCombinerTest, MarkedValuesOpenTheBoundsTheCombinerCanStillMove) {
    const FormatDefinitionZahl mitVorzeichen(kMitVorzeichen);
    // The sample's amounts cannot be negative.
    const test::Musterpruefung muster;
    const IFormatDefinition* ohneVorzeichen = muster.meta()->getFormatDefinition("Betrag");

    NumberCombiner::SummeCombiner summe;
    for (const char* w : {"5", "0", "3"}) {
        summe.add(std::string(w) == "0" ? kLeer : zahl(w), ohneVorzeichen, true);
    }
    erwarte(summe.getErgebnis(false), "8", {false, true, false, false});

    NumberCombiner::SummeCombiner summeMitVorzeichen;
    summeMitVorzeichen.add(zahl("5"), &mitVorzeichen, true);
    summeMitVorzeichen.add(kLeer, &mitVorzeichen, true);
    erwarte(summeMitVorzeichen.getErgebnis(false), "5", {false, true, true, false});

    // Without a number format anything may follow.
    NumberCombiner::SummeCombiner summeOhneFormat;
    summeOhneFormat.markiereUnbestimmt(nullptr);
    erwarte(summeOhneFormat.getErgebnis(false), "0", {false, true, true, false});

    // Taken as a value, the empty 0 adds its flags instead of marking.
    NumberCombiner::SummeCombiner summeOhneMarke;
    for (const ZABRationalNumber& w : {zahl("5"), kLeer, zahl("3")}) {
        summeOhneMarke.add(w, ohneVorzeichen, false);
    }
    erwarte(summeOhneMarke.getErgebnis(false), "8", {false, true, false, false});

    NumberCombiner::MaxWertCombiner maximum;
    maximum.add(kLeer, nullptr, true);
    maximum.add(ZABRationalNumber::UNDETERMINED, nullptr, true);
    erwarte(maximum.getErgebnis(false), "0", {false, true, true, false});

    NumberCombiner::MinWertCombiner minimum;
    minimum.add(zahl("4"), nullptr, true);
    minimum.add(zahl("6"), nullptr, true);
    minimum.markiereUnbestimmt(nullptr);
    erwarte(minimum.getErgebnis(false), "4", {false, false, true, false});

    NumberCombiner::FirstValueCombinerNumber erster;
    erster.add(zahl("7"), nullptr, true);
    erster.add(zahl("9"), nullptr, true);
    erster.markiereUnbestimmt(nullptr);
    erwarte(erster.getErgebnis(false), "7", {false, false, false, false});
}

TEST(NumberCombinerTest, ForceOpensBothBoundsAndUnmarkedResultsKeepTheirFlags) {
    NumberCombiner::MaxWertCombiner maximum;
    maximum.add(zahl("2"), nullptr, true);
    erwarte(maximum.getErgebnis(true), "2", {false, true, true, false});
    erwarte(maximum.getErgebnis(false), "2", {false, false, false, false});

    // On equal values the later one wins, with its flags.
    maximum.add(ZABRationalNumber(2, false, true, false, false), nullptr, false);
    erwarte(maximum.getErgebnis(false), "2", {false, true, false, false});

    NumberCombiner::SummeCombiner leer;
    erwarte(leer.getErgebnis(false), "0", {false, false, false, false});
    erwarte(leer.leeresErgebnis(), "0", {true, false, false, false});

    // An invalid number stays invalid through the sum.
    NumberCombiner::SummeCombiner ungueltig;
    ungueltig.add(ZABRationalNumber::INVALID, nullptr, true);
    ungueltig.add(zahl("1"), nullptr, true);
    EXPECT_TRUE(ungueltig.getErgebnis(false).isUngueltig());
}

ZABDate datum(int jahr, int monat, int tag, bool unsicher = false) {
    return ZABDate(ptime(date(jahr, monat, tag)), unsicher, false);
}

TEST(DateCombinerTest, FirstAndExtremeDates) {
    FirstValueCombinerDate erster;
    erster.add(ZABDate::UNCERTAIN, nullptr, true);
    erster.add(datum(2025, 5, 1), nullptr, true);
    erster.add(datum(2024, 1, 1), nullptr, true);
    EXPECT_EQ(erster.getErgebnis(false), datum(2025, 5, 1, true));

    FirstValueCombinerDate unbestimmt;
    unbestimmt.add(ZABDate::UNDETERMINED, nullptr, true);
    unbestimmt.add(datum(2025, 5, 1), nullptr, true);
    EXPECT_EQ(unbestimmt.getErgebnis(false), ZABDate::UNDETERMINED);

    FirstValueCombinerDate markiert;
    EXPECT_EQ(markiert.getErgebnis(false), ZABDate::NONE);
    markiert.markiereUnbestimmt(nullptr);
    EXPECT_EQ(markiert.getErgebnis(false), ZABDate::UNCERTAIN);

    DateCombiner::MaxValueCombiner spaetestes;
    spaetestes.markiereUnbestimmt(nullptr);
    EXPECT_EQ(spaetestes.getErgebnis(false), ZABDate::NONE.asUncertain());

    DateCombiner::MinValueCombiner fruehestes;
    fruehestes.add(datum(2025, 5, 1), nullptr, true);
    fruehestes.add(datum(2024, 2, 29), nullptr, true);
    EXPECT_EQ(fruehestes.getErgebnis(false), datum(2024, 2, 29));
    EXPECT_EQ(fruehestes.getErgebnis(true), datum(2024, 2, 29, true));
    fruehestes.add(ZABDate::UNDETERMINED, nullptr, true);
    fruehestes.add(datum(2020, 1, 1), nullptr, true);
    EXPECT_TRUE(fruehestes.getErgebnis(false).isUndetermined());
    EXPECT_EQ(fruehestes.leeresErgebnis(), ZABDate::UNDETERMINED);
}

TEST(FirstValueCombinerStringTest, SkipsEmptyTextsWhateverTheirFlags) {
    FirstValueCombinerString erster;
    EXPECT_TRUE(erster.getErgebnis(false).isUncertain());
    erster.add(ZABString::UNDETERMINED, nullptr, true);
    erster.add(ZABString("A", true, false), nullptr, true);
    erster.add(ZABString("B", false, false), nullptr, true);
    erster.markiereUnbestimmt(nullptr);
    const ZABString ergebnis = erster.getErgebnis(true);
    EXPECT_EQ(ergebnis.getText(), "A");
    EXPECT_TRUE(ergebnis.isUncertain());
    EXPECT_FALSE(ergebnis.isUndetermined());
    EXPECT_TRUE(erster.leeresErgebnis().isUndetermined());
}

TEST(NumberOfDifferentValuesCombinerTest, CountsDistinctValuesByTheirOrder) {
    NumberOfDifferentValuesCombiner<ZABDate> daten;
    daten.add(datum(2025, 5, 1), nullptr, true);
    daten.add(datum(2025, 5, 1, true), nullptr, true);
    erwarte(daten.getErgebnis(false), "2", {false, true, true, false});

    NumberOfDifferentValuesCombiner<ZABRationalNumber> zahlen;
    zahlen.add(zahl("2"), nullptr, true);
    zahlen.add(zahl("2.0"), nullptr, true);
    erwarte(zahlen.getErgebnis(false), "1", {false, false, false, false});
    zahlen.add(kLeer, nullptr, true);
    erwarte(zahlen.getErgebnis(false), "1", {false, true, false, false});
    // An invalid number equals no value, another invalid one included, so each counts apart.
    zahlen.add(ZABRationalNumber::INVALID, nullptr, true);
    zahlen.add(zahl("2"), nullptr, true);
    zahlen.add(ZABRationalNumber::INVALID, nullptr, true);
    zahlen.add(zahl("3"), nullptr, true);
    erwarte(zahlen.getErgebnis(true), "4", {false, true, true, false});

    NumberOfDifferentValuesCombiner<ZABString> texte;
    for (const char* t : {"A", "B", "A", ""}) {
        texte.add(ZABString(t, false, false), nullptr, true);
    }
    texte.add(ZABString("C", false, true), nullptr, true);
    erwarte(texte.getErgebnis(false), "3", {true, true, false, false});
    EXPECT_TRUE(texte.leeresErgebnis().isUndetermined());
}

}  // namespace
}  // namespace talvekrules_42_0
