#pragma once

#include <string>

#include "rules/api/formats/DatumParameter.h"
#include "rules/formats/datum/FormatDefinitionDatum.h"

namespace talvekrules_42_0 {

/// The format of a range of two dates joined by a separator (01.01.2021-31.12.2021 under the
/// pattern dd.MM.yyyy and the separator "-"). Takes no partially known dates; a yearless range
/// takes the year of the metadata and, by its year reference, may reach into the next or the
/// previous year. Immutable; threads may share it.
class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    /// The record's texts are copied.
    explicit FormatDefinitionDatumBereich(const DatumBereichParameter& parameter);

    /// Requires `meta`, which gives the year of ranges whose pattern has none.
    int validate(const FormatPruefungKontext& kontext,
                 const IMetaDataValidierung* meta) const override;
    const boost::any* getWert(const std::string& key) const override;
    int getFormatArt() const override;
    std::string convert(const std::string& wert, const KonvertierungsInformation* info,
                        bool zurOberflaeche, const IDefdatenSteuernummer* defdaten) const override;
    const char* getFormatPlatzhalter() const override;
    /// The start date's: ranges compare by their start dates alone, and callers rely on ranges
    /// with one start being equal.
    boost::posix_time::ptime getVergleichszeitpunkt(const std::string& wert) const override;

    /// The reference lives as long as the format.
    const std::string& getTrenner() const { return trenner_; }
    /// 0: a yearless range stays in one year; 1: an end before the start moves into the next
    /// year; 2: the start moves into the previous year.
    int getJahresbezug() const { return jahresbezug_; }

private:
    int pruefeBereich(const FormatPruefungKontext& kontext, const std::string& trenner,
                      const std::string& anzeigeMuster, bool umstellen, int jahr) const;

    std::string trenner_;
    int jahresbezug_;
};

}  // namespace talvekrules_42_0
