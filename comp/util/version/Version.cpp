/*
 * Reads versions from text, writes them back and orders them. Both text constructors end in parse,
 * which leaves at least four components whatever the input, so toString and compare can index the
 * first four unchecked. The comparison operators all rest on compare, which looks at neither the
 * valid flag nor later components; an unreadable text therefore equals version 0, 0, 0, 0.
 */
#include "util/version/Version.h"

#include <limits>
#include <ostream>

#include "util/text/StringConversion.h"

namespace varo::util {

namespace {

constexpr std::size_t kKomponenten = 4;

// Digits only, so a minus sign separates like any other character: "-5" reads as 5.
bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

Version::Version() : valid(false), components(kKomponenten, 0) {}

Version::Version(short major, short minor, short release, short build)
    : valid(false), components{major, minor, release, build} {}

Version::Version(const std::string& text) : valid(false) {
    components.reserve(kKomponenten);
    parse(text);
}

Version::Version(const char* text) : Version(text == nullptr ? std::string() : std::string(text)) {}

Version::~Version() = default;

bool Version::parse(const std::string& text) {
    components.clear();
    constexpr int kGroesster = std::numeric_limits<short>::max();
    int lauf = 0;
    bool imLauf = false;
    // A sentinel blank ends the last run like any other separator.
    for (const char c : text + " ") {
        if (istZiffer(c)) {
            lauf = lauf * 10 + (c - '0');
            imLauf = true;
            // Checked after each digit, so lauf never gets beyond 327679 and cannot overflow a
            // 32-bit int. The break drops the oversized run but keeps earlier ones: "1.2.40000.4"
            // gives 1, 2, 0, 0 and is not valid.
            if (lauf > kGroesster) {
                break;
            }
            continue;
        }
        if (imLauf) {
            components.push_back(static_cast<short>(lauf));
        }
        lauf = 0;
        imLauf = false;
    }
    // Must be decided before the padding below, which would make every text look complete.
    valid = components.size() >= kKomponenten;
    if (components.size() < kKomponenten) {
        components.resize(kKomponenten, 0);
    }
    return valid;
}

std::string Version::toString() const {
    if (components[0] == 0 && components[1] == 0 && components[2] == 0 && components[3] == 0) {
        return {};
    }
    std::string text;
    for (std::size_t i = 0; i < kKomponenten; ++i) {
        text += (i == 0 ? "" : ", ") + util::toString(components[i]);
    }
    return text;
}

// For 35, 4, 6, 0 against 35, 5, 0, 0 the second pair decides: 4 < 5 gives -1.
int Version::compare(const Version& a, const Version& b) {
    for (std::size_t i = 0; i < kKomponenten; ++i) {
        if (const int ergebnis = compareValues(a.components[i], b.components[i]); ergebnis != 0) {
            return ergebnis;
        }
    }
    return 0;
}

std::ostream& operator<<(std::ostream& out, const Version& version) {
    return out << version.toString();
}

bool operator==(const Version& a, const Version& b) {
    return Version::compare(a, b) == 0;
}
bool operator!=(const Version& a, const Version& b) {
    return Version::compare(a, b) != 0;
}
bool operator<(const Version& a, const Version& b) {
    return Version::compare(a, b) < 0;
}
bool operator<=(const Version& a, const Version& b) {
    return Version::compare(a, b) <= 0;
}
bool operator>(const Version& a, const Version& b) {
    return Version::compare(a, b) > 0;
}
bool operator>=(const Version& a, const Version& b) {
    return Version::compare(a, b) >= 0;
}

int compareValues(short a, short b) {
    // The casts select the int overload; without them this function would call itself without end.
    return compareValues(static_cast<int>(a), static_cast<int>(b));
}

int compareValues(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::string getRequiredHostVersion() {
    return "34.0.0.0";
}

std::unique_ptr<Version> getFileVersion() {
    // Built from text rather than from four numbers, because only parse marks a version as valid.
    return std::make_unique<Version>("2022, 2, 20, 1");
}

std::unique_ptr<Version> getProductVersion() {
    return std::make_unique<Version>("35, 4, 6, 0");
}

}  // namespace varo::util
