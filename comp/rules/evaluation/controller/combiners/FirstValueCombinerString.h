#pragma once

#include "rules/evaluation/controller/combiners/Combiner.h"
#include "rules/evaluation/values/ZABString.h"

namespace talvekrules_42_0 {

/// The first non-empty text, with its flags. Empty texts are skipped whatever their flags, and
/// marks change nothing, so an aggregation in which no instance has a text gives
/// ZABString::UNCERTAIN.
class FirstValueCombinerString final : public Combiner<ZABString, ZABString> {
public:
    ZABString leeresErgebnis() const override { return ZABString::UNDETERMINED; }
    /// `force` is ignored.
    ZABString getErgebnis(bool) const override { return value; }
    void add(const ZABString& wert, const IFormatDefinition*, bool) override {
        if (stillEmpty && wert.hasValue()) {
            value = wert;
            stillEmpty = false;
        }
    }
    void markiereUnbestimmt(const IFormatDefinition*) override {}

private:
    ZABString value = ZABString::UNCERTAIN;
    bool stillEmpty = true;
};

}  // namespace talvekrules_42_0
