/*
 * Turns the root's local mandatory-field rules into judgements. lokalePflichtregeln reads the rule
 * list from the root, expands each trigger path into a template and visits its instances. For an
 * instance that is filled and in range, pruefePflichtfelder derives the mandatory fields from that
 * instance's own indices and hands each to urteile. Since urteile writes to the result that pruefe
 * has set, these methods must run within pruefe.
 */
#include <boost/any.hpp>

#include "musterverfahren/Regeln.h"
#include "rules/metadata/pflicht/MetaLokalePflichtInfo.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/templates/IdentifierTemplateBuilder.h"

// The local mandatory-field rules of the root as checks over the data set: every filled
// instance of a trigger field, inside the rule's index ranges, makes each further field
// mandatory at the same indices.

namespace musterverfahren {
namespace {

// An open position of a rule's path: the rule applies at every index there.
constexpr int kOffen = -1;

// The pair 0-0 stands for no restriction. Otherwise both ends belong to the range, so 1-1 lets
// only index 1 pass.
bool liegtIn(const MetaLokalePflichtInfo::Bereich& bereich, int index) {
    return bereich == MetaLokalePflichtInfo::Bereich{0, 0} ||
           (bereich.first <= index && index <= bereich.second);
}

// Looks at the outermost and the innermost index only. With the ranges 1-1 and 1-1, the indices
// 1,7,3,1 pass and 1,7,3,2 do not. An identifier without indices does not pass, which also keeps
// front and back off an empty vector.
bool liegtInBereichen(const MetaLokalePflichtInfo& regel, const RtInternalIdentifier& id) {
    const std::vector<int>& i = id.getIndizes();
    return !i.empty() && liegtIn(regel.getBereichErsterIndex(), i.front()) &&
           liegtIn(regel.getBereichLetzterIndex(), i.back());
}

// The instances a trigger path names: its open positions run over everything the field may hold.
IdentifierTemplate vorlageFuer(const IndexedPath& ausloeser, const IMetaDataValidierung& meta) {
    IdentifierTemplateBuilder vorlage;
    vorlage.setName(ausloeser.getName());
    if (ausloeser.getUsb() != kOffen) {
        vorlage.setUsb(ausloeser.getUsb());
    } else if (const int maxUsb = meta.getMaxUsb(ausloeser.getName()); maxUsb > 0) {
        vorlage.setUsbRange(1, maxUsb);
    } else {
        vorlage.setUsb(USB_KEINE);
    }
    const std::vector<long>& maxima = meta.getMaxIndicesFeld(ausloeser.getName());
    for (std::size_t pos = 0; pos < ausloeser.getIndizes().size(); ++pos) {
        const int index = ausloeser.getIndizes()[pos];
        if (index != kOffen) {
            vorlage.addIndex(index);
        } else {
            // Maxima are matched by position. An open position without a maximum makes at throw
            // std::out_of_range, while a fixed index needs no maximum.
            vorlage.addIndexRange(1, static_cast<int>(maxima.at(pos)));
        }
    }
    return vorlage.build();
}

}  // namespace

void Spendenregeln::lokalePflichtregeln() {
    const auto& regeln = boost::any_cast<const std::vector<MetaLokalePflichtInfo>&>(
        root.getWert(MetaDatenartVZApp::KEY_AdditivPflichtfeld));
    int nummer = 0;
    for (const MetaLokalePflichtInfo& regel : regeln) {
        std::string name = "P";
        // Counts rules, not triggers: all triggers of the first rule report as P1, and reordering
        // the list renames the rules.
        name += std::to_string(++nummer);
        for (const IndexedPath& ausloeser : regel.getAusloeser()) {
            bool eingeengt = false;
            besucheInstanzen(instanzenVon(vorlageFuer(ausloeser, getMetaDaten()), IterationState(),
                                          Eingrenzung::OhneMaske, true, eingeengt),
                             [&](const RtInternalIdentifier& id) {
                                 if (instanzStatus(id, false) == 0 && liegtInBereichen(regel, id)) {
                                     pruefePflichtfelder(name, regel, ausloeser, id);
                                 }
                                 return true;
                             });
        }
    }
}

void Spendenregeln::pruefePflichtfelder(const std::string& name, const MetaLokalePflichtInfo& regel,
                                        const IndexedPath& ausloeser,
                                        const RtInternalIdentifier& gefuellt) {
    for (const IndexedPath& pflicht : regel.getPflichtFelder()) {
        // A filled Betrag in sub-area 2 at 1,5,3,1 asks for Datum and Art in sub-area 2 at
        // 1,5,3,1.
        const RtInternalIdentifier feld =
            pflicht.toRtInternalIdentifier(gefuellt.getIndizes(), gefuellt.getUsb());
        // The verdict is that the field is empty. A filled field is judged as well, so it appears
        // among the evaluations without a message.
        urteile(name, feld, alleLeer(IterationState(), {templateFromIdentifier(feld)}),
                PFLICHT_FEHLERKEY,
                "Das Feld '" + pflicht.getName() + "' ist auszufüllen, weil '" +
                    ausloeser.getName() + "' angegeben ist.",
                ART_FEHLER);
    }
}

}  // namespace musterverfahren
