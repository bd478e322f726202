#pragma once

#include "print2/FormatState.h"
#include "varozab2/print/fixations/Basic_Bedingung.h"

namespace varo::print2 {

/// The print condition "not meant for the tax office", under which the page description prints
/// its watermark: never in server operation or for the document type "FZD"; always for a print
/// that is not live; for a live print exactly when the printout counts as signed. Missing
/// information counts as meant for the tax office, except a missing operating mode. Reads no
/// parameter; one thread at a time.
class Bedingung_nichtFuerFABestimmt final : public Basic_Bedingung {
public:
    Bedingung_nichtFuerFABestimmt();
    ~Bedingung_nichtFuerFABestimmt() override;

    bool evaluate(FormatState* state) override;
};

}  // namespace varo::print2
