/*
 * Runs StandardSorter over whole data sets and compares every value before and after. A sort
 * groups the values into instances, orders the instances by their keys and returns a new data set
 * with new numbers; when there is nothing to sort by, the formal check objects or values would be
 * lost, it returns the very pointer it was given. That pointer decides ownership: a different one
 * means the sorter has taken the input, the same one or an exception means the input still belongs
 * to the caller. The later tests change single steps through subclasses, and the last one shares
 * the metadata between threads.
 */
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../Musterpruefung.h"
#include "rules/evaluation/sorting/StandardSorter.h"
#include "support/model/FakeMetaDaten.h"

namespace talvekrules_42_0::test {
namespace {

/// A data set that tells whether it was deleted.
class BeobachteteDaten : public DatenImpl {
public:
    // The flag belongs to the test and must outlive the object, because the destructor writes
    // through the pointer.
    explicit BeobachteteDaten(bool* geloescht) : geloescht(geloescht) {}
    ~BeobachteteDaten() override { *geloescht = true; }

private:
    bool* geloescht;
};

class WarnungsLogger : public LoggerImpl {
public:
    void warn(const std::string& text) override { warnungen.push_back(text); }
    // Answers true so that a sorter which asks before it warns still delivers its text.
    bool isWarnEnabled() const override { return true; }
    std::vector<std::string> warnungen;
};

// Indices of a donor's field: form, donor, then the row of the field. The rows matter because a
// sort does not keep them.
std::vector<int> spender(int s, int zeile = 1) {
    return {1, s, zeile};
}
std::vector<int> zuwendung(int s, int z) {
    return {1, s, z, 1};
}

class StandardSorterTest : public ::testing::Test {
protected:
    // Date and amount get the same indices, so a test can see that the two stay together when the
    // donation moves.
    void spende(IDaten& daten, int s, int z, const char* datum, const char* betrag, int usb = 1) {
        setze(daten, id("/Spenden/Spender/Zuwendung/Datum", zuwendung(s, z), usb), datum);
        setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", zuwendung(s, z), usb), betrag);
    }

    /// Sorts and keeps the result; `daten` passes to the sorter.
    IDaten* sortiere(IDaten* daten) {
        IDaten* sortiert = sorter.sort(daten, &ergebnis, &logger);
        if (sortiert != daten) {
            // Kept until the fixture goes, so the plain pointer handed to the test stays valid for
            // the whole test.
            ergebnisse.emplace_back(sortiert);
        }
        return sortiert;
    }

