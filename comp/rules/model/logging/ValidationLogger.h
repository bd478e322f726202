#pragma once

#include <cstdint>
#include <string>

#include "rules/api/data/IDaten.h"
#include "rules/api/data/IIdentifier.h"
#include "rules/api/logging/ILogger.h"

namespace talvekrules_42_0 {

/// The rule log of a check: which rule is checked, which fires for which instance, which is
/// skipped, and how long steps take, written to the wrapped logger. Rule and timing lines are
/// built only while the wrapped logger has trace enabled, so a check without trace pays two
/// level queries per timed step. The other operations forward to the wrapped logger.
///
/// Not an ILogger: its virtual operations keep an order of their own. Borrows the wrapped
/// logger, which must outlive it; as thread-safe as that logger. Copyable.
class ValidationLogger {
public:
    /// Throws std::invalid_argument for a null logger.
    explicit ValidationLogger(ILogger* logger);
    /// Does not delete the wrapped logger.
    virtual ~ValidationLogger() = default;
    ValidationLogger(const ValidationLogger&) = default;
    ValidationLogger& operator=(const ValidationLogger&) = default;

    /// Info line "Regel <regel> wird nicht ausgewertet. " followed by the reason.
    virtual void logRegelNichtAusgewertet(const std::string& regel, const std::string& grund);
    /// Info line "Regel '<regel>' feuert fuer '<path text of feld in daten>'".
    virtual void logRegelFeuert(const std::string& regel, const IIdentifier* feld, IDaten& daten);
    /// Trace line "Regel '<regel>' wird geprueft.".
    virtual void logRegelWirdGeprueft(const std::string& regel);
    virtual void info(const std::string& text);
    virtual void trace(const std::string& text);
    virtual void debug(const std::string& text);
    virtual void error(const std::string& text);
    virtual void fatal(const std::string& text);
    virtual void warn(const std::string& text);
    virtual bool isDebugEnabled() const;
    virtual bool isTraceEnabled() const;
    virtual bool isInfoEnabled() const;
    virtual bool isWarnEnabled() const;
    virtual bool isErrorEnabled() const;
    virtual bool isFatalEnabled() const;
    /// The monotonic clock in nanoseconds while trace is enabled, else 0.
    virtual void getStartzeit(std::int64_t& out);
    /// Trace line "<text>: <microseconds since start> microsec".
    virtual void logDauer(const std::string& text, const std::int64_t& start);
    /// As above, with "(<anzahl>)" after the text unless anzahl is 1.
    virtual void logDauer(const std::string& text, int anzahl, const std::int64_t& start);

    ILogger* getLogger() const { return logger; }

private:
    ILogger* logger;
};

}  // namespace talvekrules_42_0
