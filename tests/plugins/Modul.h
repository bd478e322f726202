#pragma once

#include <memory>
#include <string>

#include "support/TempOrdner.h"
#include "varoapi/PluginContext.h"

namespace testhilfe {

/// The module under test, as the build made it.
inline const std::string kModul = TALVEK_MODUL;
inline const std::string kVarohost = TALVEK_VAROHOST;
inline const std::string kDatensatz = TALVEK_DATENSATZ;

/// The sample data set's XML text.
inline std::string beispiel() {
    return liesDatei(kDatensatz);
}

/// A host context that counts its deletions.
class ZaehlenderKontext final : public varo::host::PluginContext {
public:
    ZaehlenderKontext(int& geloescht, varo::plugin2::iface::IEinstellungen* einstellungen = nullptr)
        : PluginContext(einstellungen), geloescht(geloescht) {}
    ~ZaehlenderKontext() override { ++geloescht; }

private:
    int& geloescht;
};

}  // namespace testhilfe
