/*
 * Reads the highest usb and index numbers and the instance counts out of members the index already
 * holds. The path queries go through findPathInstances, whose null result for an unknown group
 * becomes 0 or false here. The two index getters are shifted by one level: level 0 of getMaxIndex
 * is the usb, and its level 1 reads maxIndexAtLevel_[0].
 */
#include <algorithm>

#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/model/index/FieldInstanceIndex.h"

namespace talvekrules_42_0 {

// Maxima and counts.

int FieldInstanceIndex::getMaxUsb() const {
    if (!hasUsb_) {
        return 0;
    }
    // With usb index fields in the metadata, the bound is the size of the number map, not maxUsb_.
    if (!meta_->getUsbIndexFelder().empty()) {
        return static_cast<int>(usbNumbers_.getNumberMap().size());
    }
    return maxUsb_;
}

int FieldInstanceIndex::getMaxIndex(std::size_t level) const {
    return level == 0 ? maxUsb_ : getMaxIndexAtLevel(level - 1);
}

int FieldInstanceIndex::getMaxIndexAtLevel(std::size_t level) const {
    // A level past the recorded ones yields 1.
    return level < maxIndexAtLevel_.size() ? maxIndexAtLevel_[level] : 1;
}

const FieldInstanceIndex::PathInstances* FieldInstanceIndex::findPathInstances(
    const std::string& gruppe) const {
    const auto it = groupInstances_.find(gruppe);
    return it == groupInstances_.end() ? nullptr : &it->second;
}

int FieldInstanceIndex::getInstanceCount(const std::string& gruppe, int usb) const {
    const PathInstances* instanzen = findPathInstances(gruppe);
    if (instanzen == nullptr) {
        return 0;
    }
    const auto it = instanzen->find(usb);
    return it == instanzen->end() ? 0 : static_cast<int>(it->second.size());
}

bool FieldInstanceIndex::hasPathInstances(const std::string& gruppe) const {
    const PathInstances* instanzen = findPathInstances(gruppe);
    return instanzen != nullptr && !instanzen->empty();
}

int FieldInstanceIndex::getMaxUsbOfPaths(const std::vector<std::string>& gruppen) const {
    int maximum = 0;
    for (const std::string& gruppe : gruppen) {
        const PathInstances* instanzen = findPathInstances(gruppe);
        if (instanzen != nullptr && !instanzen->empty()) {
            // The instances are ordered by usb, so the last key is the group's highest; the
            // emptiness test above keeps rbegin() valid.
            maximum = std::max(maximum, instanzen->rbegin()->first);
        }
    }
    return maximum;
}

}  // namespace talvekrules_42_0
