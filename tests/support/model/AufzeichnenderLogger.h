#pragma once

#include <string>
#include <vector>

#include "rules/model/logging/LoggerImpl.h"

namespace talvekrules_42_0::testing {

/// A logger with info, trace and error on, keeping the lines of each of these levels.
class AufzeichnenderLogger : public LoggerImpl {
public:
    void info(const std::string& text) override { infos.push_back(text); }
    void trace(const std::string& text) override { spuren.push_back(text); }
    void error(const std::string& text) override { fehler.push_back(text); }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }

    std::vector<std::string> infos;
    std::vector<std::string> spuren;
    std::vector<std::string> fehler;
};

}  // namespace talvekrules_42_0::testing
