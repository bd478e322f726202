#pragma once

#include <stdexcept>
#include <string>

namespace varo::host::druck {

/// The engine's own result codes; each failure is logged with its reason as well.
namespace Druckfehler {
/// The page description is no well-formed XML, or breaks a rule of its language.
inline constexpr int kVorlageFehlerhaft = 720001001;
/// It names an element class, element or condition that the engine does not know.
inline constexpr int kUnbekannt = 720001002;
/// Its variables refer to each other in a circle.
inline constexpr int kZirkelbezug = 720001003;
/// The print-preparation class failed.
inline constexpr int kVorbereitungGescheitert = 720001004;
/// The PDF could not be made or not be written to the output path.
inline constexpr int kAusgabeGescheitert = 720001005;
}  // namespace Druckfehler

/// Why a page description cannot be printed: a result code of `Druckfehler` and the German line
/// that the engine logs.
class Vorlagenfehler : public std::runtime_error {
public:
    Vorlagenfehler(int code, const std::string& text) : std::runtime_error(text), code(code) {}

    int getCode() const noexcept { return code; }

private:
    int code;
};

}  // namespace varo::host::druck
