#pragma once

#include <string>

#include "plugin2/HostApi.h"

namespace varo::plugin2::iface {
class IVorgang;
}  // namespace varo::plugin2::iface

namespace varo::print2 {

class IPrintDaten;
class ObjectFactory;

/// The host's print engine: lays a page description out into a PDF, filled from print variables
/// that the classes it creates through the factory compute. Belongs to the host and is lent to a
/// module's print operation for one call. One thread at a time.
class VARO_HOST_API IPrintEngine {
public:
    virtual ~IPrintEngine() = default;

    /// Writes one PDF for the block behind `printDaten` to its `getAusgabeDatei`. Everything is
    /// borrowed for the call: the transaction, the print data, the factory and the page
    /// description (`seitenbeschreibung`, a template text). `mehrereBloecke` says that the run
    /// prints more than one block; `reserviert` is null and `option` false for every caller of
    /// this interface so far. Returns 0 or an error code; may throw.
    virtual int print(plugin2::iface::IVorgang& vorgang, IPrintDaten* printDaten,
                      ObjectFactory& factory, const std::string& seitenbeschreibung,
                      bool mehrereBloecke, const void* reserviert, bool option) = 0;

protected:
    IPrintEngine() = default;
};

}  // namespace varo::print2