    // Comes before sorter, whose initializer already asks it for the metadata.
    Musterpruefung muster;
    StandardSorter sorter{muster.meta()};
    ErgebnisFacade ergebnis;
    WarnungsLogger logger;
    std::vector<std::unique_ptr<IDaten>> ergebnisse;
};

TEST_F(StandardSorterTest, OrdersDonorsByNameAndDonationsLatestFirstKeepingEveryValue) {
    auto daten = std::make_unique<DatenImpl>();
    setze(*daten, id("/Verein/Name", {1, 1}), "Turnverein");
    setze(*daten, id("/Spenden/Spender/Name", spender(1), 1), "Carla");
    spende(*daten, 1, 1, "15.01.2025", "10,00");
    spende(*daten, 1, 2, "01.03.2025", "20,00");
    spende(*daten, 1, 3, "02.12.2024", "30,00");
    setze(*daten, id("/Spenden/Spender/Name", spender(2), 1), "Anna");
    // Row 3 is the only row of this field; in the result it becomes row 1.
    setze(*daten, id("/Spenden/Spender/Anschrift", spender(2, 3), 1), "Weg 3");
    spende(*daten, 3, 1, "01.01.2025", "5,00");                         // a donor without name
    setze(*daten, id("/Spenden/Spender/Name", spender(4), 1), "Anna");  // a tie
    spende(*daten, 4, 1, "01.01.2025", "6,00", 1);
    spende(*daten, 5, 1, "01.01.2025", "7,00");  // a second donor without name
    const Werte vorher = alleWerte(*daten);

    IDaten* sortiert = sortiere(daten.release());
    // Any entry would mean that the input came back unsorted, so the comparison below would only
    // repeat that failure. The text of the first entry is read only when the assertion fails.
    ASSERT_TRUE(ergebnis.getEintraege().empty()) << ergebnis.getEintraege().front().text;

    // Builds the key of an expected value. Its third part is -2 for each of them, although the
    // input gave other numbers to id.
    const auto feld = [](std::string pfad, std::vector<int> indizes) {
        return std::make_tuple(std::move(pfad), std::move(indizes), -2);
    };
    // Donors 2 and 4 tie as Anna, and the lower old number stays in front, which "Weg 3" shows.
    // Carla moves from 1 to 3, and donors 3 and 5, who have no name, go to the end in their old
    // order. Carla's donations 2, 1, 3 become 1, 2, 3, from March 2025 back to December 2024;
    // comparing the dates as text would put 15.01.2025 first.
    const Werte erwartet = {
        {feld("/Verein/Name", {1, 1}), "Turnverein"},
        {feld("/Spenden/Spender/Name", {1, 1, 1}), "Anna"},
        {feld("/Spenden/Spender/Anschrift", {1, 1, 1}), "Weg 3"},
        {feld("/Spenden/Spender/Name", {1, 2, 1}), "Anna"},
        {feld("/Spenden/Spender/Zuwendung/Datum", {1, 2, 1, 1}), "01.01.2025"},
        {feld("/Spenden/Spender/Zuwendung/Betrag", {1, 2, 1, 1}), "6,00"},
        {feld("/Spenden/Spender/Name", {1, 3, 1}), "Carla"},
        {feld("/Spenden/Spender/Zuwendung/Datum", {1, 3, 1, 1}), "01.03.2025"},
        {feld("/Spenden/Spender/Zuwendung/Betrag", {1, 3, 1, 1}), "20,00"},
        {feld("/Spenden/Spender/Zuwendung/Datum", {1, 3, 2, 1}), "15.01.2025"},
        {feld("/Spenden/Spender/Zuwendung/Betrag", {1, 3, 2, 1}), "10,00"},
        {feld("/Spenden/Spender/Zuwendung/Datum", {1, 3, 3, 1}), "02.12.2024"},
        {feld("/Spenden/Spender/Zuwendung/Betrag", {1, 3, 3, 1}), "30,00"},
        {feld("/Spenden/Spender/Zuwendung/Datum", {1, 4, 1, 1}), "01.01.2025"},
        {feld("/Spenden/Spender/Zuwendung/Betrag", {1, 4, 1, 1}), "5,00"},
        {feld("/Spenden/Spender/Zuwendung/Datum", {1, 5, 1, 1}), "01.01.2025"},
        {feld("/Spenden/Spender/Zuwendung/Betrag", {1, 5, 1, 1}), "7,00"},
    };
    EXPECT_EQ(alleWerte(*sortiert), erwartet);
    // Checks the table itself: it must name as many values as the input had, so none was forgotten
    // there.
    EXPECT_EQ(erwartet.size(), vorher.size());
    EXPECT_TRUE(logger.warnungen.empty());
}

TEST_F(StandardSorterTest, AGroupWithoutKeysKeepsItsNumbersWhileItsGroupsAreSorted) {
    // Here the first index, the form, can be 2 as well. The sorter works on this metadata, so it
    // is declared after it.
    const Musterpruefung zweiFormulare(nummerierteFormulare());
    StandardSorter zweiFormulareSorter(zweiFormulare.meta());
    auto daten = std::make_unique<DatenImpl>();
    // Form 2 is filled before form 1, yet both keep their numbers, since no key orders the forms.
    // Inside form 2 Zora and Bernd change places, and the address follows Zora from 1 to 2.
    setze(*daten, id("/Spenden/Spender/Anschrift", {2, 1, 1}, 2), "Form 2");
    setze(*daten, id("/Spenden/Spender/Name", {2, 1, 1}, 2), "Zora");
    setze(*daten, id("/Spenden/Spender/Name", {2, 2, 1}, 2), "Bernd");
    setze(*daten, id("/Spenden/Spender/Name", {1, 1, 1}, 1), "Ida");

    const std::unique_ptr<IDaten> sortiert(
        zweiFormulareSorter.sort(daten.release(), &ergebnis, nullptr));
    const Werte erwartet = {
        {{"/Spenden/Spender/Name", {1, 1, 1}, -2}, "Ida"},
        {{"/Spenden/Spender/Name", {2, 1, 1}, -2}, "Bernd"},
        {{"/Spenden/Spender/Anschrift", {2, 2, 1}, -2}, "Form 2"},
        {{"/Spenden/Spender/Name", {2, 2, 1}, -2}, "Zora"},
    };
    EXPECT_EQ(alleWerte(*sortiert), erwartet);
}

TEST_F(StandardSorterTest, HandsBackDataThatWouldLoseValuesAndWarns) {
    struct Fall {
        const char* name;
        std::vector<std::pair<RtExternalIdentifier, std::string>> werte;
    };
    // Rows become 1 in a sorted result, so "Weg 1" and "12345 Ort" would claim the same place. The
    // second case puts two different last arguments of id under the same form number 1.
    const Fall faelle[] = {
        {"two rows of one field",
         {{id("/Spenden/Spender/Anschrift", spender(1, 1), 1), "Weg 1"},
          {id("/Spenden/Spender/Anschrift", spender(1, 2), 1), "12345 Ort"}}},
        {"two sub-areas in one instance",
         {{id("/Spenden/Spender/Name", spender(1), 1), "Anna"},
          {id("/Spenden/Spender/Name", spender(2), 2), "Bert"}}},
    };
    for (const Fall& fall : faelle) {
        bool geloescht = false;
        auto* daten = new BeobachteteDaten(&geloescht);
        for (const auto& [feld, wert] : fall.werte) {
            setze(*daten, feld, wert);
        }
        const Werte vorher = alleWerte(*daten);
        // The logger serves both cases, so it is emptied to let the count below stand for one case
        // alone.
        logger.warnungen.clear();

        IDaten* sortiert = sorter.sort(daten, &ergebnis, &logger);
        // Takes over whatever came back, which frees it at the end of the pass. Until then the
        // flag can only be set if the sorter itself deleted the input.
        const std::unique_ptr<IDaten> besitz(sortiert);
        EXPECT_EQ(sortiert, daten) << fall.name;
        EXPECT_FALSE(geloescht) << fall.name;
        EXPECT_EQ(alleWerte(*sortiert), vorher) << fall.name;
        EXPECT_EQ(logger.warnungen.size(), 1u) << fall.name;
    }
    EXPECT_TRUE(ergebnis.getEintraege().empty());
}

TEST_F(StandardSorterTest, HandsBackDataWithFormalErrorsOrAnEarlierEntry) {
    auto fehlerhaft = std::make_unique<DatenImpl>();
    setze(*fehlerhaft, id("/Spenden/Spender/Name", spender(1), 1), "Anna");
    // The day, month and year are too short for the form used elsewhere, such as 15.01.2025, and
    // this brings the one entry expected below.
    setze(*fehlerhaft, id("/Spenden/Spender/Zuwendung/Datum", zuwendung(1, 1), 1), "1.1.25");
    // The unique_ptr keeps its data set, because a refused input is not taken over.
    EXPECT_EQ(sorter.sort(fehlerhaft.get(), &ergebnis, nullptr), fehlerhaft.get());
    ASSERT_EQ(ergebnis.getEintraege().size(), 1u);

    // The sink's earlier entry stands in the way of a valid data set, too.
    auto gueltig = std::make_unique<DatenImpl>();
    setze(*gueltig, id("/Spenden/Spender/Name", spender(1), 1), "Anna");
    EXPECT_EQ(sorter.sort(gueltig.get(), &ergebnis, nullptr), gueltig.get());
    // Still the entry of the first data set: the refusal of the valid one adds none of its own.
    EXPECT_EQ(ergebnis.getEintraege().size(), 1u);
}

/// A data set that hands out its values in reverse order, so that the values inside a group
/// come before the group's own value.
class UmgekehrteDaten : public DatenImpl {
public:
    IDatenIterator* getIterator() const override {
        std::vector<std::pair<RtExternalIdentifier, std::string>> werte;
        // The caller owns the iterator it gets, here as well as for the one returned below. The
        // values are copied out because this one is gone when the method returns.
        const std::unique_ptr<IDatenIterator> it(DatenImpl::getIterator());
        for (; it->hasNext(); it->next()) {
            werte.emplace_back(RtExternalIdentifier(it->getIdentifier()), it->getWert());
        }
        // The round brackets build a vector of the pairs between the two reverse iterators; braces
        // would make a vector holding the two iterators.
        return new Rueckwaerts(std::vector(werte.rbegin(), werte.rend()));
    }

private:
    class Rueckwaerts : public IDatenIterator {
    public:
        explicit Rueckwaerts(std::vector<std::pair<RtExternalIdentifier, std::string>> werte)
            : werte(std::move(werte)) {}
        bool hasNext() const override { return stelle < werte.size(); }
        void next() override { ++stelle; }
        // Valid only while hasNext is true, as the position is used without a check. The reference
        // lives as long as the iterator.
        const IIdentifier& getIdentifier() const override { return werte[stelle].first; }
        std::string getWert() const override { return werte[stelle].second; }

