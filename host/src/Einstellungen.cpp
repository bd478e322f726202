#include "varoapi/Einstellungen.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace varo::host {

Einstellungen::~Einstellungen() = default;

void Einstellungen::set(const std::string& key, const std::string& value) {
    werte[key] = value;
}

const std::string* Einstellungen::find(const std::string& key) const {
    const auto it = werte.find(key);
    return it == werte.end() ? nullptr : &it->second;
}

int Einstellungen::getString(const std::string& key, std::string& value) const {
    const std::string* text = find(key);
    if (text == nullptr) {
        return kNichtVorhanden;
    }
    value = *text;
    return 0;
}

int Einstellungen::getInt(const std::string& key, int& value) const {
    const std::string* text = find(key);
    if (text == nullptr) {
        return kNichtVorhanden;
    }
    std::string_view ziffern(*text);
    // from_chars takes no plus sign; one before a minus sign is no number either.
    if (ziffern.size() > 1 && ziffern.front() == '+' && ziffern[1] != '-') {
        ziffern.remove_prefix(1);
    }
    int zahl = 0;
    const auto [ende, fehler] =
        std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), zahl);
    if (fehler != std::errc() || ende != ziffern.data() + ziffern.size() || ziffern.empty()) {
        return kNichtLesbar;
    }
    value = zahl;
    return 0;
}

int Einstellungen::getBool(const std::string& key, bool& value) const {
    static constexpr std::array<std::pair<std::string_view, bool>, 4> kWahrheitswerte{{
        {"true", true},
        {"1", true},
        {"false", false},
        {"0", false},
    }};
    const std::string* text = find(key);
    if (text == nullptr) {
        return kNichtVorhanden;
    }
    for (const auto& [name, wert] : kWahrheitswerte) {
        if (*text == name) {
            value = wert;
            return 0;
        }
    }
    return kNichtLesbar;
}

}  // namespace varo::host
