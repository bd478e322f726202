/*
 * Builds display settings from key and value pairs and checks what the conversion object makes of
 * them: separators, flags, date patterns, converted dates and text lengths. Settings are validated
 * while the object is constructed, so the error tests need no further call. The date tests work in
 * both directions, from the internal pattern to the display form and back. Without date settings,
 * patterns and dates come back unchanged.
 */
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/model/conversion/KonvertierungsInformation.h"
#include "rules/model/conversion/UngueltigeDarstellungsInformationException.h"

namespace talvekrules_42_0 {
namespace {

using Einstellungen = std::initializer_list<std::pair<const char*, const char*>>;

DarstellungsInformation darstellung(Einstellungen einstellungen) {
    DarstellungsInformation info;
    for (const auto& [key, wert] : einstellungen) {
        info.setWert(key, wert);
    }
    return info;
}

// The internal decimal separator defaults to ','; the first test passes '.' to tell it apart from
// the displayed one.
KonvertierungsInformation konvertierung(Einstellungen einstellungen, char intern = ',') {
    return KonvertierungsInformation(intern, darstellung(einstellungen), 2022);
}

// The constructed object is thrown away, as the constructor alone decides the outcome. Exceptions
// of other types are not turned into text and fail the test.
std::string fehlerVon(Einstellungen einstellungen) {
    try {
        konvertierung(einstellungen);
    } catch (const UngueltigeDarstellungsInformationException& fehler) {
        return fehler.what();
    }
    return "(kein Fehler)";
}

// A std::initializer_list does not own its elements. This is valid because the list is a
// namespace-scope variable, which gives its backing array static lifetime.
const Einstellungen kDeutsch = {
    {"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}};

TEST(KonvertierungsInformationTest, DecimalSeparatorAndFlags) {
    // With no setting the getter falls back to the internal '.', while isDezimalTrennerGesetzt
    // still reports that none was given. An unset WertWahr reads as the text "null".
    const auto ohne = konvertierung({}, '.');
    EXPECT_EQ(ohne.getDezimalTrenner(), '.');
    EXPECT_FALSE(ohne.isDezimalTrennerGesetzt());
    EXPECT_FALSE(ohne.isDezimalKomma());
    EXPECT_EQ(ohne.getWertWahr(), "null");
    EXPECT_FALSE(ohne.hatDarstellung());

    const auto mit = konvertierung({{"DezimalTrenner", ","},
                                    {"KonvertiereEnumerationen", "J"},
                                    {"KonvertiereSteuernummer", "j"},
                                    {"WertWahr", "X"}},
                                   '.');
    EXPECT_TRUE(mit.isDezimalKomma());
    EXPECT_TRUE(mit.isDezimalTrennerGesetzt());
    // Choosing ',' for display leaves the internal separator at '.'.
    EXPECT_EQ(mit.getInternerDezimalTrenner(), '.');
    EXPECT_FALSE(mit.isKonvertiereEnumerationen());  // only a lower-case "j" counts
    EXPECT_TRUE(mit.isKonvertiereSteuernummer());
    EXPECT_EQ(mit.getWertWahr(), "X");
    EXPECT_EQ(mit.getDarstellungsWert("WertWahr"), "X");

    EXPECT_EQ(fehlerVon({{"DezimalTrenner", ";"}}),
              "Ungueltiger Dezimaltrenner ';' in Darstellungsinformation.");
    EXPECT_EQ(fehlerVon({{"DezimalTrenner", ".."}}),
              "Ungueltiger Dezimaltrenner '..' in Darstellungsinformation.");
    // Index 0 is the dot, escaped because a bare dot matches any character in a regular
    // expression; index 1 is the comma.
    EXPECT_EQ(dezimalTrennerRegex(0), "\\.");
    EXPECT_EQ(dezimalTrennerRegex(1), ",");
    EXPECT_THROW(dezimalTrennerRegex(2), std::out_of_range);
}

TEST(KonvertierungsInformationTest, InvalidDateSettings) {
    const std::string vollstaendig =
        "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder "
        "'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein "
        "Wert spezifiziert werden.";
    // The three date keys are accepted together or not at all.
    EXPECT_EQ(fehlerVon({{"DatumTrenner", "."}}), vollstaendig);
    EXPECT_EQ(
        fehlerVon(
            {{"DatumTrenner", "."}, {"DatumBereichTrenner", "."}, {"DatumReihenfolge", "TMJ"}}),
        "DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    // An empty range separator counts as given but has the wrong length. The date separator, by
    // contrast, may be empty, as the last case shows.
    EXPECT_EQ(
        fehlerVon(
            {{"DatumTrenner", "."}, {"DatumBereichTrenner", ""}, {"DatumReihenfolge", "TMJ"}}),
        "DatumsBereichtrenner darf nur ein Zeichen umfassen");
    // Optional zeros need a separator: without one, "1112022" could be 1.11. or 11.1.
    EXPECT_EQ(fehlerVon({{"DatumTrenner", ""},
                         {"DatumBereichTrenner", "-"},
                         {"DatumReihenfolge", "TMJ"},
                         {"DatumNullenOptional", "j"}}),
              "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    // Each of the next three cases sets a single date key, yet the message is about its value, so
    // bad values are reported ahead of the incomplete group.
    EXPECT_EQ(fehlerVon({{"DatumTrenner", " "}}), "Datumstrenner darf nicht das Leerzeichen sein");
    EXPECT_EQ(fehlerVon({{"DatumTrenner", "//"}}),
              "Datumstrenner darf nur ein Zeichen umfassen ('//')");
    EXPECT_EQ(fehlerVon({{"DatumReihenfolge", "TTT"}}),
              "Ungueltige Reihenfolge 'TTT' fuer Datumsbestandteile.");
    EXPECT_EQ(fehlerVon({{"DatumNullenOptional", "ja"}}),
              "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'");
    EXPECT_EQ(
        fehlerVon(
            {{"DatumTrenner", ""}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "JMT"}}),
        "(kein Fehler)");
}

TEST(KonvertierungsInformationTest, DisplayPatterns) {
    const auto deutsch = konvertierung(kDeutsch);
    EXPECT_EQ(deutsch.getDarstellungsMuster("yyyy-MM-dd"), "dd.MM.yyyy");
    // A pattern with a time part is left alone, even though its date part alone would be
    // rearranged.
    EXPECT_EQ(deutsch.getDarstellungsMuster("yyyy-MM-dd'T'HH:mm:ss"), "yyyy-MM-dd'T'HH:mm:ss");
    EXPECT_EQ(deutsch.getDarstellungsMuster("MM.yyyy"), "MM.yyyy");
    const auto kurz = konvertierung({{"DatumTrenner", "."},
                                     {"DatumBereichTrenner", "-"},
                                     {"DatumReihenfolge", "TMJ"},
                                     {"DatumNullenOptional", "j"}});
    // Optional zeros shorten dd and MM to d and M, while the year keeps four digits.
    EXPECT_EQ(kurz.getDarstellungsMuster("yyyy-MM-dd"), "d.M.yyyy");
    const auto schraeg = konvertierung(
        {{"DatumTrenner", "/"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}});
    EXPECT_EQ(schraeg.getDarstellungsMuster("MM.yyyy"), "MM/yyyy");
    EXPECT_EQ(konvertierung({}).getDarstellungsMuster("yyyy-MM-dd"), "yyyy-MM-dd");
    EXPECT_EQ(konvertierung({{"WertWahr", "X"}}).getDarstellungsMuster("yyyy-MM-dd"), "yyyy-MM-dd");
}

TEST(KonvertierungsInformationTest, ConvertsDatesBothWays) {
    const auto deutsch = konvertierung(kDeutsch);
    EXPECT_EQ(deutsch.datumNachDarstellung("2022-03-05", "yyyy-MM-dd", false), "05.03.2022");
    EXPECT_EQ(deutsch.datumNachIntern("05.03.2022", "yyyy-MM-dd", false), "2022-03-05");
    // The true lets zero parts through: 00.00.2021 is no calendar date but is still rearranged.
    // The next line does the same with a zero year and a zero day.
    EXPECT_EQ(deutsch.datumNachIntern("00.00.2021", "yyyy-MM-dd", true), "2021-00-00");
    EXPECT_EQ(deutsch.datumNachDarstellung("0000-05-00", "yyyy-MM-dd", true), "00.05.0000");
    const auto ohne = konvertierung({});
    EXPECT_EQ(ohne.datumNachIntern("05.03.2022", "yyyy-MM-dd", false), "05.03.2022");

    const auto iso = konvertierung(
        {{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}});
    const std::uint32_t folgejahr = 1;
    // The order JMT without a year leaves month before day, so 01.12. becomes 12-01. The trailing
    // dot of the pattern is dropped here and restored on the way back.
    EXPECT_EQ(iso.datumBereichNachDarstellung("01.12.-31.01.", "dd.MM.", "-", &folgejahr),
              "12-01/01-31");
    EXPECT_EQ(iso.datumBereichNachIntern("12-01/01-31", "dd.MM.", "-", &folgejahr),
              "01.12.-31.01.");
    // Dates that carry their years need no mode, so a null pointer is accepted.
    EXPECT_EQ(iso.datumBereichNachIntern("2022-12-01/2023-01-31", "dd.MM.yyyy", "-", nullptr),
              "01.12.2022-31.01.2023");
}

TEST(KonvertierungsInformationTest, YearlessDatesAndLengths) {
    const auto deutsch = konvertierung(kDeutsch);
    // True for the orders with the day before the month, TMJ and JTM, and false for JMT. A pattern
    // that contains the year gives false as well.
    EXPECT_TRUE(deutsch.istJahrlosesDatumUmzustellen("dd.MM."));
    EXPECT_FALSE(deutsch.istJahrlosesDatumUmzustellen("dd.MM.yyyy"));
    const auto jmt = konvertierung(
        {{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "JMT"}});
    EXPECT_FALSE(jmt.istJahrlosesDatumUmzustellen("dd.MM."));
    const auto jtm = konvertierung(
        {{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "JTM"}});
    EXPECT_TRUE(jtm.istJahrlosesDatumUmzustellen("dd.MM."));

    EXPECT_EQ(deutsch.getMusterLaenge("yyyy-MM-dd"), 10);
    EXPECT_EQ(deutsch.getDatumLaenge("dd.MM."), 6);  // "dd.MM" and the re-appended '.'
    EXPECT_EQ(deutsch.getMusterLaenge("dd.MM."), 5);
    // Twice the date length plus the separator: 6 + 1 + 6 = 13. The pattern range below is 10 + 1
    // + 10 = 21.
    EXPECT_EQ(deutsch.getDatumBereichLaenge("dd.MM.", "#"), 13);
    EXPECT_EQ(deutsch.getMusterBereichLaenge("yyyy-MM-dd", "#"), 21);
    EXPECT_EQ(deutsch.getDatumBereichTrenner("#"), "-");
    EXPECT_EQ(konvertierung({}).getDatumBereichTrenner("#"), "#");
    const auto kurz = konvertierung({{"DatumTrenner", "."},
                                     {"DatumBereichTrenner", "-"},
                                     {"DatumReihenfolge", "TMJ"},
                                     {"DatumNullenOptional", "j"}});
    // The pattern d.M.yyyy has 8 characters, but a date such as 05.03.2022 can take 10, so the two
    // lengths differ once zeros are optional.
    EXPECT_EQ(kurz.getMusterLaenge("yyyy-MM-dd"), 8);
    EXPECT_EQ(kurz.getDatumLaenge("yyyy-MM-dd"), 10);
}

}  // namespace
}  // namespace talvekrules_42_0
