#pragma once

#include "rules/api/metadata/IMetaDatenartVZApp.h"

namespace varo::zab2 {

/// Yields the rules runtime's metadata of the data type being printed, for the print data's
/// field metadata and index-field preparation. Implemented by the procedure that has metadata;
/// borrowed by the print run, it must outlive every print data object built with it.
class IMetaDatenQuelle {
public:
    virtual ~IMetaDatenQuelle() = default;

    /// Valid as long as the source.
    virtual const talvekrules_42_0::IMetaDatenartVZApp& getMetaDatenart() const = 0;

protected:
    IMetaDatenQuelle() = default;
};

}  // namespace varo::zab2
