#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/api/display/DarstellungsInformation.h"
#include "rules/model/dates/DatumBestandteil.h"

namespace talvekrules_42_0 {

/// The date part of the display settings: separator of the date parts, separator of date ranges,
/// order of the parts, optional leading zeros, and the year of dates whose pattern has none.
/// Validates the settings when built and converts dates and date ranges between the internal
/// form of a pattern and the display form. A value, read-only after construction; threads may
/// share a const one.
class DatumDarstellung {
public:
    /// Throws UngueltigeDarstellungsInformationException for invalid date settings.
    DatumDarstellung(const DarstellungsInformation& darstellung, std::uint32_t jahr);

    /// The pattern in the display order with the display separator; patterns with hours, and
    /// every pattern when neither an order nor optional zeros are set, stay as they are.
    std::string getDarstellungsMuster(const std::string& muster) const;
    /// The display separator is ".", the pattern has day and month but no year, and the order
    /// begins with the day or ends with the month.
    bool istJahrlosesDatumUmzustellen(const std::string& muster) const;
    /// "DatumBereichTrenner", or standard when it is not given.
    std::string getDatumBereichTrenner(const std::string& standard) const;

    /// A date of the display form to the internal form of muster; a yearless one is read in
    /// jahr. With teilbekannt, components given as zeros stay zeros.
    std::string datumNachIntern(const std::string& wert, const std::string& muster,
                                bool teilbekannt, std::uint32_t jahr) const;
    std::string datumNachDarstellung(const std::string& wert, const std::string& muster,
                                     bool teilbekannt, std::uint32_t jahr) const;
    /// A range of the display form to the internal form, the parts joined by internerTrenner;
    /// jahreswechsel is the range's year reference (null counts as 0).
    std::string datumBereichNachIntern(const std::string& text, const std::string& muster,
                                       const std::string& internerTrenner,
                                       const std::uint32_t* jahreswechsel) const;
    std::string datumBereichNachDarstellung(const std::string& text, const std::string& muster,
                                            const std::string& internerTrenner,
                                            const std::uint32_t* jahreswechsel) const;

    /// The year of dates whose pattern has none.
    std::uint32_t getVz() const { return vz; }

    int getMusterLaenge(const std::string& muster) const;
    int getDatumLaenge(const std::string& muster) const;
    int getMusterBereichLaenge(const std::string& muster, const std::string& standard) const;
    int getDatumBereichLaenge(const std::string& muster, const std::string& standard) const;

private:
    void pruefe(const std::string& nullenOptionalWert) const;
    std::string konvertiere(const std::string& wert, const std::string& vonMuster,
                            const std::string& nachMuster, bool teilbekannt,
                            std::uint32_t jahr) const;

    std::string datumTrenner;
    std::string datumBereichTrenner;
    std::vector<DatumBestandteil> reihenfolge;
    bool nullenOptional;
    std::uint32_t vz;
};

}  // namespace talvekrules_42_0
