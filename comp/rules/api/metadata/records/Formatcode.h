#pragma once

#include <cstdint>

namespace talvekrules_42_0 {

/// The format code of a generated field record: which format the field gets and which parameter
/// record its formatParameter points to.
enum Formatcode : std::int32_t {
    FormatcodeZahl = 0,                 ///< ZahlParameter
    FormatcodeString = 1,               ///< StringParameter
    FormatcodeDatum = 2,                ///< DatumParameter
    FormatcodeDatumBereich = 3,         ///< DatumBereichParameter
    FormatcodeJa = 4,                   ///< JaParameter
    FormatcodeJaNein = 5,               ///< JaNeinParameter
    FormatcodeVordefiniert = 6,         ///< VordefiniertParameter
    FormatcodeEnumeration = 7,          ///< EnumerationParameter
    FormatcodeOffeneEnumeration = 8,    ///< OffeneEnumerationParameter
    FormatcodeTabellenEnumeration = 9,  ///< TabellenEnumerationParameter and the table cache
};

}  // namespace talvekrules_42_0
