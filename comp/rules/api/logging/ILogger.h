#pragma once

#include <string>

namespace talvekrules_42_0 {

/// The runtime's log. Six levels, each with a writing operation and a query; callers ask the
/// query before they build an expensive line. The slot order is a contract with the
/// implementations outside the runtime: trace stands between info and warn, in the writing
/// operations and in the queries alike.
///
/// Whether threads may share a logger is the implementation's matter; the runtime uses one from
/// one thread at a time.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void debug(const std::string& text) = 0;
    virtual void info(const std::string& text) = 0;
    virtual void trace(const std::string& text) = 0;
    virtual void warn(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    virtual void fatal(const std::string& text) = 0;

    virtual bool isDebugEnabled() const = 0;
    virtual bool isInfoEnabled() const = 0;
    virtual bool isTraceEnabled() const = 0;
    virtual bool isWarnEnabled() const = 0;
    virtual bool isErrorEnabled() const = 0;
    virtual bool isFatalEnabled() const = 0;

protected:
    ILogger() = default;
    ILogger(const ILogger&) = default;
    ILogger& operator=(const ILogger&) = default;
};

}  // namespace talvekrules_42_0
