#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rules/api/data/IIdentifier.h"
#include "rules/api/metadata/IMetaDatenartVZApp.h"
#include "rules/metadata/zuordnung/RegelPruefEintrag.h"

namespace talvekrules_42_0 {

/// How a repetition kind repeats a source group over the indices of a rule instance.
enum Wiederholungsart : std::int32_t {
    /// One assignment for the first index.
    WIEDERHOLUNG_ERSTER_INDEX = 0,
    /// One assignment, in a group of its own, per index.
    WIEDERHOLUNG_JE_INDEX = 1,
    /// The group's fixed instances once, their value repeated into the groups of the further
    /// indices when the rule says so.
    WIEDERHOLUNG_WERT = 2,
    /// The group's fixed instances once, only in the instance with the smallest first index.
    WIEDERHOLUNG_EINMALIG = 3,
    /// One assignment with the sum over all indices.
    WIEDERHOLUNG_SUMME = 4,
};

/// The indices that the assignment data chose for one rule: per target variant the list of
/// source indices, and the index that every target field's open position (-1) receives.
struct IndexAuswahl {
    std::int32_t zielIndex = 0;
    std::map<std::int32_t, std::vector<std::int32_t>> indexListen;
};

/// One assignment rule of generated code: groups of source field instances, for each target
/// variant one target group per source group, and per source group the repetition kind and the
/// index position it repeats over.
///
/// The rule owns its identifiers. Built once by generated code, which then sets the source root;
/// read-only afterwards, so threads may share it.
class ZuordnungsRegel {
public:
    using Gruppe = std::vector<const IIdentifier*>;

    /// quellGruppen: a null-terminated array of texts of items "path[i,j,...]" separated by ';',
    /// one text per source group (null: none). zielVarianten: anzahlVarianten arrays of
    /// anzahlGruppen target groups each, copied. The needed-field texts read like a source group
    /// (null: none). A rule whose counts do not fit its source groups (one target group, one
    /// repetition kind and one position per source group) or a null array that should hold
    /// entries is refused with std::invalid_argument; a malformed item throws as
    /// parseExterneIdentifierListe does.
    ZuordnungsRegel(std::int32_t id, const char* const* quellGruppen,
                    const ZielGruppe* const* zielVarianten, const char* benoetigteFelder1,
                    const char* benoetigteFelder2, std::int32_t anzahlVarianten,
                    std::int32_t anzahlGruppen, const IMetaDatenartVZApp* zielDatenart,
                    bool wertWiederholen, std::vector<std::int32_t>&& wiederholungsarten,
                    std::vector<std::uint64_t>&& positionen);
    ~ZuordnungsRegel();

    ZuordnungsRegel(const ZuordnungsRegel&) = delete;
    ZuordnungsRegel& operator=(const ZuordnungsRegel&) = delete;

    /// The source root, which the source data type's generated code builds after the rule.
    void setQuellDatenart(const IMetaDatenartVZApp* quellDatenart) {
        quellDatenart_ = quellDatenart;
    }

    std::int32_t getId() const { return id_; }
    /// The references below live as long as the rule.
    const std::vector<Gruppe>& getQuellGruppen() const { return quellGruppen_; }
    const std::vector<std::vector<ZielGruppe>>& getZielVarianten() const { return zielVarianten_; }
    const Gruppe& getBenoetigteFelder1() const { return benoetigteFelder1_; }
    const Gruppe& getBenoetigteFelder2() const { return benoetigteFelder2_; }
    const std::vector<std::int32_t>& getWiederholungsarten() const { return wiederholungsarten_; }
    const std::vector<std::uint64_t>& getPositionen() const { return positionen_; }
    /// Null until setQuellDatenart.
    const IMetaDatenartVZApp* getQuellDatenart() const { return quellDatenart_; }
    const IMetaDatenartVZApp* getZielDatenart() const { return zielDatenart_; }
    bool getWertWiederholen() const { return wertWiederholen_; }

    /// True when some source instance of the rule lies on one of the paths.
    bool istAnwendbar(const std::set<std::string>& pfade) const;

private:
    Gruppe parse(const char* text);

    std::int32_t id_;
    std::vector<std::unique_ptr<const IIdentifier>> besitz_;
    std::vector<Gruppe> quellGruppen_;
    std::vector<std::vector<ZielGruppe>> zielVarianten_;
    const IMetaDatenartVZApp* quellDatenart_ = nullptr;
    const IMetaDatenartVZApp* zielDatenart_;
    Gruppe benoetigteFelder1_;
    Gruppe benoetigteFelder2_;
    bool wertWiederholen_;
    std::vector<std::int32_t> wiederholungsarten_;
    std::vector<std::uint64_t> positionen_;
};

}  // namespace talvekrules_42_0
