/*
 * Sends each line either to the delegate or, when there is none, through schreibe to standard
 * error. The constructor reads the delegate's levels once into flags, which answer the level
 * queries and gate schreibe; a level the delegate changes later is not seen here. Lines passed to
 * the delegate skip these flags and carry no prefix, so filtering and formatting them is left to
 * the delegate.
 */
#include "rules/model/logging/QuovLoggerImpl.h"

#include <iostream>

// The initializers read the parameter delegate, which hides the member of the same name. The flags
// depend on that, because the member is initialized last.
QuovLoggerImpl::QuovLoggerImpl(talvekrules_42_0::ILogger* delegate)
    : ausgabe(&std::cerr),
      debugAktiv(delegate != nullptr && delegate->isDebugEnabled()),
      infoAktiv(delegate != nullptr && delegate->isInfoEnabled()),
      traceAktiv(delegate != nullptr && delegate->isTraceEnabled()),
      warnAktiv(delegate == nullptr || delegate->isWarnEnabled()),
      errorAktiv(delegate == nullptr || delegate->isErrorEnabled()),
      fatalAktiv(delegate == nullptr || delegate->isFatalEnabled()),
      delegate(delegate) {}

void QuovLoggerImpl::schreibe(bool aktiv, const char* praefix, const std::string& text) {
    // std::endl flushes, so each line is handed on before the caller continues.
    if (aktiv) {
        *ausgabe << praefix << text << std::endl;
    }
}

void QuovLoggerImpl::debug(const std::string& text) {
    delegate != nullptr ? delegate->debug(text) : schreibe(isDebugEnabled(), "DEBUG::", text);
}

void QuovLoggerImpl::info(const std::string& text) {
    delegate != nullptr ? delegate->info(text) : schreibe(isInfoEnabled(), "INFO::", text);
}

void QuovLoggerImpl::trace(const std::string& text) {
    delegate != nullptr ? delegate->trace(text) : schreibe(isTraceEnabled(), "TRACE::", text);
}

void QuovLoggerImpl::warn(const std::string& text) {
    delegate != nullptr ? delegate->warn(text) : schreibe(isWarnEnabled(), "WARN::", text);
}

void QuovLoggerImpl::error(const std::string& text) {
    delegate != nullptr ? delegate->error(text) : schreibe(isErrorEnabled(), "ERROR::", text);
}

void QuovLoggerImpl::fatal(const std::string& text) {
    delegate != nullptr ? delegate->fatal(text) : schreibe(isFatalEnabled(), "FATAL::", text);
}

bool QuovLoggerImpl::isDebugEnabled() const {
    return debugAktiv;
}
bool QuovLoggerImpl::isInfoEnabled() const {
    return infoAktiv;
}
bool QuovLoggerImpl::isTraceEnabled() const {
    return traceAktiv;
}
bool QuovLoggerImpl::isWarnEnabled() const {
    return warnAktiv;
}
bool QuovLoggerImpl::isErrorEnabled() const {
    return errorAktiv;
}
bool QuovLoggerImpl::isFatalEnabled() const {
    return fatalAktiv;
}
