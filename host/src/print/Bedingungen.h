#pragma once

#include <memory>
#include <string>

#include "print/Variablen.h"
#include "print2/FormatConditionalAssignmentPredicate.h"

namespace varo::host::druck {

/// The engine's own conditions, by the name a page description gives them: Bedingung_istWahr
/// (always), Bedingung_istGesetzt (the variable `varname` holds more than blanks) and
/// Bedingung_variablenWert (it equals `varstringwert`). They read the print's variables as the
/// page does. Null for another name. The condition borrows `variablen`, which must outlive it.
std::unique_ptr<print2::formatting::finder::FormatConditionalAssignmentPredicate>
erzeugeEigeneBedingung(const std::string& name, const Variablen& variablen);

}  // namespace varo::host::druck
