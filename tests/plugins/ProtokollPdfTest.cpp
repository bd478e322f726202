/*
 * Prints the sample data set under different case values and checks the text that ends up in the
 * PDF. The fixture owns what a print needs, and its helper sends each case through prepare,
 * process and print in that order. A test sets the values it is about, asserts the print's code
 * and then searches the extracted text. Prints within one test share one output path, so the text
 * has to be read before the next print.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugin2/ITalvekDataProcessingService.h"
#include "plugins/Modul.h"
#include "support/Befehl.h"
#include "support/TempOrdner.h"
#include "varoapi/DruckEngine.h"
#include "varoapi/Einstellungen.h"
#include "varoapi/LandResolver.h"
#include "varoapi/PluginContext.h"
#include "varoapi/PluginModul.h"
#include "varoapi/Vorgang.h"

// The protocol as a user gets it: the module loaded through dlopen, the host's own print engine
// writing the PDF, and the PDF read back with the standard PDF tools.

namespace {

namespace iface = varo::plugin2::iface;
namespace fs = std::filesystem;

using testhilfe::beispiel;
using testhilfe::fuehreAus;

// Single quotes make the shell take the path as one literal word, even with blanks or dollar signs
// in it.
std::string inAnfuehrung(const fs::path& pfad) {
    return "'" + pfad.string() + "'";
}

class ProtokollPdfTest : public testing::Test {
protected:
    /// Runs prepare, process and print on the sample and answers the print's code.
    int druckeBeispiel(varo::host::SteuerfallWerte werte) {
        // `werte` is a copy, so these two fields are set for every print whatever the caller
        // passed, and the caller's own object stays as it was.
        werte.datenart = "QDM";
        werte.ausgabeDatei = pdf.string();
        varo::host::Vorgang vorgang(beispiel(), werte);
        const varo::host::LandResolver laender;
        std::string ergebnis;
        // A failing step is recorded but does not stop the run, because gtest's ASSERT macros
        // can't be used in a function that returns a value. The caller asserts the print's code
        // instead.
        EXPECT_EQ(dienst.prepare(vorgang), 0);
        EXPECT_EQ(dienst.process(vorgang, &laender, 0, ergebnis), 0);
        varo::host::DruckEngine engine;
        varo::host::OhneFinanzaemter druckparameter;
        return dienst.print(vorgang, &druckparameter, &engine);
    }

    /// The PDF's text after `qpdf --check` has accepted it.
    std::string gepruefterText() const {
        // With stderr joined to stdout, `bericht` holds the tool's complaints and can serve as the
        // failure message.
        const auto [status, bericht] = fuehreAus("qpdf --check " + inAnfuehrung(pdf) + " 2>&1");
        EXPECT_EQ(status, 0) << bericht;
        return fuehreAus("pdftotext -enc UTF-8 " + inAnfuehrung(pdf) + " - 2>&1").second;
    }

    // The order of these members matters: `pdf` is built from `verzeichnis`, and the service's
    // context is given the address of `einstellungen`. Members are destroyed in reverse, so the
    // module goes before the settings and the folder goes last.
    testhilfe::TempOrdner verzeichnis;
    fs::path pdf = verzeichnis.get() / "protokoll.pdf";
    varo::host::Einstellungen einstellungen;
    varo::host::PluginModul modul{testhilfe::kModul};
    iface::ITalvekDataProcessingService& dienst =
        modul.createService<iface::ITalvekDataProcessingService>(
            std::make_unique<varo::host::PluginContext>(&einstellungen));
};

TEST_F(ProtokollPdfTest, PrintsTheSampleAsACheckedPdfWithItsHeadingsAndPageCount) {
    ASSERT_EQ(druckeBeispiel({}), 0);
    const std::string text = gepruefterText();
    EXPECT_NE(text.find("Übertragungsprotokoll"), std::string::npos) << text;
    EXPECT_NE(text.find("QDM"), std::string::npos) << text;
    EXPECT_NE(text.find("gedruckt mit VARO-Print 34.0.0/TalvekQDM 35.4.6"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Seite 1 von 1"), std::string::npos) << text;
    // The sample without a test mark must not carry the note that the next test asks for.
    EXPECT_EQ(text.find("*** Testfall ***"), std::string::npos) << text;
}

TEST_F(ProtokollPdfTest, MarksATestCaseWithTheExactNote) {
    varo::host::SteuerfallWerte werte;
    werte.testmerker = "700000004";
    ASSERT_EQ(druckeBeispiel(werte), 0);
    const std::string text = gepruefterText();
    // The line breaks on both sides rule out a note that is merely part of a longer line.
    EXPECT_NE(text.find("\n*** Testfall ***\n"), std::string::npos) << "a line of its own\n"
                                                                    << text;
    EXPECT_NE(text.find("Seite 1 von 1"), std::string::npos) << text;
}

TEST_F(ProtokollPdfTest, ShowsTheSendingDateOnlyForAReadableTransmissionTime) {
    // The time is read as year, month, day, hour, minute and second, so 20250314093005 prints as
    // 14.03.2025 / 09:30:05. An empty time, and one with month 13, day 99 and hour 25, both give
    // the line for no transmission.
    const std::vector<std::pair<std::string, std::string>> faelle{
        {"20250314093005", "Sendedatum: 14.03.2025 / 09:30:05 Uhr"},
        {"", "Sendedatum: keine Datenübermittlung"},
        {"20251399250000", "Sendedatum: keine Datenübermittlung"},
    };
    for (const auto& [zeitpunkt, zeile] : faelle) {
        varo::host::SteuerfallWerte werte;
        werte.uebermittlungszeitpunkt = zeitpunkt;
        ASSERT_EQ(druckeBeispiel(werte), 0) << zeitpunkt;
        const std::string text = gepruefterText();
        EXPECT_NE(text.find(zeile), std::string::npos) << zeitpunkt << "\n" << text;
        // An unreadable time must not show up as a date made of zeros.
        EXPECT_EQ(text.find("00.00.0000"), std::string::npos) << zeitpunkt;
    }
}

TEST_F(ProtokollPdfTest, PrintsTheNotForTheTaxOfficeMarkForAPreviewOrASignedCase) {
    // Either flag alone brings the mark, and with both off it has to be absent.
    const struct {
        bool vorschau;
        bool signiert;
        bool markiert;
    } faelle[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    for (const auto& fall : faelle) {
        varo::host::SteuerfallWerte werte;
        werte.vorschau = fall.vorschau;
        werte.signiert = fall.signiert;
        ASSERT_EQ(druckeBeispiel(werte), 0);
        const std::string text = gepruefterText();
        // The search result is turned into a bool first, so one comparison covers both the rows
        // with the mark and the row without it.
        EXPECT_EQ(text.find("Ausdruck - nicht für das Finanzamt -") != std::string::npos,
                  fall.markiert)
            << "preview " << fall.vorschau << ", signed " << fall.signiert << "\n"
            << text;
    }
}

}  // namespace
