#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "rules/model/identifiers/RtInternalIdentifier.h"

namespace talvekrules_42_0 {

class IMetaDataValidierung;

/// Maps the sub-area (usb) numbers a sender chose to dense numbers 1..n and back. Without usb
/// index fields in the metadata (global mode) the data's numbers are numbered in the order first
/// met. With them (keyed mode) a sub-area is known by its group and first repetition index, and
/// its number is the value of the group's usb index field; equal values share a dense number.
///
/// Borrows the metadata, which must outlive it. One thread at a time.
class UsbNumberMap {
public:
    using Nummern = std::map<int, int>;
    using NummernNachSchluessel = std::map<std::string, Nummern, std::less<>>;

    /// Throws std::invalid_argument for null metadata.
    explicit UsbNumberMap(const IMetaDataValidierung* meta);

    /// The dense number of the identifier's sub-area, given on first sight. 0, -2 and the usb of
    /// a field without sub-areas pass unchanged.
    int assignNumber(const RtInternalIdentifier& id);
    /// The data's number of an identifier that carries a dense usb; 1 when it has none. 0, -2 and
    /// fields without sub-areas pass unchanged.
    int getOriginalNumber(const RtInternalIdentifier& id) const;
    /// Records the explicit number a usb index field's value gives (keyed mode), or the data's
    /// own number (global mode). A value that is not an int gives no number and makes the map
    /// incomplete, as a missing explicit number does.
    void registerExplicitNumber(const RtInternalIdentifier& id, const std::string& wert);

    /// Numbered value -> dense number; its size is the number of distinct numbers.
    const Nummern& getNumberMap() const { return numberToDense_; }
    /// Keyed mode: some sub-area got a number without an explicit one, or an explicit number
    /// came twice for one key; the usb index fields were then not all given correctly.
    bool isIncomplete() const { return incomplete_; }
    /// Per key: dense number -> the data's number.
    const NummernNachSchluessel& getDenseByKeyMap() const { return denseToDataByKey_; }
    /// The numbered value of a dense number as decimal text; "0" when there is none.
    std::string numberText(int dense) const;
    /// Inserts every identifier into out with its dense usb (and neither semantic index nor
    /// `attribut`).
    void renumberAll(const std::set<RtInternalIdentifier>& in, std::set<RtInternalIdentifier>& out);

    bool isUsbIndexField(const std::string& uniqueName) const;
    bool hasExplicit(const std::string& key, int nummer) const;

private:
    /// What the metadata say of one field name, asked once per name and only when needed:
    /// a name without sub-areas may be one whose path the metadata cannot give.
    struct Feldart {
        bool ohneSubbereiche;               // the field lies on a form without sub-areas
        std::optional<std::string> gruppe;  // the first part of its path
    };

    Feldart& feldart(const std::string& name) const;
    bool ohneUsb(const RtInternalIdentifier& id) const;
    /// The group name, in keyed mode followed by '$' and the first index (0 read as 1 when
    /// asked).
    /// The text lives in a buffer of this map until the next call.
    const std::string& schluessel(const RtInternalIdentifier& id, bool nullAlsEins) const;
    void registerMapping(const std::string& key, int usb, int nummer);
    static int finde(const NummernNachSchluessel& karte, const std::string& schluessel, int von);

    NummernNachSchluessel denseToDataByKey_;
    NummernNachSchluessel dataToDenseByKey_;
    Nummern denseToNumber_;
    Nummern numberToDense_;
    int counter_ = 0;
    bool keyed_;
    bool incomplete_ = false;
    const IMetaDataValidierung* meta_;
    mutable std::string schluesselPuffer_;
    /// The entry of feldarten_ asked for last. A copy starts without one, since it would point
    /// into the other map's entries.
    struct LetzteFeldart {
        const std::string* name = nullptr;  // a key of feldarten_
        Feldart* art = nullptr;

        LetzteFeldart() = default;
        LetzteFeldart(const LetzteFeldart& /*andere*/) {}
        LetzteFeldart& operator=(const LetzteFeldart& andere) {
            if (this != &andere) {
                name = nullptr;
                art = nullptr;
            }
            return *this;
        }
        ~LetzteFeldart() = default;
    };

    mutable std::unordered_map<std::string, Feldart> feldarten_;
    mutable LetzteFeldart letzte_;
};

}  // namespace talvekrules_42_0
