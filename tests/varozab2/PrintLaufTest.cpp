/*
 * Prints lists of blocks through PrintUtils::printNutzdaten with a recording engine and checks the
 * calls the engine received, the return code and the log. vorgangMitBloecken builds a transaction
 * holding one block per ticket, and drucke fills in the arguments that its callers do not vary.
 * The engine is called block by block in list order until one fails, and the file name it gets
 * follows the rules tested with getOutputFilePath. That function and joinWithAsterisk are also
 * tested alone, without an engine.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/host/LogMitschnitt.h"
#include "varoapi/Vorgang.h"
#include "varozab2/AufzeichnendeEngine.h"
#include "varozab2/daten/ZABNutzdatenListe.h"
#include "varozab2/print/PrintUtils.h"

namespace {

using testhilfe::AufzeichnendeEngine;
using testhilfe::LogMitschnitt;
using varo::zab2::PrintUtils::getOutputFilePath;
using Zeilen = std::vector<LogMitschnitt::Zeile>;

/// A transaction whose case object writes to `ausgabe`, with blocks of the given tickets.
std::unique_ptr<varo::host::Vorgang> vorgangMitBloecken(const std::vector<std::string>& tickets,
                                                        const std::string& ausgabe) {
    varo::host::SteuerfallWerte werte;
    werte.ausgabeDatei = ausgabe;
    auto vorgang = std::make_unique<varo::host::Vorgang>("<Talvek/>", werte);
    auto liste = std::make_unique<varo::zab2::ZABNutzdatenListe>();
    for (const std::string& ticket : tickets) {
        auto block = std::make_unique<varo::zab2::ZABDaten>("block");
        block->setNutzdatenTicket(ticket);
        // Each release passes ownership on: the block goes to the list here, and the list then
        // goes to the transaction.
        liste->add(block.release());
    }
    vorgang->setNutzdaten(liste.release());
    return vorgang;
}

int drucke(varo::host::Vorgang& vorgang, AufzeichnendeEngine& engine, bool nurErster = false) {
    varo::print2::ObjectFactory factory;
    return varo::zab2::PrintUtils::printNutzdaten(nullptr, vorgang, &engine, factory, nullptr,
                                                  "<seite/>", nullptr, nurErster, false);
}

TEST(PrintNutzdaten, PrintsTheOneBlockToTheHostsFile) {
    const auto vorgang = vorgangMitBloecken({"T1"}, "C:/out/protokoll.pdf");
    AufzeichnendeEngine engine;
    LogMitschnitt log;
    EXPECT_EQ(drucke(*vorgang, engine), 0);
    ASSERT_EQ(engine.aufrufe.size(), 1u);
    const auto& aufruf = engine.aufrufe[0];
    // The slashes of the host's path reach the engine as backslashes, and a single block gets no
    // ticket in its file name.
    EXPECT_EQ(aufruf.ausgabeDatei, "C:\\out\\protokoll.pdf");
    EXPECT_EQ(aufruf.seitenbeschreibung, "<seite/>");
    EXPECT_EQ(aufruf.index, 0u);
    EXPECT_EQ(aufruf.anzahl, 1u);
    EXPECT_FALSE(aufruf.mehrereBloecke);
    EXPECT_TRUE(aufruf.reserviertNull);
    EXPECT_FALSE(aufruf.option);
    EXPECT_EQ(log.getZeilen(),
              (Zeilen{{2, "Beginne PDF-Erstellung von 1 Nutzdatenbloecken"},
                      {1, "Beginn PDF-Erstellung des 0-ten Nutzdatenblocks"},
                      {1, "Beende PDF-Erstellung des 0-ten Nutzdatenblocks: Keine Fehler"},
                      {2, "Beende PDF-Erstellung: Keine Fehler"}}));
}

TEST(PrintNutzdaten, StopsAtTheFirstBlockThatFails) {
    const auto vorgang = vorgangMitBloecken({"A", "B", "C"}, "dir\\prot.pdf");
    AufzeichnendeEngine engine;
    // The codes are returned in call order: block A gets 0, B gets 7, and C is never reached, so
    // two calls are recorded for three blocks.
    engine.codes = {0, 7};
    LogMitschnitt log;
    EXPECT_EQ(drucke(*vorgang, engine), 7);
    ASSERT_EQ(engine.aufrufe.size(), 2u);
    EXPECT_EQ(engine.aufrufe[1].ausgabeDatei, "dir\\prot_B.pdf");
    EXPECT_EQ(engine.aufrufe[1].index, 1u);
    EXPECT_EQ(engine.aufrufe[1].anzahl, 3u);
    EXPECT_TRUE(engine.aufrufe[1].mehrereBloecke);
    EXPECT_THAT(log.getZeilen(),
                testing::IsSupersetOf(
                    Zeilen{{4, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 7"},
                           {2, "Beende PDF-Erstellung: Fehler sind aufgetreten"}}));
}

TEST(PrintNutzdaten, TurnsAStandardExceptionOfTheEngineIntoTheGeneralError) {
    const auto vorgang = vorgangMitBloecken({"A", "B"}, "out.pdf");
    AufzeichnendeEngine engine;
    // The number counts calls from 0. The exception ends the run, so block B is not printed, and
    // the error is the third log line, after the two start messages.
    engine.werfenBeiAufruf = 0;
    LogMitschnitt log;
    EXPECT_EQ(drucke(*vorgang, engine), 610001001);
    EXPECT_EQ(engine.aufrufe.size(), 1u);
    EXPECT_EQ(
        log.getZeilen().at(2),
        (LogMitschnitt::Zeile{4, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: x"}));

    varo::print2::ObjectFactory factory;
    // Without an engine the run ends with the same code as with an engine that throws.
    EXPECT_EQ(varo::zab2::PrintUtils::printNutzdaten(nullptr, *vorgang, nullptr, factory, nullptr,
                                                     "", nullptr, false, false),
              610001001);
}

TEST(PrintNutzdaten, PrintsOnlyTheFirstBlockWhenAsked) {
    const auto vorgang = vorgangMitBloecken({"A", "B", "C"}, "a/out.pdf");
    AufzeichnendeEngine engine;
    LogMitschnitt log;
    // The run then counts as one with a single block: the name carries no ticket, mehrereBloecke
    // is false and the start message speaks of 1 block.
    EXPECT_EQ(drucke(*vorgang, engine, true), 0);
    ASSERT_EQ(engine.aufrufe.size(), 1u);
    EXPECT_EQ(engine.aufrufe[0].ausgabeDatei, "a\\out.pdf");
    EXPECT_FALSE(engine.aufrufe[0].mehrereBloecke);
    EXPECT_EQ(
        log.getZeilen().at(0),
        (LogMitschnitt::Zeile{2, "Druck erfolgt nur fuer den ersten von 3 Nutzdatenbloecken"}));
    EXPECT_EQ(log.getZeilen().at(1),
              (LogMitschnitt::Zeile{2, "Beginne PDF-Erstellung von 1 Nutzdatenbloecken"}));
}

TEST(PrintNutzdaten, NeedsAnAttachedListOfBlocks) {
    AufzeichnendeEngine engine;
    {
        // Having no list is an error, but an empty list is a successful run without engine calls.
        // The inner scope ends the first log capture before the second begins.
        varo::host::Vorgang ohne("<Talvek/>", {});
        LogMitschnitt log;
        EXPECT_EQ(drucke(ohne, engine), 610001001);
        EXPECT_EQ(log.getZeilen(), (Zeilen{{4, "Keine Nutzdaten vorhanden"}}));
    }
    const auto leer = vorgangMitBloecken({}, "out.pdf");
    LogMitschnitt log;
    EXPECT_EQ(drucke(*leer, engine), 0);
    EXPECT_TRUE(engine.aufrufe.empty());
    EXPECT_EQ(log.getZeilen(), (Zeilen{{2, "Beginne PDF-Erstellung von 0 Nutzdatenbloecken"},
                                       {2, "Beende PDF-Erstellung: Keine Fehler"}}));
}

TEST(GetOutputFilePath, NamesOneFilePerBlock) {
    // With several blocks, "%t" is replaced by the ticket wherever it occurs; without it, "_" and
    // the ticket go before the extension. The inserted text is not searched again, so the ticket
    // "%t" stays as it is. With a single block the base name keeps its "%t".
    const struct {
        std::string basis;
        std::string ticket;
        bool mehrere;
        std::string datei;
    } faelle[] = {
        {"C:/out/protokoll.pdf", "T1", false, "C:\\out\\protokoll.pdf"},
        {"C:/out/protokoll.pdf", "T1", true, "C:\\out\\protokoll_T1.pdf"},
        {"protokoll", "T1", true, "protokoll_T1"},
        {"out_%t_%t.pdf", "A", true, "out_A_A.pdf"},
        {"out_%t.pdf", "%t", true, "out_%t.pdf"},
        {"out_%t.pdf", "A", false, "out_%t.pdf"},
        // Tickets come from the data set and must not choose the directory.
        {"dir/%t.pdf", "../../etc/x", true, "dir\\.._.._etc_x.pdf"},
        {"dir/%t.pdf", "..", true, "dir\\__.pdf"},
        {"dir/p.pdf", "C:\\w", true, "dir\\p_C__w.pdf"},
        {"dir/p.pdf", std::string("a\nb\x7F", 4), true, "dir\\p_a_b_.pdf"},
        {"dir/p.pdf", "1.2", true, "dir\\p_1.2.pdf"},
    };
    // In tickets, slashes, backslashes, colons and control characters each become "_", so "C:\w"
    // gives "C__w". Dots stay, as in "1.2", but a ticket of ".." alone becomes "__".
    for (const auto& fall : faelle) {
        EXPECT_EQ(getOutputFilePath(fall.basis, fall.ticket, fall.mehrere), fall.datei)
            << fall.basis << " " << fall.ticket;
    }
}

TEST(JoinWithAsterisk, JoinsTwoTextsOrTheFourthAndFirst) {
    EXPECT_EQ(varo::zab2::PrintUtils::joinWithAsterisk("a", "b"), "a*b");
    EXPECT_EQ(varo::zab2::PrintUtils::joinWithAsterisk({"1", "2", "3", "4"}), "4*1");
}

}  // namespace
