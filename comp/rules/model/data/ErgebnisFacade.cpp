/*
 * Two result sinks that can be chained: one records messages in a list, the other filters by error
 * key and passes the rest on. In the recorder both kinds of message meet in fuegeHinzu and differ
 * only by a source number. Counts are taken afresh from the list at each call, with no separate
 * counter to keep in step.
 */
#include "rules/model/data/ErgebnisFacade.h"

#include <algorithm>
#include <stdexcept>

namespace talvekrules_42_0 {
namespace {

// Compares the whole key with regard to case. Both add methods of the filter ask here, so a key is
// dropped for both kinds of message or for neither.
bool istTestIdNummer(const std::string& fehlerKey) {
    return fehlerKey == "testIDNummer";
}

}  // namespace

void ErgebnisFacade::fuegeHinzu(std::uint32_t quelle, const std::string& kategorie,
                                const std::string& fehlerKey, const IIdentifier* feld,
                                const std::string& text, unsigned art) {
    // Checked before anything is added, so a failed call leaves the list as it was.
    if (feld == nullptr) {
        throw std::invalid_argument("Kein Feld-Identifier zur Meldung angegeben");
    }
    std::vector<int> indizes = feld->getIndizes();
    std::string name = feld->getName();
    // Builds an identifier of the entry's own, so that the entry does not depend on the caller's
    // object after the call.
    RtInternalIdentifier id(std::move(name), std::move(indizes), feld->getUsb());
    // The values must follow the field order of ErgebnisEintrag. Key, category and text are all
    // strings, so the compiler would accept them swapped.
    eintraege.push_back({fehlerKey, quelle, kategorie, text, std::move(id), art});
}

void ErgebnisFacade::addMeldung(const std::string& kategorie, const std::string& fehlerKey,
                                const IIdentifier* feld, const std::string& text, unsigned art,
                                const FeldMenge& /*feldMenge1*/, const FeldMenge& /*feldMenge2*/,
                                const FeldMenge& /*feldMenge3*/) {
    fuegeHinzu(1, kategorie, fehlerKey, feld, text, art);
}

void ErgebnisFacade::addFormaleMeldung(const std::string& kategorie, const std::string& fehlerKey,
                                       const IIdentifier* feld, const std::string& text,
                                       unsigned art, const FeldMenge& /*feldMenge1*/,
                                       const FeldMenge& /*feldMenge2*/,
                                       const FeldMenge& /*feldMenge3*/) {
    fuegeHinzu(0, kategorie, fehlerKey, feld, text, art);
}

unsigned ErgebnisFacade::getAnzahl(unsigned art) const {
    // The empty text is only a filler. Since the call is virtual, a subclass that overrides the
    // two-argument form changes this count too.
    return getAnzahl(std::string(), art);
}

unsigned ErgebnisFacade::getAnzahl(const std::string& /*text*/, unsigned art) const {
    return static_cast<unsigned>(
        std::count_if(eintraege.begin(), eintraege.end(),
                      [art](const ErgebnisEintrag& eintrag) { return eintrag.art == art; }));
}

QuovErgebnisImpl::QuovErgebnisImpl(IErgebnis* ziel) : ziel(ziel) {
    // Checked once here because the other methods dereference ziel without asking again.
    if (ziel == nullptr) {
        throw std::invalid_argument("QuovErgebnisImpl braucht ein Ziel");
    }
}

void QuovErgebnisImpl::addMeldung(const std::string& kategorie, const std::string& fehlerKey,
                                  const IIdentifier* feld, const std::string& text, unsigned art,
                                  const FeldMenge& feldMenge1, const FeldMenge& feldMenge2,
                                  const FeldMenge& feldMenge3) {
    // A dropped message never reaches the target, so it does not raise any count there, and a null
    // field passed with it goes unnoticed.
    if (!istTestIdNummer(fehlerKey)) {
        ziel->addMeldung(kategorie, fehlerKey, feld, text, art, feldMenge1, feldMenge2, feldMenge3);
    }
}

void QuovErgebnisImpl::addFormaleMeldung(const std::string& kategorie, const std::string& fehlerKey,
                                         const IIdentifier* feld, const std::string& text,
                                         unsigned art, const FeldMenge& feldMenge1,
                                         const FeldMenge& feldMenge2, const FeldMenge& feldMenge3) {
    if (!istTestIdNummer(fehlerKey)) {
        ziel->addFormaleMeldung(kategorie, fehlerKey, feld, text, art, feldMenge1, feldMenge2,
                                feldMenge3);
    }
}

unsigned QuovErgebnisImpl::getAnzahl(unsigned art) const {
    // Includes entries that reached the target by other ways than this filter.
    return ziel->getAnzahl(art);
}

}  // namespace talvekrules_42_0
