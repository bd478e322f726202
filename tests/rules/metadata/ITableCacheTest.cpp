/*
 * Checks how ITableCache unpacks zlib streams of semicolon-separated text into columns, and how it
 * answers unusual or damaged input. Tabellen compresses texts into an array of descriptors, ende()
 * closes the array, and the cache is built from the pointer it returns. The descriptors point into
 * buffers owned by Tabellen, so that object has to live while the cache reads them. Two helpers
 * reduce this to a single table named "t" for the tests of the parser.
 */
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "rules/metadata/ITableCache.h"

namespace talvekrules_42_0 {
namespace {

// Builds descriptor arrays over zlib streams that it keeps alive.
class Tabellen {
public:
    Tabellen& add(const char* name, const std::string& text) {
        // compressBound gives the size for the worst case. compress then overwrites laenge with
        // the size really used, to which the buffer is cut before its address goes into the
        // descriptor.
        uLongf laenge = compressBound(static_cast<uLong>(text.size()));
        std::vector<unsigned char>& daten = gepackt_.emplace_back(laenge);
        EXPECT_EQ(compress(daten.data(), &laenge, reinterpret_cast<const Bytef*>(text.data()),
                           static_cast<uLong>(text.size())),
                  Z_OK);
        daten.resize(laenge);
        deskriptoren_.push_back({name, static_cast<std::int32_t>(text.size()),
                                 static_cast<std::int32_t>(laenge), daten.data()});
        return *this;
    }

    Tabellen& addRoh(const TableDescriptor& deskriptor) {
        deskriptoren_.push_back(deskriptor);
        return *this;
    }

    // Call this last. A later add would land behind the end marker, and growing the vector could
    // invalidate the returned pointer.
    const TableDescriptor* ende() {
        deskriptoren_.push_back({nullptr, 0, 0, nullptr});
        return deskriptoren_.data();
    }

    // Only of use before ende(), after which the last entry is the end marker.
    TableDescriptor& letzter() { return deskriptoren_.back(); }

private:
    // A deque leaves its existing elements in place when it grows at the end, so the reference
    // held in add and the addresses in the descriptors stay valid.
    std::deque<std::vector<unsigned char>> gepackt_;
    std::vector<TableDescriptor> deskriptoren_;
};

Tabelle lies(const std::string& text) {
    Tabellen tabellen;
    tabellen.add("t", text);
    return ITableCache(tabellen.ende()).getTable("t");
}

// Catches runtime_error alone. The out_of_range of an unknown table is a logic_error and would end
// the test instead of passing as a message.
std::string fehlerBeim(const std::string& text) {
    try {
        lies(text);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(ITableCacheTest, ParsesColumnsInRowOrder) {
    struct Fall {
        const char* beschreibung;
        std::string text;
        Tabelle erwartet;
    };
    // A column comes into being with its first value, so a header without rows gives an empty
    // table. An empty line is skipped, but a line holding just a carriage return is a row whose
    // value is trimmed to nothing.
    const std::vector<Fall> faelle = {
        {"header only", "a;b\n", {}},
        {"empty text", "", {}},
        {"last line without line end", "a;b\n1;2\n3;4", {{"a", {"1", "3"}}, {"b", {"2", "4"}}}},
        {"empty lines skipped", "a\n\nx\n\n\ny\n", {{"a", {"x", "y"}}}},
        {"carriage return is a value", "a\n\r\nx\n", {{"a", {"", "x"}}}},
        {"trailing separator is a field", "a;b\nx;\n", {{"a", {"x"}}, {"b", {""}}}},
        {"surrounding space trimmed, inner kept",
         " a \t;b\r\n  x y \t; z\r\n",
         {{"a", {"x y"}}, {"b", {"z"}}}},
        {"equal column names share a list", "a;a\n1;2\n", {{"a", {"1", "2"}}}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(lies(fall.text), fall.erwartet) << fall.beschreibung;
    }
}

TEST(ITableCacheTest, LineWithOtherFieldCountThrows) {
    EXPECT_EQ(fehlerBeim("a;b\n1;2\n1;2;3\n"),
              "Erroneous csv-file t values 1;2;3 do not correspond to header size 2");
    // The carriage return makes one field where the header has two. The message quotes the line
    // untrimmed.
    EXPECT_EQ(fehlerBeim("a;b\n\r\n"),
              "Erroneous csv-file t values \r do not correspond to header size 2");
}

TEST(ITableCacheTest, FirstTableOfANameStays) {
    Tabellen tabellen;
    tabellen.add("Laender", "kz\nDE\n").add("Orte", "ort\nA\n").add("Laender", "kz\nAT\n");
    const ITableCache cache(tabellen.ende());
    EXPECT_EQ(cache.getTable("Laender"), (Tabelle{{"kz", {"DE"}}}));
    EXPECT_EQ(cache.getTable("Orte"), (Tabelle{{"ort", {"A"}}}));
    EXPECT_THROW(cache.getTable("laender"), std::out_of_range);
}

TEST(ITableCacheTest, StopsAtNullDataWithoutReadingTheName) {
    Tabellen tabellen;
    // The null data pointer ends the list although the sizes are not zero, so "nie" behind it is
    // never entered.
    tabellen.addRoh({nullptr, 5, 5, nullptr}).add("nie", "a\n1\n");
    const ITableCache cache(tabellen.ende());
    EXPECT_THROW(cache.getTable("nie"), std::out_of_range);
    EXPECT_NO_THROW(ITableCache(nullptr));
}

TEST(ITableCacheTest, DamagedTablesThrow) {
    const std::string text = "a\n1\n";
    // Damages the descriptor between add and ende, while letzter() still refers to the table.
    const auto fehler = [&](auto verderben) -> std::string {
        Tabellen tabellen;
        tabellen.add("t", text);
        verderben(tabellen.letzter());
        try {
            ITableCache cache(tabellen.ende());
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    };
    // The four bytes unpack without error, but the descriptor claims five. A zlib result of 0 is
    // therefore not enough.
    EXPECT_EQ(fehler([](TableDescriptor& d) { d.entpackteGroesse += 1; }),
              "0 != Z_OK || 4 != static_cast<uLongf>(5)");
    // With room for three of the four bytes zlib reports -5, its code for a buffer error.
    EXPECT_EQ(fehler([](TableDescriptor& d) { d.entpackteGroesse -= 1; }),
              "-5 != Z_OK || 3 != static_cast<uLongf>(3)");
    // The two missing bytes belong to the checksum at the end of the stream. All four bytes of
    // text are unpacked, yet the stream is incomplete.
    EXPECT_EQ(fehler([](TableDescriptor& d) { d.gepackteGroesse -= 2; }),
              "-5 != Z_OK || 4 != static_cast<uLongf>(4)");
    EXPECT_EQ(fehler([](TableDescriptor& d) { d.entpackteGroesse = -1; }),
              "Erroneous csv-file t has a negative size");
    EXPECT_EQ(fehler([](TableDescriptor& d) { d.gepackteGroesse = -1; }),
              "Erroneous csv-file t has a negative size");
    // Here the data pointer is set, so the entry does not count as the end of the list and the
    // missing name is an error.
    EXPECT_EQ(fehler([](TableDescriptor& d) { d.name = nullptr; }),
              "TableDescriptor without a name");
}

}  // namespace
}  // namespace talvekrules_42_0
