#include <boost/any.hpp>

#include "musterverfahren/Regeln.h"
#include "rules/metadata/pflicht/MetaLokalePflichtInfo.h"
#include "rules/model/identifiers/templates/IdentifierTemplateBuilder.h"
#include "rules/model/index/FieldInstanceIndex.h"

// The local mandatory-field rules of the root as checks over the data set: every filled
// instance of a trigger field, inside the rule's index ranges, makes each further field
// mandatory at the same indices.

namespace musterverfahren {
namespace {

bool liegtIn(const MetaLokalePflichtInfo::Bereich& bereich, int index) {
    return bereich == MetaLokalePflichtInfo::Bereich{0, 0} ||
           (bereich.first <= index && index <= bereich.second);
}

bool liegtInBereichen(const MetaLokalePflichtInfo& regel, const RtInternalIdentifier& id) {
    const std::vector<int>& i = id.getIndizes();
    return !i.empty() && liegtIn(regel.getBereichErsterIndex(), i.front()) &&
           liegtIn(regel.getBereichLetzterIndex(), i.back());
}

}  // namespace

void Spendenregeln::lokalePflichtregeln() {
    const auto& regeln = boost::any_cast<const std::vector<MetaLokalePflichtInfo>&>(
        root.getWert(MetaDatenartVZApp::KEY_AdditivPflichtfeld));
    const IMetaDataValidierung& meta = getMetaDaten();
    int nummer = 0;
    for (const MetaLokalePflichtInfo& regel : regeln) {
        std::string name = "P";
        name += std::to_string(++nummer);
        for (const IndexedPath& ausloeser : regel.getAusloeser()) {
            // The trigger's open positions run over everything the field may hold.
            IdentifierTemplateBuilder vorlage;
            vorlage.setName(ausloeser.getName());
            if (ausloeser.getUsb() != -1) {
                vorlage.setUsb(ausloeser.getUsb());
            } else if (meta.getMaxUsb(ausloeser.getName()) > 0) {
                vorlage.setUsbRange(1, meta.getMaxUsb(ausloeser.getName()));
            } else {
                vorlage.setUsb(-2);
            }
            const std::vector<long>& maxima = meta.getMaxIndicesFeld(ausloeser.getName());
            for (std::size_t pos = 0; pos < ausloeser.getIndizes().size(); ++pos) {
                const int index = ausloeser.getIndizes()[pos];
                if (index != -1) {
                    vorlage.addIndex(index);
                } else {
                    vorlage.addIndexRange(1, static_cast<int>(maxima.at(pos)));
                }
            }
            bool eingeengt = false;
            besucheInstanzen(
                instanzenVon(vorlage.build(), IterationState(), Eingrenzung::OhneMaske, true,
                             eingeengt),
                [&](const RtInternalIdentifier& id) {
                    if (instanzStatus(id, false) != 0 || !liegtInBereichen(regel, id)) {
                        return true;
                    }
                    for (const IndexedPath& pflicht : regel.getPflichtFelder()) {
                        const RtInternalIdentifier feld =
                            pflicht.toRtInternalIdentifier(id.getIndizes(), id.getUsb());
                        urteile(name, feld,
                                alleLeer(IterationState(), {templateFromIdentifier(feld)}),
                                PFLICHT_FEHLERKEY,
                                "Das Feld '" + pflicht.getName() + "' ist auszufüllen, weil '" +
                                    ausloeser.getName() + "' angegeben ist.",
                                ART_FEHLER);
                    }
                    return true;
                });
        }
    }
}

}  // namespace musterverfahren
