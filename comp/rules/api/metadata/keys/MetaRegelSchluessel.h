#pragma once

#include <string>

namespace talvekrules_42_0 {

/// The key names that the runtime itself reads and sets on a rule. MetaRegel derives from this
/// struct, so `MetaRegel::KEY_Name` names a key; code that must not know MetaRegel uses the struct.
/// The constants are inline, so every translation unit that includes this header sees them
/// initialised before its own statics.
struct MetaRegelSchluessel {
    static inline const std::string KEY_Name{"Name"};
    static inline const std::string KEY_PfadName{"PfadName"};
    static inline const std::string KEY_Fehlercode{"Fehlercode"};
    static inline const std::string KEY_Fehlertext{"Fehlertext"};
    static inline const std::string KEY_Regelart{"Regelart"};
    static inline const std::string KEY_RefFelder{"RefFelder"};
    static inline const std::string KEY_Vordruck{"Vordruck"};
    static inline const std::string KEY_Fehlerfeld{"Fehlerfeld"};
    static inline const std::string KEY_ReferenzierteFeldIdentifierIntern{
        "ReferenzierteFeldIdentifierIntern"};
};

}  // namespace talvekrules_42_0
