#pragma once

#include <string>

#include "plugin2/IEinstellungen.h"
#include "plugin2/IPluginContext.h"
#include "rules/api/logging/ILogger.h"

namespace varo::zab2 {

/// The rules runtime's log inside the plug-in: every line goes to the host log with the prefix
/// "ZAB  ", and the debug and trace queries follow the host's logger-debug setting, read anew on
/// every question. The writing operations do not consult the queries. Borrows the host's
/// settings; one thread at a time.
class ZabLoggerAdapter final : public talvekrules_42_0::ILogger {
public:
    /// Asks the host's settings factory with `kontext` (borrowed for the call); without one the
    /// adapter has no settings and debug stays off.
    explicit ZabLoggerAdapter(plugin2::iface::IPluginContext* kontext);
    ~ZabLoggerAdapter() override;

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;

    /// The logger-debug setting; false without settings or when the host does not deliver it.
    /// Exceptions of the settings object pass to the caller.
    bool isDebugEnabled() const override;
    bool isInfoEnabled() const override { return true; }
    /// The answer of `isDebugEnabled`.
    bool isTraceEnabled() const override;
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

private:
    const plugin2::iface::IEinstellungen* einstellungen;
};

}  // namespace varo::zab2
