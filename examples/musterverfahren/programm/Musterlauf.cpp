/*
 * Runs the sample from data set to readable report. pruefe builds the metadata, performs the
 * formal check and then evaluates the rules over the index and mode which that check leaves
 * behind, collecting the outcome in a Lauf. schreibeBericht only formats a Lauf and evaluates
 * nothing itself. Formal check and rules report into the same result object, so their entries are
 * told apart by the moment of reading and by Kategorie.
 */
#include "musterverfahren/programm/Musterlauf.h"

#include <cstddef>

#include "rules/evaluation/check/CheckCommand.h"
#include "rules/evaluation/check/IValidatorIntern.h"
#include "rules/metadata/ITableCache.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/logging/LoggerImpl.h"
#include "rules/model/logging/ValidationLogger.h"
#include "rules/model/text/StringUtil.h"

namespace musterverfahren {
namespace {

// The verdicts as an author reads them: does the finding apply?
constexpr const char* kUrteile[] = {"0 wahr", "1 unbestimmt", "2 falsch"};

// A value outside the three texts gives "?"; a negative one does too, since the cast to an
// unsigned type makes it very large.
const char* urteilText(ValidType urteil) {
    const auto i = static_cast<std::size_t>(urteil);
    return i < std::size(kUrteile) ? kUrteile[i] : "?";
}

// An entry of the formal check names its field by an internal identifier, a verdict by the data
// set's; both read alike.
template <class Identifier>
std::string feldText(const Identifier& feld) {
    // Indices 1 and 2 in sub-area 3 read as "[1,2] USB 3"; a field outside the sub-areas has no
    // USB suffix.
    std::string text = feld.getName() + "[";
    for (std::size_t i = 0; i < feld.getIndizes().size(); ++i) {
        text += i == 0 ? "" : ",";
        text += std::to_string(feld.getIndizes()[i]);
    }
    text += "]";
    if (feld.getUsb() != USB_KEINE) {
        text += " USB " + std::to_string(feld.getUsb());
    }
    return text;
}

struct Zaehlung {
    unsigned urteile[3] = {0, 0, 0};
};

// Left-aligned in a column of `breite` characters, counting code points.
std::string spalte(const std::string& text, std::size_t breite) {
    // Counting bytes would make an umlaut two characters wide and shift the columns after it.
    // "R200" in a column of 7 gets three blanks; a text that fills or exceeds its column still
    // gets one, so that neighbours stay apart.
    const auto zeichen = static_cast<std::size_t>(StringUtil::utf8Length(text));
    return text + std::string(zeichen < breite ? breite - zeichen : 1, ' ');
}

}  // namespace

// The order of the locals matters: the rules borrow the index and mode from the check and the
// metadata from the root, so both are declared before them and destroyed after them.
Lauf pruefe(IDaten& daten) {
    const ITableCache cache(tabellen());
    const auto root = erzeugeMetadaten(cache);
    ValidatorInternDummy validator;
    ErgebnisFacade ergebnis;
    CheckCommand pruefung(&validator, root->getValidierung(), nullptr, &daten);
    pruefung.execute(nullptr, &ergebnis);

    Lauf lauf;
    // Taken before the rules run, because they add their findings to the same result object.
    lauf.formaleBefunde = ergebnis.getEintraege();
    LoggerImpl stillerLogger;
    ValidationLogger logger(&stillerLogger);
    Spendenregeln regeln(&pruefung.getFeldInstanzIndex(), &logger, &pruefung.getModus(), *root);
    lauf.auswertungen = regeln.pruefe(ergebnis);
    lauf.nichtAusgewertet = regeln.getNichtAusgewertet();
    // The result object now holds formal entries too; the Kategorie keeps them out of both
    // counters. Whatever is not a hint counts as an error.
    for (const ErgebnisEintrag& e : ergebnis.getEintraege()) {
        if (e.kategorie == Spendenregeln::KATEGORIE) {
            ++(e.art == Spendenregeln::ART_HINWEIS ? lauf.hinweise : lauf.fehler);
        }
    }
    return lauf;
}

void schreibeBericht(std::ostream& out, const Lauf& lauf) {
    out << "Formale Prüfung, Befunde: " << lauf.formaleBefunde.size() << '\n';
    for (const ErgebnisEintrag& e : lauf.formaleBefunde) {
        out << "  " << feldText(e.feld) << '\n'
            << "        " << e.fehlerKey << ": " << e.text << '\n';
    }

    out << "\nRegelprüfung, Urteile je Regel:\n";
    // One row per run of equal rule names, which works because the verdicts arrive rule by rule. A
    // rule without verdicts gets no row.
    std::vector<std::pair<std::string, Zaehlung>> regeln;
    for (const Auswertung& a : lauf.auswertungen) {
        if (regeln.empty() || regeln.back().first != a.regel) {
            regeln.emplace_back(a.regel, Zaehlung{});
        }
        // The remainder keeps the index within the three counters.
        ++regeln.back().second.urteile[static_cast<std::size_t>(a.urteil) % 3];
    }
    out << "  " << spalte("Regel", 7) << spalte(kUrteile[0], 8) << spalte(kUrteile[1], 14)
        << kUrteile[2] << '\n';
    for (const auto& [regel, zahl] : regeln) {
        out << "  " << spalte(regel, 7) << spalte(std::to_string(zahl.urteile[0]), 8)
            << spalte(std::to_string(zahl.urteile[1]), 14) << zahl.urteile[2] << '\n';
    }
    for (const std::string& grund : lauf.nichtAusgewertet) {
        out << "  nicht ausgewertet: " << grund << '\n';
    }

    out << "\nBefunde der Regeln: " << lauf.fehler << " Fehler, " << lauf.hinweise << " Hinweise\n";
    // Verdict 1 is listed beside verdict 0, so a finding that the known values leave open also
    // appears; only verdict 2 is passed over.
    for (const Auswertung& a : lauf.auswertungen) {
        if (a.urteil == ValidFalsch) {
            continue;
        }
        out << "  " << spalte(a.regel, 7) << spalte(urteilText(a.urteil), 14) << feldText(a.feld)
            << '\n'
            << "        " << (a.art == Spendenregeln::ART_HINWEIS ? "Hinweis " : "Fehler ")
            << a.fehlercode << ": " << a.text << '\n';
    }
}

}  // namespace musterverfahren
