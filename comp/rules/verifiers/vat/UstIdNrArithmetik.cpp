#include "rules/verifiers/vat/UstIdNrArithmetik.h"

#include <stdexcept>

#include <boost/lexical_cast/try_lexical_convert.hpp>

namespace talvekrules_42_0 {

Ziffern toDigitList(std::string_view text) {
    Ziffern d;
    d.reserve(text.size());
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return {};
        }
        d.push_back(c - '0');
    }
    return d;
}

int weightedSum(const Ziffern& d, std::initializer_list<int> weights) {
    if (d.size() < weights.size()) {
        throw std::invalid_argument("weightedSum: fewer digits than weights");
    }
    int sum = 0;
    auto digit = d.begin();
    for (const int w : weights) {
        sum += w * *digit++;
    }
    return sum;
}

int digitStringModulo(std::string_view digits, int m) {
    int r = 0;
    for (const char c : digits) {
        r = (r * 10 + (c - '0')) % m;
    }
    return r;
}

std::optional<int> ziffer(char c) {
    if (c < '0' || c > '9') {
        return std::nullopt;
    }
    return c - '0';
}

namespace {

template <typename Zahl>
std::optional<Zahl> leseZahl(std::string_view s, std::size_t von, std::size_t bis) {
    if (von > bis || bis >= s.size()) {
        return std::nullopt;
    }
    Zahl wert{};
    if (!boost::conversion::try_lexical_convert(s.data() + von, bis - von + 1, wert)) {
        return std::nullopt;
    }
    return wert;
}

}  // namespace

std::optional<int> leseInt(std::string_view s, std::size_t von, std::size_t bis) {
    return leseZahl<int>(s, von, bis);
}

std::optional<long long> leseInt64(std::string_view s, std::size_t von, std::size_t bis) {
    return leseZahl<long long>(s, von, bis);
}

std::optional<int> leseInt(std::string_view s) {
    if (s.empty()) {
        return std::nullopt;
    }
    return leseZahl<int>(s, 0, s.size() - 1);
}

std::string zweistellig(int m) {
    std::string text = std::to_string(m);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace talvekrules_42_0
