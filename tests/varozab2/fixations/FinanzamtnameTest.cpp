/*
 * Checks how exportFinanzamtname turns the recipient in the block header into an office name. The
 * name comes from a lookup in the print parameters, and the bare number takes its place when that
 * gives no result. The log is captured as well, because the fallback and the missing inputs leave
 * a message.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "print2/Druckparameter.h"
#include "support/host/LogMitschnitt.h"
#include "varozab2/daten/ZABDaten.h"
#include "varozab2/fixations/Druckzustand.h"
#include "varozab2/print/fixations/BaseFixation2.h"

namespace {

using testhilfe::Druckzustand;
using testhilfe::LogMitschnitt;
using varo::print2::businesslogic::BaseFixation2;
using varo::zab2::ZABDaten;

/// Knows the tax office 9198 in two lines.
class Finanzaemter final : public varo::print2::Druckparameter {
public:
    // Returns 0 for a hit and 1 otherwise, in which case both names stay as the caller passed
    // them. The address arguments are never filled.
    int lookupFinanzamt(const std::string& nummer, std::string& name1, std::string& name2,
                        std::string& /*strasse*/, std::string& /*plz*/,
                        std::string& /*ort*/) const override {
        if (nummer != "9198") {
            return 1;
        }
        name1 = "Finanzamt";
        name2 = "Musterstadt";
        return 0;
    }
};

TEST(Finanzamtname, AsksThePrintParametersForATaxOfficeRecipient) {
    struct Fall {
        const char* empfaengerId;
        const char* nummer;
        const char* name;
        std::size_t zeilen;
    };
    // Row one joins "Finanzamt" and "Musterstadt" with a blank and logs nothing. In row two the
    // lookup fails, so 9199 itself is exported with one log line. Row three gives the number
    // although 9198 is known, because the recipient id is not "F".
    const Fall faelle[] = {{"F", "9198", "Finanzamt Musterstadt", 0},
                           {"F", "9199", "9199", 1},
                           {"L", "9198", "9198", 1}};
    for (const Fall& fall : faelle) {
        // A new capture for each row, created before the call, keeps the line counts from adding
        // up.
        LogMitschnitt log;
        ZABDaten block("Block");
        block.setKopfwert(ZABDaten::Kopfwert::EmpfaengerId, fall.empfaengerId);
        block.setKopfwert(ZABDaten::Kopfwert::Empfaenger, fall.nummer);
        Finanzaemter aemter;
        Druckzustand z(&block);
        z.printDaten.druckparameter = &aemter;
        BaseFixation2().exportFinanzamtname(&z.printDaten, &z.exports);
        EXPECT_EQ(z.export_("export.meta.finanzamtname"), fall.name);
        EXPECT_EQ(log.getZeilen().size(), fall.zeilen);
    }
}

// The first call has no print data at all; the second has a case object but a null block. Each
// leaves one message, in call order, and exports nothing.
TEST(Finanzamtname, LogsWithoutPrintDataOrWithAForeignBlock) {
    LogMitschnitt log;
    Druckzustand z;
    BaseFixation2().exportFinanzamtname(nullptr, &z.exports);
    BaseFixation2().exportFinanzamtname(&z.printDaten, &z.exports);
    EXPECT_TRUE(z.exports.getVariables().empty());
    EXPECT_EQ(log.getZeilen(), (std::vector<LogMitschnitt::Zeile>{
                                   {4, "Steuerfall ist nicht gesetzt!"},
                                   {4, "Steuerfalldaten liegen nicht im erwarteten Format vor"}}));
}

}  // namespace
