#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/model/identifiers/RtInternalIdentifier.h"
#include "rules/model/index/BlockFolge.h"

namespace talvekrules_42_0 {

/// The values that passed one run of the formal check, with their display and internal form.
/// They are collected in the order of the walk and put into identifier order once the walk is
/// over; of two values of one identifier the first one given stays.
///
/// The walk names the values of one path together and in order, so the values come in few
/// ordered runs, which are merged rather than sorted. One thread at a time.
class AkzeptierteWerte {
public:
    struct Wert {
        RtInternalIdentifier id;
        std::string anzeige;
        std::string intern;
        /// The value's field lies on a form with sub-areas.
        bool mitUsb;
    };

    void merke(Wert&& wert) { werte.push_back(std::move(wert)); }

    /// Puts the values into identifier order and sets the later values of an identifier aside.
    /// May be called again after ergaenze.
    void ordne();
    /// Adds values of identifiers not yet held. Call ordne afterwards.
    void ergaenze(std::vector<Wert>&& neue);
    /// After ordne: whether a value of the identifier is held.
    bool enthaelt(const RtInternalIdentifier& id) const;

    /// After ordne: every kept value, in the order of the walk.
    template <class Aktion>
    void inFolgeDerErfassung(Aktion&& aktion) const {
        for (std::size_t i = 0; i < werte.size(); ++i) {
            if (!verworfen[i]) {
                aktion(werte[i]);
            }
        }
    }
    /// After ordne: every kept value, in identifier order.
    template <class Aktion>
    void inOrdnung(Aktion&& aktion) const {
        for (const std::uint32_t i : ordnung) {
            aktion(werte[i]);
        }
    }
    /// After ordne: every kept value, in identifier order, for the action to take over. The values
    /// are spent afterwards: call nothing but the destructor.
    template <class Aktion>
    void gibInOrdnungAb(Aktion&& aktion) {
        for (const std::uint32_t i : ordnung) {
            aktion(werte[i]);
        }
    }
    /// After ordne: the number of kept values.
    std::size_t anzahl() const { return ordnung.size(); }

private:
    bool kleiner(std::uint32_t a, std::uint32_t b) const { return werte[a].id < werte[b].id; }
    void verschmelzeLaeufe();

    BlockFolge<Wert> werte;  // grows without moving what it holds
    /// Positions in werte, in identifier order, without the values set aside.
    std::vector<std::uint32_t> ordnung;
    std::vector<bool> verworfen;
};

}  // namespace talvekrules_42_0
