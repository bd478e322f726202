#include <set>
#include <string>

#include "musterverfahren/Quelldatenart.h"
#include "rules/metadata/zuordnung/RegelPruefEintrag.h"
#include "rules/metadata/zuordnung/ZuordnungsHilfen.h"

// The assignment rules of the cash book and how they choose their indices. A rule names groups
// of source instances (an index 0 stands for the position the rule repeats over), and for each
// target variant one target group per source group: the target fields (-1 takes the target
// index), the conversion, a condition and whether to propose only a changed value.

namespace musterverfahren {
namespace {

using Werte = std::map<RtInternalIdentifier, std::string>;

enum Regel : std::int32_t {
    REGEL_VEREINSNAME = 1,
    REGEL_SPENDEN = 2,
    REGEL_MITGLIEDER = 3,
};

// The target variants of the members rule, by the department's kind.
enum Sparte : std::int32_t {
    SPARTE_KEINE = -1,  // the board: no variant, the department is left out
    SPARTE_SPORT = 0,
    SPARTE_KULTUR = 1,
};

RegelPruefEintrag eintrag(const char* ziel, Konvertierung&& konvertierung,
                          const IfCondition& bedingung = IfCondition(),
                          bool nurBeiAenderung = false) {
    return RegelPruefEintrag(ziel, std::move(konvertierung), false, false, bedingung,
                             nurBeiAenderung);
}

Konvertierung unveraendert() {
    return Konvertierung(Konvertierungsart::NONE);
}

// Rule 1: the club's name and its supplement, joined and cut to the report's 60 characters;
// proposed only when the report does not hold that name already.
constexpr const char* kVereinsnameQuellen[] = {"/Kasse/Verein[1,1];/Kasse/Zusatz[1,1]", nullptr};

std::unique_ptr<ZuordnungsRegel> vereinsname(const IMetaDatenartVZApp& ziel) {
    const RegelPruefEintrag name[] = {
        eintrag("/Verein/Name[1,1]", unveraendert(), IfCondition(), true), {}};
    const ZielGruppe gruppen[] = {{name, false}};
    const ZielGruppe* const varianten[] = {gruppen};
    return std::make_unique<ZuordnungsRegel>(REGEL_VEREINSNAME, kVereinsnameQuellen, varianten,
                                             "/Verein/Name[1,1]", nullptr, 1, 1, &ziel, false,
                                             std::vector<std::int32_t>{WIEDERHOLUNG_ERSTER_INDEX},
                                             std::vector<std::uint64_t>{0});
}

// Rule 2: every booking becomes a donor with one donation, each in a group of its own; amounts
// below 10 euros are not proposed. Every booking of the book is a donation of money: the kind
// goes with the club's name, once, and is repeated into each booking's group.
constexpr const char* kSpendenQuellen[] = {
    "/Kasse/Buchung/Spender[1,0,1]", "/Kasse/Buchung/Datum[1,0,1]", "/Kasse/Buchung/Betrag[1,0,1]",
    "/Kasse/Verein[1,1]", nullptr};

std::unique_ptr<ZuordnungsRegel> spenden(const IMetaDatenartVZApp& ziel) {
    const RegelPruefEintrag spender[] = {eintrag("/Spenden/Spender/Name[1,-1,1]", unveraendert()),
                                         {}};
    const RegelPruefEintrag datum[] = {
        eintrag("/Spenden/Spender/Zuwendung/Datum[1,-1,1,1]", unveraendert()), {}};
    const RegelPruefEintrag betrag[] = {eintrag("/Spenden/Spender/Zuwendung/Betrag[1,-1,1,1]",
                                                unveraendert(), IfCondition(1, "10")),
                                        {}};
    const RegelPruefEintrag art[] = {
        eintrag("/Spenden/Spender/Zuwendung/Art[1,-1,1,1]", Konvertierung(std::string("GELD"))),
        {}};
    const ZielGruppe gruppen[] = {{spender, false}, {datum, false}, {betrag, false}, {art, false}};
    const ZielGruppe* const varianten[] = {gruppen};
    return std::make_unique<ZuordnungsRegel>(
        REGEL_SPENDEN, kSpendenQuellen, varianten, "/Spenden/Spender/Name[1,1,1]",
        "/Spenden/Spender/Zuwendung/Betrag[1,1,1,1]", 1, 4, &ziel, true,
        std::vector<std::int32_t>{WIEDERHOLUNG_JE_INDEX, WIEDERHOLUNG_JE_INDEX,
                                  WIEDERHOLUNG_JE_INDEX, WIEDERHOLUNG_WERT},
        std::vector<std::uint64_t>{1, 1, 1, 1});
}

// Rule 3: the club's members are the sum over its departments. The departments of each kind
// form a variant; both variants sum into the same field, so the builder consolidates them. The
// club's purpose follows the kind of its first department, for the user to confirm.
constexpr const char* kMitgliederQuellen[] = {"/Kasse/Abteilung/Mitglieder[1,0,1]",
                                              "/Kasse/Verein[1,1]", nullptr};

std::unique_ptr<ZuordnungsRegel> mitglieder(const IMetaDatenartVZApp& ziel) {
    const RegelPruefEintrag summe[] = {eintrag("/Verein/Mitglieder[1,1]", unveraendert()), {}};
    const RegelPruefEintrag sport[] = {
        eintrag("/Verein/Zweck[1,1]", Konvertierung(std::string("Sport"))), {}};
    const RegelPruefEintrag kultur[] = {
        eintrag("/Verein/Zweck[1,1]", Konvertierung(std::string("Kultur"))), {}};
    const ZielGruppe sportGruppen[] = {{summe, false}, {sport, true}};
    const ZielGruppe kulturGruppen[] = {{summe, false}, {kultur, true}};
    const ZielGruppe* const varianten[] = {sportGruppen, kulturGruppen};
    return std::make_unique<ZuordnungsRegel>(
        REGEL_MITGLIEDER, kMitgliederQuellen, varianten, "/Verein/Mitglieder[1,1]",
        "/Verein/Zweck[1,1]", 2, 2, &ziel, false,
        std::vector<std::int32_t>{WIEDERHOLUNG_SUMME, WIEDERHOLUNG_EINMALIG},
        std::vector<std::uint64_t>{1, 1});
}

// The booking numbers: the largest index of every amount.
std::set<std::int32_t> buchungen(const Werte& quellwerte) {
    Werte betraege;
    for (const auto& [id, wert] : quellwerte) {
        if (id.getName() == "/Kasse/Buchung/Betrag") {
            betraege.emplace(id, wert);
        }
    }
    std::set<std::int32_t> nummern;
    sammleGroessteIndizes(betraege, nummern);
    return nummern;
}

Sparte sparte(const std::string& wert) {
    return wert == "SPORT" ? SPARTE_SPORT : wert == "KULTUR" ? SPARTE_KULTUR : SPARTE_KEINE;
}

}  // namespace

KassenbuchZuordnung::KassenbuchZuordnung(const IMetaDatenartVZApp& zielDatenart) {
    regeln_.push_back(vereinsname(zielDatenart));
    regeln_.push_back(spenden(zielDatenart));
    regeln_.push_back(mitglieder(zielDatenart));
}

KassenbuchZuordnung::~KassenbuchZuordnung() = default;

void KassenbuchZuordnung::bestimmeIndizes(IndexAuswahl& out, std::int32_t regelId,
                                          const Werte& quellwerte,
                                          const Werte& /*zielwerte*/) const {
    out.zielIndex = 1;  // a new report: its first donor and first donation are free
    switch (regelId) {
        case REGEL_VEREINSNAME:
            fuegeIndexHinzu(out.indexListen, 1, 0);
            break;
        case REGEL_SPENDEN:
            for (const std::int32_t buchung : buchungen(quellwerte)) {
                fuegeIndexHinzu(out.indexListen, buchung, 0);
            }
            break;
        case REGEL_MITGLIEDER:
            for (const auto& [id, wert] : quellwerte) {
                if (id.getName() == "/Kasse/Abteilung/Sparte") {
                    fuegeIndexHinzu(out.indexListen, id.getIndizes().at(1), sparte(wert));
                }
            }
            break;
        default:
            break;
    }
}

void KassenbuchZuordnung::getRegeln(std::vector<const ZuordnungsRegel*>& out) const {
    for (const auto& regel : regeln_) {
        out.push_back(regel.get());
    }
}

}  // namespace musterverfahren
