#include "util/text/NumberText.h"

#include <cstdlib>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "util/text/StringUtils.h"
#include "util/text/Utf8.h"

namespace varo::util {

namespace {

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

bool beginntMitVorzeichen(std::string_view text) {
    return !text.empty() && (text.front() == '+' || text.front() == '-');
}

std::string vorzeichenVon(std::string_view getrimmt) {
    return !getrimmt.empty() && getrimmt.front() == '-' ? "-" : "";
}

std::int64_t leseGanzzahl(const std::string& text) {
    return static_cast<std::int64_t>(std::strtoll(text.c_str(), nullptr, 10));
}

}  // namespace

std::string stripSign(std::string_view text) {
    std::string getrimmt = trim(text, WHITESPACE);
    if (!beginntMitVorzeichen(getrimmt)) {
        return getrimmt;
    }
    return trim(std::string_view(getrimmt).substr(1), WHITESPACE);
}

std::string absoluteNumberText(std::string_view text) {
    std::string betrag = stripSign(text);
    return betrag.empty() ? "0" : betrag;
}

std::string padAbsoluteNumber(std::string_view text, std::size_t width) {
    return padLeft(absoluteNumberText(text), width, '0');
}

std::string padNumber(std::string_view text, std::size_t width) {
    const std::string getrimmt = trim(text, WHITESPACE);
    const std::string vorzeichen = vorzeichenVon(getrimmt);
    return vorzeichen + padAbsoluteNumber(getrimmt, width);
}

std::string normalizeSignedNumber(std::string_view text) {
    const std::string getrimmt = trim(text, WHITESPACE);
    return vorzeichenVon(getrimmt) + absoluteNumberText(getrimmt);
}

std::string normalizeNumberString(std::string_view text) {
    const std::string getrimmt = trim(text, WHITESPACE);
    std::string betrag = absoluteNumberText(getrimmt);
    if (betrag.front() == '0') {
        betrag = trimLeft(betrag, "0");
        if (betrag.empty() || betrag.front() == ',') {
            betrag.insert(0, "0");
        }
    }
    return vorzeichenVon(getrimmt) + betrag;
}

std::string prepareNumberForParsing(std::string_view text) {
    std::string zahl = trim(text, WHITESPACE);
    if (zahl.empty()) {
        return zahl;
    }
    const std::string vorzeichen = vorzeichenVon(zahl);
    if (beginntMitVorzeichen(zahl)) {
        zahl = trim(std::string_view(zahl).substr(1), WHITESPACE);
    }
    if (zahl.empty() || !istZiffer(zahl.front())) {
        zahl.insert(0, "0");
    }
    return vorzeichen + zahl;
}

bool isNumberText(std::string_view text) {
    if (trim(text, WHITESPACE).empty()) {
        return false;
    }
    std::size_t kommas = 0;
    for (const char c : stripSign(text)) {
        if (c == ',') {
            ++kommas;
        } else if (!istZiffer(c)) {
            return false;
        }
    }
    return kommas <= 1;
}

bool isIntegerText(std::string_view text) {
    const std::string betrag = stripSign(text);
    if (betrag.empty()) {
        return false;
    }
    for (const char c : betrag) {
        if (!istZiffer(c)) {
            return false;
        }
    }
    return true;
}

bool hasTwoDecimals(std::string_view text) {
    const std::string getrimmt = trim(text, WHITESPACE);
    return isNumberText(getrimmt) && getrimmt.size() >= 3 && getrimmt[getrimmt.size() - 3] == ',';
}

std::string insertThousandsSeparators(std::string_view text) {
    if (text.empty()) {
        throw std::out_of_range("invalid string position");
    }
    std::string vorzeichen;
    if (beginntMitVorzeichen(text)) {
        vorzeichen = text.substr(0, 1);
        text.remove_prefix(1);
    }
    if (text.size() < 3) {
        return vorzeichen + std::string(text);
    }
    const std::string umgekehrt = utf8Reverse(text);
    const std::size_t komma = umgekehrt.find(',');
    const std::size_t start = komma == std::string::npos ? 0 : komma + 1;
    std::string gruppiert = umgekehrt.substr(0, start);
    std::size_t pos = start;
    for (std::size_t abstand = 0; pos < umgekehrt.size(); ++abstand) {
        if (abstand > 0 && abstand % 3 == 0) {
            gruppiert += '.';
        }
        const std::size_t zeichenStart = pos;
        decodeUtf8Char(pos, umgekehrt);
        gruppiert.append(umgekehrt, zeichenStart, pos - zeichenStart);
    }
    return vorzeichen + utf8Reverse(gruppiert);
}

std::string formatDecimal(double value, int decimals) {
    constexpr int kPrintfStandard = 6;  // what "%.*f" takes for a negative precision
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals < 0 ? kPrintfStandard : decimals) << value;
    return replaceAll(text.str(), ".", ",");
}

std::string localeDecimalPoint() {
    return std::string(1, std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
}

double toDouble(std::string_view text) {
    if (!isNumberText(text) && !isIntegerText(text)) {
        return 0.0;
    }
    std::istringstream leser(replaceAll(prepareNumberForParsing(text), ",", localeDecimalPoint()));
    leser.exceptions(std::ios::badbit);
    double wert = 0.0;
    leser >> wert;
    return leser.fail() ? 0.0 : wert;
}

float toFloat(std::string_view text) {
    const double wert = toDouble(text);
    constexpr double kGroesste = std::numeric_limits<float>::max();
    if (wert > kGroesste) {
        return std::numeric_limits<float>::infinity();
    }
    if (wert < -kGroesste) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(wert);
}

std::int64_t toInt64(std::string_view text) {
    if (isIntegerText(text)) {
        return leseGanzzahl(normalizeSignedNumber(text));
    }
    if (isNumberText(text)) {
        return leseGanzzahl(normalizeSignedNumber(beforeFirst(text, ",")));
    }
    return 0;
}

}  // namespace varo::util
