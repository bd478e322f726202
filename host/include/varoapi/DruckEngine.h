#pragma once

#include <string>

#include "plugin2/HostApi.h"
#include "print2/Druckparameter.h"
#include "print2/IPrintEngine.h"

namespace varo::host {

/// The result codes of `DruckEngine::print`; each failure is logged with its reason as well.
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

/// The host's print engine: reads a page description, runs the print-preparation class and the
/// conditions it names (created through the module's factory), fills the variables in and
/// writes one A4 PDF to the print data's output file. Holds no state between prints, so
/// threads may share it as long as the module's classes allow that.
///
/// `print` answers 0, or a code of its own with a line in the host log for a page description
/// that is malformed, names an unknown class, element or condition, or whose variables refer to
/// each other in a circle, for a print-preparation class that throws PrintException, and for an
/// output file that cannot be written. The file is replaced only by a complete PDF: on any
/// failure it stays as it was. Other exceptions of the module's classes pass to the caller.
/// The print mode is preview for a case the host marks as preview, else live.
class VARO_HOST_API DruckEngine final : public print2::IPrintEngine {
public:
    DruckEngine() = default;
    ~DruckEngine() override;

    int print(plugin2::iface::IVorgang& vorgang, print2::IPrintDaten* printDaten,
              print2::ObjectFactory& factory, const std::string& seitenbeschreibung,
              bool mehrereBloecke, const void* reserviert, bool option) override;
};

/// The print parameters of a host that keeps no directory of tax offices: every lookup fails.
class VARO_HOST_API OhneFinanzaemter final : public print2::Druckparameter {
public:
    ~OhneFinanzaemter() override;

    /// Always 1, leaving the texts untouched.
    int lookupFinanzamt(const std::string& nummer, std::string& name1, std::string& name2,
                        std::string& strasse, std::string& plz, std::string& ort) const override;
};

}  // namespace varo::host
