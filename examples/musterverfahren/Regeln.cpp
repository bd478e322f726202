/*
 * Evaluates the sample's rules over one data set and returns a judgement for each place they
 * looked at. pruefe walks the rule table, finds each rule's record in the root and calls its
 * method, then runs the local mandatory-field rules. Repeating rules get their index combinations
 * from zustaende. A verdict states the violation, so ValidFalsch means that there is no finding;
 * urteile records every verdict and reports the others. The result, the current rule and its name
 * are members that pruefe sets, so the rule methods must be called through it, one run at a time.
 */
#include "musterverfahren/Regeln.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/evaluation/compare/Vergleichsoperator.h"
#include "rules/metadata/struktur/MetaRegel.h"
#include "rules/model/identifiers/templates/TemplateParser.h"
#include "rules/model/index/FieldInstanceIndex.h"

namespace musterverfahren {
namespace {

using Vorlagen = std::vector<IdentifierTemplate>;

// The value must be stored as a std::string; boost::any_cast throws bad_any_cast for any other
// type.
std::string text(const MetaRegel& regel, const std::string& key) {
    return boost::any_cast<std::string>(regel.getWert(key));
}

// Every instance of a donation's fields: sub-area, form, donor, donation, row. The ranges are the
// groups' maxima, as a generator writes them out.
constexpr std::initializer_list<const char*> kZuwendungen = {
    "Datum@1-3@1@1-99@1-12@1", "Betrag@1-3@1@1-99@1-12@1", "Art@1-3@1@1-99@1-12@1"};

// Each sub-area once, by its number field: sub-area, form, row.
constexpr std::initializer_list<const char*> kUnterbereiche = {"Nummer@1-3@1@1"};

}  // namespace

// Each name needs a record of the same name in the root, or pruefe throws. The order here is the
// order of evaluation.
const Spendenregeln::RegelCode Spendenregeln::kRegeln[] = {
    {"R001", &Spendenregeln::r001}, {"R100", &Spendenregeln::r100}, {"R200", &Spendenregeln::r200},
    {"R201", &Spendenregeln::r201}, {"R202", &Spendenregeln::r202}, {"R203", &Spendenregeln::r203},
};

Spendenregeln::Spendenregeln(FieldInstanceIndex* index, ValidationLogger* logger,
                             const ValidierungsModus* modus, const MetaDatenartVZApp& root)
    : RuntimeController(nullptr, index, logger, modus, root.getValidierung()), root(root) {}

std::vector<Auswertung> Spendenregeln::pruefe(IErgebnis& sink) {
    ergebnis = &sink;
    // Both lists start afresh, so a second run does not repeat the first one's entries. The
    // judgements are moved out at the end, while nichtAusgewertet keeps its reasons until the next
    // run.
    auswertungen.clear();
    nichtAusgewertet.clear();
    for (const RegelCode& code : kRegeln) {
        aktuelleRegel = root.getRegelNachName(code.name);
        if (aktuelleRegel == nullptr) {
            throw std::runtime_error(std::string("Fehlerhafte Codeerzeugung: Regel ") + code.name +
                                     " ohne Record");
        }
        // meldeNichtAusgewertet puts this name before its reason, so it must be set before
        // anything of the rule runs.
        aktuellerName = code.name;
        if (pruefeUsbIndexFelder()) {
            (this->*code.regel)();
        }
    }
    // The local rules have no record. The two-argument urteile would dereference this null
    // pointer, so they use the long form, which takes key, text and kind from the caller.
    aktuelleRegel = nullptr;
    aktuellerName = "Pflichtregeln";
    if (pruefeUsbIndexFelder()) {
        lokalePflichtregeln();
    }
    aktuellerName.clear();
    ergebnis = nullptr;
    return std::move(auswertungen);
}

void Spendenregeln::meldeNichtAusgewertet(const std::string& grund) {
    nichtAusgewertet.push_back(aktuellerName + ": " + grund);
}

// Collects each index combination once, however many of the templates find it: a donation with
// date, amount and kind gives one state, not three. A state is the sub-area followed by the
// indices, so sub-area 2 at 1,5,3,1 becomes 2,1,5,3,1. The set sorts these vectors number by
// number, which keeps the donations of one donor next to each other; r202 relies on that.
std::vector<IterationState> Spendenregeln::zustaende(
    std::initializer_list<const char*> texte) const {
    std::set<std::vector<int>> gesehen;
    for (const IdentifierTemplate& t : parseIdentifierTemplates(texte)) {
        bool eingeengt = false;
        besucheInstanzen(instanzenVon(t, IterationState(), Eingrenzung::OhneMaske, true, eingeengt),
                         [&](const RtInternalIdentifier& id) {
                             if (instanzStatus(id, false) == 1) {
                                 return true;  // a combination the data does not hold
                             }
                             std::vector<int> zustand{id.getUsb()};
                             zustand.insert(zustand.end(), id.getIndizes().begin(),
                                            id.getIndizes().end());
                             gesehen.insert(std::move(zustand));
                             return true;
                         });
    }
    std::vector<IterationState> out;
    out.reserve(gesehen.size());
    // Taken by value because the elements of a set are const; the copy can then be moved into the
    // state.
    for (std::vector<int> zustand : gesehen) {
        out.emplace_back(std::move(zustand), std::string());
    }
    return out;
}

void Spendenregeln::urteile(const RtInternalIdentifier& feld, ValidType urteil) {
    const MetaRegel& regel = *aktuelleRegel;
    // Only the exact text "Hinweis" gives a hint; every other kind counts as an error.
    const unsigned art =
        text(regel, MetaRegel::KEY_Regelart) == "Hinweis" ? ART_HINWEIS : ART_FEHLER;
    urteile(regel.getName(), feld, urteil, text(regel, MetaRegel::KEY_Fehlercode),
            text(regel, MetaRegel::KEY_Fehlertext), art);
}

void Spendenregeln::urteile(const std::string& regel, const RtInternalIdentifier& feld,
                            ValidType urteil, const std::string& fehlerKey,
                            const std::string& meldung, unsigned art) {
    RtExternalIdentifier befundFeld = getFieldInstanceIndex()->toExternalIdentifier(feld);
    if (urteil != ValidFalsch) {
        ergebnis->addMeldung(KATEGORIE, fehlerKey, &befundFeld, meldung, art, {}, {}, {});
    }
    // befundFeld is moved away here, so this must stay behind addMeldung, which is given its
    // address.
    auswertungen.push_back({regel, std::move(befundFeld), urteil, fehlerKey, meldung, art});
}

// A charitable club names its purpose.
void Spendenregeln::r001() {
    const IterationState ohne;
    const IdentifierTemplate gemeinnuetzig = parseIdentifierTemplate("Gemeinnuetzig@-2@1@1");
    const Vorlagen zweck = parseIdentifierTemplates({"Zweck@-2@1@1"});
    const ValidType istGemeinnuetzig =
        vergleiche(Vergleichsoperator::GLEICH, getString(ohne, gemeinnuetzig), "J");
    // The finding needs both parts: the club states "J" and the purpose is empty. The template has
    // fixed indices, so the empty state is enough.
    urteile(instantiateTemplate(ohne, zweck.front()),
            verknuepfeUnd(istGemeinnuetzig, alleLeer(ohne, zweck)));
}

// A donation that states its amount states its date.
void Spendenregeln::r100() {
    // Each e takes the number at its place in the state: 2,1,5,3,1 gives the amount in sub-area 2,
    // form 1, donor 5, donation 3, row 1.
    const Vorlagen betrag = parseIdentifierTemplates({"Betrag@e@e@e@e@e"});
    const Vorlagen datum = parseIdentifierTemplates({"Datum@e@e@e@e@e"});
    for (const IterationState& zuwendung : zustaende(kZuwendungen)) {
        urteile(instantiateTemplate(zuwendung, datum.front()),
                verknuepfeUnd(einerBelegt(zuwendung, betrag), alleLeer(zuwendung, datum)));
    }
}

// The sum of a sub-area's donations is the total it states. A donation that failed the formal
// check leaves the sum undetermined, and then the rule finds nothing.
void Spendenregeln::r200() {
    // Sub-area and form come from the state, donor and donation run over their ranges: up to 99
    // times 12, or 1188, amounts for one total.
    const Vorlagen betraege = parseIdentifierTemplates({"Betrag@e@e@1-99@1-12@1"});
    const IdentifierTemplate gesamt = parseIdentifierTemplate("Summe@e@e@e");
    for (const IterationState& unterbereich : zustaende(kUnterbereiche)) {
        const RtInternalIdentifier angegeben = instantiateTemplate(unterbereich, gesamt);
        urteile(angegeben, vergleiche(Vergleichsoperator::UNGLEICH, summe(unterbereich, betraege),
                                      getZahl(angegeben)));
    }
}

// The periods that a sub-area's collective receipts cover do not overlap; the finding stands on
// the first period.
void Spendenregeln::r201() {
    const Vorlagen zeitraeume = parseIdentifierTemplates({"Zeitraum@e@e@1-4"});
    const IdentifierTemplate erster = parseIdentifierTemplate("Zeitraum@e@e@1");
    for (const IterationState& unterbereich : zustaende(kUnterbereiche)) {
        // The rows 1 to 4 are judged together, so a sub-area gets one judgement however many of
        // its periods overlap.
        urteile(instantiateTemplate(unterbereich, erster),
                bereicheUeberschneidenSich(unterbereich, zeitraeume));
    }
}

// A donor's donation stands twice with the same date, amount and kind. The rows are compared
// once per donor.
void Spendenregeln::r202() {
    const Vorlagen zeile =
        parseIdentifierTemplates({"Datum@e@e@e@e@e", "Betrag@e@e@e@e@e", "Art@e@e@e@e@e"});
    // Counted from 0, place 3 of a state is the donation; the three numbers before it, sub-area,
    // form and donor, name the group whose rows are compared.
    constexpr int kZuwendungsEbene = 3;
    std::vector<int> spender;
    Zeilenmenge gleiche;
    Zeilenmenge unbestimmte;
    int berechnet = 0;
    for (const IterationState& zuwendung : zustaende(kZuwendungen)) {
        const std::vector<int>& indizes = zuwendung.getIndizes();
        // From 2,1,5,3,1 to 2,1,5,4,1 the first three numbers stay 2,1,5 and the collected rows
        // are kept; 2,1,6,1,1 starts a new donor. Without the reset, rows of different donors
        // would be mixed. spender starts empty, so the first donation also counts as a new donor.
        if (std::vector<int> dieser(indizes.begin(), indizes.begin() + kZuwendungsEbene);
            dieser != spender) {
            spender = std::move(dieser);
            gleiche.clear();
            unbestimmte.clear();
            berechnet = 0;
        }
        urteile(instantiateTemplate(zuwendung, zeile[1]),
                zeileDoppelt(zuwendung, zeile, {kZuwendungsEbene}, gleiche, unbestimmte, berechnet,
                             -1));
    }
}

// No donor of a sub-area bears the club's own name: the donor is looked up by that name as its
// semantic key.
void Spendenregeln::r203() {
    const IdentifierTemplate selbst =
        parseIdentifierTemplate("SpenderName@e@e@-4@1#VereinName@-2@1@1");
    for (const IterationState& unterbereich : zustaende(kUnterbereiche)) {
        // The normalized identifier is used twice, to read the name and as the place of the
        // finding, so both refer to the same donor.
        const RtInternalIdentifier spender =
            getFieldInstanceIndex()->normalize(instantiateTemplate(unterbereich, selbst));
        // A filled name at that place is itself the violation; no second comparison with the
        // club's name is needed.
        urteile(spender, sicherGefuellt(getString(spender)));
    }
}

}  // namespace musterverfahren
