/*
 * Exercises the value store, its iterator and path texts, the rule logger and the result
 * collectors. Values are keyed by the complete identifier, meaning name, indices and USB, and the
 * same identifier supplies the path that the logger prints. Results are collected in a facade, and
 * a filter placed in front of it drops one particular message before it arrives.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/model/data/DatenImpl.h"
#include "rules/model/data/ErgebnisFacade.h"
#include "rules/model/logging/ValidationLogger.h"

namespace talvekrules_42_0 {
namespace {

RtExternalIdentifier id(const std::string& name, std::vector<int> indizes, int usb = -2) {
    return RtExternalIdentifier(std::string(name), std::move(indizes), usb);
}

TEST(DatenImplTest, KeepsTheFirstValueAndLooksUpExactly) {
    DatenImpl daten;
    const auto feld = id("/A/B", {1, 2}, 3);
    daten.setWert(&feld, "erster");
    // A second value for the same identifier is ignored, not written over the first.
    daten.setWert(&feld, "zweiter");
    EXPECT_EQ(daten.getWert(&feld), "erster");
    const auto andereUsb = id("/A/B", {1, 2}, 4);
    const auto andererIndex = id("/A/B", {1, 3}, 3);
    // A differing USB or a single differing index is a miss, and a miss gives the empty string,
    // not an exception.
    EXPECT_EQ(daten.getWert(&andereUsb), "");
    EXPECT_EQ(daten.getWert(&andererIndex), "");
    EXPECT_THROW(daten.getWert(nullptr), std::invalid_argument);
}

TEST(DatenImplTest, IteratesInIdentifierOrder) {
    DatenImpl daten;
    // getIterator returns a raw pointer that the caller has to delete, hence the unique_ptr.
    const std::unique_ptr<IDatenIterator> leer(daten.getIterator());
    EXPECT_FALSE(leer->hasNext());
    EXPECT_THROW(leer->next(), std::out_of_range);

    const std::vector<RtExternalIdentifier> ids = {id("B", {1}), id("AA", {2}), id("AA", {1}, 5),
                                                   id("AA", {1}, 2)};
    for (const auto& feld : ids) {
        daten.setWert(&feld, feld.getName() + std::to_string(feld.getUsb()));
    }
    std::vector<std::string> reihenfolge;
    const std::unique_ptr<IDatenIterator> it(daten.getIterator());
    // A new iterator already stands on the first entry, so the value is read before next() is
    // called.
    for (; it->hasNext(); it->next()) {
        reihenfolge.push_back(it->getWert() + "/" +
                              std::to_string(it->getIdentifier().getIndizes()[0]));
    }
    // Sorted by name, then USB, then indices: "AA-2/2" comes before "AA2/1" although its index is
    // larger, because -2 is less than 2.
    EXPECT_EQ(reihenfolge, (std::vector<std::string>{"AA-2/2", "AA2/1", "AA5/1", "B-2/1"}));
}

TEST(DatenImplTest, PathTexts) {
    struct Fall {
        RtExternalIdentifier feld;
        std::string text;
    };
    // The USB comes first, and -2 is printed as empty brackets while -5 is shown. With fewer
    // indices than segments, the last index goes to the last segment: A/B/C with {1, 2} gives
    // A[1], B[] and C[2]. A leading slash creates an empty first segment, which takes the first
    // index.
    const std::vector<Fall> faelle = {
        {id("A/B/C", {1, 2, 3}, 4), "/[4]/A[1]/B[2]/C[3]"},
        {id("A/B/C", {1, 2}), "/[]/A[1]/B[]/C[2]"},
        {id("X", {7}, 1), "/[1]/X[7]"},
        {id("/A/B", {1, 2}, 3), "/[3]/[1]/A[]/B[2]"},
        {id("/A/B", {}, 3), "/[3]/[]/A[]/B[]"},
        {id("X", {}, -5), "/[-5]/X[]"},
    };
    // Stays empty, since the path text is formed from the identifier and needs no stored value.
    const DatenImpl daten;
    for (const auto& fall : faelle) {
        EXPECT_EQ(daten.getPfadText(&fall.feld), fall.text);
    }
}

TEST(DatenImplTest, RuleLoggerShowsThePathOfTheFiringInstance) {
    // Records info lines alone; a message sent at another level would be missing from the
    // comparison below.
    class Zeilen : public ILogger {
    public:
        void debug(const std::string&) override {}
        void info(const std::string& text) override { zeilen.push_back(text); }
        void trace(const std::string&) override {}
        void warn(const std::string&) override {}
        void error(const std::string&) override {}
        void fatal(const std::string&) override {}
        bool isDebugEnabled() const override { return false; }
        bool isInfoEnabled() const override { return true; }
        bool isTraceEnabled() const override { return true; }
        bool isWarnEnabled() const override { return false; }
        bool isErrorEnabled() const override { return false; }
        bool isFatalEnabled() const override { return false; }
        std::vector<std::string> zeilen;
    } logger;
    DatenImpl daten;
    const auto feld = id("X", {7}, 1);
    ValidationLogger(&logger).logRegelFeuert("R9", &feld, daten);
    EXPECT_EQ(logger.zeilen, std::vector<std::string>{"Regel 'R9' feuert fuer '/[1]/X[7]'"});
}

TEST(ErgebnisTest, CountsByArtAndFiltersTestIdNumbers) {
    ErgebnisFacade ergebnis;
    const auto feld = id("/A/B", {1, 2}, 3);
    const IErgebnis::FeldMenge leer;
    ergebnis.addFormaleMeldung("formalePruefung", "datumFalsch", &feld, "t1", 1, leer, leer, leer);
    ergebnis.addMeldung("regel", "x", &feld, "t2", 1, leer, leer, leer);
    ergebnis.addMeldung("regel", "y", &feld, "t3", 0, leer, leer, leer);
    EXPECT_EQ(ergebnis.getAnzahl(1u), 2u);
    EXPECT_EQ(ergebnis.getAnzahl(0u), 1u);
    // The name passed to this overload does not narrow the count: "egal" was never added, yet both
    // entries are found.
    EXPECT_EQ(ergebnis.getAnzahl("egal", 1u), 2u);
    ASSERT_EQ(ergebnis.getEintraege().size(), 3u);
    const ErgebnisEintrag& erster = ergebnis.getEintraege()[0];
    // The source is 0 for addFormaleMeldung and 1 for addMeldung.
    EXPECT_EQ(erster.quelle, 0u);
    EXPECT_EQ(ergebnis.getEintraege()[1].quelle, 1u);
    EXPECT_EQ(erster.text, "t1");
    EXPECT_EQ(erster.feld.getName(), "/A/B");
    EXPECT_EQ(erster.feld.getIndizes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(erster.feld.getUsb(), 3);

    ErgebnisFacade ziel;
    QuovErgebnisImpl filter(&ziel);
    // Both ways of adding are filtered for this name. The match is exact, so the trailing space
    // and the capital T below get through to the target.
    filter.addFormaleMeldung("k", "testIDNummer", &feld, "t", 1, leer, leer, leer);
    filter.addMeldung("k", "testIDNummer", &feld, "t", 1, leer, leer, leer);
    EXPECT_EQ(filter.getAnzahl(1u), 0u);
    filter.addFormaleMeldung("k", "testIDNummer ", &feld, "t", 1, leer, leer, leer);
    filter.addFormaleMeldung("k", "TestIDNummer", &feld, "t", 1, leer, leer, leer);
    EXPECT_EQ(filter.getAnzahl(1u), 2u);
    EXPECT_EQ(ziel.getAnzahl(1u), 2u);
}

}  // namespace
}  // namespace talvekrules_42_0
