#pragma once

#include <string>

namespace talvekrules_42_0 {

/// The key names that the runtime itself reads and sets on a container. MetaContainer derives from
/// this struct, so `MetaContainer::KEY_Name` names a key; code that must not know MetaContainer
/// uses the struct. The constants are inline, so every translation unit that includes this header
/// sees them initialised before its own statics.
struct MetaContainerSchluessel {
    static inline const std::string KEY_Name{"Name"};
    static inline const std::string KEY_PfadName{"PfadName"};
    static inline const std::string KEY_ContainerListe{"ContainerListe"};
    static inline const std::string KEY_RegelListe{"RegelListe"};
    static inline const std::string KEY_FelderListe{"FelderListe"};
    static inline const std::string KEY_MaxIndex{"MaxIndex"};
    static inline const std::string KEY_MaxIndices{"MaxIndices"};
    static inline const std::string KEY_MaxUSB{"MaxUSB"};
    static inline const std::string KEY_USBIndexFeld{"USBIndexFeld"};
    static inline const std::string KEY_IndexFields{"IndexFields"};
};

}  // namespace talvekrules_42_0
