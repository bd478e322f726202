#pragma once

#include <map>
#include <string>
#include <utility>

#include "plugin2/HostApi.h"
#include "print2/BaseObject.h"
#include "print2/FormatState.h"

namespace varo::print2::formatting::finder {

/// The base of a condition that chooses between the alternatives of a page description. The
/// engine creates it through the `ObjectFactory`, sets the parameters the alternative declares,
/// calls `evaluate` and deletes it through the virtual destructor. The state is lent for the
/// call. One thread at a time.
class VARO_HOST_API FormatConditionalAssignmentPredicate : public BaseObject {
public:
    explicit FormatConditionalAssignmentPredicate(std::map<std::string, std::string> parameter)
        : parameter(std::move(parameter)) {}

    /// True when the alternative applies.
    virtual bool evaluate(FormatState* state) = 0;

    /// True with `wert` replaced when the parameter is set; false with it untouched.
    virtual bool getParameter(const std::string& name, std::string& wert) const {
        const auto eintrag = parameter.find(name);
        if (eintrag == parameter.end()) {
            return false;
        }
        wert = eintrag->second;
        return true;
    }
    /// Replaces all parameters.
    virtual void setParameters(const std::map<std::string, std::string>& neu) { parameter = neu; }

private:
    std::map<std::string, std::string> parameter;
};

}  // namespace varo::print2::formatting::finder