    private:
        std::vector<std::pair<RtExternalIdentifier, std::string>> werte;
        std::size_t stelle = 0;
    };
};

/// Groups /G (up to 3) and /G/H (up to 4 per /G) with values of their own, as where field names
/// are not unique; field F in up to 2 rows of /G/H sorts /G/H. T has no group level above it, L
/// has one index more than its path has groups, M two.
class GruppenSortierung : public testing::FakeMetaDaten {
public:
    GruppenSortierung() {
        container({.pfad = "/G", .maxIndices = {3}});
        container({.pfad = "/G/H", .maxIndices = {3, 4}});
        feld({.uniqueName = "F", .pfad = "/G/H/F", .maxIndices = {3, 4, 2}, .format = &format});
        feld({.uniqueName = "T", .pfad = "/T", .maxIndices = {2}, .format = &format});
        feld({.uniqueName = "L", .pfad = "/G/L", .maxIndices = {3, 4, 2}, .format = &format});
        feld({.uniqueName = "M", .pfad = "/G/M", .maxIndices = {3, 4, 2, 2}, .format = &format});
        // Holds each character that the tests store under this metadata, so the formal check has
        // nothing to object to.
        setZeichensatz({'a', 'b', 'c', 'g', 'h'});
        // Only /G/H gets a key, so the instances of /G keep their numbers.
        sortierung["/G/H"] = {{"F", SortOrder::aufsteigend}};
    }
    const SortInfo& getSortInfo() const override { return sortierung; }

private:
    // The fields registered in the constructor point to this member, so it has to live as long as
    // the metadata.
    testing::FakeFormat format;
    SortInfo sortierung;
};

// Builds expected values from identifiers: name and indices are kept, while the third part of the
// key becomes -2 as in a sorted result.
Werte ohneUsb(std::initializer_list<std::pair<RtExternalIdentifier, std::string>> werte) {
    Werte alle;
    for (const auto& [feld, wert] : werte) {
        alle.emplace(std::make_tuple(feld.getName(), feld.getIndizes(), -2), wert);
    }
    return alle;
}

TEST_F(StandardSorterTest, AGroupsOwnValueMovesWithItsInstanceWhateverTheOrderOfTheValues) {
    GruppenSortierung meta;
    StandardSorter gruppenSorter(&meta);
    // The keys F are "c", "a" and "b" for the instances 1, 2 and 3 of /G/H, so the new order is 2,
    // 3, 1. The group's own value "a" has to move from 1 to 3 with its key, "b" from 2 to 1, and
    // instance 3 has no own value. F of instance 2 stands in row 2 and becomes row 1. /T keeps its
    // index 2, as no group lies above it.
    const auto fuelle = [](IDaten& daten) {
        setze(daten, id("/G", {1}), "g");
        setze(daten, id("/G/H", {1, 1}), "a");
        setze(daten, id("/G/H/F", {1, 1, 1}), "c");
        setze(daten, id("/G/H", {1, 2}), "b");
        setze(daten, id("/G/H/F", {1, 2, 2}), "a");
        setze(daten, id("/G/H/F", {1, 3, 1}), "b");
        setze(daten, id("/T", {2}), "h");
    };
    const Werte erwartet = ohneUsb({
        {id("/G", {1}), "g"},
        {id("/G/H", {1, 1}), "b"},
        {id("/G/H/F", {1, 1, 1}), "a"},
        {id("/G/H/F", {1, 2, 1}), "b"},
        {id("/G/H", {1, 3}), "a"},
        {id("/G/H/F", {1, 3, 1}), "c"},
        {id("/T", {2}), "h"},
    });
    // The same values once in their usual order and once reversed, where a field creates the
    // instance before the group's own value arrives.
    std::vector<std::unique_ptr<DatenImpl>> eingaben;
    eingaben.push_back(std::make_unique<DatenImpl>());
    eingaben.push_back(std::make_unique<UmgekehrteDaten>());
    for (std::unique_ptr<DatenImpl>& daten : eingaben) {
        fuelle(*daten);
        // Remembered before release empties the unique_ptr. It serves only for the comparison,
        // since the sorter takes over the input when it succeeds.
        IDaten* eingabe = daten.get();
        const std::unique_ptr<IDaten> sortiert(
            gruppenSorter.sort(daten.release(), &ergebnis, &logger));
        ASSERT_NE(sortiert.get(), eingabe) << ergebnis.getEintraege().size();
        EXPECT_EQ(alleWerte(*sortiert), erwartet);
    }
    EXPECT_TRUE(logger.warnungen.empty());
}

TEST_F(StandardSorterTest, IndicesBeyondThePathsGroupsEndAtTheWholePathThenStop) {
    GruppenSortierung meta;
    StandardSorter gruppenSorter(&meta);
    // One index more than the path has groups: the last group is named by the whole path.
    auto eineMehr = std::make_unique<DatenImpl>();
    setze(*eineMehr, id("/G/L", {1, 2, 2}), "a");
    const std::unique_ptr<IDaten> sortiert(
        gruppenSorter.sort(eineMehr.release(), &ergebnis, &logger));
    // The indices 1 and 2 stay as group numbers, and only the last one, the row, goes from 2 to 1.
    EXPECT_EQ(alleWerte(*sortiert), ohneUsb({{id("/G/L", {1, 2, 1}), "a"}}));

    // Two more: no group can hold the value, so the data stay as they are.
    DatenImpl zweiMehr;
    setze(zweiMehr, id("/G/M", {1, 1, 2, 2}), "a");
    // This data set lives on the stack, so the test relies on getting it back without the sorter
    // deleting it.
    EXPECT_EQ(gruppenSorter.sort(&zweiMehr, &ergebnis, &logger), &zweiMehr);
    EXPECT_EQ(alleWerte(zweiMehr).size(), 1u);
    // The one warning comes from this second data set; the first was sorted without any.
    EXPECT_EQ(logger.warnungen.size(), 1u);
    EXPECT_TRUE(ergebnis.getEintraege().empty());
}

/// Sorters that stand in the way of the frame.
class OhneSchluessel : public StandardSorter {
public:
    using StandardSorter::StandardSorter;

protected:
    // An empty set of keys, with which sort is expected to stop before its formal check.
    const SortInfo& getSortInfo() const override { return keine; }
    SortInfo keine;
};

class ScheitertNachAufbau : public StandardSorter {
public:
    using StandardSorter::StandardSorter;

protected:
    // Breaks off the sort in the middle, before a result can be handed out.
    void nachAufbau(DataGroupNode::Gruppen& /*wurzel*/) override {
        throw std::runtime_error("Aufbau gescheitert");
    }
};

/// Lets through what the formal check would refuse.
class OhneVorpruefung : public StandardSorter {
public:
    using StandardSorter::StandardSorter;

protected:
    // Answering true lets the sort go on, so an unknown field reaches the step that looks it up
    // and throws there.
    bool pruefeVorbedingung(const SortInfo&, IDaten*, IErgebnis*, ILogger*) override {
        return true;
    }
};

TEST_F(StandardSorterTest, WithoutSortKeysNoCheckRuns) {
    OhneSchluessel ohne(muster.meta());
    DatenImpl daten;
    // A field the metadata does not know. No entry may appear for it, which shows that the check
    // was not run.
    setze(daten, id("/Verein/Unbekannt", {1, 1}), "x");
    EXPECT_EQ(ohne.sort(&daten, &ergebnis, nullptr), &daten);
    EXPECT_TRUE(ergebnis.getEintraege().empty());
}

TEST_F(StandardSorterTest, AnExceptionLeavesTheInputWithTheCaller) {
    ScheitertNachAufbau scheitert(muster.meta());
    OhneVorpruefung ungeprueft(muster.meta());
    struct Fall {
        ISorter* sorter;
        const char* pfad;
        const char* meldung;
    };
    // The first case has only known fields and fails in the overridden step; the second gets past
    // the check and fails at the lookup of the field.
    const Fall faelle[] = {
        {&scheitert, "/Spenden/Spender/Name", "Aufbau gescheitert"},
        {&ungeprueft, "/Spenden/Spender/Unbekannt",
         "Entity '/Spenden/Spender/Unbekannt' was not found in the generated code."},
    };
    for (const Fall& fall : faelle) {
        bool geloescht = false;
        auto daten = std::make_unique<BeobachteteDaten>(&geloescht);
        setze(*daten, id("/Spenden/Spender/Name", spender(1), 1), "Anna");
        setze(*daten, id(fall.pfad, spender(2), 1), "Bert");
        try {
            // Passes the plain pointer and keeps ownership. Had the sorter deleted the input
            // before throwing, the flag would show it.
            fall.sorter->sort(daten.get(), &ergebnis, nullptr);
            ADD_FAILURE() << fall.meldung;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), fall.meldung);
        }
        EXPECT_FALSE(geloescht) << fall.meldung;
        EXPECT_EQ(alleWerte(*daten).size(), 2u) << fall.meldung;
    }
}

