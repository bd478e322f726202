/*
 * Answers one yes-or-no question from the global print variables by a chain of tests in which the
 * first that applies decides. Server operation and document type come before the print mode, and
 * the signature is consulted last, only for a live print. The two helpers log a missing variable
 * and return false, which in the one case passes control on and in the other is the final answer.
 */
#include "plugins/checkTalvekQDM/Bedingung_nichtFuerFABestimmt.h"

#include <string>

#include "print2/BaseIntrusivePtr.h"
#include "print2/DataSetService.h"
#include "print2/FormatVariablen.h"
#include "print2/PrintContext.h"
#include "varozab2/logging/HostLog.h"
#include "varozab2/print/fixations/DruckVariablen.h"

namespace varo::print2 {

namespace v = variablen;
using zab2::hostLog;

namespace {

constexpr int kFehler = 4;

/// Whether the operating mode rules the watermark out; a mode that is not known is logged and
/// leaves the decision to the later rules.
bool istServerbetrieb(const FormatStateVariables& global) {
    std::string modus;
    if (!global.getStringVariable(v::kBetriebsmodusExport, modus) || modus == v::kUnbekannt) {
        hostLog(kFehler,
                "Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert bzw. es "
                "wird davon ausgegangen, dass fuer FA bestimmt ist");
        return false;
    }
    return modus == v::kServer;
}

bool istSigniert(const FormatStateVariables& global) {
    std::string signiert;
    if (!global.getStringVariable(v::kIstSigniert, signiert)) {
        hostLog(kFehler,
                "Es liegt keine Information vor, ob der Steuerfall signiert ist - wird ignoriert "
                "bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist");
        return false;
    }
    return signiert == v::kJa;
}

}  // namespace

Bedingung_nichtFuerFABestimmt::Bedingung_nichtFuerFABestimmt() = default;

Bedingung_nichtFuerFABestimmt::~Bedingung_nichtFuerFABestimmt() = default;

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* state) {
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getVariables(state, FormatState::scope_global, global)) {
        return false;
    }
    // The service only has to be present; its data takes no part in the decision.
    BaseIntrusivePtr<DataSetServiceVARODataImpl> service;
    if (!getDataSetService(state, service)) {
        return false;
    }
    // Standing before the print mode test, this makes a print that is not live still yield false
    // in server operation.
    if (istServerbetrieb(*global)) {
        return false;
    }
    std::string dokumenttyp;
    // A missing document type is not logged and simply falls through to the next test.
    if (global->getStringVariable(v::kDokumenttyp, dokumenttyp) &&
        dokumenttyp == v::kDokumenttypFZD) {
        return false;
    }
    // Starts as live, so a missing print mode leads to the signature test.
    int druckmodus = Druckmodus::kLive;
    if (global->getIntVariable(getVAROPRINT2_CONTEXT_PRINT_MODE(), druckmodus) &&
        druckmodus != Druckmodus::kLive) {
        return true;
    }
    return istSigniert(*global);
}

}  // namespace varo::print2
