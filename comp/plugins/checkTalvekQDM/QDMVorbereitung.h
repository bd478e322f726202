#pragma once

#include <list>
#include <string>

#include "print2/FormatFixationExternalClass.h"
#include "print2/FormatState.h"
#include "print2/FormatVariablen.h"

namespace varo::talvekqdm {

/// The print preparation of the procedure, named by its page description: announces the
/// plug-in's name and version to the print state, lets the general preparation compute the
/// standard variables, and sets the procedure's own: "QDM" as the sub-case type, the data type,
/// and empty period, names, tax office, footer and first sender block. Keeps nothing between
/// calls; the engine creates it through the object factory. One thread at a time.
class QDMVorbereitung final : public print2::FormatFixationExternalClass {
public:
    QDMVorbereitung();
    ~QDMVorbereitung() override;

    /// Without a data-set service in `state` does nothing. Throws `PrintException` when the state
    /// lacks the global variables or print data, or the block is not this module's; what the
    /// general preparation throws passes through, and the procedure's exports are then missing.
    void evaluate(print2::FormatState* state, std::list<std::string> liste,
                  print2::SimplyTypedMap* parameter, print2::SimplyTypedMap* exports) override;
    void finalize() override;
};

}  // namespace varo::talvekqdm
