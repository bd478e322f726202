#include "varozab2/service/BaseResolverService.h"

#include <utility>

namespace varo::zab2 {

namespace {

bool kopiere(const char* text, std::string& ziel) {
    if (text == nullptr) {
        return false;
    }
    ziel = text;
    return true;
}

}  // namespace

BaseResolverService::BaseResolverService(std::unique_ptr<plugin2::iface::IPluginContext> kontext,
                                         const char* schemaLocation, const char* rootSchemaName,
                                         const char* interfaceVersion)
    : BasePluginService(std::move(kontext)),
      generatoren(nullptr),
      generatorAnzahl(0),
      schemaLocation(schemaLocation),
      rootSchemaName(rootSchemaName),
      interfaceVersion(interfaceVersion) {}

BaseResolverService::BaseResolverService(std::unique_ptr<plugin2::iface::IPluginContext> kontext,
                                         const SchemaGeneratorEntry* generatoren,
                                         std::size_t anzahl)
    : BasePluginService(std::move(kontext)),
      generatoren(generatoren),
      generatorAnzahl(generatoren == nullptr ? 0 : anzahl),
      schemaLocation(nullptr),
      rootSchemaName(nullptr),
      interfaceVersion(nullptr) {}

BaseResolverService::~BaseResolverService() = default;

void BaseResolverService::registerSchemas(const void* const* daten, const char* const* namen,
                                          const std::uint32_t* compressedSizes,
                                          const std::uint32_t* sizes) {
    for (std::size_t i = 0; daten[i] != nullptr; ++i) {
        schemas.emplace(namen[i], GespeichertesSchema{daten[i], compressedSizes[i], sizes[i]});
    }
}

bool BaseResolverService::getSchemaLocation(std::string& location) const {
    return kopiere(schemaLocation, location);
}

bool BaseResolverService::getRootSchemaName(std::string& name) const {
    return kopiere(rootSchemaName, name);
}

bool BaseResolverService::resolve(std::string name, const void*& data, std::size_t& size,
                                  std::size_t& compressedSize) const {
    size = 0;
    for (std::size_t i = 0; i < generatorAnzahl; ++i) {
        if (generatoren[i].name == name) {
            data = generatoren[i].erzeuge(&size, &compressedSize);
            return true;
        }
    }
    const auto it = schemas.find(name);
    if (it == schemas.end()) {
        return false;
    }
    data = it->second.daten;
    size = it->second.size;
    compressedSize = it->second.compressedSize;
    return true;
}

std::string BaseResolverService::getInterfaceVersion() const {
    return interfaceVersion == nullptr ? "NN" : interfaceVersion;
}

std::string BaseResolverService::getSchemaNamespace() const {
    return {};
}

BaseResolverService* createBaseResolverService(
    std::unique_ptr<plugin2::iface::IPluginContext> kontext, const char* schemaLocation,
    const char* rootSchemaName, const char* interfaceVersion) {
    return new BaseResolverService(std::move(kontext), schemaLocation, rootSchemaName,
                                   interfaceVersion);
}

}  // namespace varo::zab2
