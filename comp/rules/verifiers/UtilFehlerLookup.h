#pragma once

#include <string>

#include "rules/model/errors/DefaultFehlerLookup.h"

namespace talvekrules_42_0 {

/// The default error texts of the predefined types without their field part: a message that
/// begins with "Feld" loses everything up to its first ':' and the white space after it. Has no
/// data; threads may share an instance.
class UtilFehlerLookup : public DefaultFehlerLookup {
public:
    /// Throws as the default lookup does for an unknown pair.
    std::string getFehlertextVordefiniert(const std::string& errorKey,
                                          unsigned fehlerId) const override;
};

}  // namespace talvekrules_42_0
