#pragma once

#include <map>
#include <string>

#include "print2/BaseIntrusivePtr.h"
#include "print2/DataSetService.h"
#include "print2/FormatConditionalAssignmentPredicate.h"
#include "print2/FormatState.h"
#include "print2/FormatVariablen.h"

namespace varo::print2 {

/// The base of the plug-in runtime's print conditions: reaches the data-set service and the
/// variable stores of the print state, and offers predicates on the field being printed that
/// procedure conditions combine. Every missing piece is logged and answers false; nothing throws.
/// The engine creates a condition per use and deletes it; one thread at a time.
class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    explicit Basic_Bedingung(std::map<std::string, std::string> parameter = {});
    ~Basic_Bedingung() override;

    /// True with `service` set when the state holds the data-set service under its name;
    /// otherwise logs and answers false.
    bool getDataSetService(FormatState* state,
                           BaseIntrusivePtr<DataSetServiceVARODataImpl>& service) const;
    /// True with `variablen` set to the store of `scope`; otherwise logs and answers false.
    bool getVariables(FormatState* state, int scope,
                      BaseIntrusivePtr<FormatStateVariables>& variablen) const;

    /// The field carries a key number.
    bool hatKennzahl(const BaseIntrusivePtr<DataField>& feld) const;
    /// The field's repetition number is 1.
    bool istMziEins(const BaseIntrusivePtr<DataField>& feld) const;
    /// The field lies on a sub-area; never for the document types without sub-areas.
    bool hatUsb(const BaseIntrusivePtr<DataField>& feld, FormatState* state) const;
    /// The field being printed opens another subject area than the one printed last.
    bool istNeuerSachbereich(FormatState* state) const;
};

}  // namespace varo::print2
