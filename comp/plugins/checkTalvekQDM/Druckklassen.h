#pragma once

#include "print2/ObjectFactory.h"

namespace varo::talvekqdm {

/// Offers the engine the procedure's print classes under the names its page description uses:
/// the preparation "QDMVorbereitung", then the condition "Bedingung_nichtFuerFABestimmt".
void registriereDruckklassen(print2::ObjectFactory& factory);

}  // namespace varo::talvekqdm
