/*
 * Breaks one property of the sample's records at a time, builds a root from them and compares the
 * exception's text with the expected one. The fixture's verworfen does the work for both tests: it
 * copies the records afresh, lets a callback spoil them and returns the message. A table drives
 * the checks on fields, containers, rules and the datenart record, while the semantic reference
 * has its own test because it needs extra records that outlive the callback.
 */
#include <functional>

#include <gtest/gtest.h>

#include "Musterdaten.h"

namespace talvekrules_42_0::test {
namespace {

// Records that break the contract with generated code are refused, naming the record. The
// asan preset shows that a refused construction leaves nothing behind.
class RecordVertragTest : public ::testing::Test {
protected:
    std::string verworfen(const std::function<void(Musterrecords&)>& verderben) {
        Musterrecords records;
        verderben(records);
        try {
            // The returned root is dropped at once, since only the constructor's reaction matters.
            // Other exception types are not caught here and fail the test.
            records.baue(&muster.cache());
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        // This text matches none of the expected messages, so a wrongly accepted record shows up
        // as a failed comparison.
        return "accepted";
    }

    Musterdaten muster;
};

TEST_F(RecordVertragTest, RefusesBrokenRecordsNamingThem) {
    // Every expected text starts with this prefix, followed by the kind of record and its path or
    // name.
    const std::string v = "Ungueltiger generierter Record ";
    // The message names the record by its path after the change, so the account moved onto an
    // existing path is reported as '/Verein/Name'. Swapping containers 2 and 3 puts a child before
    // its parent, which the required order forbids. Clearing vzBasiert makes the AppVersion text
    // mandatory, and the sample record has none.
    const std::vector<std::pair<std::function<void(Musterrecords&)>, std::string>> faelle = {
        {[](auto& r) { r.feld("/Verein/Konto").uniqueName = nullptr; },
         v + "Feld '/Verein/Konto': der Text 'UniqueName' fehlt."},
        {[](auto& r) { r.feld("/Verein/Konto").druckText = nullptr; },
         v + "Feld '/Verein/Konto': der Text 'DruckText' fehlt."},
        {[](auto& r) { r.feld("/Verein/Konto").formatArt = 10; },
         v + "Feld '/Verein/Konto': die Formatart 10 ist unbekannt."},
        {[](auto& r) { r.feld("/Verein/Konto").formatArt = -1; },
         v + "Feld '/Verein/Konto': die Formatart -1 ist unbekannt."},
        {[](auto& r) { r.feld("/Verein/Konto").formatParameter = nullptr; },
         v + "Feld '/Verein/Konto': die Formatparameter fehlen."},
        {[](auto& r) { r.feld("/Verein/Konto").anzahlPflichtfeld = 2; },
         v + "Feld '/Verein/Konto': die Liste 'Pflichtfeld' fehlt."},
        {[](auto& r) { r.feld("/Verein/Konto").anzahlSbKz = 1; },
         v + "Feld '/Verein/Konto': die Liste 'SbKz' fehlt."},
        {[](auto& r) { r.feld("/Verein/Konto").pfadName = "/Verein/Name"; },
         v + "Feld '/Verein/Name': der Pfad ist doppelt."},
        {[](auto& r) { r.feld("/Verein/Konto").uniqueName = "VereinName"; },
         v + "Feld '/Verein/Konto': der UniqueName 'VereinName' ist doppelt."},
        {[](auto& r) { r.feld("/Verein/Konto").validierung = 1; },
         v + "Feld '/Verein/Konto': die Nummer 1 ist doppelt."},
        {[](auto& r) { r.feld("/Verein/Konto").pfadName = "/Bank/Konto"; },
         v + "Feld '/Bank/Konto': die Gruppe '/Bank' ist unbekannt."},
        {[](auto& r) { r.feld("/Verein/Konto").pfadName = "/Verein/Bank/Konto"; },
         v + "Feld '/Verein/Bank/Konto': die Gruppe '/Verein/Bank' ist unbekannt."},
        {[](auto& r) { std::swap(r.container[2], r.container[3]); },
         v + "Container '/Spenden/Spender/Zuwendung': die Gruppe '/Spenden/Spender' ist nicht "
             "vorher angegeben."},
        {[](auto& r) { r.gruppe("/Spenden/Spender").pfadName = "/Spenden"; },
         v + "Container '/Spenden': der Pfad ist doppelt."},
        {[](auto& r) { r.regeln[1][0].name = "R001"; },
         v + "Regel '/Spenden/Spender/R100': Name oder Pfad ist doppelt."},
        {[](auto& r) { r.regeln[1][0].fehlertext = nullptr; },
         v + "Regel '/Spenden/Spender/R100': der Text 'Fehlertext' fehlt."},
        {[](auto& r) { r.regeln[1][0].pfadName = "/Spenden/Empfaenger/R100"; },
         v + "Regel '/Spenden/Empfaenger/R100': die Gruppe '/Spenden/Empfaenger' ist unbekannt."},
        {[](auto& r) { r.datenart.anwendung = nullptr; },
         v + "Datenart 'Spendenmeldung': der Text 'Anwendung' fehlt."},
        {[](auto& r) { r.datenart.vzBasiert = 0; },
         v + "Datenart 'Spendenmeldung': der Text 'AppVersion' fehlt."},
    };
    // Each case starts from fresh copies inside verworfen, so the changes do not add up and the
    // order of the cases does not matter.
    for (const auto& [verderben, text] : faelle) {
        EXPECT_EQ(verworfen(verderben), text);
    }
}

TEST_F(RecordVertragTest, RefusesASemanticReferenceToAnUnknownField) {
    // The semantic index points to field 999, which does not exist, while the reference itself
    // names the existing field 7. An unknown field named directly by a reference is skipped
    // instead, as StrukturTest shows.
    const GeneratedReferenzRecord schluessel{999, "1", -2, nullptr, nullptr};
    const GeneratedReferenzRecord referenz{7, "1", -2, nullptr, &schluessel};
    EXPECT_EQ(verworfen([&](auto& r) {
                  // Pointer and count belong together: a count without a list is refused for other
                  // reasons. Both reference records are locals of the test and so remain valid
                  // while the root is built.
                  r.regeln[0][0].referenzen = &referenz;
                  r.regeln[0][0].anzahlReferenzen = 1;
              }),
              "Ungueltiger generierter Record Referenz auf Feld 7: der semantische Index nennt das "
              "unbekannte Feld 999.");
}

}  // namespace
}  // namespace talvekrules_42_0::test
