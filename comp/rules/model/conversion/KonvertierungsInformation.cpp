/*
 * Reads a caller's display settings once, in the constructor, and answers later calls from the
 * stored results. The conversion methods for dates share one gate, hatDarstellung: with at least
 * one setting given they hand over to the DatumDarstellung member, with none they return their
 * input unchanged. A free function at the end supplies a decimal separator as regular expression
 * text.
 */
#include "rules/model/conversion/KonvertierungsInformation.h"

#include <stdexcept>

#include "rules/model/conversion/UngueltigeDarstellungsInformationException.h"

namespace talvekrules_42_0 {

KonvertierungsInformation::KonvertierungsInformation(char internerDezimalTrenner,
                                                     const DarstellungsInformation& darstellung,
                                                     std::uint32_t vz)
    : darstellung(darstellung),
      datum(darstellung, vz),
      internerDezimalTrenner(internerDezimalTrenner),
      dezimalTrenner(internerDezimalTrenner) {
    const auto& eintraege = darstellung.getEintraege();
    // Looks into the entries directly because a missing separator, which keeps the internal one,
    // must be told apart from a wrong one; getWert would answer "null" for a missing key. An entry
    // that is present but empty also ends in the exception.
    if (const auto it = eintraege.find({"DezimalTrenner", ""}); it != eintraege.end()) {
        if (it->second != "." && it->second != ",") {
            throw UngueltigeDarstellungsInformationException(
                "Ungueltiger Dezimaltrenner '" + it->second + "' in Darstellungsinformation.");
        }
        // The check above leaves exactly one character, so index 0 exists. The flag is set even
        // when the given separator equals the internal one.
        dezimalTrenner = it->second[0];
        dezimalTrennerGesetzt = true;
    }
    wertWahr = darstellung.getWert("WertWahr");
    wertFalsch = darstellung.getWert("WertFalsch");
    // Only the exact text "j" switches a conversion on; "J", any other text and a missing setting
    // leave it off.
    konvertiereSteuernummer = darstellung.getWert("KonvertiereSteuernummer") == "j";
    konvertiereEnumerationen = darstellung.getWert("KonvertiereEnumerationen") == "j";
}

std::string KonvertierungsInformation::getDarstellungsMuster(const std::string& muster) const {
    return hatDarstellung() ? datum.getDarstellungsMuster(muster) : muster;
}

std::string KonvertierungsInformation::datumNachIntern(const std::string& wert,
                                                       const std::string& muster,
                                                       bool teilbekannt) const {
    // Single dates take their last argument from datum itself, whereas the range methods below
    // pass on the caller's jahreswechsel pointer.
    return hatDarstellung() ? datum.datumNachIntern(wert, muster, teilbekannt, datum.getVz())
                            : wert;
}

std::string KonvertierungsInformation::datumNachDarstellung(const std::string& wert,
                                                            const std::string& muster,
                                                            bool teilbekannt) const {
    return hatDarstellung() ? datum.datumNachDarstellung(wert, muster, teilbekannt, datum.getVz())
                            : wert;
}

std::string KonvertierungsInformation::datumBereichNachIntern(
    const std::string& text, const std::string& muster, const std::string& internerBereichTrenner,
    const std::uint32_t* jahreswechsel) const {
    return hatDarstellung()
               ? datum.datumBereichNachIntern(text, muster, internerBereichTrenner, jahreswechsel)
               : text;
}

std::string KonvertierungsInformation::datumBereichNachDarstellung(
    const std::string& text, const std::string& muster, const std::string& internerBereichTrenner,
    const std::uint32_t* jahreswechsel) const {
    return hatDarstellung() ? datum.datumBereichNachDarstellung(
                                  text, muster, internerBereichTrenner, jahreswechsel)
                            : text;
}

std::string dezimalTrennerRegex(int index) {
    switch (index) {
        // An unescaped period would match any character in a regular expression; the comma stands
        // for itself.
        case 0:
            return "\\.";
        case 1:
            return ",";
        default:
            throw std::out_of_range("Dezimaltrenner-Index " + std::to_string(index) +
                                    " ausserhalb von 0 bis 1");
    }
}

}  // namespace talvekrules_42_0
