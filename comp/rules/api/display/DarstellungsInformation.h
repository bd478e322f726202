#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace talvekrules_42_0 {

/// The display form a caller wants for values: decimal separator, texts for true and false, date
/// order and separators, and whether tax numbers and enumeration keys are converted. Settings are
/// texts under a key and a qualifier; the runtime reads only the empty qualifier.
///
/// Field metadata outside this module may read an object of this class directly, so its two
/// fields and their order are fixed: no virtual operations, no further members.
///
/// A value: copy it freely. Concurrent reads are safe; setWert needs the object to itself.
class DarstellungsInformation {
public:
    using Schluessel = std::pair<std::string, std::string>;  // (key, qualifier)
    using Eintraege = std::map<Schluessel, std::string>;

    /// Mode 0, no settings.
    DarstellungsInformation() = default;

    /// Stores the value under (key, qualifier); the last value set wins. An empty key throws
    /// std::runtime_error and leaves the settings unchanged.
    void setWert(const std::string& key, const std::string& qualifikator, const std::string& value);

    /// setWert with the empty qualifier.
    void setWert(const std::string& key, const std::string& value);

    /// The value under (key, qualifier), or the text "null" when there is none. The reference
    /// lives until the entry is set again or the object dies; the "null" text lives for the
    /// whole process.
    const std::string& getWert(const std::string& key, const std::string& qualifikator) const;

    /// getWert with the empty qualifier.
    const std::string& getWert(const std::string& key) const;

    /// Always 0 so far; conversion settings carry it over.
    std::int32_t getModus() const { return modus_; }

    /// All settings, ordered by key, then qualifier. The reference lives as long as the object.
    const Eintraege& getEintraege() const { return eintraege_; }

private:
    std::int32_t modus_ = 0;
    Eintraege eintraege_;
};

}  // namespace talvekrules_42_0
