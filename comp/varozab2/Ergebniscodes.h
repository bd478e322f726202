#pragma once

namespace varo::zab2 {

/// The result codes that the services hand back to the host.
namespace Ergebniscode {
inline constexpr int kOk = 0;
/// No data blocks to print, or an exception during a print.
inline constexpr int kAllgemeinerFehler = 610001001;
inline constexpr int kKeineAuswahllisten = 610001008;
inline constexpr int kTestmerkerNichtZulaessig = 610001025;
inline constexpr int kKeineEmpfaengerDaten = 610001032;
inline constexpr int kBundeslandUnbestimmbar = 610001038;
inline constexpr int kNichtUnterstuetzt = 610001863;
inline constexpr int kEmpfaengerFehlt = 610301001;
inline constexpr int kXmlNichtLesbar = 610301006;
inline constexpr int kZweiterNutzdatenblock = 610301110;
}  // namespace Ergebniscode

}  // namespace varo::zab2
