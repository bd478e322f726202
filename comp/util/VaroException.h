#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace varo::exception {

/// The exception of the utility library: a message and a result code of the 610xxxxxx family,
/// which a caller at the host boundary hands back to the host unchanged. A value; copies share
/// nothing. Visible outside the module, since it may pass to the host and be caught there as a
/// std::exception.
class [[gnu::visibility("default")]] VaroException : public std::exception {
public:
    /// The code every constructor without an explicit code uses.
    static constexpr std::int32_t kAllgemeinerFehler = 610001001;

    explicit VaroException(const std::string& message);
    /// A null message counts as empty.
    explicit VaroException(const char* message);
    VaroException(std::int32_t code, const std::string& message);
    /// A null message counts as empty.
    VaroException(std::int32_t code, const char* message);

    VaroException(const VaroException& other) = default;
    VaroException& operator=(const VaroException& other);
    ~VaroException() override;

    /// The message; never null. Valid while this object lives unchanged.
    const char* what() const noexcept override;

    std::int32_t getCode() const {
        return code;
    }
    /// Valid while this object lives unchanged.
    const std::string& getMessage() const {
        return message;
    }

private:
    std::int32_t code;
    std::string message;
};

}  // namespace varo::exception
