#include "util/dates/SimpleTime.h"

#include <utility>

#include <boost/lexical_cast.hpp>

#include "util/dates/Clock.h"
#include "util/dates/DateTexts.h"
#include "util/text/StringUtils.h"

namespace varo::util {

using detail::ersetzeCodes;
using detail::zahl;

namespace {

std::uint32_t stunde12(std::uint32_t hour) {
    if (hour == 0) {
        return 12;
    }
    return hour > 12 ? hour - 12 : hour;
}

const char* amPm(std::uint32_t hour) {
    return hour < 12 ? "am" : "pm";
}

}  // namespace

SimpleTime::SimpleTime() : millisecond(0), second(0), minute(0), hour(0) {
    setNow();
}

SimpleTime::SimpleTime(std::uint32_t hour, std::uint32_t minute, std::uint32_t second,
                       std::uint32_t millisecond)
    : millisecond(millisecond), second(second), minute(minute), hour(hour) {}

SimpleTime::~SimpleTime() = default;

std::int32_t SimpleTime::getMillisecondOfDay() const {
    return millisecondsOf(hour, minute, second, millisecond);
}

std::int32_t SimpleTime::getSecondOfDay() const {
    return secondsOf(hour, minute, second);
}

std::int32_t SimpleTime::millisecondsOf(std::uint32_t h, std::uint32_t m, std::uint32_t s,
                                        std::uint32_t ms) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(secondsOf(h, m, s)) * 1000U + ms);
}

std::int32_t SimpleTime::secondsOf(std::uint32_t h, std::uint32_t m, std::uint32_t s) {
    const auto gueltig = [](std::uint32_t wert, std::uint32_t hoechster) {
        return static_cast<std::int32_t>(wert <= hoechster ? wert : 0);
    };
    return gueltig(h, 23) * 3600 + gueltig(m, 59) * 60 + gueltig(s, 59);
}

std::int64_t SimpleTime::daysToMilliseconds(std::int64_t days) {
    return detail::mal(days, kMillisekundenProTag);
}

SimpleTime::Zerlegung SimpleTime::splitMilliseconds(std::int64_t ms) {
    if (ms < 0 || ms >= kMillisekundenProTag) {
        return {0, 0, 0, 0};
    }
    const auto t = static_cast<std::uint32_t>(ms);
    return {t / 3600000, t % 3600000 / 60000, t % 60000 / 1000, t % 1000};
}

SimpleTime::Zerlegung SimpleTime::splitSeconds(std::int64_t s) {
    constexpr std::int64_t kSekundenProTag = kMillisekundenProTag / 1000;
    return s < 0 || s >= kSekundenProTag ? Zerlegung{0, 0, 0, 0} : splitMilliseconds(s * 1000);
}

void SimpleTime::setFromMilliseconds(std::int64_t msOfDay) {
    setFields(splitMilliseconds(msOfDay));
}

void SimpleTime::setFromSeconds(std::int64_t sOfDay) {
    setFields(splitSeconds(sOfDay));
}

void SimpleTime::setFields(const Zerlegung& z) {
    hour = z.hour;
    minute = z.minute;
    second = z.second;
    millisecond = z.millisecond;
}

std::int32_t SimpleTime::add(std::uint32_t h, std::uint32_t m, std::uint32_t s, std::uint32_t ms) {
    const auto t = static_cast<std::int32_t>(
        static_cast<std::int64_t>(millisecondsOf(h, m, s, ms)) + getMillisecondOfDay());
    const std::int32_t tage = t / static_cast<std::int32_t>(kMillisekundenProTag);
    setFromMilliseconds(t - tage * kMillisekundenProTag);
    return tage;
}

std::int32_t SimpleTime::subtract(std::uint32_t h, std::uint32_t m, std::uint32_t s,
                                  std::uint32_t ms) {
    const auto t = static_cast<std::int32_t>(static_cast<std::int64_t>(getMillisecondOfDay()) -
                                             millisecondsOf(h, m, s, ms));
    if (t >= 0) {
        setFromMilliseconds(t);
        return 0;
    }
    // Below midnight: borrow whole days, so that the time of day stays within the day.
    const std::int64_t tage =
        (static_cast<std::int64_t>(t) - (kMillisekundenProTag - 1)) / kMillisekundenProTag;
    setFromMilliseconds(t - tage * kMillisekundenProTag);
    return static_cast<std::int32_t>(tage);
}

bool SimpleTime::operator==(const SimpleTime& other) const {
    return getMillisecondOfDay() == other.getMillisecondOfDay();
}

std::strong_ordering SimpleTime::operator<=>(const SimpleTime& other) const {
    return getMillisecondOfDay() <=> other.getMillisecondOfDay();
}

SimpleTime SimpleTime::operator+(const SimpleTime& other) const {
    SimpleTime summe(*this);
    return summe += other;
}

SimpleTime SimpleTime::operator-(const SimpleTime& other) const {
    SimpleTime differenz(*this);
    return differenz -= other;
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    add(other.hour, other.minute, other.second, other.millisecond);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    subtract(other.hour, other.minute, other.second, other.millisecond);
    return *this;
}

void SimpleTime::setNow() {
    std::tm jetzt{};
    localNow(jetzt);
    hour = static_cast<std::uint32_t>(jetzt.tm_hour);
    minute = static_cast<std::uint32_t>(jetzt.tm_min);
    second = static_cast<std::uint32_t>(jetzt.tm_sec);
    millisecond = static_cast<std::uint32_t>(currentMillisecond());
}

std::string SimpleTime::toString() const {
    const std::string trenner(TIME_SEPARATOR);
    return zahl(hour, 2) + trenner + zahl(minute, 2) + trenner + zahl(second, 2);
}

std::string SimpleTime::format(const std::string& pattern) const {
    const std::string hm = zahl(hour, 2) + ":" + zahl(minute, 2);
    const std::pair<const char*, std::string> codes[] = {
        {"%H", zahl(hour, 2)},
        {"%I", zahl(stunde12(hour), 2)},
        {"%M", zahl(minute, 2)},
        {"%p", amPm(hour)},
        {"%r", zahl(stunde12(hour), 2) + ":" + zahl(minute, 2) + ":" + zahl(second, 2) + " " +
                   amPm(hour)},
        {"%R", hm},
        {"%S", zahl(second, 2)},
        {"%T", hm + ":" + zahl(second, 2)},
        {"%X", zahl(millisecond, 3)},
    };
    return ersetzeCodes(pattern, codes);
}

void SimpleTime::parse(const std::string& text) {
    std::string rest = text;
    const std::string sekunde = popLastField(rest, TIME_SEPARATOR);
    const std::string minuteText = popLastField(rest, TIME_SEPARATOR);
    const std::string stunde = takeRight(rest, 2);
    const int s = boost::lexical_cast<int>(sekunde);
    const int m = boost::lexical_cast<int>(minuteText);
    const int h = boost::lexical_cast<int>(stunde);
    hour = static_cast<std::uint32_t>(h);
    minute = static_cast<std::uint32_t>(m);
    second = static_cast<std::uint32_t>(s);
    millisecond = 0;
}

}  // namespace varo::util
