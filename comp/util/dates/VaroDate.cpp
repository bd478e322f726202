#include "util/dates/VaroDate.h"

#include <cstdio>

#include <boost/numeric/conversion/cast.hpp>

#include "util/dates/DateTexts.h"
#include "util/text/StringUtils.h"

namespace varo::util {

VaroDate::VaroDate() : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
    setNow();
}

VaroDate::VaroDate(const std::string& text) : VaroDate() {
    parse(text);
}

VaroDate::~VaroDate() = default;

bool VaroDate::operator==(const VaroDate& other) const {
    return getTotalMilliseconds() == other.getTotalMilliseconds();
}

std::strong_ordering VaroDate::operator<=>(const VaroDate& other) const {
    return getTotalMilliseconds() <=> other.getTotalMilliseconds();
}

DateDifference VaroDate::operator-(const VaroDate& other) const {
    const std::int64_t links = getTotalMilliseconds();
    const std::int64_t rechts = other.getTotalMilliseconds();
    const bool positive = links >= rechts;
    // The distance in unsigned arithmetic, where it always fits.
    const std::uint64_t d =
        positive ? static_cast<std::uint64_t>(links) - static_cast<std::uint64_t>(rechts)
                 : static_cast<std::uint64_t>(rechts) - static_cast<std::uint64_t>(links);
    const auto tage = boost::numeric_cast<std::int32_t>(d / kMillisekundenProTag);
    const Zerlegung rest = splitMilliseconds(static_cast<std::int64_t>(d % kMillisekundenProTag));
    return {positive, tage, rest.hour, rest.second, rest.minute, rest.millisecond};
}

VaroDate VaroDate::operator+(int days) const {
    VaroDate ergebnis(*this);
    return ergebnis += days;
}

VaroDate VaroDate::operator-(int days) const {
    VaroDate ergebnis(*this);
    return ergebnis -= days;
}

VaroDate& VaroDate::operator+=(int days) {
    addDays(days);
    return *this;
}

VaroDate& VaroDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

void VaroDate::add(std::int64_t years, std::int64_t months, std::int64_t days, std::uint32_t hours,
                   std::uint32_t minutes, std::uint32_t seconds, std::uint32_t milliseconds) {
    const std::int32_t uebertrag = SimpleTime::add(hours, minutes, seconds, milliseconds);
    SimpleDate::add(years, months, detail::plus(days, uebertrag));
}

void VaroDate::subtract(std::int64_t years, std::int64_t months, std::int64_t days,
                        std::uint32_t hours, std::uint32_t minutes, std::uint32_t seconds,
                        std::uint32_t milliseconds) {
    const std::int32_t geborgt = SimpleTime::subtract(hours, minutes, seconds, milliseconds);
    SimpleDate::subtract(years, months, detail::minus(days, geborgt));
}

void VaroDate::setNow() {
    SimpleTime::setNow();
    SimpleDate::setToday();
}

std::int64_t VaroDate::getTotalMilliseconds() const {
    return detail::plus(toMilliseconds(), getMillisecondOfDay());
}

std::string VaroDate::toString() const {
    return SimpleTime::toString() + " " + SimpleDate::toString();
}

std::string VaroDate::format(const std::string& pattern) const {
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", toString())));
}

void VaroDate::parse(const std::string& text) {
    std::string datum;
    std::string zeit;
    splitOnce(" ", text, datum, zeit);
    SimpleDate::parse(datum);
    SimpleTime::parse(zeit.empty() ? "00:00:00" : zeit);
}

bool VaroDate::parseCompact(const std::string& text, VaroDate& out) {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    int stunde = 0;
    int minute = 0;
    int sekunde = 0;
    const int gelesen = std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &jahr, &monat, &tag,
                                    &stunde, &minute, &sekunde);
    if (gelesen < 1) {
        return false;
    }
    out.setYear(static_cast<std::uint32_t>(jahr));
    out.setMonth(static_cast<std::uint32_t>(monat));
    out.setDay(static_cast<std::uint32_t>(tag));
    out.setHour(static_cast<std::uint32_t>(stunde));
    out.setMinute(static_cast<std::uint32_t>(minute));
    out.setSecond(static_cast<std::uint32_t>(sekunde));
    out.setMillisecond(0);
    return true;
}

}  // namespace varo::util
