#pragma once

#include <memory>
#include <utility>

#include "plugin2/IPluginContext.h"

namespace varo::zab2 {

/// The common base of the module's services: one instance per service interface `I`, holding the
/// context object that the host handed to the getter. The service owns the context from
/// construction on and deletes it with itself; a null context is allowed and deletes nothing.
/// Whatever threads the interface allows, the context is only read.
template <class I>
class BasePluginService : public I {
public:
    explicit BasePluginService(std::unique_ptr<plugin2::iface::IPluginContext> kontext)
        : kontext(std::move(kontext)) {}
    ~BasePluginService() override = default;

    BasePluginService(const BasePluginService&) = delete;
    BasePluginService& operator=(const BasePluginService&) = delete;

    /// The context; owned by the service, may be null.
    plugin2::iface::IPluginContext* getPluginContext() override { return kontext.get(); }
    const plugin2::iface::IPluginContext* getPluginContext() const override {
        return kontext.get();
    }

private:
    std::unique_ptr<plugin2::iface::IPluginContext> kontext;
};

}  // namespace varo::zab2
