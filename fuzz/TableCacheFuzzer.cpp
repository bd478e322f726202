#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "Verstoss.h"
#include "rules/metadata/ITableCache.h"
#include "rules/model/text/StringUtil.h"

// The table cache over descriptors made from any bytes. The input holds tables separated by a
// zero byte; each begins with a control byte, and the rest is its text:
//
//   bits 0-1  the name "A", "B" or "C", or 3: none
//   bits 2-3  the announced text size: 0 exact, 1 one more, 2 one less, 3 negative
//   bit 4     the text itself is the compressed data, as it stands
//   bit 5     the compressed data lack their last byte
//   bit 6     a negative compressed size
//   bit 7     the array ends before this table
//
// A cache that is built holds every table it read, under its name, with one value per column
// and data line, and no value or column name keeps surrounding white space.

namespace {

using namespace talvekrules_42_0;

struct Tabellentext {
    const char* name;
    std::vector<unsigned char> daten;
    std::int32_t entpackt;
    std::int32_t gepackt;
    /// The text, when it reaches the cache compressed whole and with its true sizes.
    std::optional<std::string_view> getreu;
};

std::vector<unsigned char> packe(std::string_view text) {
    std::vector<unsigned char> daten(compressBound(text.size()));
    uLongf laenge = daten.size();
    if (compress(daten.data(), &laenge, reinterpret_cast<const Bytef*>(text.data()), text.size()) !=
        Z_OK) {
        fuzz::verstoss("zlib cannot compress");
    }
    daten.resize(laenge);
    return daten;
}

Tabellentext beschreibe(std::uint8_t steuer, std::string_view text) {
    static constexpr const char* kNamen[] = {"A", "B", "C", nullptr};
    Tabellentext t{kNamen[steuer & 3], {}, 0, 0, {}};
    if (steuer & 0x10) {
        t.daten.assign(text.begin(), text.end());
    } else {
        t.daten = packe(text);
    }
    if ((steuer & 0x20) && !t.daten.empty()) {
        t.daten.pop_back();
    }
    static constexpr int kAbweichung[] = {0, 1, -1};
    const int groesse = static_cast<int>(text.size());
    t.entpackt = (steuer >> 2 & 3) == 3 ? -1 : groesse + kAbweichung[steuer >> 2 & 3];
    t.gepackt = (steuer & 0x40) ? -1 : static_cast<std::int32_t>(t.daten.size());
    if ((steuer & 0x7C) == 0) {
        t.getreu = text;
    }
    return t;
}

bool hatRand(const std::string& text) {
    return text != StringUtil::trim(text);
}

/// One value per header column and data line that is not empty.
std::size_t anzahlWerte(std::string_view text) {
    std::size_t spalten = 0;
    std::size_t zeilen = 0;
    for (bool kopf = true; kopf || !text.empty(); kopf = false) {
        const std::size_t ende = std::min(text.find('\n'), text.size());
        const std::string_view zeile = text.substr(0, ende);
        if (kopf) {
            spalten = static_cast<std::size_t>(std::count(zeile.begin(), zeile.end(), ';')) + 1;
        } else {
            zeilen += zeile.empty() ? 0 : 1;
        }
        text.remove_prefix(std::min(ende + 1, text.size()));
    }
    return spalten * zeilen;
}

void pruefeTabelle(const Tabelle& tabelle, const Tabellentext& quelle) {
    if (quelle.getreu) {
        std::size_t werte = 0;
        for (const auto& spalte : tabelle) {
            werte += spalte.second.size();
        }
        if (werte != anzahlWerte(*quelle.getreu)) {
            fuzz::verstoss("the table holds another number of values than its text");
        }
    }
    for (const auto& [spalte, werte] : tabelle) {
        if (hatRand(spalte)) {
            fuzz::verstoss("a column name keeps its white space");
        }
        for (const std::string& wert : werte) {
            if (hatRand(wert)) {
                fuzz::verstoss("a value keeps its white space");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view eingabe(reinterpret_cast<const char*>(data), size);
    std::vector<Tabellentext> texte;
    bool ende = false;
    while (!eingabe.empty() && !ende) {
        const std::size_t grenze = std::min(eingabe.find('\0'), eingabe.size());
        const auto steuer = static_cast<std::uint8_t>(eingabe[0]);
        ende = (steuer & 0x80) != 0;
        if (!ende) {
            texte.push_back(beschreibe(steuer, eingabe.substr(1, grenze - 1)));
        }
        eingabe.remove_prefix(std::min(grenze + 1, eingabe.size()));
    }
    // Zero-sized data still need an address: a null pointer ends the array.
    std::vector<TableDescriptor> tabellen;
    for (Tabellentext& t : texte) {
        t.daten.reserve(1);
        tabellen.push_back({t.name, t.entpackt, t.gepackt, t.daten.data()});
    }
    tabellen.push_back({"Ende", 0, 0, nullptr});

    try {
        const ITableCache cache(tabellen.data());
        // The first table of a name is the one the cache keeps.
        std::map<std::string, const Tabellentext*> erste;
        for (const Tabellentext& t : texte) {
            erste.emplace(t.name, &t);
        }
        for (const char* name : {"A", "B", "C"}) {
            const auto quelle = erste.find(name);
            try {
                const Tabelle& tabelle = cache.getTable(name);
                if (quelle == erste.end()) {
                    fuzz::verstoss("the cache holds a table it was not given");
                }
                pruefeTabelle(tabelle, *quelle->second);
            } catch (const std::out_of_range&) {
                if (quelle != erste.end()) {
                    fuzz::verstoss("the cache lost a table");
                }
            }
        }
    } catch (const std::invalid_argument&) {
        // A table without a name.
    } catch (const std::runtime_error&) {
        // A damaged table.
    }
    return 0;
}
