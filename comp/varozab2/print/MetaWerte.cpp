#include "varozab2/print/MetaWerte.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/api/metadata/keys/MetaDatenartVZAppSchluessel.h"

namespace varo::zab2 {

using talvekrules_42_0::MetaDatenartVZAppSchluessel;

namespace {

template <class T>
const T* eintragMitPfad(const talvekrules_42_0::IMetaDatenartVZApp& meta,
                        const std::string& schluessel, const std::string& pfad) {
    return boost::any_cast<const T*>(meta.getWertParams(schluessel, {boost::any(pfad)}));
}

}  // namespace

const talvekrules_42_0::IMetaFeld* metaFeldMitPfad(const talvekrules_42_0::IMetaDatenartVZApp& meta,
                                                   const std::string& pfad) {
    return eintragMitPfad<talvekrules_42_0::IMetaFeld>(
        meta, MetaDatenartVZAppSchluessel::KEY_MetaFeld, pfad);
}

const talvekrules_42_0::IMetaContainer* metaContainerMitPfad(
    const talvekrules_42_0::IMetaDatenartVZApp& meta, const std::string& pfad) {
    return eintragMitPfad<talvekrules_42_0::IMetaContainer>(
        meta, MetaDatenartVZAppSchluessel::KEY_MetaContainer, pfad);
}

const boost::any* gesetzterWert(const talvekrules_42_0::IMetaEntity& entity,
                                const std::string& schluessel) {
    if (entity.getSchluessel().count(schluessel) == 0) {
        return nullptr;
    }
    const boost::any& wert = entity.getWert(schluessel);
    return wert.empty() ? nullptr : &wert;
}

const talvekrules_42_0::IMetaFeld* gesetzterMetaFeldZeiger(
    const talvekrules_42_0::IMetaEntity& entity, const std::string& schluessel) {
    const boost::any* wert = gesetzterWert(entity, schluessel);
    return wert == nullptr ? nullptr : boost::any_cast<const talvekrules_42_0::IMetaFeld*>(*wert);
}

ZABIdentifier indexFeldIdentifier(const std::string& indexFeldPfad, std::uint32_t indexFeldTiefe,
                                  std::uint32_t containerTiefe, const std::vector<int>& indizes,
                                  int usb) {
    if (indizes.size() < containerTiefe) {
        throw std::out_of_range("Zu wenige Indizes fuer das Indexfeld " + indexFeldPfad);
    }
    std::vector<int> feldIndizes(indizes.begin(), indizes.begin() + containerTiefe);
    feldIndizes.resize(std::max<std::size_t>(feldIndizes.size(), indexFeldTiefe), 1);
    return ZABIdentifier(indexFeldPfad, std::move(feldIndizes), usb);
}

}  // namespace varo::zab2
