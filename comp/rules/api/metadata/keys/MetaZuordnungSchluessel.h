#pragma once

#include <string>

namespace talvekrules_42_0 {

/// The key names that the runtime itself reads and sets on a source-to-target assignment.
/// MetaZuordnung derives from this struct, so `MetaZuordnung::KEY_Quelleinheit` names a key; code
/// that must not know MetaZuordnung uses the struct. The constants are inline, so every translation
/// unit that includes this header sees them initialised before its own statics.
struct MetaZuordnungSchluessel {
    static inline const std::string KEY_Quelleinheit{"Quelleinheit"};
    static inline const std::string KEY_Zieleinheit{"Zieleinheit"};
    static inline const std::string KEY_BenutzerEntscheidet{"BenutzerEntscheidet"};
    static inline const std::string KEY_GruppenIDFuerNaechsteFreie{"GruppenIDFuerNaechsteFreie"};
};

}  // namespace talvekrules_42_0
