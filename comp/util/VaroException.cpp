#include "util/VaroException.h"

namespace varo::exception {

namespace {

std::string textOrEmpty(const char* text) {
    return text == nullptr ? std::string() : text;
}

}  // namespace

VaroException::VaroException(const std::string& message)
    : code(kAllgemeinerFehler), message(message) {}

VaroException::VaroException(const char* message)
    : code(kAllgemeinerFehler), message(textOrEmpty(message)) {}

VaroException::VaroException(std::int32_t code, const std::string& message)
    : code(code), message(message) {}

VaroException::VaroException(std::int32_t code, const char* message)
    : code(code), message(textOrEmpty(message)) {}

VaroException& VaroException::operator=(const VaroException& other) {
    code = other.code;
    message = other.message;
    return *this;
}

VaroException::~VaroException() = default;

const char* VaroException::what() const noexcept {
    return message.c_str();
}

}  // namespace varo::exception
