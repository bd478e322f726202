#pragma once

#include <string>
#include <vector>

// Two of the four check-digit procedures of German tax numbers; the other two are members of
// SteuernummerVerifier. wert holds the thirteen digits of the internal form, pruefziffer the
// value of the last one; faktoren holds twelve factors and summanden at most twelve summands, one
// per leading digit. In "2er-Verfahren" a negative factor or summand throws std::domain_error.

namespace talvekrules_42_0 {

/// S = Σ f·d; valid when z = 11 − S mod 11, or S mod 11 = 0 and z = 0.
bool pruefziffer11er(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren);

/// S = Σ einstelligeQuersumme(einerstelle(s + d) · f); valid when z = (10 − S mod 10) mod 10.
bool pruefziffer2er(const std::string& wert, int pruefziffer, const std::vector<int>& faktoren,
                    const std::vector<int>& summanden);

}  // namespace talvekrules_42_0
