#pragma once

#include <string>

#include "rules/model/errors/DefaultFehlerLookup.h"

namespace talvekrules_42_0 {

/// The second wording of the error texts, used when a source data type is checked: its own
/// templates for 21 formal ids and for the federal tax number, the standard ones otherwise.
/// Stateless; may be called from any thread.
class QuovFehlerLookup : public DefaultFehlerLookup {
public:
    /// For "ungueltigeBundessteuernummer" its own text with any id, 0 included.
    std::string getFehlertextVordefiniert(const std::string& errorKey,
                                          unsigned fehlerId) const override;
    std::string getFehlertextFormal(unsigned fehlerId) const override;

    /// The process-wide instance, built on first use.
    static const QuovFehlerLookup& getInstance();
};

}  // namespace talvekrules_42_0
