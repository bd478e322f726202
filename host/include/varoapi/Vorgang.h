#pragma once

#include <memory>
#include <string>

#include "plugin2/INutzdaten.h"
#include "plugin2/IVorgang.h"
#include "varoapi/Steuerfall.h"

namespace varo::host {

/// One transaction of the host: the data set's text, its case object and the user data a module
/// attached. Deletes the attached data with itself, so it must end before the module that made
/// them is unloaded. One thread at a time.
class VARO_HOST_API Vorgang final : public plugin2::iface::IVorgang {
public:
    Vorgang(std::string xmlDaten, SteuerfallWerte werte);
    ~Vorgang() override;

    const std::string& getXmlDaten() const override { return xmlDaten; }
    Steuerfall* getSteuerfall() override { return &steuerfall; }
    plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    void setNutzdaten(plugin2::iface::INutzdaten* neu) override;

private:
    std::string xmlDaten;
    Steuerfall steuerfall;
    std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten;
};

}  // namespace varo::host
