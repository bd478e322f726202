/*
 * Constructs the nodes of the sorter's tree; a new group instance starts without value, fields or
 * nested groups.
 */
#include "rules/evaluation/sorting/DataGroupNode.h"

#include <utility>

namespace talvekrules_42_0 {

DataFieldNode::DataFieldNode(std::string name, std::string wert)
    : name(std::move(name)), wert(std::move(wert)) {}

DataGroupNode::DataGroupNode(std::string name, std::int32_t instanz)
    : name(std::move(name)), instanz(instanz) {}

}  // namespace talvekrules_42_0
