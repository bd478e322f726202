#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/api/metadata/IMetaContainer.h"
#include "rules/api/metadata/IMetaDatenartVZApp.h"
#include "rules/api/metadata/IMetaEntity.h"
#include "rules/api/metadata/IMetaFeld.h"
#include "varozab2/daten/ZABIdentifier.h"

namespace varo::zab2 {

// How the print data reads the rules runtime's metadata. Values of an unexpected type throw
// boost::bad_any_cast; the returned pointers belong to the metadata.

/// The field with that path or unique name; null when the data type has none.
const talvekrules_42_0::IMetaFeld* metaFeldMitPfad(const talvekrules_42_0::IMetaDatenartVZApp& meta,
                                                   const std::string& pfad);
/// The container with that path; null when the data type has none.
const talvekrules_42_0::IMetaContainer* metaContainerMitPfad(
    const talvekrules_42_0::IMetaDatenartVZApp& meta, const std::string& pfad);

/// The entity's value for `schluessel`, or null when the key is not the entity's or unset.
const boost::any* gesetzterWert(const talvekrules_42_0::IMetaEntity& entity,
                                const std::string& schluessel);
/// The field pointer under `schluessel`; null when unset or null.
const talvekrules_42_0::IMetaFeld* gesetzterMetaFeldZeiger(
    const talvekrules_42_0::IMetaEntity& entity, const std::string& schluessel);
/// The list under `schluessel`; empty when unset.
template <class T>
std::vector<T> listeOderLeer(const talvekrules_42_0::IMetaEntity& entity,
                             const std::string& schluessel) {
    const boost::any* wert = gesetzterWert(entity, schluessel);
    return wert == nullptr ? std::vector<T>() : boost::any_cast<std::vector<T>>(*wert);
}

/// The identifier of an index field for a value with `indizes` in the sub-area `usb`: the value's
/// first `containerTiefe` indices, then 1 until there are `indexFeldTiefe`. The index field of the
/// value's instance lies in the value's sub-area (-2 for none). Throws std::out_of_range when the
/// value has fewer than `containerTiefe` indices.
ZABIdentifier indexFeldIdentifier(const std::string& indexFeldPfad, std::uint32_t indexFeldTiefe,
                                  std::uint32_t containerTiefe, const std::vector<int>& indizes,
                                  int usb);

}  // namespace varo::zab2
