#pragma once

#include <string>

#include <boost/any.hpp>

#include "rules/api/formats/IFormatDefinition.h"
#include "rules/api/formats/JaNeinParameter.h"

namespace talvekrules_42_0 {

/// The format of a marker field that admits one value, its true value. The display settings'
/// "WertWahr", when given, replaces the internal value in checks and display. Immutable; threads
/// may share it.
class FormatDefinitionJa : public IFormatDefinition {
public:
    /// The record's text is copied.
    explicit FormatDefinitionJa(const JaParameter& parameter);

    int validate(const FormatPruefungKontext& kontext,
                 const IMetaDataValidierung* meta) const override;
    const boost::any* getWert(const std::string& key) const override;
    std::string getLeerwert(const IMetaDataValidierung* meta,
                            const DarstellungsInformation* darstellung) const override;
    int getFormatArt() const override;
    /// Every non-empty value becomes the true value of the target form, when the settings
    /// give a display value.
    std::string convert(const std::string& wert, const KonvertierungsInformation* info,
                        bool zurOberflaeche, const IDefdatenSteuernummer* defdaten) const override;
    /// Always 0: the format has one value.
    int compare(const std::string& a, const std::string& b) const override;

private:
    boost::any feldtyp_;
    std::string wahr_;
    boost::any wahrWert_;
    boost::any laenge_;
};

/// The format of a marker field that admits its true or its false value, each replaced by the
/// display settings' "WertWahr" or "WertFalsch" when given. Immutable; threads may share it.
class FormatDefinitionJaNein : public IFormatDefinition {
public:
    /// The record's texts are copied.
    explicit FormatDefinitionJaNein(const JaNeinParameter& parameter);

    int validate(const FormatPruefungKontext& kontext,
                 const IMetaDataValidierung* meta) const override;
    const boost::any* getWert(const std::string& key) const override;
    std::string getLeerwert(const IMetaDataValidierung* meta,
                            const DarstellungsInformation* darstellung) const override;
    int getFormatArt() const override;
    /// Internal true and false values to their display values and back; other values stay.
    std::string convert(const std::string& wert, const KonvertierungsInformation* info,
                        bool zurOberflaeche, const IDefdatenSteuernummer* defdaten) const override;
    /// The true value sorts before every other value; all others are equal.
    int compare(const std::string& a, const std::string& b) const override;

private:
    boost::any feldtyp_;
    std::string wahr_;
    std::string falsch_;
    boost::any wahrWert_;
    boost::any falschWert_;
    boost::any minLaenge_;
    boost::any maxLaenge_;
};

}  // namespace talvekrules_42_0
