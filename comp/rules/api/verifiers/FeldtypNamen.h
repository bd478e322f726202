#pragma once

#include <string>

namespace talvekrules_42_0 {

// The names of the thirteen predefined field types, as generated field records and rule code
// spell them. Compared byte for byte.
inline const std::string FELDTYP_BIC = "BIC";
inline const std::string FELDTYP_BUNDESFINANZAMTSNUMMER = "Bundesfinanzamtsnummer";
inline const std::string FELDTYP_BUNDESSTEUERNUMMER = "Bundessteuernummer";
inline const std::string FELDTYP_DATUM_MMJJ = "DATUM_MMJJ";
inline const std::string FELDTYP_DATUM_TTMMJJ = "DATUM_TTMMJJ";
inline const std::string FELDTYP_DEUTSCHE_USTIDNR = "deutscheUStIdNr";
inline const std::string FELDTYP_EMAIL = "EMail";
inline const std::string FELDTYP_EINHEITSWERT_AKTENZEICHEN = "EinheitswertAktenzeichen";
inline const std::string FELDTYP_IBAN = "IBAN";
inline const std::string FELDTYP_IDNR = "IDNr";
inline const std::string FELDTYP_LAENDERKUERZEL = "Laenderkuerzel";
inline const std::string FELDTYP_STEUERNUMMER = "Steuernummer";
inline const std::string FELDTYP_USTIDNR = "UStIdNr";

}  // namespace talvekrules_42_0
