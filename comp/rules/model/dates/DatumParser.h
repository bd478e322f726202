#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/model/dates/DatumBestandteil.h"
#include "rules/model/dates/Periodengrenze.h"

namespace talvekrules_42_0 {

/// The parts read from a date value: pattern letter ('d', 'M', 'y', 'H', 'm', 's') to number.
using DatumParts = std::map<char, std::uint16_t>;

/// The kinds of partial knowledge of a date format: which components a value may leave open by
/// writing zeros ("00.05.2021").
struct TeilBekanntArt {
    static constexpr int Bekannt = 0;
    static constexpr int TagOptional = 1;
    static constexpr int MonatOptional = 2;
    static constexpr int JahrOptional = 3;
};

/// A date text together with its pattern ("05.03.2022", "dd.MM.yyyy"). Reads the value into a
/// point in time, with or without the validity check of its parts, and reads and rewrites the
/// value's components for partially known dates, yearless dates and period boundaries. The
/// completing operations change value and pattern together. A value; one thread at a time.
///
/// Patterns are compiled once per program (see DatumMuster), so reading many values of one
/// pattern costs one match each.
class DatumParser {
public:
    DatumParser(std::string&& wert, std::string&& muster);

    /// Value and pattern as they stand after the completing operations. The references live
    /// until the parser changes or dies.
    const std::string& getWert() const { return wert; }
    const std::string& getMuster() const { return muster; }

    /// The value yields parts for the pattern.
    bool canParse() const;
    /// The point in time of a valid value. Throws std::runtime_error beginning "ParserFehler - "
    /// when the value does not match its pattern or a part is out of range (month 1..12, day
    /// within the month, year 1400..9999, hour < 24, minute and second < 60).
    boost::posix_time::ptime parse() const;
    /// The point in time without the part check; only the calendar's own range checks apply
    /// (they throw std::out_of_range). Kept as callers know it: a value that does not match gives
    /// 1970-01-01 00:00:00.
    boost::posix_time::ptime parseUnchecked() const;

    DatumParts getParts() const;
    /// The letters of the pattern paired with the numbers read from value; empty when the value
    /// does not match or the counts differ.
    static DatumParts getParts(const std::string& wert, const std::string& muster);

    /// For a pattern without year and without hours: appends the separator (unless the pattern
    /// already ends with it), "yyyy" and the year, to pattern and value alike.
    void ergaenzeJahr(unsigned jahr);
    /// Gives value and pattern the same trailing separator: whichever lacks it gets it.
    void gleicheEndtrennerAn();

    // Partially known dates.

    /// The value's text of a component; empty when the pattern lacks it or the value is shorter
    /// than its pattern there. Throws std::runtime_error "Illegales TeilbekanntesDatum ..." when
    /// a pattern with separators has no field with the component's letter.
    std::string getBestandteil(const DatumBestandteil& bestandteil) const;
    /// Writes text in the component's place; true when the value changed. A value that has no
    /// such place (shorter than its pattern) stays unchanged.
    bool setzeBestandteil(const DatumBestandteil& bestandteil, const std::string& text);
    /// The component is written as its zero text ("00", "0000").
    bool istUnbekannt(const DatumBestandteil& bestandteil) const;
    bool istJahrUnbekannt() const;
    bool ersetzeWennUnbekannt(const DatumBestandteil& bestandteil, const std::string& text);
    /// Open day and month become "01", an open year "2000"; each one replaced is appended.
    void ersetzeUnbekannteBestandteile(std::vector<DatumBestandteil>& ersetzt);
    /// Writes the zero text back into each listed component.
    void stelleUnbekannteWiederHer(const std::vector<DatumBestandteil>& ersetzt);
    /// Open month and day completed toward the boundary: month "01" or "12", day "01" or the
    /// month's last day. An open year stays open.
    void ergaenzeBisGrenze(const Periodengrenze& grenze);
    /// Month and day that the pattern lacks altogether are put in front, completed toward the
    /// boundary ("2021" of "yyyy" becomes 01.01.2021 or 31.12.2021). Patterns with hours stay.
    void ergaenzeZuGrenze(const Periodengrenze& grenze);
    /// 0 when the zero components of the value are allowed for the kind, else the formal error id
    /// 53 to 62. Throws std::runtime_error for a kind other than 0 to 3.
    unsigned pruefeTeilbekanntheit(int teilBekanntArt) const;
    /// The point by which partially known dates are ordered: an open year counts as 4000, an open
    /// month as 12, an open day as the month's last, and the date lies k milliseconds before the
    /// end of its day (k = 4 minus the number of open components); without open components it is
    /// the day's start. Calendar range errors pass as std::out_of_range.
    boost::posix_time::ptime getZeitpunkt() const;

private:
    std::string wert;
    std::string muster;
};

/// The index of the first field of the pattern, split at trenner, that holds the component's
/// letter. Throws std::runtime_error "Illegales TeilbekanntesDatum <muster>, <trenner>" when none
/// does.
std::size_t getFeldIndex(const std::string& muster, char trenner,
                         const DatumBestandteil& bestandteil);
/// The numbers of the pattern's groups in value, appended to out after clearing it; empty when
/// value does not match or a literal differs.
void matchPartValues(const std::string& wert, const std::string& muster,
                     std::vector<std::uint16_t>& out);
std::uint16_t getPartOrDefault(const DatumParts& parts, char buchstabe, std::uint16_t standard);
/// Every part present lies in its range.
bool arePartsValid(const DatumParts& parts);
/// Day 1 to the month's length; an unknown month (65535) allows 31, an unknown year no leap day.
bool isValidDayOfMonth(std::uint16_t tag, std::uint16_t monat, std::uint16_t jahr);
/// Day, month and year (defaults 1, 1, 1970) through the calendar, which throws std::out_of_range
/// outside its ranges; hours, minutes and seconds (default 0) added without a check.
boost::posix_time::ptime buildZeitpunkt(const DatumParts& parts);

}  // namespace talvekrules_42_0
