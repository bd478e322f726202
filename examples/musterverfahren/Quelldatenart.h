#pragma once

#include <memory>
#include <vector>

#include "rules/api/metadata/records/GeneratedFeldRecord.h"
#include "rules/metadata/datenart/DatenartDescriptor.h"
#include "rules/metadata/datenart/MetaDatenartVZApp.h"
#include "rules/metadata/zuordnung/IZuordnungsDaten.h"
#include "rules/metadata/zuordnung/ZuordnungsRegel.h"

// A source data type, written by hand the way a generator writes one: "Kassenbuch", the club's
// cash book, from which the report of donations ("Spendenmeldung") is filled.
//
//   /Kasse                    the book: the club's name and a supplement
//     /Kasse/Abteilung        the departments: name, kind (Sparte) and members
//     /Kasse/Buchung          the donations received: donor, date and amount
//
// A source root has no groups: the indices of a value are one per '/' of its path, so a
// donation's amount is /Kasse/Buchung/Betrag[book, booking, row]. Its assignment rules say how
// the values reach the report (see Quellzuordnungen.cpp):
//
//   rule 1  Verein and Zusatz, joined, into /Verein/Name          kind 0: the first index
//   rule 2  every booking into a donor with one donation          kind 1: one group per booking
//           and, with each booking, the kind of donation "GELD"   kind 2: a value repeated
//   rule 3  the members of all departments into /Verein/Mitglieder  kind 4: the sum
//           and the kind of the first department into /Verein/Zweck kind 3: once
//
// Rule 3 chooses a target variant per department kind, so its sums are consolidated into one.

namespace musterverfahren {

using namespace talvekrules_42_0;

/// The cash book's field records, ended by a record without path.
const GeneratedFeldRecord* kassenbuchFelder();

/// The cash book's assignment data: its rules, how they choose their indices, and the check of
/// a cash book before its values are carried over. Borrows the target root; builds the rules
/// over it. Read-only once the source root is set, so threads may share it; its check keeps no
/// state either.
class KassenbuchZuordnung : public IZuordnungsDaten {
public:
    explicit KassenbuchZuordnung(const IMetaDatenartVZApp& zielDatenart);
    ~KassenbuchZuordnung() override;

    /// Completes the rules with the source root built over this object; the root must outlive
    /// it.
    void setQuellDatenart(const MetaDatenartVZApp& quelle);

    void bestimmeIndizes(
        IndexAuswahl& out, std::int32_t regelId,
        const std::map<RtInternalIdentifier, std::string>& quellwerte,
        const std::map<RtInternalIdentifier, std::string>& zielwerte) const override;
    void getRegeln(std::vector<const ZuordnungsRegel*>& out) const override;
    const IMetaDatenartVZApp* getQuellDatenart() const override { return quelle_; }
    IZuordnungsPruefer* getPruefer() const override { return pruefer_.get(); }

private:
    std::vector<std::unique_ptr<ZuordnungsRegel>> regeln_;
    std::unique_ptr<IZuordnungsPruefer> pruefer_;
    const MetaDatenartVZApp* quelle_ = nullptr;
};

/// The cash book as generated code builds it, over the report's root: its descriptor, its
/// assignment data, and the source root that borrows both. The target root must outlive it.
class Kassenbuch {
public:
    explicit Kassenbuch(const MetaDatenartVZApp& ziel);

    /// The source root; asked for "ZuordnungEinfuelldaten" and "ZuordnungBenoetigteZielFelder".
    const MetaDatenartVZApp& root() const { return *root_; }
    const KassenbuchZuordnung& zuordnung() const { return *zuordnung_; }

private:
    std::unique_ptr<DatenartDescriptor> descriptor_;
    std::unique_ptr<KassenbuchZuordnung> zuordnung_;
    std::unique_ptr<MetaDatenartVZApp> root_;  // destroyed first: it borrows the two above
};

}  // namespace musterverfahren
