#pragma once

#include <cstddef>
#include <cstdint>

namespace talvekrules_42_0 {

/// One group of fields as generated code writes it, read in place by the metadata root. Arrays
/// of them end with a record whose pfadName is null; a parent comes before its children.
struct GeneratedContainerRecord {
    /// maxUsb of a group without sub-areas.
    static constexpr std::uint32_t MAX_USB_KEINE = 0xFFFFFFFFu;

    const char* pfadName;
    std::uint32_t maxIndex;   // 0: the group is not repeated
    const char* indexFelder;  // names separated by ','; null or "" for none
    std::uint32_t maxUsb;
    const char* usbIndexFeld;  // path; read for top-level groups only; null or "" for none
};

static_assert(sizeof(GeneratedContainerRecord) == 40 && alignof(GeneratedContainerRecord) == 8);
static_assert(offsetof(GeneratedContainerRecord, pfadName) == 0);
static_assert(offsetof(GeneratedContainerRecord, maxIndex) == 8);
static_assert(offsetof(GeneratedContainerRecord, indexFelder) == 16);
static_assert(offsetof(GeneratedContainerRecord, maxUsb) == 24);
static_assert(offsetof(GeneratedContainerRecord, usbIndexFeld) == 32);

}  // namespace talvekrules_42_0
