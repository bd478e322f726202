#pragma once

#include <list>
#include <string>

#include "plugin2/HostApi.h"
#include "print2/BaseIntrusivePtr.h"
#include "print2/BaseObject.h"
#include "print2/DataSetService.h"
#include "print2/FormatState.h"
#include "print2/FormatVariablen.h"

namespace varo::print2 {

/// The base of a print-preparation ("fixation") class: the class that the page description names
/// and that computes print variables from the print state before the pages are laid out. The
/// engine creates it through the `ObjectFactory`, calls `evaluate` and then `finalize`, and
/// deletes it through the virtual destructor. The state and both maps are lent for the call.
/// One thread at a time.
class VARO_HOST_API FormatFixationExternalClass : public BaseObject {
public:
    /// Computes the variables. `parameter` holds what the page description declares for the
    /// class, `exports` receives the variables to print; both are non-null for the call. Failures
    /// are thrown as `PrintException`, which fails the print.
    virtual void evaluate(FormatState* state, std::list<std::string> liste,
                          SimplyTypedMap* parameter, SimplyTypedMap* exports) = 0;
    /// Called once after `evaluate` succeeded.
    virtual void finalize() = 0;

    /// Exports the data field `feldId` of the data set as `variablenname`, its value after
    /// `praefix`, and answers true. A field that the data set lacks answers false; unless
    /// `optional`, the variable is then exported as the empty text, so that the page prints
    /// nothing in its place instead of failing.
    virtual bool exportDataField(FormatState* state, const std::string& feldId,
                                 SimplyTypedMap* exports, const std::string& variablenname,
                                 bool optional, const std::string& praefix) {
        BaseIntrusivePtr<DataSetServiceVARODataImpl> service;
        BaseIntrusivePtr<DataField> feld;
        if (getDataSetService(state, service) && service->findDataField(feldId, feld)) {
            exports->setStringVariable(variablenname, praefix + feld->getValue());
            return true;
        }
        if (!optional) {
            exports->setStringVariable(variablenname, std::string());
        }
        return false;
    }

    /// True with `service` set when the state offers the data-set service under its name.
    bool getDataSetService(FormatState* state,
                           BaseIntrusivePtr<DataSetServiceVARODataImpl>& service) const {
        if (state == nullptr) {
            return false;
        }
        const auto eintrag =
            state->services.find(DataSetServiceVARODataImpl::getDataSetServiceName());
        if (eintrag == state->services.end()) {
            return false;
        }
        auto* gefunden = dynamic_cast<DataSetServiceVARODataImpl*>(eintrag->second.get());
        if (gefunden == nullptr) {
            return false;
        }
        service.reset(gefunden);
        return true;
    }

    /// True with `variablen` set to the store of `scope` (`FormatState::variable_scope_t`).
    bool getVariables(FormatState* state, int scope,
                      BaseIntrusivePtr<FormatStateVariables>& variablen) const {
        return state != nullptr && state->getVariables(variablen, scope);
    }

protected:
    FormatFixationExternalClass() = default;
};

}  // namespace varo::print2
