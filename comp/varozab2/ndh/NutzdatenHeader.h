#pragma once

#include <string>

namespace varo::zab2 {

/// What the data headers of a data set tell its transmission.
struct NutzdatenHeaderAngaben {
    std::string empfaenger;
    std::string empfaengerId;
    bool zweiterBlock = false;
};

/// Reads the data headers of the Talvek XML text `xml`: always whether the second data block has
/// a ticket, and with `mitEmpfaenger` the recipient and its id from the first block's header,
/// which then replace those in `angaben`. Returns 0, or 610301006 for a text that cannot be read
/// and 610301001 for a missing recipient, each after a line in the host log; `angaben` is
/// unspecified after a failure.
int leseNutzdatenHeader(const std::string& xml, bool mitEmpfaenger,
                        NutzdatenHeaderAngaben& angaben);

}  // namespace varo::zab2
