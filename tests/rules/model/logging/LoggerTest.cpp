/*
 * Exercises the silent logger, the forwarding logger and the validation logger through the ILogger
 * interface. Two helpers make output visible: one logger stores what it receives as "level text"
 * strings, and a guard swaps the buffer behind std::cerr so that text written to standard error
 * can be compared. The tests pass the recording logger in as the target, call the logger under
 * test and then compare the stored lines. Time stamps are read before durations are logged,
 * because the start value feeds the duration.
 */
#include <cstdint>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/model/logging/LoggerImpl.h"
#include "rules/model/logging/QuovLoggerImpl.h"
#include "rules/model/logging/ValidationLogger.h"

namespace talvekrules_42_0 {
namespace {

// Records every line with its level; the levels it reports are set by the test.
class AufzeichnenderLogger : public ILogger {
public:
    explicit AufzeichnenderLogger(bool trace, bool debug = false)
        : traceAn(trace), debugAn(debug) {}

    void debug(const std::string& text) override { zeilen.push_back("debug " + text); }
    void info(const std::string& text) override { zeilen.push_back("info " + text); }
    void trace(const std::string& text) override { zeilen.push_back("trace " + text); }
    void warn(const std::string& text) override { zeilen.push_back("warn " + text); }
    void error(const std::string& text) override { zeilen.push_back("error " + text); }
    void fatal(const std::string& text) override { zeilen.push_back("fatal " + text); }
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return traceAn; }
    // Warn and fatal report false while info and error report true, so a test can tell copied
    // answers from constant ones and show that a level reported as off is still forwarded.
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return false; }

    bool traceAn;
    bool debugAn;
    std::vector<std::string> zeilen;
};

// Redirects std::cerr for the lifetime of the object. The buffer is declared before the saved
// pointer, so it exists when the constructor hands it to std::cerr, and the destructor puts the
// old buffer back before the stream buffer is destroyed.
class StandardfehlerMitschnitt {
public:
    StandardfehlerMitschnitt() : vorher(std::cerr.rdbuf(puffer.rdbuf())) {}
    ~StandardfehlerMitschnitt() { std::cerr.rdbuf(vorher); }
    std::string text() const { return puffer.str(); }

private:
    std::ostringstream puffer;
    std::streambuf* vorher;
};

TEST(LoggerTest, SilentLoggerAnswersFalse) {
    LoggerImpl logger;
    logger.warn("x");
    EXPECT_FALSE(logger.isDebugEnabled() || logger.isInfoEnabled() || logger.isTraceEnabled() ||
                 logger.isWarnEnabled() || logger.isErrorEnabled() || logger.isFatalEnabled());
}

TEST(LoggerTest, QuovLoggerWithoutDelegateWritesWarningsAndWorse) {
    QuovLoggerImpl logger(nullptr);
    StandardfehlerMitschnitt mitschnitt;
    logger.info("leise");
    logger.debug("leise");
    logger.trace("leise");
    logger.warn("x");
    logger.error("y");
    logger.fatal("z");
    // The exact comparison also proves that info, debug and trace wrote nothing, since "leise"
    // would otherwise appear.
    EXPECT_EQ(mitschnitt.text(), "WARN::x\nERROR::y\nFATAL::z\n");
    EXPECT_FALSE(logger.isInfoEnabled());
    EXPECT_TRUE(logger.isWarnEnabled());
}

TEST(LoggerTest, QuovLoggerCopiesLevelsOnceAndForwardsEverything) {
    AufzeichnenderLogger ziel(true, true);
    QuovLoggerImpl logger(&ziel);
    ziel.traceAn = false;
    EXPECT_TRUE(logger.isTraceEnabled());  // read at construction only
    EXPECT_TRUE(logger.isDebugEnabled());
    EXPECT_FALSE(logger.isWarnEnabled());
    EXPECT_FALSE(logger.isFatalEnabled());
    StandardfehlerMitschnitt mitschnitt;
    logger.warn("w");
    logger.fatal("f");
    EXPECT_EQ(ziel.zeilen, (std::vector<std::string>{"warn w", "fatal f"}));
    EXPECT_EQ(mitschnitt.text(), "");
}

TEST(LoggerTest, RuleLinesOnlyWithTrace) {
    AufzeichnenderLogger ohneTrace(false);
    ValidationLogger stumm(&ohneTrace);
    stumm.logRegelWirdGeprueft("R1");
    stumm.logRegelNichtAusgewertet("R2", "x");
    // A start value other than zero shows that getStartzeit overwrites its argument with 0 when
    // trace is off, rather than leaving it alone.
    std::int64_t start = 42;
    stumm.getStartzeit(start);
    EXPECT_EQ(start, 0);
    stumm.logDauer("Pruefung", start);
    stumm.warn("immer");
    EXPECT_EQ(ohneTrace.zeilen, std::vector<std::string>{"warn immer"});

    AufzeichnenderLogger mitTrace(true);
    ValidationLogger logger(&mitTrace);
    logger.logRegelWirdGeprueft("R1");
    logger.logRegelNichtAusgewertet("R2", "x");
    // The second line arrives at info level, yet the same call stayed silent above with a target
    // that had info on and trace off.
    EXPECT_EQ(mitTrace.zeilen,
              (std::vector<std::string>{"trace Regel 'R1' wird geprueft.",
                                        "info Regel <R2> wird nicht ausgewertet. x"}));
    EXPECT_EQ(logger.getLogger(), &mitTrace);
    EXPECT_THROW(ValidationLogger(nullptr), std::invalid_argument);
}

TEST(LoggerTest, DurationLinesInMicroseconds) {
    AufzeichnenderLogger mitTrace(true);
    ValidationLogger logger(&mitTrace);
    std::int64_t jetzt = 0;
    logger.getStartzeit(jetzt);
    ASSERT_GT(jetzt, 0);
    // The clock value counts nanoseconds: 1,500,000 of them are 1500 microseconds.
    const std::int64_t start = jetzt - 1'500'000;  // 1500 microseconds ago
    // A count of 3 shows up as "(3)" in the line, while a count of 1 gives the same heading as the
    // call without a count.
    logger.logDauer("Pruefung", 3, start);
    logger.logDauer("Pruefung", 1, start);
    logger.logDauer("Pruefung", start);
    ASSERT_EQ(mitTrace.zeilen.size(), 3u);
    // Checks heading and unit, then returns the number between them. The suffix " microsec" has
    // nine characters, and std::stol stops at the blank before it.
    const auto mikrosekunden = [](const std::string& zeile, const std::string& kopf) {
        EXPECT_EQ(zeile.rfind(kopf, 0), 0u) << zeile;
        EXPECT_EQ(zeile.substr(zeile.size() - 9), " microsec");
        return std::stol(zeile.substr(kopf.size()));
    };
    // The pairs deduce their second type as const char*, so headings of different length still
    // form one list type.
    for (const auto& [zeile, kopf] : {std::pair{mitTrace.zeilen[0], "trace Pruefung(3): "},
                                      std::pair{mitTrace.zeilen[1], "trace Pruefung: "},
                                      std::pair{mitTrace.zeilen[2], "trace Pruefung: "}}) {
        const long wert = mikrosekunden(zeile, kopf);
        EXPECT_GE(wert, 1500);
        // The upper bound leaves a minute for a slow machine.
        EXPECT_LT(wert, 1500 + 60'000'000);
    }
}

}  // namespace
}  // namespace talvekrules_42_0
