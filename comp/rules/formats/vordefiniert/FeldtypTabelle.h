#pragma once

#include <string>

namespace talvekrules_42_0 {

class IFeldtypVordefiniert;

/// One predefined field type: its name, the key under which its errors are reported and the
/// accessor of its verifier singleton.
struct FeldtypEintrag {
    std::string name;
    std::string fehlerSchluessel;
    const IFeldtypVordefiniert* (*verifier)();
};

/// The row of the thirteen types whose name equals `typName` byte for byte, tested in the
/// registry's order; null for any other name. The row lives until the module is unloaded; any
/// thread may call this.
const FeldtypEintrag* findeFeldtyp(const std::string& typName);

}  // namespace talvekrules_42_0
