#include "varozab2/print/fixations/Basic_Bedingung.h"

#include <utility>

#include "print2/PrintContext.h"
#include "util/text/StringConversion.h"
#include "varozab2/logging/HostLog.h"
#include "varozab2/print/fixations/DruckVariablen.h"

namespace varo::print2 {

namespace v = variablen;
using zab2::hostLog;

namespace {

constexpr int kDetail = 1;
constexpr int kFehler = 4;

void meldeKeineDaten() {
    hostLog(kDetail, "keine Daten vorhanden");
}

}  // namespace

Basic_Bedingung::Basic_Bedingung(std::map<std::string, std::string> parameter)
    : FormatConditionalAssignmentPredicate(std::move(parameter)) {}

Basic_Bedingung::~Basic_Bedingung() = default;

bool Basic_Bedingung::getDataSetService(
    FormatState* state, BaseIntrusivePtr<DataSetServiceVARODataImpl>& service) const {
    const std::string name = DataSetServiceVARODataImpl::getDataSetServiceName();
    if (state != nullptr) {
        const auto eintrag = state->services.find(name);
        if (eintrag != state->services.end()) {
            service.reset(dynamic_cast<DataSetServiceVARODataImpl*>(eintrag->second.get()));
            if (service) {
                return true;
            }
        }
    }
    hostLog(kFehler, "Kann Service " + name +
                         " zum Zugriff auf VAROData nicht auffinden - Bedingung wird ignoriert");
    return false;
}

bool Basic_Bedingung::getVariables(FormatState* state, int scope,
                                   BaseIntrusivePtr<FormatStateVariables>& variablen) const {
    if (state != nullptr && state->getVariables(variablen, scope)) {
        return true;
    }
    hostLog(kFehler, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich " +
                         util::toString(scope) + " nicht zugreifen - Bedingung wird ignoriert!");
    return false;
}

bool Basic_Bedingung::hatKennzahl(const BaseIntrusivePtr<DataField>& feld) const {
    if (!feld) {
        meldeKeineDaten();
        return false;
    }
    if (!feld->hasKennzahl()) {
        return false;
    }
    hostLog(kDetail, "eine kennzahl vorhanden ");
    return true;
}

bool Basic_Bedingung::istMziEins(const BaseIntrusivePtr<DataField>& feld) const {
    if (!feld) {
        meldeKeineDaten();
        return false;
    }
    if (!feld->hasMzi()) {
        hostLog(kDetail, "kein Mzi");
        return false;
    }
    if (feld->getMzi() != 1) {
        return false;
    }
    hostLog(kDetail, "Mzi ist 1");
    return true;
}

bool Basic_Bedingung::hatUsb(const BaseIntrusivePtr<DataField>& feld, FormatState* state) const {
    if (!feld) {
        meldeKeineDaten();
        return false;
    }
    BaseIntrusivePtr<DataSetServiceVARODataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getDataSetService(state, service) ||
        !getVariables(state, FormatState::scope_global, global)) {
        return false;
    }
    std::string dokumenttyp;
    if (global->getStringVariable(v::kDokumenttyp, dokumenttyp) &&
        v::istGeteilterDokumenttyp(dokumenttyp)) {
        return false;
    }
    const bool usb = feld->hasUsb();
    hostLog(kDetail, usb ? "hat USB" : "hat kein USB");
    return usb;
}

bool Basic_Bedingung::istNeuerSachbereich(FormatState* state) const {
    BaseIntrusivePtr<DataSetServiceVARODataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getDataSetService(state, service) ||
        !getVariables(state, FormatState::scope_global, global)) {
        return false;
    }
    BaseIntrusivePtr<DataField> aktuell;
    if (!service->getCurrentField(aktuell)) {
        meldeKeineDaten();
        return false;
    }
    if (!aktuell->hasSachbereich()) {
        hostLog(kDetail, "Kein aktueller Sachbereich");
        return false;
    }
    std::string letzter;
    if (!global->getStringVariable(getContext_KEY_LETZTER_SB(), letzter)) {
        hostLog(kDetail, "Kein vorangangener Sachbereich");
        return true;
    }
    hostLog(kDetail, "Letzter Sachbereich ist=" + letzter);
    if (aktuell->getSachbereich() == letzter) {
        return false;
    }
    hostLog(kDetail, "Aktueller Sachbereich ist=" + aktuell->getSachbereich());
    return true;
}

}  // namespace varo::print2
