#include "print/Bedingungen.h"

#include <array>
#include <utility>

#include "print/Vorlagenfehler.h"

namespace varo::host::druck {

namespace {

using print2::FormatState;
using print2::formatting::finder::FormatConditionalAssignmentPredicate;

/// A condition over the value of one variable, named by the parameter "varname".
class Variablenbedingung : public FormatConditionalAssignmentPredicate {
public:
    using Pruefung = bool (*)(const std::optional<Drucktext>& wert,
                              const Variablenbedingung& bedingung);

    Variablenbedingung(const Variablen& variablen, Pruefung pruefung)
        : FormatConditionalAssignmentPredicate({}), variablen(variablen), pruefung(pruefung) {}

    bool evaluate(FormatState* /*state*/) override {
        return pruefung(variablen.wert(parameter("varname")), *this);
    }

    std::string parameter(const std::string& name) const {
        std::string wert;
        if (!getParameter(name, wert)) {
            throw Vorlagenfehler(Druckfehler::kVorlageFehlerhaft,
                                 "Einer Bedingung der Druckvorlage fehlt das Attribut " + name);
        }
        return wert;
    }

private:
    const Variablen& variablen;
    Pruefung pruefung;
};

class IstWahr final : public FormatConditionalAssignmentPredicate {
public:
    IstWahr() : FormatConditionalAssignmentPredicate({}) {}
    bool evaluate(FormatState* /*state*/) override { return true; }
};

bool istGesetzt(const std::optional<Drucktext>& wert, const Variablenbedingung& /*bedingung*/) {
    return wert && !wert->istLeer();
}

bool hatWert(const std::optional<Drucktext>& wert, const Variablenbedingung& bedingung) {
    return wert && wert->fuerSeite(1, 1, false) == bedingung.parameter("varstringwert");
}

}  // namespace

std::unique_ptr<FormatConditionalAssignmentPredicate> erzeugeEigeneBedingung(
    const std::string& name, const Variablen& variablen) {
    if (name == "Bedingung_istWahr") {
        return std::make_unique<IstWahr>();
    }
    static constexpr std::array<std::pair<const char*, Variablenbedingung::Pruefung>, 2>
        kPruefungen{{{"Bedingung_istGesetzt", istGesetzt}, {"Bedingung_variablenWert", hatWert}}};
    for (const auto& [bekannt, pruefung] : kPruefungen) {
        if (name == bekannt) {
            return std::make_unique<Variablenbedingung>(variablen, pruefung);
        }
    }
    return nullptr;
}

}  // namespace varo::host::druck
