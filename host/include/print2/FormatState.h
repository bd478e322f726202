#pragma once

#include <map>
#include <string>
#include <utility>

#include "plugin2/HostApi.h"
#include "print2/BaseIntrusivePtr.h"
#include "print2/BaseObject.h"
#include "print2/FormatVariablen.h"

namespace varo::print2 {

/// A service that the print engine offers to print-preparation classes and conditions through the
/// print state, under a name. Shared through `BaseIntrusivePtr`.
class VARO_HOST_API AbstractService : public BaseObject {
protected:
    AbstractService() = default;
};

/// The state of one print: the variable stores by scope and the engine's services by name. Made
/// by the engine for one print call and lent to every `evaluate` of that print; a class must keep
/// no pointer to it beyond the call (counted references to its stores and services may outlive
/// the call). One thread at a time.
class VARO_HOST_API FormatState {
public:
    /// The scopes of variable stores. The global store lives for the whole print.
    enum variable_scope_t : int { scope_lokal = 0, scope_global = 1 };

    FormatState() = default;
    FormatState(const FormatState&) = delete;
    FormatState& operator=(const FormatState&) = delete;

    /// True with `variablen` set to the store of `scope`; false with it untouched when the
    /// state has no store of that scope.
    bool getVariables(BaseIntrusivePtr<FormatStateVariables>& variablen, int scope) const {
        const auto eintrag = speicher.find(scope);
        if (eintrag == speicher.end()) {
            return false;
        }
        variablen = eintrag->second;
        return true;
    }
    /// Sets the store of `scope`; a null store removes the scope.
    void setVariables(int scope, BaseIntrusivePtr<FormatStateVariables> variablen) {
        if (variablen) {
            speicher[scope] = std::move(variablen);
        } else {
            speicher.erase(scope);
        }
    }

    /// The engine's services, looked up by exact name.
    std::map<std::string, BaseIntrusivePtr<AbstractService>> services;

private:
    std::map<int, BaseIntrusivePtr<FormatStateVariables>> speicher;
};

}  // namespace varo::print2
