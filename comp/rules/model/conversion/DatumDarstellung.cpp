/*
 * Checks the date settings once at construction and then uses them to rewrite patterns and to
 * convert dates in both directions. Both directions meet in konvertiere, which parses a value
 * under one pattern and formats it under the other; they differ only in which side gets the
 * display pattern. Ranges are split, given a year for each end, converted end by end and joined
 * again. The length functions derive their results from the same display pattern, so they follow
 * the settings too.
 */
#include "rules/model/conversion/DatumDarstellung.h"

#include <array>
#include <string_view>

#include "rules/model/conversion/UngueltigeDarstellungsInformationException.h"
#include "rules/model/dates/DatumBereich.h"
#include "rules/model/dates/DatumFunktionen.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

// The text "null" marks a setting that was not given. An empty separator is therefore a given one
// and joins the date parts directly.
constexpr std::string_view kNull = "null";

// All six permutations of the three letters; shorter or doubled forms such as "JM" or "JJT" are
// refused.
constexpr std::array<const char*, 6> kReihenfolgen = {"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"};

bool gegeben(const std::string& wert) {
    return wert != kNull;
}

// An empty result means that no order was given. A given order has exactly three parts, which is
// why the other methods can use empty() as the test for it.
std::vector<DatumBestandteil> liesReihenfolge(const std::string& wert) {
    std::vector<DatumBestandteil> reihenfolge;
    if (wert == kNull) {
        return reihenfolge;
    }
    bool bekannt = false;
    for (const char* erlaubt : kReihenfolgen) {
        bekannt = bekannt || wert == erlaubt;
    }
    if (!bekannt) {
        throw UngueltigeDarstellungsInformationException("Ungueltige Reihenfolge '" + wert +
                                                         "' fuer Datumsbestandteile.");
    }
    for (const char buchstabe : wert) {
        reihenfolge.push_back(waehleBestandteil(buchstabe));
    }
    return reihenfolge;
}

void wirf(const std::string& meldung) {
    throw UngueltigeDarstellungsInformationException(meldung);
}

}  // namespace

// An unknown order already throws while the members are initialised, before pruefe runs. The text
// of "DatumNullenOptional" is passed on separately because the flag is false for "n", "null" and
// an invalid value alike.
DatumDarstellung::DatumDarstellung(const DarstellungsInformation& darstellung, std::uint32_t jahr)
    : datumTrenner(darstellung.getWert("DatumTrenner")),
      datumBereichTrenner(darstellung.getWert("DatumBereichTrenner")),
      reihenfolge(liesReihenfolge(darstellung.getWert("DatumReihenfolge"))),
      nullenOptional(darstellung.getWert("DatumNullenOptional") == "j"),
      vz(jahr) {
    pruefe(darstellung.getWert("DatumNullenOptional"));
}

