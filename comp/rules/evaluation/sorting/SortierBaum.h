#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rules/api/data/IDaten.h"
#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/evaluation/sorting/DataGroupNode.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"

namespace talvekrules_42_0 {

/// The sorter's tree of a data set: its group instances with their values, and the values that
/// lie in no group instance, which the sort leaves as they are. Every index but the last names
/// an instance of the group whose path ends with the next component of the value's path; the
/// whole path is the last such group.
///
/// The sorted data name every field in row 1 and no sub-area. Where that would make two values
/// of the input one (two rows of a field in one instance, or two sub-areas in one instance),
/// or a value has more indices than its path has groups for, the tree refuses the data set
/// instead of losing a value. One thread at a time.
class SortierBaum {
public:
    explicit SortierBaum(const IMetaDataValidierung& meta);

    /// Reads every value of the data set. False, with the reason in getVerlust, when the sorted
    /// data could not hold every value. A path that is neither field nor group throws
    /// std::runtime_error.
    bool baue(const IDaten& daten);
    /// Why baue refused the data set.
    const std::string& getVerlust() const { return verlust; }

    DataGroupNode::Gruppen& getWurzel() { return wurzel; }

    /// A new data set of the tree as it now stands: the values outside groups as they were,
    /// then every instance in tree order, numbered by its position.
    std::unique_ptr<IDaten> schreibe() const;

private:
    /// Where an instance stands in its list, and the sub-area of the values that made it. The
    /// sorted data carry no sub-areas, so values of two sub-areas must never meet in one node.
    struct Position {
        std::size_t stelle;
        std::int32_t usb;
    };
    using Positionen = std::unordered_map<std::int32_t, Position>;
    enum class Art { Feld, Gruppe };

    /// Whether the path names a field or a group, asked of the metadata once per path.
    Art art(const std::string& pfad);
    bool fuegeEin(const IIdentifier& id, std::string wert);
    /// The instance of the group in the list, appended when the list has none; null when it
    /// exists for another sub-area.
    DataGroupNode* instanz(std::vector<DataGroupNode>& liste, const std::string& gruppe,
                           std::int32_t nummer, std::int32_t usb);
    bool verliere(std::string grund);

    const IMetaDataValidierung& meta;
    DataGroupNode::Gruppen wurzel;
    std::vector<std::pair<RtExternalIdentifier, std::string>> ausserhalb;
    /// Per instance list (by address: lists live in map nodes, which keep their place) the
    /// position of every instance number.
    std::unordered_map<const std::vector<DataGroupNode>*, Positionen> positionen;
    std::unordered_map<std::string, Art> arten;
    const std::string* letzterPfad = nullptr;
    Art letzteArt = Art::Feld;
    std::string verlust;
};

}  // namespace talvekrules_42_0
