#pragma once

#include <string>

namespace talvekrules_42_0 {

/// True for the tax-number types, whose values are checked only with tax-number definition data:
/// "Steuernummer", "Laenderkuerzel", "Bundesfinanzamtsnummer" and "Bundessteuernummer".
bool istSteuernummernTyp(const std::string& feldtyp);

}  // namespace talvekrules_42_0
