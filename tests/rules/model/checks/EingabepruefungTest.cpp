/*
 * Runs the input checks and the identifier parsers against a hand-built root object that knows a
 * single field, so each expected message can be traced to one cause. The root answers a field
 * lookup with a pointer to its field or with a null pointer, and the field accepts a value by
 * returning or refuses it by throwing. fehlerVon turns the outcome of a check into text, so
 * success and failure are compared in the same way. The parser and index tests need no root and
 * work on identifiers alone.
 */
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "rules/model/checks/Eingabepruefung.h"
#include "support/model/FakeMetaDaten.h"

namespace talvekrules_42_0 {
namespace {

using testing::FakeMetaFeld;

// A field whose single-value check refuses the value "falsch".
class GepruefterFeld : public FakeMetaFeld {
public:
    using FakeMetaFeld::FakeMetaFeld;
    boost::any getWertParams(const std::string& key,
                             const std::vector<boost::any>& params) const override {
        // The && keeps the cast from running for other keys. The cast needs the parameter to hold
        // exactly a std::string; any other type ends in boost::bad_any_cast, which fehlerVon does
        // not catch.
        if (key == "Validierung" && boost::any_cast<std::string>(params.at(0)) == "falsch") {
            throw std::runtime_error("Der Wert 'falsch' ist fuer das Feld 'Betrag' nicht gueltig.");
        }
        return {};
    }
};

class Wurzel : public IMetaDatenartVZApp {
public:
    explicit Wurzel(bool eindeutig) : eindeutig(eindeutig) {}
    const std::set<std::string>& getSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override {
        if (key != "Feldnamen_Eindeutig") {
            throw std::runtime_error("Unbekannter Schluessel '" + key + "'");
        }
        return eindeutig;
    }
    boost::any getWertParams(const std::string& key,
                             const std::vector<boost::any>& params) const override {
        const auto* gefunden =
            key == "MetaFeld" && boost::any_cast<std::string>(params.at(0)) == "Betrag" ? &feld
                                                                                        : nullptr;
        // boost::any_cast compares types exactly, so the pointer is stored as const IMetaFeld* and
        // not as const GepruefterFeld*. An unknown name yields an any holding a null pointer,
        // which is not the same as an empty any. The pointer refers to a member, so the root must
        // outlive the result.
        return static_cast<const IMetaFeld*>(gefunden);
    }

private:
    // Kept as boost::any because getWert returns a reference and needs an object that lives as
    // long as the root.
    boost::any eindeutig;
    GepruefterFeld feld{"Betrag", "/A/Betrag"};
    std::set<std::string> schluessel{"Feldnamen_Eindeutig"};
    std::string name = "Wurzel";
};

RtInternalIdentifier intern(const std::string& name, std::vector<int> indizes) {
    return RtInternalIdentifier(std::string(name), std::move(indizes), -2);
}

// Catches std::runtime_error and its subclasses. A std::invalid_argument or std::out_of_range is a
// logic_error, passes through and fails the test.
std::string fehlerVon(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& fehler) {
        return fehler.what();
    }
    return "(kein Fehler)";
}

TEST(EingabepruefungTest, ChecksHandedInValues) {
    const Wurzel wurzel(true);
    EXPECT_EQ(fehlerVon([&] { pruefeUebergebeneWerte({}, wurzel); }), "(kein Fehler)");
    EXPECT_EQ(fehlerVon([&] {
                  pruefeUebergebeneWerte({{intern("Betrag", {1, 1}), "   "}}, wurzel);
              }),
              "Fuer das Feld Betrag wurde ein ungueltiger Wert uebergeben. Der Leerstring und nur "
              "aus Leerzeichen bestehende Werte sind nicht erlaubt.");
    EXPECT_EQ(fehlerVon([&] {
                  pruefeUebergebeneWerte({{intern("Betrag", {1, 1}), "1"}}, wurzel);
              }),
              "(kein Fehler)");
    // The root has no such field and hands back a null pointer, which must surface as this
    // message.
    EXPECT_EQ(fehlerVon([&] {
                  pruefeFeldwert(intern("Unbekannt", {1, 1}), wurzel, "1");
              }),
              "Feld Unbekannt unbekannt.");
    EXPECT_EQ(fehlerVon([&] { pruefeFeldwert(intern("Betrag", {1}), wurzel, "1"); }),
              "Anzahl der Indizes fuer Feld Betrag muss 2 sein.");
    EXPECT_EQ(fehlerVon([&] {
                  pruefeFeldwert(intern("Betrag", {1, 1}), wurzel, "falsch");
              }),
              "Der Wert 'falsch' ist fuer das Feld 'Betrag' nicht gueltig.");
    EXPECT_EQ(fehlerVon([] { pruefeIndexAnzahl(intern("/A/B", {1}), false); }),
              "Anzahl der Indizes fuer Feld /A/B muss 2 sein.");
    // Three path segments with three indices pass while the flag is false; the same identifier
    // with true is held to 2 indices in the next case.
    EXPECT_EQ(fehlerVon([] {
                  pruefeIndexAnzahl(intern("/A/B/C", {1, 2, 3}), false);
              }),
              "(kein Fehler)");
    EXPECT_EQ(fehlerVon([] {
                  pruefeIndexAnzahl(intern("/A/B/C", {1, 2, 3}), true);
              }),
              "Anzahl der Indizes fuer Feld /A/B/C muss 2 sein.");
}

TEST(EingabepruefungTest, ParsesIdentifierLists) {
    const auto externe = parseExterneIdentifierListe("A[1,2];B[3]");
    ASSERT_EQ(externe.size(), 2u);
    EXPECT_EQ(externe[0]->getName(), "A");
    EXPECT_EQ(externe[0]->getIndizes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(externe[1]->getName(), "B");
    EXPECT_EQ(externe[1]->getIndizes(), std::vector<int>{3});
    EXPECT_EQ(externe[1]->getUsb(), -2);
    EXPECT_TRUE(parseExterneIdentifierListe("").empty());

    // One vector serves both calls: the empty text adds no entry, so exactly one identifier is
    // there at the end.
    std::vector<RtInternalIdentifier> interne;
    parseInterneIdentifierListe("", interne);
    parseInterneIdentifierListe("/X/Y[4,5]", interne);
    ASSERT_EQ(interne.size(), 1u);
    EXPECT_EQ(interne[0].getName(), "/X/Y");
    EXPECT_EQ(interne[0].getIndizes(), (std::vector<int>{4, 5}));

    // A missing or unclosed bracket gives std::invalid_argument, while a non-numeric index gives
    // the unrelated boost::bad_lexical_cast, so a caller has to handle both types.
    EXPECT_THROW(parseExterneIdentifier("A"), std::invalid_argument);
    EXPECT_THROW(parseExterneIdentifier("A[1"), std::invalid_argument);
    EXPECT_THROW(parseExterneIdentifier("A[x]"), boost::bad_lexical_cast);
}

TEST(EingabepruefungTest, IdentifiersWithIndexAndFirstIndices) {
    std::vector<std::unique_ptr<IIdentifier>> out;
    // The 9 replaces the index at zero-based position 1, so {1, 2} becomes {1, 9}. An identifier
    // with one index has no position 1 and throws below.
    erzeugeIdentifierMitIndex({intern("A", {1, 2}), intern("B", {3, 4})}, 9, 1, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->getIndizes(), (std::vector<int>{1, 9}));
    EXPECT_EQ(out[1]->getName(), "B");
    EXPECT_EQ(out[1]->getIndizes(), (std::vector<int>{3, 9}));
    EXPECT_THROW(erzeugeIdentifierMitIndex({intern("A", {1})}, 9, 1, out), std::out_of_range);

    std::set<int> erste;
    // Entries with the value "null" or the empty string do not count, so 2 and 3 are absent. The
    // first indices of A and B end up in the same set.
    sammleErsteIndizes({{intern("A", {1, 2}), "x"},
                        {intern("A", {2, 1}), "null"},
                        {intern("A", {3, 1}), ""},
                        {intern("B", {4}), "y"}},
                       erste);
    EXPECT_EQ(erste, (std::set<int>{1, 4}));
}

}  // namespace
}  // namespace talvekrules_42_0
