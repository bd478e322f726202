#pragma once

#include <optional>
#include <string>
#include <string_view>

// The template tables behind the error-text lookups. The texts are UTF-8 and live for the whole
// run of the program.
namespace talvekrules_42_0::fehlertexte {

/// The standard template of a formal error id (id 0 the empty text); empty above 86.
std::optional<std::string_view> formalerStandardtext(unsigned fehlerId);
/// The second wording of a formal error id, for the ids that have one.
std::optional<std::string_view> formalerQuovText(unsigned fehlerId);
/// The template of a predefined-type error; id 0 is not asked here.
std::optional<std::string_view> vordefinierterText(const std::string& errorKey, unsigned fehlerId);

}  // namespace talvekrules_42_0::fehlertexte
