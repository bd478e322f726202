#pragma once

#include <string>

#include "rules/api/formats/FormatPruefungKontext.h"

namespace talvekrules_42_0 {

class IErgebnis;
class IIdentifier;
class KonvertierungsInformation;

// The path from an error id to an entry in the result sink, shared by all formats. Stateless;
// any thread may call these functions.

/// The message template of a formal error id from the second lookup (`quovTexte`) or the
/// default one. Id 0 gives the empty text; an id without a text throws std::runtime_error.
std::string getFormalerFehlertext(unsigned fehlerId, bool quovTexte);

/// The message of a predefined-type error from the same choice of lookup.
std::string getVordefinierterFehlertext(const std::string& errorKey, unsigned fehlerId,
                                        bool quovTexte);

/// The data set's path text of the context's field. Throws std::invalid_argument when the
/// context has no data set or no field.
std::string getFeldPfadText(const FormatPruefungKontext& kontext);

/// Every "<fieldName>" replaced by the path text. Templates write "$<fieldName>$", so messages
/// carry the path between two '$', which stay.
std::string ersetzeFeldName(const std::string& text, const FormatPruefungKontext& kontext);

/// For a format's own error text: every "$Feld.Wert$" replaced by the value under check, then
/// every "$Feld$" by "$" + path text + "$".
std::string replaceFeldPlatzhalter(const std::string& fehlertext,
                                   const FormatPruefungKontext& kontext);

/// Adds one formal entry to the sink unless `keineMeldung` is set. Returns 2 when the key is
/// "testIDNummer", else 1, whether or not it reported.
int reportFormatFehler(IErgebnis* ergebnis, const std::string& fehlerKey, const IIdentifier* feld,
                       const std::string& text, bool keineMeldung);

/// `reportFormatFehler` with the context's sink, field and flag, the field name filled in.
int reportFormatFehlerImKontext(const std::string& fehlerKey, const std::string& text,
                                const FormatPruefungKontext& kontext);

/// `reportFormatFehlerImKontext` with the text that `text()` builds, called only when the
/// context reports at all: a silent check builds no message.
template <class TextBauer>
int meldeFormatFehler(const std::string& fehlerKey, const FormatPruefungKontext& kontext,
                      TextBauer&& text) {
    if (kontext.isKeineMeldung()) {
        return reportFormatFehler(nullptr, fehlerKey, kontext.getFeld(), std::string(), true);
    }
    return reportFormatFehlerImKontext(fehlerKey, text(), kontext);
}

/// `reportFormatFehler` with the context's sink, field and flag and the text that `text()`
/// builds, which already names the field; built only when the context reports at all.
template <class TextBauer>
int meldeFertigenFormatFehler(const std::string& fehlerKey, const FormatPruefungKontext& kontext,
                              TextBauer&& text) {
    if (kontext.isKeineMeldung()) {
        return reportFormatFehler(nullptr, fehlerKey, kontext.getFeld(), std::string(), true);
    }
    return reportFormatFehler(kontext.getErgebnis(), fehlerKey, kontext.getFeld(), text(), false);
}

/// The context's conversion settings. Every check needs them, and a check that may report needs
/// a sink, a field and a data set: a context without them throws std::invalid_argument, whatever
/// its value, so that a faulty caller shows up on valid values too.
const KonvertierungsInformation& pruefeKontext(const FormatPruefungKontext& kontext);

}  // namespace talvekrules_42_0
