/*
 * Builds the cash book's source root and checks a cash book's values formally. Kassenbuch creates
 * the descriptor and the assignment data first, builds the root over both, and then gives the root
 * back to the assignment data. Only this last step tells the rules their source root and creates
 * the checker; until then getPruefer returns null. The checker walks over the values, finds each
 * field by its path and turns an unknown field or a refused value into a message.
 */
#include "musterverfahren/Quelldatenart.h"

#include <memory>
#include <stdexcept>

#include "rules/api/data/IDatenIterator.h"
#include "rules/metadata/feld/MetaFeld.h"

// Building the cash book, and its check.

namespace musterverfahren {
namespace {

// The source instances that the assignment rules read.
constexpr const char* kReferenzierteQuellfelder =
    "/Kasse/Verein[1,1];/Kasse/Zusatz[1,1];/Kasse/Abteilung/Mitglieder[1,0,1];"
    "/Kasse/Abteilung/Sparte[1,0,1];/Kasse/Buchung/Spender[1,0,1];/Kasse/Buchung/Datum[1,0,1];"
    "/Kasse/Buchung/Betrag[1,0,1]";

std::unique_ptr<DatenartDescriptor> beschreibung() {
    return std::make_unique<DatenartDescriptor>("Kassenbuch", "Kassenbuch eines Vereins", 2025,
                                                "1.0", "1.0", "", true, false, false, "Kassenbuch",
                                                "", "", "", "", 0, ',', kReferenzierteQuellfelder);
}

// Every value must belong to a field of the book and pass that field's check; each that does
// not is one formal message.
class KassenbuchPruefung : public IZuordnungsPruefer {
public:
    explicit KassenbuchPruefung(const MetaDatenartVZApp& quelle) : quelle_(quelle) {}

    void pruefe(IDaten* daten, const IdentifierFilter& auswahl, IErgebnis* ergebnis,
                const ValidierungsModus& /*modus*/, ILogger* /*logger*/) override {
        // The iterator arrives as a raw pointer; the unique_ptr deletes it on every way out, also
        // when a check throws.
        const std::unique_ptr<IDatenIterator> it(daten->getIterator());
        for (; it->hasNext(); it->next()) {
            const IIdentifier& id = it->getIdentifier();
            // The selection test takes the internal form of an identifier, so name, indices and
            // sub-area are copied into one.
            const RtInternalIdentifier intern(std::string(id.getName()),
                                              std::vector<int>(id.getIndizes()), id.getUsb());
            // An empty selection means that every value is checked, not that none is.
            if (auswahl.empty() || isIdentifierSelected(intern, &auswahl)) {
                pruefeWert(id, daten->getWert(&id), *ergebnis);
            }
        }
    }

private:
    void pruefeWert(const IIdentifier& id, const std::string& wert, IErgebnis& ergebnis) const {
        const MetaFeld* feld = quelle_.getFeldNachPfad(id.getName());
        if (feld == nullptr) {
            melde(ergebnis, id, "feldUnbekannt",
                  "Das Feld '" + id.getName() + "' gehoert nicht zum Kassenbuch.");
            return;
        }
        try {
            // Called for its exception alone, the result is dropped. A std::runtime_error becomes
            // a message and the walk goes on with the next value; an exception of another type
            // leaves pruefe and ends the check.
            feld->getWertParams(MetaFeld::KEY_Validierung, {wert});
        } catch (const std::runtime_error& e) {
            melde(ergebnis, id, "wertUngueltig", e.what());
        }
    }

    static void melde(IErgebnis& ergebnis, const IIdentifier& id, const char* fehlerKey,
                      const std::string& text) {
        constexpr unsigned ART_FORMAL = 1;
        ergebnis.addFormaleMeldung("formalePruefung", fehlerKey, &id, text, ART_FORMAL, {&id}, {},
                                   {});
    }

    // Borrowed, so the source root must live as long as the check is used.
    const MetaDatenartVZApp& quelle_;
};

}  // namespace

void KassenbuchZuordnung::setQuellDatenart(const MetaDatenartVZApp& quelle) {
    quelle_ = &quelle;
    for (const auto& regel : regeln_) {
        regel->setQuellDatenart(&quelle);
    }
    pruefer_ = std::make_unique<KassenbuchPruefung>(quelle);
}

Kassenbuch::Kassenbuch(const MetaDatenartVZApp& ziel)
    : descriptor_(beschreibung()), zuordnung_(std::make_unique<KassenbuchZuordnung>(ziel)) {
    const GeneratedFeldRecord* const felder[] = {kassenbuchFelder(), nullptr};
    root_ = std::make_unique<MetaDatenartVZApp>(*descriptor_, &ziel, zuordnung_.get(), felder);
    // Has to follow the construction of root_, which it dereferences.
    zuordnung_->setQuellDatenart(*root_);
}

}  // namespace musterverfahren
