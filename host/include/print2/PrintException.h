#pragma once

#include <exception>
#include <string>
#include <utility>

#include "plugin2/HostApi.h"

namespace varo::print2 {

/// The print framework's failure: a German message and the place that raised it. Thrown by
/// print-preparation classes to the print engine, which reports it and fails the print.
class VARO_HOST_API PrintException : public std::exception {
public:
    /// `quelldatei` is the raising source file, without extension; `zeile` a line in it.
    PrintException(std::string message, std::string quelldatei, int zeile)
        : message(std::move(message)), quelldatei(std::move(quelldatei)), zeile(zeile) {}

    /// The message alone; valid while the exception lives.
    const char* what() const noexcept override { return message.c_str(); }
    const std::string& getMessage() const noexcept { return message; }
    const std::string& getQuelldatei() const noexcept { return quelldatei; }
    int getZeile() const noexcept { return zeile; }
    /// The message with its place, as the engine writes it to the log:
    /// "<quelldatei>(<zeile>): <message>".
    std::string getExceptionStack() const {
        return quelldatei + "(" + std::to_string(zeile) + "): " + message;
    }

private:
    std::string message;
    std::string quelldatei;
    int zeile;
};

}  // namespace varo::print2