// Runs after all members are set; the first broken rule decides the message.
void DatumDarstellung::pruefe(const std::string& nullenOptionalWert) const {
    if (nullenOptionalWert != kNull && nullenOptionalWert != "j" && nullenOptionalWert != "n") {
        wirf("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + nullenOptionalWert +
             "'");
    }
    if (gegeben(datumTrenner) && datumTrenner == " ") {
        wirf("Datumstrenner darf nicht das Leerzeichen sein");
    }
    // An empty date separator passes, whereas the range separator below needs exactly one
    // character.
    if (gegeben(datumTrenner) && datumTrenner.size() > 1) {
        wirf("Datumstrenner darf nur ein Zeichen umfassen ('" + datumTrenner + "')");
    }
    if (gegeben(datumBereichTrenner) && datumBereichTrenner.size() != 1) {
        wirf("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    // The three settings come together or not at all: a separator "." alone gives 1 and throws,
    // only 0 and 3 pass.
    const int anzahlGegeben = (gegeben(datumTrenner) ? 1 : 0) +
                              (gegeben(datumBereichTrenner) ? 1 : 0) +
                              (reihenfolge.empty() ? 0 : 1);
    if (anzahlGegeben != 0 && anzahlGegeben != 3) {
        wirf(
            "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder "
            "'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch "
            "ein Wert spezifiziert werden.");
    }
    // Without a separator, parts of varying length could not be told apart: "112" might be 1 and
    // 12 or 11 and 2.
    if (nullenOptional && (!gegeben(datumTrenner) || datumTrenner.empty())) {
        wirf("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    // A shared separator would leave open where the first date of a range ends. The check for a
    // given value matters, since two missing settings are both "null" and would compare equal.
    if (gegeben(datumTrenner) && datumTrenner == datumBereichTrenner) {
        wirf("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
}

std::string DatumDarstellung::getDarstellungsMuster(const std::string& muster) const {
    if (muster.find("HH") != std::string::npos || (reihenfolge.empty() && !nullenOptional)) {
        return muster;
    }
    if (reihenfolge.empty()) {
        return compactPattern(muster);
    }
    const std::string trenner = gegeben(datumTrenner) ? datumTrenner : getDatumTrenner(muster);
    std::vector<std::string> teile;
    for (const DatumBestandteil& bestandteil : reihenfolge) {
        // Parts that the pattern lacks are left out along with their separator: the order TMJ on a
        // pattern of day and month gives just these two, joined once.
        if (!bestandteil.istEnthaltenIn(muster)) {
            continue;
        }
        if (bestandteil == JAHR) {
            teile.emplace_back("yyyy");
        } else if (bestandteil == MONAT) {
            teile.push_back(monthToken(nullenOptional));
        } else {
            teile.push_back(dayToken(nullenOptional));
        }
    }
    return StringUtil::join(teile, trenner);
}

bool DatumDarstellung::istJahrlosesDatumUmzustellen(const std::string& muster) const {
    // The test for an empty order must come before front() and back() below.
    if (datumTrenner != "." || !hasDayAndMonthWithoutYear(muster) || reihenfolge.empty()) {
        return false;
    }
    // With the year left out, these two conditions cover exactly the orders TMJ, TJM and JTM, in
    // which the day stands before the month.
    return reihenfolge.front() == TAG || reihenfolge.back() == MONAT;
}

std::string DatumDarstellung::getDatumBereichTrenner(const std::string& standard) const {
    return gegeben(datumBereichTrenner) ? datumBereichTrenner : standard;
}

// The steps depend on their order: unknown parts are replaced and noted in ersetzt, missing ones
// completed, and only then is the value parsed and formatted. At the end the noted parts are
// restored in the new pattern; without teilbekannt the list is empty and there are none to
// restore.
std::string DatumDarstellung::konvertiere(const std::string& wert, const std::string& vonMuster,
                                          const std::string& nachMuster, bool teilbekannt,
                                          std::uint32_t jahr) const {
    DatumParser parser{std::string(wert), std::string(vonMuster)};
    std::vector<DatumBestandteil> ersetzt;
    if (teilbekannt) {
        parser.ersetzeUnbekannteBestandteile(ersetzt);
    }
    completeDatum(parser, vonMuster, true, jahr);
    DatumParser ergebnis{formatDatum(parser.parseUnchecked(), nachMuster), std::string(nachMuster)};
    ergebnis.stelleUnbekannteWiederHer(ersetzt);
    return ergebnis.getWert();
}

std::string DatumDarstellung::datumNachIntern(const std::string& wert, const std::string& muster,
                                              bool teilbekannt, std::uint32_t jahr) const {
    return konvertiere(wert, getDarstellungsMuster(muster), muster, teilbekannt, jahr);
}

std::string DatumDarstellung::datumNachDarstellung(const std::string& wert,
                                                   const std::string& muster, bool teilbekannt,
                                                   std::uint32_t jahr) const {
    return konvertiere(wert, muster, getDarstellungsMuster(muster), teilbekannt, jahr);
}

std::string DatumDarstellung::datumBereichNachIntern(const std::string& text,
                                                     const std::string& muster,
                                                     const std::string& internerTrenner,
                                                     const std::uint32_t* jahreswechsel) const {
    const std::string darstellungsMuster = getDarstellungsMuster(muster);
    std::vector<std::string> teile;
    splitAtSeparator(text, getDatumBereichTrenner(internerTrenner), teile);
    std::vector<unsigned> jahre;
    // The ends are still in display form here, so their years are worked out with the display
    // pattern. Each end gets its own year, as a range may run across the turn of the year.
    getRangeYears(darstellungsMuster, teile, jahreswechsel, vz,
                  istJahrlosesDatumUmzustellen(darstellungsMuster), jahre);
    // Relies on two entries in teile and in jahre; the indexing itself checks nothing.
    return datumNachIntern(teile[0], muster, false, jahre[0]) + internerTrenner +
           datumNachIntern(teile[1], muster, false, jahre[1]);
}

std::string DatumDarstellung::datumBereichNachDarstellung(
    const std::string& text, const std::string& muster, const std::string& internerTrenner,
    const std::uint32_t* jahreswechsel) const {
    std::vector<std::string> teile;
    splitAtSeparator(text, internerTrenner, teile);
    std::vector<unsigned> jahre;
    // The reverse direction: the ends are in internal form, so muster itself serves for the years.
    getRangeYears(muster, teile, jahreswechsel, vz, istJahrlosesDatumUmzustellen(muster), jahre);
    return datumNachDarstellung(teile[0], muster, false, jahre[0]) +
           getDatumBereichTrenner(internerTrenner) +
           datumNachDarstellung(teile[1], muster, false, jahre[1]);
}

int DatumDarstellung::getMusterLaenge(const std::string& muster) const {
    return static_cast<int>(getDarstellungsMuster(muster).size());
}

int DatumDarstellung::getDatumLaenge(const std::string& muster) const {
    std::string darstellungsMuster = getDarstellungsMuster(muster);
    if (istJahrlosesDatumUmzustellen(darstellungsMuster)) {
        // A yearless date is counted with a closing dot: "dd.MM" with 5 characters becomes
        // "dd.MM." with 6 before it is expanded.
        darstellungsMuster += ".";
    }
    return static_cast<int>(expandPattern(darstellungsMuster).size());
}

int DatumDarstellung::getMusterBereichLaenge(const std::string& muster,
                                             const std::string& standard) const {
    // Two patterns of 10 characters and a separator of one give 2 * 10 + 1 = 21.
    return 2 * getMusterLaenge(muster) + static_cast<int>(getDatumBereichTrenner(standard).size());
}

int DatumDarstellung::getDatumBereichLaenge(const std::string& muster,
                                            const std::string& standard) const {
    // Any closing dot of a yearless date counts twice, once for each end.
    return 2 * getDatumLaenge(muster) + static_cast<int>(getDatumBereichTrenner(standard).size());
}

}  // namespace talvekrules_42_0
