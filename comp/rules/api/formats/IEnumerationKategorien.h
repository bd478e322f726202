#pragma once

#include <string>

namespace talvekrules_42_0 {

/// The categories that an enumeration files for each of its values. Implemented by the string
/// format; lower layers reach it from an `IFormatDefinition` through a dynamic cast.
class IEnumerationKategorien {
public:
    virtual ~IEnumerationKategorien() = default;

    /// The text filed under `kategorie` for the enumeration value `wert`; a shared empty text
    /// when there is none. The reference lives as long as the format.
    virtual const std::string& getEnumerationKategorieWert(const std::string& wert,
                                                           const std::string& kategorie) const = 0;
};

}  // namespace talvekrules_42_0
