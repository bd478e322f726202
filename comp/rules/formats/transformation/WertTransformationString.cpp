#include "rules/api/metadata/keys/MetaFeldSchluessel.h"
#include "rules/formats/transformation/FeldEigenschaft.h"
#include "rules/formats/transformation/KonvertierungsArten.h"
#include "rules/formats/transformation/WertTransformationen.h"
#include "rules/model/conversion/Konvertierung.h"
#include "rules/model/text/StringUtil.h"

namespace talvekrules_42_0 {

WertTransformation::WertTransformation(std::set<int> erlaubteArten)
    : erlaubteArten_(std::move(erlaubteArten)) {}

WertTransformation::~WertTransformation() = default;

WertTransformationString::WertTransformationString()
    : WertTransformation(arten({Konvertierungsart::NONE, Konvertierungsart::KONSTANTE_ZUORDNUNG,
                                Konvertierungsart::TRUNCATE})) {}

std::string WertTransformationString::transform(const std::string& wert,
                                                const Konvertierung& konvertierung,
                                                const IMetaFeld* /*quelle*/,
                                                const IMetaFeld* ziel) const {
    if (konvertierung.getArt() != Konvertierungsart::TRUNCATE) {
        return wert;
    }
    const int maxLaenge = feldEigenschaft<int>(ziel, MetaFeldSchluessel::KEY_MaxLaenge);
    if (maxLaenge < 0 || StringUtil::utf8Length(wert) <= maxLaenge) {
        return wert;
    }
    return StringUtil::utf8Substring(wert, 0, static_cast<std::size_t>(maxLaenge));
}

const std::set<int>& WertTransformationString::getErlaubteKonvertierungsarten() const {
    return erlaubteArten();
}

}  // namespace talvekrules_42_0
