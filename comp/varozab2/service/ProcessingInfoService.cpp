#include "varozab2/service/ProcessingInfoService.h"

#include <utility>

namespace varo::zab2 {

namespace {
constexpr const char* kIsBetaVersion = "isBetaVersion";
}  // namespace

ProcessingInfoService::ProcessingInfoService(
    std::unique_ptr<plugin2::iface::IPluginContext> kontext)
    : BasePluginService(std::move(kontext)), eigenschaften{{kIsBetaVersion, "false"}} {}

ProcessingInfoService::~ProcessingInfoService() = default;

bool ProcessingInfoService::getInfo(const std::string& key, std::string& value) const {
    const auto it = eigenschaften.find(key);
    if (it == eigenschaften.end()) {
        return false;
    }
    value = it->second;
    return true;
}

void ProcessingInfoService::setInfo(const std::string& key, const std::string& value) {
    if (key != kIsBetaVersion) {
        eigenschaften.emplace(key, value);
    }
}

}  // namespace varo::zab2
