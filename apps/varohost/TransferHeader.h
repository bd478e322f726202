#pragma once

#include <string>

#include "varoapi/Steuerfall.h"

namespace varohost {

/// The case values that the transfer header of the Talvek data set `xml` gives: data type, test
/// marker, producer id and transaction kind. A value the header lacks, or that cannot be read,
/// stays empty; judging the data set is the module's work. The XML library must be initialised.
varo::host::SteuerfallWerte leseTransferHeader(const std::string& xml);

}  // namespace varohost
