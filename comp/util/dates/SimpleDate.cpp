#include "util/dates/SimpleDate.h"

#include <utility>

#include <boost/lexical_cast.hpp>

#include "util/dates/Clock.h"
#include "util/dates/DateTexts.h"
#include "util/dates/SimpleTime.h"
#include "util/text/StringUtils.h"

namespace varo::util {

using detail::ersetzeCodes;
using detail::mal;
using detail::minus;
using detail::plus;
using detail::zahl;

namespace {

constexpr std::int64_t kTageIn400Jahren = 146097;

/// The year whose 1 January has the largest day number not above n.
std::int64_t jahrDesTages(std::int64_t n) {
    std::int64_t jahr = (n - 1) * 400 / kTageIn400Jahren + 1;
    while (SimpleDate::dayNumber(jahr + 1, 1, 1) <= n) {
        ++jahr;
    }
    while (SimpleDate::dayNumber(jahr, 1, 1) > n) {
        --jahr;
    }
    return jahr;
}

}  // namespace

SimpleDate::SimpleDate() : year(0), month(0), day(0) {
    setToday();
}

SimpleDate::SimpleDate(std::uint32_t year, std::uint32_t month, std::uint32_t day)
    : year(year), month(month), day(day) {}

SimpleDate::~SimpleDate() = default;

std::int64_t SimpleDate::getDayNumber() const {
    return dayNumber(year, month, day);
}

std::int64_t SimpleDate::dayNumber(std::int64_t y, std::int64_t m, std::int64_t d) {
    const std::int64_t vorjahre = minus(y, 1);
    const std::int64_t schalttage = vorjahre / 4 - vorjahre / 100 + vorjahre / 400;
    return plus(plus(mal(365, vorjahre), schalttage), plus(daysBeforeMonth(m, y), d));
}

int SimpleDate::getDayOfYear() const {
    return daysBeforeMonth(month, year) + static_cast<int>(day);
}

std::int64_t SimpleDate::toMilliseconds() const {
    return millisecondsOf(year, month, day);
}

std::int64_t SimpleDate::millisecondsOf(std::int64_t y, std::int64_t m, std::int64_t d) {
    return SimpleTime::daysToMilliseconds(dayNumber(y, m, d));
}

void SimpleDate::setFromMilliseconds(std::int64_t ms) {
    const std::int64_t n = ms / SimpleTime::kMillisekundenProTag;
    const std::int64_t jahr = jahrDesTages(n);
    const std::int64_t tagImJahr = n - dayNumber(jahr, 1, 1);
    const int monat = monthOfDayOfYear(tagImJahr, jahr);
    year = static_cast<std::uint32_t>(jahr);
    month = static_cast<std::uint32_t>(monat);
    day = static_cast<std::uint32_t>(tagImJahr - daysBeforeMonth(monat, jahr) + 1);
}

void SimpleDate::addDays(std::int32_t n) {
    setFromMilliseconds(plus(toMilliseconds(), SimpleTime::daysToMilliseconds(n)));
}

void SimpleDate::subtractDays(std::int32_t n) {
    setFromMilliseconds(minus(toMilliseconds(), SimpleTime::daysToMilliseconds(n)));
}

void SimpleDate::add(std::int64_t y, std::int64_t m, std::int64_t d) {
    setFromMilliseconds(plus(toMilliseconds(), millisecondsOf(y, m, d)));
}

void SimpleDate::subtract(std::int64_t y, std::int64_t m, std::int64_t d) {
    setFromMilliseconds(minus(toMilliseconds(), millisecondsOf(y, m, d)));
}

bool SimpleDate::operator==(const SimpleDate& other) const {
    return getDayNumber() == other.getDayNumber();
}

std::strong_ordering SimpleDate::operator<=>(const SimpleDate& other) const {
    return getDayNumber() <=> other.getDayNumber();
}

SimpleDate SimpleDate::operator+(int days) const {
    SimpleDate ergebnis(*this);
    return ergebnis += days;
}

SimpleDate SimpleDate::operator-(int days) const {
    SimpleDate ergebnis(*this);
    return ergebnis -= days;
}

SimpleDate SimpleDate::operator+(const SimpleDate& other) const {
    SimpleDate ergebnis(*this);
    return ergebnis += other;
}

SimpleDate SimpleDate::operator-(const SimpleDate& other) const {
    SimpleDate ergebnis(*this);
    return ergebnis -= other;
}

SimpleDate& SimpleDate::operator+=(int days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& other) {
    setFromMilliseconds(plus(toMilliseconds(), other.toMilliseconds()));
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& other) {
    setFromMilliseconds(minus(toMilliseconds(), other.toMilliseconds()));
    return *this;
}

void SimpleDate::setToday() {
    std::tm heute{};
    localNow(heute);
    year = static_cast<std::uint32_t>(heute.tm_year + 1900);
    month = static_cast<std::uint32_t>(heute.tm_mon + 1);
    day = static_cast<std::uint32_t>(heute.tm_mday);
}

std::string SimpleDate::toString() const {
    const std::string trenner(DATE_SEPARATOR);
    return zahl(day, 2) + trenner + zahl(month, 2) + trenner + zahl(year, 4);
}

std::string SimpleDate::format(const std::string& pattern) const {
    const std::pair<const char*, std::string> codes[] = {
        {"%C", zahl(year / 100, 2)},
        {"%d", zahl(day, 2)},
        {"%D", zahl(day, 2) + "." + zahl(month, 2) + "." + zahl(year % 100, 2)},
        {"%e", zahl(month, 0)},
        {"%F", zahl(day, 2) + "." + zahl(month, 2) + "." + zahl(year, 4)},
        {"%m", zahl(month, 2)},
        {"%y", zahl(year % 100, 2)},
        {"%Y", zahl(year, 4)},
    };
    return ersetzeCodes(pattern, codes);
}

void SimpleDate::parse(const std::string& text) {
    std::string rest = text;
    const std::string tagText = popFirstField(rest, DATE_SEPARATOR);
    const std::string monatText = popFirstField(rest, DATE_SEPARATOR);
    const int t = boost::lexical_cast<int>(tagText);
    const int m = boost::lexical_cast<int>(monatText);
    const int j = boost::lexical_cast<int>(rest);
    year = static_cast<std::uint32_t>(j);
    month = static_cast<std::uint32_t>(m);
    day = static_cast<std::uint32_t>(t);
}

}  // namespace varo::util
