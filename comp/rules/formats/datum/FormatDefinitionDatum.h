#pragma once

#include <string>

#include <boost/any.hpp>
#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/api/formats/DatumParameter.h"
#include "rules/api/formats/IFormatDefinition.h"

namespace talvekrules_42_0 {

class DatumParser;

/// The format of date fields: a date pattern (letters d, M, y, H, m, s; literal text between
/// apostrophes), whether the year must not lie before 1900, and which parts of a date may be
/// given as zeros (partially known dates). Checks parse the value in the display form of the
/// check context's settings. Immutable; threads may share it.
class FormatDefinitionDatum : public IFormatDefinition {
public:
    /// The record's pattern is copied.
    explicit FormatDefinitionDatum(const DatumParameter& parameter);

    /// Requires `meta`, which gives the year of dates whose pattern has none.
    int validate(const FormatPruefungKontext& kontext,
                 const IMetaDataValidierung* meta) const override;
    const boost::any* getWert(const std::string& key) const override;
    std::string getLeerwert(const IMetaDataValidierung* meta,
                            const DarstellungsInformation* darstellung) const override;
    int getFormatArt() const override;
    /// Internal to display form and back; unchanged without display settings.
    std::string convert(const std::string& wert, const KonvertierungsInformation* info,
                        bool zurOberflaeche, const IDefdatenSteuernummer* defdaten) const override;
    /// Orders by time point; an unknown part counts as late as it can be. A value that gives no
    /// time point throws the parser's exception.
    int compare(const std::string& a, const std::string& b) const final;

    /// The pattern of one date. The reference lives as long as the format.
    virtual const std::string& getMuster() const;
    /// The placeholder that the messages of this format carry.
    virtual const char* getFormatPlatzhalter() const;
    // Further virtual operations go below, so that the two above keep their slots.
    /// The time point by which compare orders a value: compare(a, b) is
    /// vergleicheZeitpunkte(getVergleichszeitpunkt(a), getVergleichszeitpunkt(b)), so that a sort
    /// may read each value once. Throws as compare does for the value.
    virtual boost::posix_time::ptime getVergleichszeitpunkt(const std::string& wert) const;
    /// -1, 0 or 1 as a lies before, at or after b.
    static int vergleicheZeitpunkte(const boost::posix_time::ptime& a,
                                    const boost::posix_time::ptime& b);

    bool isTeilBekannt() const { return teilBekanntArt_ != 0; }
    /// The pattern as messages show it: day letters TT, month letters MM, each year letter J.
    std::string getMeldungsMuster(std::string muster) const;
    /// Reports formal id `fehlerId` with the message pattern in place of the placeholder.
    int meldeDatumFehler(const FormatPruefungKontext& kontext, const std::string& meldungsMuster,
                         unsigned fehlerId, const std::string& fehlerKey) const;
    /// Reports zero parts that the kind of partial date does not allow; 0 when there are none
    /// or the format takes no partially known dates.
    int pruefeTeilbekanntesDatum(DatumParser& parser, const FormatPruefungKontext& kontext,
                                 const std::string& meldungsMuster) const;

protected:
    /// For a derived format that checks another text form with the same pattern.
    void setzeFormat(std::string feldtyp, const std::string& formatText, int laenge);
    /// The year of the metadata; a null `meta` throws std::invalid_argument.
    static int jahrAus(const IMetaDataValidierung* meta);
    /// The metadata, which a check requires; a null `meta` throws std::invalid_argument.
    static const IMetaDataValidierung& metaAus(const IMetaDataValidierung* meta);
    bool isJahrPruefung() const { return jahrPruefung_; }

private:
    boost::any feldtyp_;
    boost::any format_;
    boost::any laenge_;
    std::string muster_;
    /// The pattern has day and month but no year, so a check completes the year.
    bool ohneJahr_;
    bool jahrPruefung_;
    int teilBekanntArt_;
    boost::any teilBekanntArtName_;
};

/// The pattern with every d replaced by T, then every y by J (dd.MM.yyyy gives TT.MM.JJJJ).
std::string datumFormatText(const std::string& muster);

}  // namespace talvekrules_42_0
