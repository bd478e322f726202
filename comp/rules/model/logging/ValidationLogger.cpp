/*
 * Wraps a logger and adds rule and timing lines, with the wrapped logger's trace level as the
 * switch for all of them. A timed step calls getStartzeit first and passes the value it got to
 * logDauer, which reads the same monotonic clock again and logs the difference. The plain level
 * operations and queries go straight to the wrapped logger, so a level changed there takes effect
 * at once.
 */
#include "rules/model/logging/ValidationLogger.h"

#include <chrono>
#include <stdexcept>

namespace talvekrules_42_0 {
namespace {

constexpr std::int64_t kNanoProSekunde = 1'000'000'000;

// Whole seconds and the remainder are scaled apart, so that the product cannot overflow.
std::int64_t jetztInNanosekunden() {
    using Uhr = std::chrono::steady_clock;
    // Ticks per second. With a nanosecond clock this is 1,000,000,000, and a count of
    // 2,500,000,000 becomes 2 whole seconds plus 500,000,000 ns.
    constexpr std::int64_t frequenz = Uhr::period::den / Uhr::period::num;
    const std::int64_t zaehler = Uhr::now().time_since_epoch().count();
    return (zaehler / frequenz) * kNanoProSekunde +
           ((zaehler % frequenz) * kNanoProSekunde) / frequenz;
}

}  // namespace

ValidationLogger::ValidationLogger(ILogger* logger) : logger(logger) {
    // The other methods use the pointer without a test, so null has to be stopped here.
    if (logger == nullptr) {
        throw std::invalid_argument("ValidationLogger braucht einen Logger");
    }
}

void ValidationLogger::logRegelNichtAusgewertet(const std::string& regel,
                                                const std::string& grund) {
    // Trace decides whether the line is built, yet it is written at info level; the same holds for
    // logRegelFeuert.
    if (logger->isTraceEnabled()) {
        logger->info("Regel <" + regel + "> wird nicht ausgewertet. " + grund);
    }
}

void ValidationLogger::logRegelFeuert(const std::string& regel, const IIdentifier* feld,
                                      IDaten& daten) {
    // The path text is looked up only behind this test, which spares the lookup when trace is off.
    if (logger->isTraceEnabled()) {
        logger->info("Regel '" + regel + "' feuert fuer '" + daten.getPfadText(feld) + "'");
    }
}

void ValidationLogger::logRegelWirdGeprueft(const std::string& regel) {
    if (logger->isTraceEnabled()) {
        logger->trace("Regel '" + regel + "' wird geprueft.");
    }
}

void ValidationLogger::info(const std::string& text) {
    logger->info(text);
}
void ValidationLogger::trace(const std::string& text) {
    logger->trace(text);
}
void ValidationLogger::debug(const std::string& text) {
    logger->debug(text);
}
void ValidationLogger::error(const std::string& text) {
    logger->error(text);
}
void ValidationLogger::fatal(const std::string& text) {
    logger->fatal(text);
}
void ValidationLogger::warn(const std::string& text) {
    logger->warn(text);
}
bool ValidationLogger::isDebugEnabled() const {
    return logger->isDebugEnabled();
}
bool ValidationLogger::isTraceEnabled() const {
    return logger->isTraceEnabled();
}
bool ValidationLogger::isInfoEnabled() const {
    return logger->isInfoEnabled();
}
bool ValidationLogger::isWarnEnabled() const {
    return logger->isWarnEnabled();
}
bool ValidationLogger::isErrorEnabled() const {
    return logger->isErrorEnabled();
}
bool ValidationLogger::isFatalEnabled() const {
    return logger->isFatalEnabled();
}

void ValidationLogger::getStartzeit(std::int64_t& out) {
    // The 0 is a placeholder that logDauer does not read as long as trace stays off.
    out = logger->isTraceEnabled() ? jetztInNanosekunden() : 0;
}

void ValidationLogger::logDauer(const std::string& text, const std::int64_t& start) {
    logDauer(text, 1, start);
}

void ValidationLogger::logDauer(const std::string& text, int anzahl, const std::int64_t& start) {
    if (!logger->isTraceEnabled()) {
        return;
    }
    // Fractions of a microsecond are cut off: 2,500,999 ns is logged as 2500.
    const auto mikrosekunden = static_cast<std::int32_t>((jetztInNanosekunden() - start) / 1000);
    const std::string anzahlText = anzahl == 1 ? "" : "(" + std::to_string(anzahl) + ")";
    logger->trace(text + anzahlText + ": " + std::to_string(mikrosekunden) + " microsec");
}

}  // namespace talvekrules_42_0
