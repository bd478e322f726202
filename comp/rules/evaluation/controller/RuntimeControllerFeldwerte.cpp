/*
 * Reads the value of one field instance from the index and wraps it as text, number or date,
 * together with flags that say how far the value can be relied on. The reads that check usability
 * build on instanzStatus or getString: an unusable instance becomes undetermined, an empty one
 * uncertain, and the number, date and substring functions carry these flags on. The overloads
 * taking a state and a template first instantiate the template and then call the overload for an
 * identifier. The field's metadata supplies the format by which numbers and dates are parsed.
 */
#include <limits>
#include <stdexcept>

#include "rules/api/metadata/IMetaDataValidierung.h"
#include "rules/evaluation/controller/Codefehler.h"
#include "rules/evaluation/controller/RuntimeController.h"
#include "rules/formats/datum/FormatDefinitionDatum.h"
#include "rules/model/dates/DatumFunktionen.h"
#include "rules/model/dates/DatumParser.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/templates/Instantiierung.h"
#include "rules/model/index/FieldInstanceIndex.h"
#include "rules/model/text/StringUtil.h"

// The primitives that read one instance's value, and the small value primitives on the numbers
// and texts read.

namespace talvekrules_42_0 {

namespace {

// The numbers are passed to runde of ZABRationalNumber as its mode, so they must agree with the
// modes that method knows.
enum Rundung : int { HalbWeg = 0, Auf = 1, Ab = 2 };

// An empty text passes as well; a sign, blank or decimal separator does not.
bool nurZiffern(const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos;
}

// Must run before teilText casts the positions to std::size_t, where -1 would turn into a huge
// position.
void verlangePositionen(int von, int bis) {
    if (von < 0 || bis < 0) {
        fehlerhafteCodeerzeugung("negative Position in teilText (von " + std::to_string(von) +
                                 ", bis " + std::to_string(bis) + ")");
    }
}

}  // namespace

bool RuntimeController::istVerwendbar(const RtInternalIdentifier& id, bool mitEltern) const {
    // Parents are looked at only where a field name alone does not place the instance.
    return index->istFehlendMitSemantik(id, mitEltern && !metaDaten->isFeldnamenEindeutig());
}

// Codes: 0 filled, 1 usable but without value, 2 not usable. Usability comes first, so a value in
// an unusable instance is never reported as filled. Callers depend on the difference between "not
// 0" (nothing filled) and "equal to 1" (really empty).
int RuntimeController::instanzStatus(const RtInternalIdentifier& id, bool mitEltern) const {
    if (!istVerwendbar(id, mitEltern)) {
        return 2;
    }
    return index->hasValue(id) ? 0 : 1;
}

// The empty result covers both an unusable and an unfilled instance; whoever needs to tell them
// apart must ask instanzStatus or getString.
std::string RuntimeController::getText(const RtInternalIdentifier& id) const {
    return istVerwendbar(id, false) ? index->getValue(id) : std::string();
}

ZABString RuntimeController::getString(const RtInternalIdentifier& id) const {
    if (!istVerwendbar(id, false)) {
        return ZABString::UNDETERMINED;
    }
    const std::string& wert = index->getValue(id);
    if (wert.empty()) {
        return ZABString::UNCERTAIN;  // an instance without value may still be filled
    }
    return ZABString(std::string(wert), false, false);
}

ZABString RuntimeController::getString(const IterationState& state,
                                       const IdentifierTemplate& t) const {
    return getString(instantiateTemplate(state, t));
}

// Same result as the overload above, only with the arguments in the other order.
ZABString RuntimeController::getString(const IdentifierTemplate& t,
                                       const IterationState& state) const {
    return getString(instantiateTemplate(state, t));
}

ZABRationalNumber RuntimeController::getZahl(const RtInternalIdentifier& id) const {
    return ZABRationalNumber(getString(id), metaDaten->getFormatDefinition(id.getName()));
}

ZABRationalNumber RuntimeController::getZahl(const IterationState& state,
                                             const IdentifierTemplate& t) const {
    return getZahl(instantiateTemplate(state, t));
}

// Differs from getZahl in that usability is not checked: the value comes straight from the index,
// and a missing one is uncertain, not undetermined.
ZABRationalNumber RuntimeController::getZahlRoh(const RtInternalIdentifier& id) const {
    const std::string& wert = index->getValue(id);
    const ZABString text =
        wert.empty() ? ZABString::UNCERTAIN : ZABString(std::string(wert), false, false);
    return ZABRationalNumber(text, metaDaten->getFormatDefinition(id.getName()));
}

ZABDate RuntimeController::getDatum(const RtInternalIdentifier& id) const {
    const ZABString text = getString(id);
    // The flags are dealt with before parsing, because a flagged text from getString carries no
    // date to parse.
    if (text.isUndetermined()) {
        return ZABDate::UNDETERMINED;
    }
    if (text.isUncertain()) {
        return ZABDate::UNCERTAIN;
    }
    const auto* format =
        dynamic_cast<const FormatDefinitionDatum*>(metaDaten->getFormatDefinition(id.getName()));
    // Null when the field's format is not a date format; the field then yields no date instead of
    // an error.
    if (format == nullptr) {
        return ZABDate::NONE;
    }
    DatumParser parser(std::string(text.getText()), std::string(format->getMuster()));
    // For formats that allow partly known dates the parser has to be told to fill up towards the
    // start before the date is parsed from it.
    if (format->isTeilBekannt()) {
        parser.ergaenzeBisGrenze(ANFANG);
    }
    return ZABDate(parseDatumMitJahr(parser, static_cast<unsigned>(metaDaten->getJahr())), false,
                   false);
}

ZABDate RuntimeController::getDatum(const IterationState& state,
                                    const IdentifierTemplate& t) const {
    return getDatum(instantiateTemplate(state, t));
}

ZABString RuntimeController::textWert(std::string&& text) {
    return ZABString(std::move(text), false, false);
}

// Uses the first index of the instance, where zeilenLueckenlos uses the second. Only a filled
// instance has a row number; otherwise the result is undetermined.
ZABRationalNumber RuntimeController::zeilenIndex(const RtInternalIdentifier& id) const {
    if (instanzStatus(id, false) != 0) {
        return ZABRationalNumber::UNDETERMINED;
    }
    return ZABRationalNumber(id.getIndizes().at(0), false, false, false, false);
}

ZABRationalNumber RuntimeController::zeilenIndex(const IterationState& state,
                                                 const IdentifierTemplate& t) const {
    return zeilenIndex(instantiateTemplate(state, t));
}

ZABRationalNumber RuntimeController::runde(const ZABRationalNumber& wert, int stellen) {
    return wert.runde(stellen, HalbWeg);
}

// The overloads for an identifier read through getZahl, so an unusable or empty field enters the
// rounding with its flags.
ZABRationalNumber RuntimeController::runde(const RtInternalIdentifier& id, int stellen) const {
    return getZahl(id).runde(stellen, HalbWeg);
}

ZABRationalNumber RuntimeController::aufrunden(const ZABRationalNumber& wert, int stellen) {
    return wert.runde(stellen, Auf);
}

ZABRationalNumber RuntimeController::aufrunden(const RtInternalIdentifier& id, int stellen) const {
    return getZahl(id).runde(stellen, Auf);
}

ZABRationalNumber RuntimeController::abrunden(const ZABRationalNumber& wert, int stellen) {
    return wert.runde(stellen, Ab);
}

ZABRationalNumber RuntimeController::abrunden(const RtInternalIdentifier& id, int stellen) const {
    return getZahl(id).runde(stellen, Ab);
}

ZABRationalNumber RuntimeController::betrag(const ZABRationalNumber& wert) {
    return wert.abs();
}

ZABRationalNumber RuntimeController::betrag(const RtInternalIdentifier& id) const {
    return getZahl(id).abs();
}

ZABRationalNumber RuntimeController::betrag(const IterationState& state,
                                            const IdentifierTemplate& t) const {
    return getZahl(state, t).abs();
}

// The range includes von and excludes bis, counted in UTF-8 characters: von 2 and bis 5 ask for 3
// characters. The flags of the value pass to the part.
ZABString RuntimeController::teilText(const RtInternalIdentifier& id, int von, int bis) const {
    verlangePositionen(von, bis);
    const ZABString wert = getString(id);
    const std::string& text = wert.getText();
    std::string teil;
    // A text shorter than bis gives an empty part, not a shortened one: four characters with bis 5
    // yield nothing.
    if (!text.empty() && bis <= StringUtil::utf8Length(text)) {
        // A bis below von, such as von 3 and bis 0, means no upper limit, so the part runs from
        // von to the end.
        const std::size_t anzahl = bis >= von ? static_cast<std::size_t>(bis - von)
                                              : std::numeric_limits<std::size_t>::max();
        teil = StringUtil::utf8Substring(text, static_cast<std::size_t>(von), anzahl);
    }
    return ZABString(std::move(teil), wert.isUncertain(), wert.isUndetermined());
}

ZABRationalNumber RuntimeController::zahlAusTeilText(const RtInternalIdentifier& id, int von,
                                                     int bis) const {
    const ZABString teil = teilText(id, von, bis);
    // A part with any other character, such as "12A", counts as zero and raises no error, so a
    // zero result does not prove that the text held zeros.
    const RationalNumber zahl =
        nurZiffern(teil.getText()) ? RationalNumber(teil.getText()) : ZABRationalNumber::ZERO;
    // This constructor takes undetermined before uncertain, while the ZABString built in teilText
    // takes uncertain first. Swapping them would compile silently.
    return ZABRationalNumber(zahl, teil.isUndetermined(), teil.isUncertain(), false, false);
}

// An unusable or empty instance has length 0, and its flag shows that this is not a certain
// length.
ZABRationalNumber RuntimeController::textLaenge(const RtInternalIdentifier& id) const {
    const ZABString wert = getString(id);
    return ZABRationalNumber(StringUtil::utf8Length(wert.getText()), wert.isUndetermined(),
                             wert.isUncertain(), false, false);
}

ZABRationalNumber RuntimeController::textLaenge(const IterationState& state,
                                                const IdentifierTemplate& t) const {
    return textLaenge(instantiateTemplate(state, t));
}

// Translates the two special index constants into a real repetition; an ordinary index comes back
// unchanged. INDEX_SEMANTISCH takes its key from the iteration state, INDEX_ALLE from the
// template's specification evaluated with that state. If the source of the key is empty, the
// constant itself is returned, and existiertPfadInstanz then looks it up like a number.
int RuntimeController::loeseSemantischenIndex(const std::string& pfad, int semantik,
                                              const IterationState& state,
                                              const IdentifierTemplate& t) const {
    std::string schluessel;
    if (semantik == INDEX_SEMANTISCH) {
        if (state.isEmpty()) {
            return semantik;
        }
        schluessel = state.getSemanticValue();
    } else if (semantik == INDEX_ALLE) {
        if (t.isLeer()) {
            return semantik;
        }
        const SemanticIndexSpec spec = t.getSemanticIndexTemplate().getSemanticIndexSpec(state);
        if (spec.isLeer()) {
            return semantik;
        }
        schluessel = index->getSemanticKey(spec);
    } else {
        return semantik;
    }
    return index->getIndexForSemanticKey(pfad, schluessel);
}

// Not the exact opposite of istUnsicher: this one asks in which direction a number may still move,
// the other reads the general uncertain flag.
bool RuntimeController::istSicher(const ZABRationalNumber& zahl) {
    return !zahl.mayBeLarger() && !zahl.mayBeSmaller() && !zahl.isUndetermined();
}

bool RuntimeController::istUnsicher(const ZABValue& wert) {
    return wert.isUncertain() || wert.isUndetermined();
}

}  // namespace talvekrules_42_0