TEST(StandardSorterThreadsTest, OneMetadataServesSortsOnSeveralThreads) {
    const Musterpruefung muster;
    // Each call has its own data, sink and sorter, so the metadata in muster is the only thing the
    // threads share.
    auto sortiereSpender = [&muster](Werte& ausgabe) {
        auto daten = std::make_unique<DatenImpl>();
        for (int s = 1; s <= 40; ++s) {
            // The letters run backward and repeat: donor 1 gets Y, donor 25 A, donor 26 Z and
            // donor 27 Y again. "Spender A" therefore occurs once and must move from 25 to 1,
            // while repeated names bring ties whose order has to be the same in each run.
            const std::string name = "Spender " + std::string(1, static_cast<char>('Z' - s % 26));
            setze(*daten, id("/Spenden/Spender/Name", spender(s), 1), name);
        }
        ErgebnisFacade ergebnis;
        StandardSorter sorter(muster.meta());
        const std::unique_ptr<IDaten> sortiert(sorter.sort(daten.release(), &ergebnis, nullptr));
        ausgabe = alleWerte(*sortiert);
    };
    Werte erwartet;
    // A run before any thread starts gives the result the threads are measured against.
    sortiereSpender(erwartet);
    ASSERT_EQ(std::get<1>(erwartet.begin()->first), spender(1));
    ASSERT_EQ(erwartet.begin()->second, "Spender A");

    // Created at full size, so each thread writes to its own element and none is moved while
    // threads hold references.
    std::vector<Werte> ausgaben(4);
    std::vector<std::thread> threads;
    threads.reserve(ausgaben.size());
    for (Werte& ausgabe : ausgaben) {
        // std::thread copies its arguments, so std::ref is needed to let the lambda fill the
        // element itself.
        threads.emplace_back(sortiereSpender, std::ref(ausgabe));
    }
    // All threads must have ended before their results are read and before muster and ausgaben go
    // out of scope.
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const Werte& ausgabe : ausgaben) {
        EXPECT_EQ(ausgabe, erwartet);
    }
}

}  // namespace
}  // namespace talvekrules_42_0::test
