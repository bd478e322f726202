/*
 * Works out which field instances a request makes mandatory. The request is first condensed to its
 * groups, a common first index and a USB number, because the later steps need these values. Each
 * local rule then looks for indices at which its triggers cover the request and adds its further
 * fields there. Last come the lists held by the fields themselves: the form lists when the request
 * stays within one group, otherwise the general lists. Results meet in one std::set, so an
 * instance found twice appears once.
 */
#include "rules/metadata/pflicht/PflichtfeldErmittlung.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "rules/metadata/datenart/MetaDatenartVZApp.h"
#include "rules/metadata/feld/MetaFeld.h"
#include "rules/metadata/pflicht/MetaLokalePflichtInfo.h"
#include "rules/model/checks/MetadatenZugriff.h"
#include "rules/model/identifiers/IdentifierFilter.h"
#include "rules/model/iteration/IterationInterval.h"

namespace talvekrules_42_0 {
namespace {

// Marks an open position that no requested instance fills.
constexpr int OFFEN = -9;

// What the request asks about as a whole.
struct PflichtFeldAnfrage {
    std::set<std::string> gruppen;
    // 0 means that the requested instances share no single first index, which
    // getVordruckPflichtfeldInstanzen takes as every copy.
    std::int32_t ersterIndex = 0;
    // -2 stands for no USB number.
    std::int32_t usb = 0;

