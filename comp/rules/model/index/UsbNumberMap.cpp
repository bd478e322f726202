/*
 * Translates between the usb numbers of a data set and dense numbers drawn from one counter. If
 * the metadata name usb index fields (keyed_), a value in the data identifies the sub-area and
 * numbers are filed per group and first index; otherwise the usb itself is the number. With
 * keyed_, registerExplicitNumber has to see those values before assignNumber meets the same usb,
 * because assignNumber otherwise draws a fresh number and sets incomplete_. getOriginalNumber is
 * the way back.
 */
#include "rules/model/index/UsbNumberMap.h"

#include <algorithm>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/Pfade.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

namespace {

// The result of a lookup that found nothing; suche and finde return it rather than adding an
// entry.
constexpr int kKeine = -1;

// Checks inside the initializer list, because the pointer is already dereferenced there to set
// keyed_.
const IMetaDataValidierung* geprueft(const IMetaDataValidierung* meta) {
    if (meta == nullptr) {
        throw std::invalid_argument("UsbNumberMap ohne Metadaten");
    }
    return meta;
}

int suche(const std::map<int, int>& karte, int von) {
    const auto it = karte.find(von);
    return it == karte.end() ? kKeine : it->second;
}

}  // namespace

UsbNumberMap::UsbNumberMap(const IMetaDataValidierung* meta)
    : keyed_(!geprueft(meta)->getUsbIndexFelder().empty()), meta_(meta) {}

// The values of one field usually come together, so the last name answers most calls.
UsbNumberMap::Feldart& UsbNumberMap::feldart(const std::string& name) const {
    if (letzte_.art != nullptr && *letzte_.name == name) {
        return *letzte_.art;
    }
    auto it = feldarten_.find(name);
    if (it == feldarten_.end()) {
        it = feldarten_.emplace(name, Feldart{meta_->getMaxUsb(name) == USB_KEINE, {}}).first;
    }
    // letzte_ points into feldarten_, so entries there must keep their address when others are
    // added.
    letzte_.name = &it->first;
    letzte_.art = &it->second;
    return it->second;
}

bool UsbNumberMap::ohneUsb(const RtInternalIdentifier& id) const {
    // For such identifiers there is no number to translate; assignNumber and getOriginalNumber
    // hand their usb back unchanged.
    return id.getUsb() == INDEX_BELIEBIG || id.getUsb() == USB_KEINE ||
           feldart(id.getName()).ohneSubbereiche;
}

// Builds the key in a shared buffer, so the reference holds only until the next call. With keyed_,
// group X and first index 3 give X$3. Missing indices count as 0, and nullAlsEins turns 0 into 1,
// giving X$1.
const std::string& UsbNumberMap::schluessel(const RtInternalIdentifier& id,
                                            bool nullAlsEins) const {
    Feldart& art = feldart(id.getName());
    if (!art.gruppe) {
        art.gruppe.emplace(getErsterPfadteilView(meta_->getPfadName(id.getName())));
    }
    schluesselPuffer_.assign(*art.gruppe);
    if (keyed_) {
        const int erster = id.getIndizes().empty() ? 0 : id.getIndizes().front();
        schluesselPuffer_ += '$';
        schluesselPuffer_ += StringUtil::intToString(nullAlsEins && erster == 0 ? 1 : erster);
    }
    return schluesselPuffer_;
}

int UsbNumberMap::finde(const NummernNachSchluessel& karte, const std::string& schluessel,
                        int von) {
    const auto it = karte.find(schluessel);
    return it == karte.end() ? kKeine : suche(it->second, von);
}

int UsbNumberMap::assignNumber(const RtInternalIdentifier& id) {
    const int usb = id.getUsb();
    if (ohneUsb(id)) {
        return usb;
    }
    const std::string& key = schluessel(id, true);
    const int vorhanden = finde(dataToDenseByKey_, key, usb);
    // Without index fields a usb has one dense number across all groups, so a second group reuses
    // it and merely files it under its own key below.
    int dense = keyed_ ? vorhanden : suche(numberToDense_, usb);
    if (dense == kKeine) {
        dense = ++counter_;
        if (keyed_) {
            // No explicit value was registered for this usb, so the new dense number gets no entry
            // in denseToNumber_ and numberText gives "0" for it.
            incomplete_ = true;
        } else {
            denseToNumber_[dense] = usb;
            numberToDense_[usb] = dense;
        }
    }
    if (vorhanden == kKeine) {
        denseToDataByKey_[key][dense] = usb;
        dataToDenseByKey_[key][usb] = dense;
    }
    return dense;
}

int UsbNumberMap::getOriginalNumber(const RtInternalIdentifier& id) const {
    const int dense = id.getUsb();
    if (ohneUsb(id)) {
        return dense;
    }
    const int original = keyed_ ? finde(denseToDataByKey_, schluessel(id, false), dense)
                                : suche(denseToNumber_, dense);
    // A dense number that the lookup does not know falls back to 1.
    return original == kKeine ? 1 : original;
}

void UsbNumberMap::registerExplicitNumber(const RtInternalIdentifier& id, const std::string& wert) {
    if (!keyed_) {
        registerMapping(schluessel(id, false), id.getUsb(), id.getUsb());
        return;
    }
    if (!isUsbIndexField(id.getName())) {
        return;
    }
    int nummer = 0;
    if (!boost::conversion::try_lexical_convert(wert, nummer)) {
        // The value comes from the data set; the formal check reports data and never throws.
        incomplete_ = true;
        return;
    }
    const std::string& key = schluessel(id, false);
    // The first sub-area with a number keeps it. A repeat under the same key, even from the same
    // usb, changes no mapping and marks the numbering incomplete.
    if (hasExplicit(key, nummer)) {
        incomplete_ = true;
        return;
    }
    registerMapping(key, id.getUsb(), nummer);
}

void UsbNumberMap::registerMapping(const std::string& key, int usb, int nummer) {
    // Equal numbers share one dense number across keys. If usb 1 under one key and usb 2 under
    // another both carry the value 20, both map to the same dense number, and the way back gives 1
    // or 2 depending on the key.
    int dense = suche(numberToDense_, nummer);
    if (dense == kKeine) {
        dense = ++counter_;
        numberToDense_[nummer] = dense;
        denseToNumber_[dense] = nummer;
    }
    denseToDataByKey_[key][dense] = usb;
    dataToDenseByKey_[key][usb] = dense;
}

bool UsbNumberMap::hasExplicit(const std::string& key, int nummer) const {
    const int dense = suche(numberToDense_, nummer);
    return dense != kKeine && finde(denseToDataByKey_, key, dense) != kKeine;
}

bool UsbNumberMap::isUsbIndexField(const std::string& uniqueName) const {
    const std::vector<std::string>& felder = meta_->getUsbIndexFelder();
    return std::find(felder.begin(), felder.end(), uniqueName) != felder.end();
}

std::string UsbNumberMap::numberText(int dense) const {
    const auto it = denseToNumber_.find(dense);
    return it == denseToNumber_.end() ? "0" : StringUtil::intToString(it->second);
}

void UsbNumberMap::renumberAll(const std::set<RtInternalIdentifier>& in,
                               std::set<RtInternalIdentifier>& out) {
    for (const RtInternalIdentifier& id : in) {
        // Attribute and semantic index are not carried over. Fresh dense numbers are handed out in
        // the sort order of in.
        out.emplace(std::string(id.getName()), std::vector<int>(id.getIndizes()), assignNumber(id));
    }
}

}  // namespace talvekrules_42_0
