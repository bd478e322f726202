#pragma once

#include <map>
#include <string>
#include <utility>

#include "plugin2/HostApi.h"
#include "print2/BaseObject.h"

namespace varo::print2 {

/// A store of text variables by name: the parameters that the page description declares for a
/// print-preparation class, and the exports into which that class writes the variables the engine
/// prints. Owned by the engine and lent to the class for one `evaluate`. One thread at a time.
class VARO_HOST_API SimplyTypedMap {
public:
    /// True with `wert` replaced when the variable exists; false with `wert` untouched.
    bool getStringVariable(const std::string& name, std::string& wert) const {
        const auto eintrag = variablen.find(name);
        if (eintrag == variablen.end()) {
            return false;
        }
        wert = eintrag->second;
        return true;
    }
    /// Sets the variable, replacing an earlier value.
    void setStringVariable(const std::string& name, std::string wert) {
        variablen[name] = std::move(wert);
    }
    bool hasVariable(const std::string& name) const {
        return variablen.find(name) != variablen.end();
    }
    /// All variables by name; valid until the next change.
    const std::map<std::string, std::string>& getVariables() const { return variablen; }

private:
    std::map<std::string, std::string> variablen;
};

/// The variables of one scope of a print state: texts and ints by name, one name holding at most
/// one of each kind. Shared through `BaseIntrusivePtr` by the print state and whoever asks it for
/// the scope; the global scope lives for the whole print, so what one class sets there the
/// conditions and later classes read. One thread at a time.
class VARO_HOST_API FormatStateVariables : public BaseObject {
public:
    /// True with `wert` replaced when a text variable of that name exists; false otherwise.
    bool getStringVariable(const std::string& name, std::string& wert) const {
        return lies(texte, name, wert);
    }
    /// True with `wert` replaced when an int variable of that name exists; false otherwise.
    bool getIntVariable(const std::string& name, int& wert) const {
        return lies(zahlen, name, wert);
    }
    void setStringVariable(const std::string& name, std::string wert) {
        texte[name] = std::move(wert);
    }
    void setIntVariable(const std::string& name, int wert) { zahlen[name] = wert; }
    /// True when a variable of either kind has that name.
    bool hasVariable(const std::string& name) const {
        return texte.find(name) != texte.end() || zahlen.find(name) != zahlen.end();
    }
    /// The text variables by name; valid until the next change.
    const std::map<std::string, std::string>& getStringVariables() const { return texte; }

private:
    template <class Wert>
    static bool lies(const std::map<std::string, Wert>& tabelle, const std::string& name,
                     Wert& wert) {
        const auto eintrag = tabelle.find(name);
        if (eintrag == tabelle.end()) {
            return false;
        }
        wert = eintrag->second;
        return true;
    }

    std::map<std::string, std::string> texte;
    std::map<std::string, int> zahlen;
};

}  // namespace varo::print2
