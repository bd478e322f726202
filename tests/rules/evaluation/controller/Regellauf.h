#pragma once

#include <memory>

#include "rules/evaluation/check/CheckCommand.h"
#include "rules/evaluation/check/IValidatorIntern.h"
#include "rules/model/data/ErgebnisFacade.h"
#include "rules/model/logging/LoggerImpl.h"
#include "rules/model/logging/ValidationLogger.h"

namespace talvekrules_42_0::test {

/// A data set checked formally, then read through a rule class over the check's index, as a
/// procedure runs its rules. The log goes nowhere. One thread at a time.
template <class RegelKlasse>
struct Regellauf {
    /// Checks `daten` against `meta` and builds the rule class over the index; a later call
    /// replaces both, the result collecting the messages of every check. Borrows meta and
    /// daten, which must outlive the run. The reference lives until the next call.
    RegelKlasse& pruefe(IMetaDataValidierung* meta, IDaten& daten) {
        pruefung = std::make_unique<CheckCommand>(&validator, meta, nullptr, &daten);
        pruefung->execute(nullptr, &ergebnis);
        regeln = std::make_unique<RegelKlasse>(nullptr, &pruefung->getFeldInstanzIndex(), &logger,
                                               &pruefung->getModus(), meta);
        return *regeln;
    }

    ErgebnisFacade ergebnis;
    ValidatorInternDummy validator;
    LoggerImpl stillerLogger;
    ValidationLogger logger{&stillerLogger};
    std::unique_ptr<CheckCommand> pruefung;
    std::unique_ptr<RegelKlasse> regeln;
};

}  // namespace talvekrules_42_0::test
