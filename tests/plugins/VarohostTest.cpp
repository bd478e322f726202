/*
 * Runs the varohost program as a separate process and checks its exit status, standard output and
 * standard error. One helper builds the shell command, keeps the two streams apart and returns all
 * three values. The tests rely on a fixed split: the result document and the help go to standard
 * output, messages go to standard error, and the status is 0 for success, 1 for a failed run and 2
 * for wrong usage.
 */
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "plugins/Modul.h"
#include "support/Befehl.h"
#include "support/TempOrdner.h"
#include "varozab2/Erfolgsdokument.h"

namespace {

struct Lauf {
    // The exit status, or -1 if the process didn't end by itself, for example after a signal.
    int status;
    std::string ausgabe;
    std::string fehler;
};

/// Runs varohost with `argumente` from the folder `ordner`.
Lauf varohost(const std::string& argumente, const std::string& ordner = "/") {
    const testhilfe::TempOrdner fehlerOrdner;
    // fuehreAus gives back one stream of output, so standard error goes to a file in a folder that
    // lives until the file has been read.
    const std::string fehlerDatei = (fehlerOrdner.get() / "stderr.txt").string();
    // `argumente` goes in unquoted so that one string can hold several arguments; callers quote
    // the paths in it themselves. The program doesn't start if the change of folder fails.
    const std::string befehl = "cd '" + ordner + "' && '" + testhilfe::kVarohost + "' " +
                               argumente + " 2>'" + fehlerDatei + "'";
    const auto [status, ausgabe] = testhilfe::fuehreAus(befehl);
    return Lauf{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ausgabe,
                testhilfe::liesDatei(fehlerDatei)};
}

TEST(Varohost, PrintsTheResultDocumentAndTheRecipient) {
    const Lauf lauf = varohost("'" + testhilfe::kDatensatz + "'");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.ausgabe, testhilfe::kErfolgsdokument);
    // The whole stream is compared, so without -v a successful run may write nothing but this
    // line.
    EXPECT_EQ(lauf.fehler, "varohost: Empfaenger CS (Id L)\n");
}

TEST(Varohost, LogsEverythingWhenVerbose) {
    const Lauf lauf = varohost("-v --set ergebnis.maxHinweise=3 --plugin '" + testhilfe::kModul +
                               "' '" + testhilfe::kDatensatz + "'");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("Empfaenger CS (Id L)"), std::string::npos) << lauf.fehler;
}

TEST(Varohost, AResultCodeEndsWithStatusOneAndItsMeaning) {
    const testhilfe::TempOrdner ordner;
    // Both elements stay open, so the file can be read but isn't well-formed XML.
    const std::string kaputt = ordner.schreibe("kaputt.xml", "<Talvek><DatenTeil>").string();
    const Lauf lauf = varohost("'" + kaputt + "'");
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.ausgabe, "");
    EXPECT_NE(lauf.fehler.find("Fehler: Fehler beim Einlesen der XML-Daten"), std::string::npos)
        << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("Ergebniscode 610301006: Die XML-Daten sind nicht lesbar"),
              std::string::npos)
        << lauf.fehler;
}

TEST(Varohost, MissingFilesAndWrongUsageEndCleanly) {
    struct Fall {
        std::string argumente;
        int status;
        const char* meldung;
    };
    const testhilfe::TempOrdner ordner;
    // Files and modules that can't be read or loaded end with 1, mistakes in the command line with
    // 2. The second case passes a folder where a file is expected.
    const Fall faelle[] = {
        {"/gibt/es/nicht.xml", 1, "kann nicht gelesen werden"},
        {"'" + ordner.get().string() + "'", 1, "kann nicht gelesen werden"},
        {"--plugin /etc/hostname '" + testhilfe::kDatensatz + "'", 1, "kann nicht geladen werden"},
        {"--plugin /gibt/es/nicht.so '" + testhilfe::kDatensatz + "'", 1,
         "/gibt/es/nicht.so kann nicht geladen werden"},
        {"", 2, "DATENSATZ"},
        {"--set ohneGleich x.xml", 2, "SCHLUESSEL=WERT"},
        {"--unbekannt x.xml", 2, "--unbekannt"},
    };
    for (const Fall& fall : faelle) {
        const Lauf lauf = varohost(fall.argumente);
        EXPECT_EQ(lauf.status, fall.status) << fall.argumente << ": " << lauf.fehler;
        // A failed run must not leave the start of a result document for whoever reads the output.
        EXPECT_EQ(lauf.ausgabe.find("<?xml"), std::string::npos) << fall.argumente;
        EXPECT_NE(lauf.fehler.find(fall.meldung), std::string::npos)
            << fall.argumente << ": " << lauf.fehler;
    }
}

TEST(Varohost, ShowsItsHelp) {
    const Lauf lauf = varohost("--help");
    EXPECT_EQ(lauf.status, 0);
    // Help that was asked for is a regular result, so it is looked for in standard output, unlike
    // the usage errors above.
    EXPECT_NE(lauf.ausgabe.find("--plugin"), std::string::npos) << lauf.ausgabe;
    EXPECT_NE(lauf.ausgabe.find("--set"), std::string::npos) << lauf.ausgabe;
}

}  // namespace
