#include "rules/api/formats/IFormatDefinition.h"

namespace talvekrules_42_0 {

IFormatDefinition::~IFormatDefinition() = default;

std::string IFormatDefinition::convert(const std::string& wert, const KonvertierungsInformation*,
                                       bool, const IDefdatenSteuernummer*) const {
    return wert;
}

}  // namespace talvekrules_42_0
