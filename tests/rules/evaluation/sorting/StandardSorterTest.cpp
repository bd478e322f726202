#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "../Musterpruefung.h"
#include "rules/evaluation/sorting/StandardSorter.h"

namespace talvekrules_42_0::test {
namespace {

/// A data set that tells whether it was deleted.
class BeobachteteDaten : public DatenImpl {
public:
    explicit BeobachteteDaten(bool* geloescht) : geloescht(geloescht) {}
    ~BeobachteteDaten() override { *geloescht = true; }

private:
    bool* geloescht;
};

class WarnungsLogger : public LoggerImpl {
public:
    void warn(const std::string& text) override { warnungen.push_back(text); }
    bool isWarnEnabled() const override { return true; }
    std::vector<std::string> warnungen;
};

std::vector<int> spender(int s, int zeile = 1) {
    return {1, s, zeile};
}
std::vector<int> zuwendung(int s, int z) {
    return {1, s, z, 1};
}

class StandardSorterTest : public ::testing::Test {
protected:
    void spende(IDaten& daten, int s, int z, const char* datum, const char* betrag, int usb = 1) {
        setze(daten, id("/Spenden/Spender/Zuwendung/Datum", zuwendung(s, z), usb), datum);
        setze(daten, id("/Spenden/Spender/Zuwendung/Betrag", zuwendung(s, z), usb), betrag);
    }

    /// Sorts and keeps the result; `daten` passes to the sorter.
    IDaten* sortiere(IDaten* daten) {
        IDaten* sortiert = sorter.sort(daten, &ergebnis, &logger);
        if (sortiert != daten) {
            ergebnisse.emplace_back(sortiert);
        }
        return sortiert;
    }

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
    setze(*daten, id("/Spenden/Spender/Anschrift", spender(2, 3), 1), "Weg 3");
    spende(*daten, 3, 1, "01.01.2025", "5,00");                         // a donor without name
    setze(*daten, id("/Spenden/Spender/Name", spender(4), 1), "Anna");  // a tie
    spende(*daten, 4, 1, "01.01.2025", "6,00", 1);
    spende(*daten, 5, 1, "01.01.2025", "7,00");  // a second donor without name
    const Werte vorher = alleWerte(*daten);

    IDaten* sortiert = sortiere(daten.release());
    ASSERT_TRUE(ergebnis.getEintraege().empty()) << ergebnis.getEintraege().front().text;

    const auto feld = [](std::string pfad, std::vector<int> indizes) {
        return std::make_tuple(std::move(pfad), std::move(indizes), -2);
    };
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
    EXPECT_EQ(erwartet.size(), vorher.size());
    EXPECT_TRUE(logger.warnungen.empty());
}

TEST_F(StandardSorterTest, AGroupWithoutKeysKeepsItsNumbersWhileItsGroupsAreSorted) {
    const Musterpruefung zweiFormulare(nummerierteFormulare());
    StandardSorter zweiFormulareSorter(zweiFormulare.meta());
    auto daten = std::make_unique<DatenImpl>();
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
        logger.warnungen.clear();

        IDaten* sortiert = sorter.sort(daten, &ergebnis, &logger);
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
    setze(*fehlerhaft, id("/Spenden/Spender/Zuwendung/Datum", zuwendung(1, 1), 1), "1.1.25");
    EXPECT_EQ(sorter.sort(fehlerhaft.get(), &ergebnis, nullptr), fehlerhaft.get());
    ASSERT_EQ(ergebnis.getEintraege().size(), 1u);

    // The sink's earlier entry stands in the way of a valid data set, too.
    auto gueltig = std::make_unique<DatenImpl>();
    setze(*gueltig, id("/Spenden/Spender/Name", spender(1), 1), "Anna");
    EXPECT_EQ(sorter.sort(gueltig.get(), &ergebnis, nullptr), gueltig.get());
    EXPECT_EQ(ergebnis.getEintraege().size(), 1u);
}

/// Sorters that stand in the way of the frame.
class OhneSchluessel : public StandardSorter {
public:
    using StandardSorter::StandardSorter;

protected:
    const SortInfo& getSortInfo() const override { return keine; }
    SortInfo keine;
};

class ScheitertNachAufbau : public StandardSorter {
public:
    using StandardSorter::StandardSorter;

protected:
    void nachAufbau(DataGroupNode::Gruppen& /*wurzel*/) override {
        throw std::runtime_error("Aufbau gescheitert");
    }
};

TEST_F(StandardSorterTest, WithoutSortKeysNoCheckRuns) {
    OhneSchluessel ohne(muster.meta());
    DatenImpl daten;
    setze(daten, id("/Verein/Unbekannt", {1, 1}), "x");
    EXPECT_EQ(ohne.sort(&daten, &ergebnis, nullptr), &daten);
    EXPECT_TRUE(ergebnis.getEintraege().empty());
}

TEST_F(StandardSorterTest, AnExceptionLeavesTheInputWithTheCaller) {
    ScheitertNachAufbau scheitert(muster.meta());
    bool geloescht = false;
    auto daten = std::make_unique<BeobachteteDaten>(&geloescht);
    setze(*daten, id("/Spenden/Spender/Name", spender(1), 1), "Anna");
    EXPECT_THROW(scheitert.sort(daten.get(), &ergebnis, nullptr), std::runtime_error);
    EXPECT_FALSE(geloescht);
    EXPECT_EQ(alleWerte(*daten).size(), 1u);
}

TEST(StandardSorterThreadsTest, OneMetadataServesSortsOnSeveralThreads) {
    const Musterpruefung muster;
    auto sortiereSpender = [&muster](Werte& ausgabe) {
        auto daten = std::make_unique<DatenImpl>();
        for (int s = 1; s <= 40; ++s) {
            const std::string name = "Spender " + std::string(1, static_cast<char>('Z' - s % 26));
            setze(*daten, id("/Spenden/Spender/Name", spender(s), 1), name);
        }
        ErgebnisFacade ergebnis;
        StandardSorter sorter(muster.meta());
        const std::unique_ptr<IDaten> sortiert(sorter.sort(daten.release(), &ergebnis, nullptr));
        ausgabe = alleWerte(*sortiert);
    };
    Werte erwartet;
    sortiereSpender(erwartet);
    ASSERT_EQ(std::get<1>(erwartet.begin()->first), spender(1));
    ASSERT_EQ(erwartet.begin()->second, "Spender A");

    std::vector<Werte> ausgaben(4);
    std::vector<std::thread> threads;
    for (Werte& ausgabe : ausgaben) {
        threads.emplace_back(sortiereSpender, std::ref(ausgabe));
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const Werte& ausgabe : ausgaben) {
        EXPECT_EQ(ausgabe, erwartet);
    }
}

}  // namespace
}  // namespace talvekrules_42_0::test