    bool istEineGruppe() const { return gruppen.size() == 1; }
};

// at() rather than front(), so that an instance without indices throws std::out_of_range instead
// of being read past its end.
int ersterIndexVon(const RtInternalIdentifier& id) {
    return id.getIndizes().at(0);
}

// Instances after the first index has differed are not checked for indices: none is read.
PflichtFeldAnfrage fasseZusammen(const MetaDatenartVZApp& root,
                                 const std::set<RtInternalIdentifier>& anfrage) {
    PflichtFeldAnfrage summe;
    bool erste = true;
    for (const RtInternalIdentifier& id : anfrage) {
        summe.gruppen.insert(root.getGruppenName(id));
        // The first instance seeds both values; the later ones can only clear the index or replace
        // the USB number.
        if (erste) {
            summe.ersterIndex = ersterIndexVon(id);
            summe.usb = id.getUsb();
            erste = false;
            continue;
        }
        // First indices 2, 2 keep 2, while 2, 3 give 0. Once it is 0 it stays 0, and the short
        // circuit skips the index access from then on.
        if (summe.ersterIndex != 0 && ersterIndexVon(id) != summe.ersterIndex) {
            summe.ersterIndex = 0;
        }
        // The last instance in set order that has a USB number wins: -2, 1, 3 gives 3, and 3, -2
        // keeps 3.
        if (id.getUsb() != -2) {
            summe.usb = id.getUsb();
        }
    }
    return summe;
}

// Builds an instance with one index per level of the field, the first one given and the deeper
// ones 0: three levels and first index 2 give {2, 0, 0}. The minimum of one level keeps front()
// valid for a field without index levels.
RtInternalIdentifier instanzAn(const MetaFeld& feld, const IMetaDataValidierung& meta,
                               unsigned long ersterIndex, std::int32_t usb) {
    std::vector<int> indizes(std::max(1, anzahlIndexEbenen(feld.getUniqueName(), meta)), 0);
    indizes.front() = static_cast<int>(ersterIndex);
    return RtInternalIdentifier(std::string(feld.getUniqueName()), std::move(indizes), usb);
}

// Both bounds belong to the range, so (0, 0), which an empty range text yields, admits only index
// 0.
bool liegtIn(int wert, const MetaLokalePflichtInfo::Bereich& bereich) {
    return wert >= bereich.first && wert <= bereich.second;
}

// Tells whether id may supply the value for open position p. The first and last positions must lie
// in the rule's ranges, while a position between them only has to exist. A true result also
// guarantees that index p exists, which iterationsGrenzen relies on when it reads it.
bool qualifiziert(const MetaLokalePflichtInfo& regel, const RtInternalIdentifier& id, int p) {
    const auto anzahl = static_cast<int>(id.getIndizes().size());
    if (p == 0) {
        return anzahl > 0 && liegtIn(id.getIndizes().front(), regel.getBereichErsterIndex());
    }
    // With a single index, position 0 is also the last one, but it has been decided above by the
    // first range alone.
    if (p == anzahl - 1) {
        return liegtIn(id.getLetzterIndex(), regel.getBereichLetzterIndex());
    }
    return anzahl > p;
}

// Both bounds take the smallest index that qualifies, so an open position runs over one value.
IterationInterval iterationsGrenzen(const MetaLokalePflichtInfo& regel,
                                    const std::set<RtInternalIdentifier>& anfrage) {
    const std::set<std::int32_t>& offen = regel.getOffenePositionen();
    // Without open positions the indices need no value from the request, so equal bounds of {1}
    // are enough.
    if (offen.empty()) {
        return IterationInterval({1}, {1});
    }
    // The set is sorted, so its last element is the highest open position and fixes the length.
    // Closed positions in between keep 1: open positions {0, 2} start as {-9, 1, -9}.
    std::vector<int> unten(static_cast<std::size_t>(*offen.rbegin()) + 1, 1);
    for (std::int32_t p : offen) {
        unten.at(static_cast<std::size_t>(p)) = OFFEN;
    }
    for (const RtInternalIdentifier& id : anfrage) {
        for (std::int32_t p : offen) {
            if (!qualifiziert(regel, id, p)) {
                continue;
            }
            int& grenze = unten[static_cast<std::size_t>(p)];
            const int x = id.getIndizes().at(static_cast<std::size_t>(p));
            // The marker has to be replaced, not compared, since std::min would keep -9 against a
            // larger index. Qualifying indices 4 and then 2 take the bound from -9 to 4 to 2. A
            // position for which nothing qualifies stays at -9 in both bounds.
            grenze = grenze == OFFEN ? x : std::min(grenze, x);
        }
    }
    std::vector<int> oben = unten;
    return IterationInterval(unten, std::move(oben));
}

// Applies one index vector to each path, in path order. Calling it with the same idx for triggers
// and mandatory fields is what ties the two lists to the same indices.
std::vector<RtInternalIdentifier> instanzen(const std::vector<IndexedPath>& pfade,
                                            const std::vector<int>& idx, std::int32_t usb) {
    std::vector<RtInternalIdentifier> out;
    out.reserve(pfade.size());
    for (const IndexedPath& pfad : pfade) {
        out.push_back(pfad.toRtInternalIdentifier(idx, usb));
    }
    return out;
}

// Each requested instance needs at least one matching trigger; one trigger may serve several, and
// triggers that match nothing do no harm. The trigger is passed first, as the pattern, so the
// arguments must not be swapped. For an empty request the result is true.
bool deckenAnfrageAb(const std::vector<RtInternalIdentifier>& ausloeser,
                     const std::set<RtInternalIdentifier>& anfrage,
                     const IMetaDataValidierung* meta) {
    return std::all_of(anfrage.begin(), anfrage.end(), [&](const RtInternalIdentifier& r) {
        return std::any_of(ausloeser.begin(), ausloeser.end(), [&](const RtInternalIdentifier& a) {
            return matchesIdentifierPatternMeta(a, r, meta);
        });
    });
}

}  // namespace

std::set<RtInternalIdentifier> ermittlePflichtfelder(
    const MetaDatenartVZApp& root, const std::set<RtInternalIdentifier>& anfrage) {
    const PflichtFeldAnfrage summe = fasseZusammen(root, anfrage);
    const auto& regeln = boost::any_cast<const std::vector<MetaLokalePflichtInfo>&>(
        root.getWert(MetaDatenartVZAppSchluessel::KEY_AdditivPflichtfeld));
    std::set<RtInternalIdentifier> out;
    for (const MetaLokalePflichtInfo& regel : regeln) {
        ergaenzePflichtfelder(regel, anfrage, summe.usb, out);
    }
    // The two kinds of list are alternatives: with exactly one group the general lists are not
    // consulted. merge moves the nodes over and leaves instances that the rules have already added
    // behind in the temporary.
    out.merge(summe.istEineGruppe() ? getVordruckPflichtfeldInstanzen(root, *summe.gruppen.begin(),
                                                                      summe.ersterIndex, summe.usb)
                                    : getAllePflichtfeldInstanzen(root));
    return out;
}

std::set<RtInternalIdentifier> getAllePflichtfeldInstanzen(const MetaDatenartVZApp& root) {
    std::set<RtInternalIdentifier> out;
    const IMetaDataValidierung& meta = *root.getValidierung();
    for (const MetaFeld* feld : root.getPflichtKandidaten()) {
        // Each entry is a first index, so a list of {1, 2} gives two instances of the field.
        for (unsigned long k : feld->getPflichtfeldListe()) {
            out.insert(instanzAn(*feld, meta, k, -2));
        }
    }
    return out;
}

std::set<RtInternalIdentifier> getVordruckPflichtfeldInstanzen(const MetaDatenartVZApp& root,
                                                               const std::string& gruppe,
                                                               std::int32_t ersterIndex,
                                                               std::int32_t usb) {
    std::set<RtInternalIdentifier> out;
    const IMetaDataValidierung& meta = *root.getValidierung();
    for (const MetaFeld* feld : root.getVordruckPflichtfelder(gruppe)) {
        const std::vector<unsigned long>& v = feld->getVordruckPflichtfeldListe();
        // Without a definite copy the entries are taken as they stand, including an entry of 0.
        if (ersterIndex == 0) {
            for (unsigned long k : v) {
                out.insert(instanzAn(*feld, meta, k, usb));
            }
            continue;
        }
        // An entry of 0 applies to each copy. For first index 3, the list {0} gives one instance
        // with index 3, and the list {1, 2} gives none.
        const auto gilt = [&](unsigned long k) {
            return k == 0 || k == static_cast<unsigned long>(ersterIndex);
        };
        // any_of yields at most one instance per field, which carries the requested index and not
        // the matching entry.
        if (std::any_of(v.begin(), v.end(), gilt)) {
            out.insert(instanzAn(*feld, meta, static_cast<unsigned long>(ersterIndex), usb));
        }
    }
    return out;
}

void ergaenzePflichtfelder(const MetaLokalePflichtInfo& regel,
                           const std::set<RtInternalIdentifier>& anfrage, std::int32_t usb,
                           std::set<RtInternalIdentifier>& out) {
    const IterationInterval intervall = iterationsGrenzen(regel, anfrage);
    for (IterationIntervalIterator it = intervall.begin(); it.hasNext();) {
        const std::vector<int> idx = it.next().getIndizes();
        if (deckenAnfrageAb(instanzen(regel.getAusloeser(), idx, usb), anfrage,
                            regel.getMetadaten())) {
            for (RtInternalIdentifier& pflicht : instanzen(regel.getPflichtFelder(), idx, usb)) {
                out.insert(std::move(pflicht));
            }
        }
    }
}

}  // namespace talvekrules_42_0
