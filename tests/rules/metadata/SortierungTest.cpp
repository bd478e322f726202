/*
 * Runs the KEY_SortedData query on small data sets and compares what comes back. datenAus fills a
 * data object from a table, and inhalt turns one into lines of text in iteration order. The two
 * tests differ in who owns the data afterwards: after sorting there is a new object and the input
 * is gone, while on a formal error the caller gets its own input back.
 */
#include <gtest/gtest.h>

#include "Musterdaten.h"
#include "rules/api/logging/ILogger.h"
#include "rules/model/data/DatenImpl.h"
#include "rules/model/data/ErgebnisFacade.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"

namespace talvekrules_42_0::test {
namespace {

struct Wert {
    const char* pfad;
    std::vector<int> indizes;
    const char* text;
};

std::unique_ptr<IDaten> datenAus(const std::vector<Wert>& werte) {
    auto daten = std::make_unique<DatenImpl>();
    for (const Wert& wert : werte) {
        // All values get USB number 1; the table varies only path, indices and text.
        const RtExternalIdentifier id(wert.pfad, std::vector<int>(wert.indizes), 1);
        daten->setWert(&id, wert.text);
    }
    return daten;
}

std::vector<std::string> inhalt(const IDaten& daten) {
    std::vector<std::string> zeilen;
    std::unique_ptr<IDatenIterator> it(daten.getIterator());
    // The iterator stands on the first entry from the start, so each entry is read before next()
    // moves on. A line looks like "/Spenden/Nummer 1 1 = 1".
    for (; it->hasNext(); it->next()) {
        const IIdentifier& id = it->getIdentifier();
        std::string zeile = id.getName();
        for (int index : id.getIndizes()) {
            zeile += " " + std::to_string(index);
        }
        zeilen.push_back(zeile + " = " + it->getWert());
    }
    return zeilen;
}

TEST(SortierungTest, SortedDataOrdersDonorsAndTheirDonations) {
    const Musterdaten muster;
    auto daten = datenAus({
        {"/Spenden/Nummer", {1, 1}, "1"},
        {"/Spenden/Spender/Name", {1, 1, 1}, "Weber"},
        {"/Spenden/Spender/Zuwendung/Datum", {1, 1, 1, 1}, "03.02.2025"},
        {"/Spenden/Spender/Zuwendung/Datum", {1, 1, 2, 1}, "17.05.2025"},
        {"/Spenden/Spender/Name", {1, 2, 1}, "Albers"},
        {"/Spenden/Spender/Zuwendung/Datum", {1, 2, 1, 1}, "09.09.2025"},
    });
    ErgebnisFacade ergebnis;
    // The parameters are stored in boost::any under their exact static type, which is why the
    // input is passed as IDaten* and the result object is cast to IErgebnis*.
    IDaten* eingabe = daten.get();
    // Donors by name; each donor's donations latest first.
    const auto sortiert = boost::any_cast<const IDaten*>(muster.root().getWertParams(
        MetaDatenartVZApp::KEY_SortedData, {eingabe, static_cast<IErgebnis*>(&ergebnis)}));
    for (const auto& eintrag : ergebnis.getEintraege()) {
        ADD_FAILURE() << eintrag.text;
    }
    // This has to stop the test before ownership changes hands: if the input itself had come back,
    // the release below would be wrong.
    ASSERT_NE(sortiert, eingabe);
    static_cast<void>(daten.release());  // the sorter deleted it
    const std::unique_ptr<const IDaten> besitz(sortiert);
    // Albers moves from donor 2 to donor 1 and the donation of 09.09. moves along. Weber becomes
    // donor 2, and the later date 17.05. takes index 1 ahead of 03.02.
    EXPECT_EQ(inhalt(*sortiert), (std::vector<std::string>{
                                     "/Spenden/Nummer 1 1 = 1",
                                     "/Spenden/Spender/Name 1 1 1 = Albers",
                                     "/Spenden/Spender/Name 1 2 1 = Weber",
                                     "/Spenden/Spender/Zuwendung/Datum 1 1 1 1 = 09.09.2025",
                                     "/Spenden/Spender/Zuwendung/Datum 1 2 1 1 = 17.05.2025",
                                     "/Spenden/Spender/Zuwendung/Datum 1 2 2 1 = 03.02.2025",
                                 }));
}

TEST(SortierungTest, DataWithAFormalErrorComeBackUnchanged) {
    const Musterdaten muster;
    // The exclamation mark in the name is the formal error. As the input is not replaced, daten
    // keeps ownership and nothing is released.
    const auto daten = datenAus(
        {{"/Spenden/Nummer", {1, 1}, "1"}, {"/Spenden/Spender/Name", {1, 1, 1}, "Weber!"}});
    ErgebnisFacade ergebnis;
    IDaten* eingabe = daten.get();
    // The list may have a third element, a logger, which is null here.
    const auto antwort = boost::any_cast<const IDaten*>(muster.root().getWertParams(
        MetaDatenartVZApp::KEY_SortedData,
        {eingabe, static_cast<IErgebnis*>(&ergebnis), static_cast<ILogger*>(nullptr)}));
    EXPECT_EQ(antwort, eingabe);
    EXPECT_EQ(ergebnis.getAnzahl(1), 1u);
}

}  // namespace
}  // namespace talvekrules_42_0::test
