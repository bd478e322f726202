#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace talvekrules_42_0 {

/// One field value of a group instance in the sorter's tree.
class DataFieldNode {
public:
    DataFieldNode(std::string name, std::string wert);
    virtual ~DataFieldNode() = default;
    DataFieldNode(const DataFieldNode&) = default;
    DataFieldNode(DataFieldNode&&) noexcept = default;
    DataFieldNode& operator=(const DataFieldNode&) = default;
    DataFieldNode& operator=(DataFieldNode&&) noexcept = default;

    /// The full path of the field.
    std::string name;
    std::string wert;
};

/// One instance of a repeated group in the sorter's tree: its own value, its field values and
/// the instances of the groups nested in it. Two nodes are the same instance when name and
/// instanz are equal.
class DataGroupNode {
public:
    /// Group path -> the instances of that group, in their current order.
    using Gruppen = std::map<std::string, std::vector<DataGroupNode>>;

    DataGroupNode(std::string name, std::int32_t instanz);
    virtual ~DataGroupNode() = default;
    DataGroupNode(const DataGroupNode&) = default;
    DataGroupNode(DataGroupNode&&) noexcept = default;
    DataGroupNode& operator=(const DataGroupNode&) = default;
    DataGroupNode& operator=(DataGroupNode&&) noexcept = default;

    bool operator==(const DataGroupNode& b) const { return name == b.name && instanz == b.instanz; }

    /// The group path.
    std::string name;
    /// The index given in the data; 1..n once sorted.
    std::int32_t instanz;
    /// The value given at the group's own path; empty when none.
    std::string wert;
    /// Field path -> value.
    std::map<std::string, DataFieldNode> felder;
    Gruppen gruppen;
};

// The tree builder keeps the addresses of nested vectors, which survive only moves.
static_assert(std::is_nothrow_move_constructible_v<DataGroupNode>);

}  // namespace talvekrules_42_0
