#pragma once

namespace talvekrules_42_0 {

/// The kinds that `IFormatDefinition::getFormatArt` answers, one per format class.
enum FormatArt : int {
    FormatArtZahl = 0,
    FormatArtString = 1,  ///< plain string and all three enumeration variants
    FormatArtDatum = 2,
    FormatArtDatumBereich = 3,
    FormatArtJa = 4,
    FormatArtJaNein = 5,
    FormatArtVordefiniert = 6,
};

}  // namespace talvekrules_42_0
