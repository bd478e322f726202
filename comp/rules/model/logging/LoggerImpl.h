#pragma once

#include <string>

#include "rules/api/logging/ILogger.h"

namespace talvekrules_42_0 {

/// The silent logger: writes nothing and answers every level query with false. Stateless; any
/// thread may use it.
class LoggerImpl : public ILogger {
public:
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
};

}  // namespace talvekrules_42_0
