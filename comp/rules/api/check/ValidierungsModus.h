#pragma once

#include <cstdint>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/api/display/DarstellungsInformation.h"

namespace talvekrules_42_0 {

class IDefdatenSteuernummer;

/// The settings of one check run: tax-number definition data, display settings, the reporting
/// mode and the reference time. A check command keeps a copy; the field-instance index passes
/// steuernummerDefinition on to every format conversion.
///
/// A value whose fields callers set directly. The copy shares steuernummerDefinition (borrowed:
/// it must outlive every copy) and copies the display settings deeply. Threads may share an
/// instance that nobody changes.
class ValidierungsModus {
public:
    /// No tax-number data, empty display settings, both modes 2, the local time to the second.
    /// Throws the date library's exception when the local time cannot be determined.
    ValidierungsModus();
    ValidierungsModus(const ValidierungsModus&) = default;
    ValidierungsModus& operator=(const ValidierungsModus&) = default;
    virtual ~ValidierungsModus() = default;

    /// The process-wide default mode, built on first use. It lives until the module is unloaded.
    static const ValidierungsModus& getDefault();

    /// Handed to every format check and conversion; null when the run has none. Borrowed.
    const IDefdatenSteuernummer* steuernummerDefinition = nullptr;
    /// The display settings from which the check builds its conversion settings.
    DarstellungsInformation darstellung;
    /// A further mode value that the formal check does not read.
    std::int32_t modus1 = 2;
    /// 1: violations are found but not reported; any other value: reported.
    std::int32_t meldeModus = 2;
    /// The reference time of the check.
    boost::posix_time::ptime referenzzeit;
};

}  // namespace talvekrules_42_0
