/*
 * Discards every message: the text methods have empty bodies and each level query answers false,
 * so a caller that asks first can spare itself building the text. No state is kept, and calls may
 * come in any order.
 */
#include "rules/model/logging/LoggerImpl.h"

namespace talvekrules_42_0 {

void LoggerImpl::debug(const std::string& /*text*/) {}
void LoggerImpl::info(const std::string& /*text*/) {}
void LoggerImpl::trace(const std::string& /*text*/) {}
void LoggerImpl::warn(const std::string& /*text*/) {}
void LoggerImpl::error(const std::string& /*text*/) {}
void LoggerImpl::fatal(const std::string& /*text*/) {}

bool LoggerImpl::isDebugEnabled() const {
    return false;
}
bool LoggerImpl::isInfoEnabled() const {
    return false;
}
bool LoggerImpl::isTraceEnabled() const {
    return false;
}
bool LoggerImpl::isWarnEnabled() const {
    return false;
}
bool LoggerImpl::isErrorEnabled() const {
    return false;
}
bool LoggerImpl::isFatalEnabled() const {
    return false;
}

}  // namespace talvekrules_42_0
