#include "util/text/StringConversion.h"

#include <cctype>
#include <iomanip>
#include <locale>
#include <sstream>
#include <typeinfo>

#include <boost/lexical_cast.hpp>

#include "util/text/NumberText.h"
#include "util/text/StringUtils.h"

namespace varo::util {

namespace {

std::ostringstream klassischerStrom() {
    std::ostringstream strom;
    strom.exceptions(std::ios::badbit);
    strom.imbue(std::locale::classic());
    return strom;
}

template <typename T>
std::string mitKomma(const T& value, int stellen) {
    std::ostringstream strom = klassischerStrom();
    strom << std::setprecision(stellen) << value;
    return replaceAll(strom.str(), decimalPoint(), decimalComma());
}

template <typename T>
std::string hexText(T value, int breite, bool upperCase) {
    std::ostringstream strom = klassischerStrom();
    strom << std::hex << std::setfill('0') << std::setw(breite)
          << (upperCase ? std::uppercase : std::nouppercase) << value;
    return strom.str();
}

template <typename T>
[[noreturn]] void wirfKonvertierungsfehler() {
    throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
}

bool istWahrWort(const std::string& klein) {
    return klein == "true" || klein == "yes" || klein == "ja" || klein == "ok";
}

bool istFalschWort(const std::string& klein) {
    return klein == "false" || klein == "no" || klein == "nein" || klein == "0";
}

}  // namespace

template <typename T>
std::string toString(const T& value) {
    std::ostringstream strom = klassischerStrom();
    strom << value;
    return strom.str();
}

template std::string toString(const short&);
template std::string toString(const unsigned short&);
template std::string toString(const int&);
template std::string toString(const unsigned int&);
template std::string toString(const long&);
template std::string toString(const unsigned long&);
template std::string toString(const long long&);
template std::string toString(const unsigned long long&);

template <>
std::string toString(const bool& value) {
    return value ? "true" : "false";
}

template <>
std::string toString(const float& value) {
    return mitKomma(value, 4);
}

template <>
std::string toString(const double& value) {
    return mitKomma(value, 13);
}

std::string toString(int value) {
    return toString<int>(value);
}

std::string toHexString(std::uint8_t value, bool upperCase) {
    return hexText(static_cast<unsigned int>(value), 2, upperCase);
}

std::string toHexString(std::uint16_t value, bool upperCase) {
    return hexText(value, 4, upperCase);
}

std::string toHexString(std::uint32_t value, bool upperCase) {
    return hexText(value, 8, upperCase);
}

std::string toHexString(unsigned long value, bool upperCase) {
    return hexText(value, 8, upperCase);
}

std::string toHexString(unsigned long long value, bool upperCase) {
    return hexText(value, 16, upperCase);
}

std::string toHexString(const void* pointer) {
    return hexText(reinterpret_cast<std::uintptr_t>(pointer), 16, true);
}

template <typename T>
T fromString(std::string_view text) {
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) != 0 ||
                          text.front() == '+' || text.front() == '-')) {
        wirfKonvertierungsfehler<T>();
    }
    std::istringstream leser{std::string(text)};
    leser.exceptions(std::ios::badbit);
    leser.imbue(std::locale::classic());
    T wert{};
    leser >> wert;
    if (leser.fail() || !leser.eof()) {
        wirfKonvertierungsfehler<T>();
    }
    return wert;
}

template float fromString(std::string_view);
template double fromString(std::string_view);

template <typename T>
T parseDecimal(std::string_view text) {
    const std::string zahl =
        replaceAll(prepareNumberForParsing(text), decimalComma(), decimalPoint());
    if (std::locale() == std::locale::classic()) {
        return boost::lexical_cast<T>(zahl);
    }
    return fromString<T>(zahl);
}

template <typename T>
T parseDecimal(std::string_view text, T defaultValue) {
    try {
        return parseDecimal<T>(text);
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

template float parseDecimal(std::string_view);
template double parseDecimal(std::string_view);
template float parseDecimal(std::string_view, float);
template double parseDecimal(std::string_view, double);

bool parseBool(std::string_view text) {
    const std::string klein = toLower(text);
    if (istWahrWort(klein) || klein == "1") {
        return true;
    }
    if (istFalschWort(klein)) {
        return false;
    }
    wirfKonvertierungsfehler<bool>();
}

bool parseBool(std::string_view text, bool defaultValue) {
    try {
        return parseBool(text);
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

bool parseBoolLenient(std::string_view text) {
    return istWahrWort(toLower(text)) || text == "1";
}

const std::string& decimalComma() {
    static const std::string komma = ",";
    return komma;
}

const std::string& decimalPoint() {
    static const std::string punkt = ".";
    return punkt;
}

}  // namespace varo::util
