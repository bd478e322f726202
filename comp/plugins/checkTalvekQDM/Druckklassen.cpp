/*
 * Binds each print class to a text name in the engine's factory; the page description relies on
 * that text, so renaming a C++ class must leave it unchanged.
 */
#include "plugins/checkTalvekQDM/Druckklassen.h"

#include "plugins/checkTalvekQDM/Bedingung_nichtFuerFABestimmt.h"
#include "plugins/checkTalvekQDM/QDMVorbereitung.h"
#include "varozab2/print/fixations/ObjectAllocator.h"

namespace varo::talvekqdm {

void registriereDruckklassen(print2::ObjectFactory& factory) {
    zab2::registerObjectAllocator<QDMVorbereitung>(factory, "QDMVorbereitung");
    zab2::registerObjectAllocator<print2::Bedingung_nichtFuerFABestimmt>(
        factory, "Bedingung_nichtFuerFABestimmt");
}

}  // namespace varo::talvekqdm
