#pragma once

#include <iosfwd>
#include <string>

#include "rules/api/logging/ILogger.h"

/// The logger of checks that run inside other checks (the sorter's precondition, the field
/// assignment query). Without a delegate it writes the enabled levels to standard error, each
/// line the level's prefix ("WARN::") and the text; warn, error and fatal are enabled. With a
/// delegate it takes over the delegate's levels once, at construction, and forwards every line
/// to it whatever the levels say. Borrows the delegate, which must outlive it. One thread at a
/// time; without a delegate it shares the process's standard error.
class QuovLoggerImpl : public talvekrules_42_0::ILogger {
public:
    /// delegate may be null.
    explicit QuovLoggerImpl(talvekrules_42_0::ILogger* delegate);

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;
    bool isDebugEnabled() const override;
    bool isInfoEnabled() const override;
    bool isTraceEnabled() const override;
    bool isWarnEnabled() const override;
    bool isErrorEnabled() const override;
    bool isFatalEnabled() const override;

private:
    void schreibe(bool aktiv, const char* praefix, const std::string& text);

    std::ostream* ausgabe;
    bool debugAktiv;
    bool infoAktiv;
    bool traceAktiv;
    bool warnAktiv;
    bool errorAktiv;
    bool fatalAktiv;
    talvekrules_42_0::ILogger* delegate;
};
