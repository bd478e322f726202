#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules/model/identifiers/RtInternalIdentifier.h"
#include "rules/model/index/BlockFolge.h"
#include "rules/model/index/HashPlaetze.h"

namespace talvekrules_42_0 {

/// The accepted values of a data set by identifier: an open-addressed table over entries that
/// never move, since a data set registers up to millions of values at once and reads them many
/// times. The first value given for an identifier stays. One thread at a time.
class WertTabelle {
public:
    using Werte = std::pair<std::string, std::string>;  // display form, internal form

    /// Makes room for that many entries; an estimate, never a limit.
    void reserve(std::size_t anzahl);

    /// Keeps the pair unless the identifier has one already; an rvalue is taken over only when
    /// kept.
    template <class Id, class Text>
    void fuegeEin(Id&& id, Text&& anzeige, Text&& intern) {
        const std::uint32_t hash = hashVon(id);
        const std::size_t platz = suche(id, hash);
        if (plaetze_[platz].nummer == 0) {
            eintraege_.push_back(Eintrag{std::forward<Id>(id), Werte(std::forward<Text>(anzeige),
                                                                     std::forward<Text>(intern))});
            belege(platz, hash);
        }
    }

    /// Null when none; the pointer lives as long as the table.
    const Werte* finde(const RtInternalIdentifier& id) const;

private:
    struct Eintrag {
        RtInternalIdentifier id;
        Werte werte;
    };

    static std::uint32_t hashVon(const RtInternalIdentifier& id);
    /// The slot holding the identifier, or the free slot where it belongs; grows the table first
    /// when it is half full.
    std::size_t suche(const RtInternalIdentifier& id, std::uint32_t hash);
    std::size_t sucheIn(const RtInternalIdentifier& id, std::uint32_t hash) const;
    /// Records the entry just added in the free slot found for it.
    void belege(std::size_t platz, std::uint32_t hash);

    BlockFolge<Eintrag> eintraege_;
    std::vector<HashPlatz> plaetze_;
};

}  // namespace talvekrules_42_0
