#include "rules/metadata/feld/FormatFactory.h"

#include "rules/api/metadata/records/Formatcode.h"
#include "rules/formats/RecordLesen.h"
#include "rules/formats/datum/FormatDefinitionDatum.h"
#include "rules/formats/datum/FormatDefinitionDatumBereich.h"
#include "rules/formats/janein/FormatDefinitionJa.h"
#include "rules/formats/string/FormatDefinitionString.h"
#include "rules/formats/vordefiniert/FormatDefinitionVordefiniert.h"
#include "rules/formats/zahl/FormatDefinitionZahl.h"
#include "rules/metadata/datenart/MetaDatenartVZApp.h"

namespace talvekrules_42_0 {
namespace {

template <class Format, class Parameter>
std::unique_ptr<IFormatDefinition> erzeuge(const void* parameter) {
    return std::make_unique<Format>(*static_cast<const Parameter*>(parameter));
}

std::unique_ptr<IFormatDefinition> erzeugeTabellenEnumeration(const void* parameter,
                                                              const MetaDatenartVZApp& root) {
    const auto& record = *static_cast<const TabellenEnumerationParameter*>(parameter);
    const Tabelle& tabelle = root.getTableCache()->getTable(textAus(record.tabelle));
    return std::make_unique<FormatDefinitionString>(record, tabelle);
}

}  // namespace

std::unique_ptr<IFormatDefinition> createFormatDefinition(int formatCode, const void* parameter,
                                                          const MetaDatenartVZApp& root) {
    switch (formatCode) {
        case FormatcodeZahl:
            return erzeuge<FormatDefinitionZahl, ZahlParameter>(parameter);
        case FormatcodeString:
            return erzeuge<FormatDefinitionString, StringParameter>(parameter);
        case FormatcodeDatum:
            return erzeuge<FormatDefinitionDatum, DatumParameter>(parameter);
        case FormatcodeDatumBereich:
            return erzeuge<FormatDefinitionDatumBereich, DatumBereichParameter>(parameter);
        case FormatcodeJa:
            return erzeuge<FormatDefinitionJa, JaParameter>(parameter);
        case FormatcodeJaNein:
            return erzeuge<FormatDefinitionJaNein, JaNeinParameter>(parameter);
        case FormatcodeVordefiniert:
            return erzeuge<FormatDefinitionVordefiniert, VordefiniertParameter>(parameter);
        case FormatcodeEnumeration:
            return erzeuge<FormatDefinitionString, EnumerationParameter>(parameter);
        case FormatcodeOffeneEnumeration:
            return erzeuge<FormatDefinitionString, OffeneEnumerationParameter>(parameter);
        case FormatcodeTabellenEnumeration:
            return erzeugeTabellenEnumeration(parameter, root);
        default:
            return nullptr;
    }
}

}  // namespace talvekrules_42_0
