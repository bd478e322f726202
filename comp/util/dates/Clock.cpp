#include "util/dates/Clock.h"

#include <algorithm>
#include <array>

#include "util/system/SystemCalls.h"

namespace varo::util {

namespace {

constexpr std::array<int, 12> kMonatslaengen = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/// 100-ns units between 1601-01-01 and 1970-01-01.
constexpr std::uint64_t kEpochenAbstand = 116444736000000000ULL;

int monatslaenge(std::size_t monatsIndex, std::int64_t year) {
    return kMonatslaengen[monatsIndex] + (monatsIndex == 1 && isLeapYear(year) ? 1 : 0);
}

}  // namespace

bool isLeapYear(std::int64_t year) {
    return year >= 1 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0);
}

int daysBeforeMonth(std::int64_t month, std::int64_t year) {
    const auto vorher = static_cast<std::size_t>(std::clamp<std::int64_t>(month - 1, 0, 12));
    int tage = 0;
    for (std::size_t i = 0; i < vorher; ++i) {
        tage += monatslaenge(i, year);
    }
    return tage;
}

int monthOfDayOfYear(std::int64_t dayOfYear, std::int64_t year) {
    std::int64_t bisher = 0;
    for (std::size_t i = 0; i < kMonatslaengen.size(); ++i) {
        bisher += monatslaenge(i, year);
        if (bisher > dayOfYear) {
            return static_cast<int>(i) + 1;
        }
    }
    return 12;
}

int currentMillisecond() {
    return static_cast<int>(system::realTime().tv_nsec / 1000000);
}

std::time_t localNow(std::tm& out) {
    return system::localTime(out);
}

int getTimeOfDay(timeval* tv, struct timezone* tz) {
    if (tv != nullptr) {
        const timespec jetzt = system::realTime();
        const std::uint64_t einheiten = kEpochenAbstand +
                                        static_cast<std::uint64_t>(jetzt.tv_sec) * 10000000ULL +
                                        static_cast<std::uint64_t>(jetzt.tv_nsec) / 100;
        const FileTime fileTime{static_cast<std::uint32_t>(einheiten),
                                static_cast<std::uint32_t>(einheiten >> 32)};
        fileTimeToTimeval(tv, &fileTime);
    }
    if (tz != nullptr) {
        long sekundenWestlich = 0;
        int sommerzeit = 0;
        system::timeZone(sekundenWestlich, sommerzeit);
        tz->tz_minuteswest = static_cast<int>(sekundenWestlich / 60);
        tz->tz_dsttime = sommerzeit;
    }
    return 0;
}

int fileTimeToTimeval(timeval* tv, const FileTime* fileTime) {
    if (tv == nullptr || fileTime == nullptr) {
        return 0;
    }
    const std::uint64_t einheiten =
        (static_cast<std::uint64_t>(fileTime->highDateTime) << 32) | fileTime->lowDateTime;
    const auto mikrosekunden = static_cast<std::int64_t>(einheiten - kEpochenAbstand) / 10;
    tv->tv_sec = static_cast<time_t>(mikrosekunden / 1000000);
    tv->tv_usec = static_cast<suseconds_t>(mikrosekunden % 1000000);
    return 0;
}

}  // namespace varo::util
