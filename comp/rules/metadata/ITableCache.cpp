/*
 * Inflates each compressed table with zlib, splits the text into lines and fields and stores the
 * values by column. All of this happens in the constructor, so getTable only searches the finished
 * map and damaged data shows up at construction.
 */
#include "rules/metadata/ITableCache.h"

#include <sstream>
#include <stdexcept>

#include <zlib.h>

#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {
namespace {

std::string entpacke(const TableDescriptor& tabelle, const std::string& name) {
    // Must precede the casts to unsigned types, which would turn -1 into a huge size.
    if (tabelle.entpackteGroesse < 0 || tabelle.gepackteGroesse < 0) {
        throw std::runtime_error("Erroneous csv-file " + name + " has a negative size");
    }
    std::string text(static_cast<std::size_t>(tabelle.entpackteGroesse), '\0');
    // In and out value: uncompress reads the buffer's capacity from it and writes back the number
    // of bytes produced.
    auto laenge = static_cast<uLongf>(text.size());
    const int ergebnis = uncompress(reinterpret_cast<Bytef*>(text.data()), &laenge, tabelle.daten,
                                    static_cast<uLong>(tabelle.gepackteGroesse));
    // Z_OK alone is not enough, since zlib also returns it for a shorter result: 100 bytes
    // announced and 90 produced gives Z_OK with laenge 90.
    if (ergebnis != Z_OK || laenge != static_cast<uLongf>(tabelle.entpackteGroesse)) {
        throw std::runtime_error(std::to_string(ergebnis) + " != Z_OK || " +
                                 std::to_string(laenge) + " != static_cast<uLongf>(" +
                                 std::to_string(tabelle.entpackteGroesse) + ")");
    }
    return text;
}

// Every ';' cuts, so a line ending in ';' has an empty last field.
std::vector<std::string> felderDerZeile(const std::string& zeile) {
    std::vector<std::string> felder;
    StringUtil::split(zeile, ';', felder);
    for (std::string& feld : felder) {
        feld = StringUtil::trim(feld);
    }
    return felder;
}

void uebernimmZeile(Tabelle& tabelle, const std::vector<std::string>& spalten,
                    const std::string& zeile, const std::string& name) {
    std::vector<std::string> werte = felderDerZeile(zeile);
    // Checked before anything is appended, so a refused line adds to no column. For the header
    // "A;B" the line "1;2" appends "1" to A and "2" to B.
    if (werte.size() != spalten.size()) {
        throw std::runtime_error("Erroneous csv-file " + name + " values " + zeile +
                                 " do not correspond to header size " +
                                 std::to_string(spalten.size()));
    }
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        tabelle[spalten[i]].push_back(std::move(werte[i]));
    }
}

// Columns come into being with the first data line, so a header alone yields an empty Tabelle,
// just as an empty text does.
Tabelle parse(const std::string& text, const std::string& name) {
    Tabelle tabelle;
    std::istringstream zeilen(text);
    std::string zeile;
    if (!std::getline(zeilen, zeile)) {
        return tabelle;
    }
    const std::vector<std::string> spalten = felderDerZeile(zeile);
    while (std::getline(zeilen, zeile)) {
        if (!zeile.empty()) {
            uebernimmZeile(tabelle, spalten, zeile, name);
        }
    }
    return tabelle;
}

}  // namespace

ITableCache::ITableCache(const TableDescriptor* tables) {
    // The end mark is tested before the name, so the closing entry needs none. A null tables
    // pointer gives an empty cache.
    for (const TableDescriptor* tabelle = tables; tabelle && tabelle->daten; ++tabelle) {
        if (tabelle->name == nullptr) {
            throw std::invalid_argument("TableDescriptor without a name");
        }
        const std::string name = tabelle->name;
        // The arguments are evaluated first: a second table of the same name is still inflated and
        // parsed, and can throw, before emplace drops it.
        tabellen_.emplace(name, parse(entpacke(*tabelle, name), name));
    }
}

const Tabelle& ITableCache::getTable(const std::string& name) const {
    const auto it = tabellen_.find(name);
    if (it == tabellen_.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return it->second;
}

}  // namespace talvekrules_42_0
