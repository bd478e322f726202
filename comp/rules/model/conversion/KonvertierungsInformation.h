#pragma once

#include <cstdint>
#include <string>

#include "rules/api/display/DarstellungsInformation.h"
#include "rules/model/conversion/DatumDarstellung.h"

namespace talvekrules_42_0 {

/// The conversion settings of one check or conversion, derived from a caller's display settings:
/// the display and internal decimal separator, the display texts of true and false, whether tax
/// numbers and enumeration keys are converted, and the date settings (DatumDarstellung). Format
/// checks, value conversions and the field-instance index receive it.
///
/// Copies the display settings, so later changes to them do not reach it. Read-only after
/// construction; threads may share a const one.
class KonvertierungsInformation {
public:
    /// Throws UngueltigeDarstellungsInformationException for a "DezimalTrenner" other than "."
    /// or "," and for invalid date settings.
    KonvertierungsInformation(char internerDezimalTrenner,
                              const DarstellungsInformation& darstellung, std::uint32_t vz);

    bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen; }
    bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer; }
    bool isDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt; }
    /// The display separator; the internal one unless "DezimalTrenner" is given.
    char getDezimalTrenner() const { return dezimalTrenner; }
    char getInternerDezimalTrenner() const { return internerDezimalTrenner; }
    bool isDezimalKomma() const { return dezimalTrenner != '.'; }
    /// "WertWahr" of the settings, "null" when not given. Lives as long as this object.
    const std::string& getWertWahr() const { return wertWahr; }
    const std::string& getWertFalsch() const { return wertFalsch; }
    /// A setting of the copied display settings ("null" when not given). Lives as long as this
    /// object.
    const std::string& getDarstellungsWert(const std::string& key) const {
        return darstellung.getWert(key);
    }
    /// Whether any display setting was given; without one the date operations below return
    /// their input.
    bool hatDarstellung() const { return !darstellung.getEintraege().empty(); }

    std::string getDarstellungsMuster(const std::string& muster) const;
    std::string datumNachIntern(const std::string& wert, const std::string& muster,
                                bool teilbekannt) const;
    std::string datumNachDarstellung(const std::string& wert, const std::string& muster,
                                     bool teilbekannt) const;
    std::string datumBereichNachIntern(const std::string& text, const std::string& muster,
                                       const std::string& internerBereichTrenner,
                                       const std::uint32_t* jahreswechsel) const;
    std::string datumBereichNachDarstellung(const std::string& text, const std::string& muster,
                                            const std::string& internerBereichTrenner,
                                            const std::uint32_t* jahreswechsel) const;

    std::string getDatumBereichTrenner(const std::string& standard) const {
        return datum.getDatumBereichTrenner(standard);
    }
    bool istJahrlosesDatumUmzustellen(const std::string& muster) const {
        return datum.istJahrlosesDatumUmzustellen(muster);
    }
    int getDatumLaenge(const std::string& muster) const { return datum.getDatumLaenge(muster); }
    int getDatumBereichLaenge(const std::string& muster, const std::string& standard) const {
        return datum.getDatumBereichLaenge(muster, standard);
    }
    int getMusterLaenge(const std::string& muster) const { return datum.getMusterLaenge(muster); }
    int getMusterBereichLaenge(const std::string& muster, const std::string& standard) const {
        return datum.getMusterBereichLaenge(muster, standard);
    }

private:
    DarstellungsInformation darstellung;
    DatumDarstellung datum;
    bool konvertiereSteuernummer = false;
    bool konvertiereEnumerationen = false;
    bool dezimalTrennerGesetzt = false;
    std::string wertWahr;
    std::string wertFalsch;
    char internerDezimalTrenner;
    char dezimalTrenner;
};

/// The decimal separator of index 0 (".", written "\.") or 1 (",") for use inside a regular
/// expression. Throws std::out_of_range for any other index.
std::string dezimalTrennerRegex(int index);

}  // namespace talvekrules_42_0
