#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/api/data/IIdentifier.h"
#include "rules/api/metadata/IMetaDatenartVZApp.h"
#include "rules/api/metadata/IMetaZuordnung.h"
#include "rules/metadata/struktur/MetaZuordnung.h"

// The builder's own store of the assignments it makes, before it hands them out. Used by one
// thread at a time.
namespace talvekrules_42_0 {

/// Identifiers that the builder owns until an assignment takes them over.
using EigeneEinheit = std::vector<std::unique_ptr<IIdentifier>>;

/// One target unit: its instances and the value they receive.
struct EigenesZiel {
    EigeneEinheit ids;
    std::string wert;
};
using EigeneZiele = std::vector<EigenesZiel>;

/// The identifiers, still owned by ids.
MetaZuordnung::Einheit roheZeiger(const EigeneEinheit& ids);
/// New copies of the identifiers.
EigeneEinheit kopiere(const std::vector<const IIdentifier*>& ids);
/// New copies of the target units.
EigeneZiele kopiere(const EigeneZiele& ziele);

/// A new assignment that takes the identifiers over; nothing leaks when this throws.
std::unique_ptr<MetaZuordnung> neueZuordnung(EigeneEinheit&& quellen, EigeneZiele&& ziele,
                                             bool benutzerEntscheidet, std::int32_t gruppe);

/// The sources and the targets of an assignment; they live as long as it.
const MetaZuordnung::Einheit& quellenVon(const IMetaZuordnung& zuordnung);
const MetaZuordnung::Ziele& zieleVon(const IMetaZuordnung& zuordnung);

/// The assignments of one expansion by group id. Owns them until they are handed out: what is
/// left when it is destroyed is deleted with it. (Not to be confused with Zuordnungsgruppen, the
/// lists of handed-out assignments that the assignment keys answer.)
class ZuordnungsGruppen {
public:
    /// Borrows the target root, which must outlive the map.
    explicit ZuordnungsGruppen(const IMetaDatenartVZApp* zielDatenart)
        : zielDatenart_(zielDatenart) {}

    void fuegeHinzu(std::unique_ptr<MetaZuordnung> zuordnung, std::int32_t gruppe);

    /// Merges, for each source path, the assignments with one target on the same path into one
    /// assignment of the sum in the smallest of their groups. A sum that the target field
    /// refuses throws the field's std::runtime_error.
    void fasseSummenZusammen(const std::vector<std::string>& quellPfade);

    /// Removes the groups in which no target receives a value.
    void entferneLeereGruppen();

    /// Appends all assignments by ascending group id and hands them over; the map is empty
    /// afterwards. Appends nothing when out cannot grow.
    void gibAus(std::vector<const IMetaZuordnung*>& out);

private:
    using Liste = std::vector<std::unique_ptr<MetaZuordnung>>;

    struct Fundstelle {
        std::int32_t gruppe;
        const MetaZuordnung* zuordnung;
    };

    std::vector<std::string> zielPfadeVon(const std::string& quellPfad) const;
    std::vector<Fundstelle> finde(const std::string& quellPfad, const std::string& zielPfad) const;
    std::unique_ptr<MetaZuordnung> summiere(const std::vector<Fundstelle>& teile) const;
    void ersetze(const std::vector<Fundstelle>& teile, std::unique_ptr<MetaZuordnung> summe);

    const IMetaDatenartVZApp* zielDatenart_;
    std::map<std::int32_t, Liste> gruppen_;
};

}  // namespace talvekrules_42_0
