#pragma once

// What the source files of BaseFixation2 share; not for other callers.

#include "plugin2/ISteuerfall.h"
#include "print2/IPrintDaten.h"
#include "print2/PrintException.h"

namespace varo::print2::businesslogic::intern {

/// The source file that BaseFixation2's exceptions name.
inline constexpr const char* kQuelldatei = "comp/varozab2/print/fixations/BaseFixation2";

/// Log levels of the preparation.
inline constexpr int kDetail = 1;
inline constexpr int kWarnung = 3;
inline constexpr int kFehler = 4;

/// The case object of the print data. The host always supplies both; print data or a case
/// object that is missing is refused as a missing case.
inline plugin2::iface::ISteuerfall& steuerfallVon(const IPrintDaten* printDaten) {
    plugin2::iface::ISteuerfall* steuerfall =
        printDaten == nullptr ? nullptr : printDaten->getSteuerfall();
    if (steuerfall == nullptr) {
        throw PrintException("Kein Steuerfall übergeben! - Abbruch.", kQuelldatei, 663);
    }
    return *steuerfall;
}

}  // namespace varo::print2::businesslogic::intern
