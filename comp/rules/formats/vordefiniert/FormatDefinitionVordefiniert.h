#pragma once

#include <string>

#include <boost/any.hpp>

#include "rules/api/formats/IFormatDefinition.h"
#include "rules/api/formats/VordefiniertParameter.h"
#include "rules/formats/vordefiniert/VordefinierterFeldtyp.h"

namespace talvekrules_42_0 {

/// The format of a field of a predefined type (tax number, IBAN, e-mail address, ...): its
/// verifier checks the value, and errors are reported under the type's key. The length limits
/// are checked for "EMail" only and reported as properties for every type. Immutable; threads
/// may share it.
class FormatDefinitionVordefiniert : public IFormatDefinition {
public:
    /// The record's type name is copied; it is not checked here.
    explicit FormatDefinitionVordefiniert(const VordefiniertParameter& parameter);
    /// Rule code passes -1 for both limits.
    FormatDefinitionVordefiniert(int minLaenge, int maxLaenge, const std::string& typName);

    /// An unknown type name throws std::runtime_error "Ungueltiger Vordefinierter Typ".
    int validate(const FormatPruefungKontext& kontext,
                 const IMetaDataValidierung* meta) const override;
    const boost::any* getWert(const std::string& key) const override;
    std::string getLeerwert(const IMetaDataValidierung* meta,
                            const DarstellungsInformation* darstellung) const override;
    int getFormatArt() const override;
    /// Converts tax numbers when the settings ask for it; conversion errors are dropped here,
    /// since the check reports them.
    std::string convert(const std::string& wert, const KonvertierungsInformation* info,
                        bool zurOberflaeche, const IDefdatenSteuernummer* defdaten) const override;
    /// Case-insensitive order.
    int compare(const std::string& a, const std::string& b) const override;

    /// 0 when the verifier accepts the value as it stands, else 1; reports nothing.
    int pruefeWert(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;
    /// The reference lives as long as the format.
    const std::string& getFeldtypName() const { return typName_; }

private:
    const std::string& fehlerSchluessel(int fehlerId) const;
    int pruefeLaenge(const FormatPruefungKontext& kontext) const;

    boost::any feldtyp_;
    int minLaenge_;
    boost::any minLaengeWert_;
    int maxLaenge_;
    boost::any maxLaengeWert_;
    std::string typName_;
    VordefinierterFeldtyp vordefinierterFeldtyp_;
};

}  // namespace talvekrules_42_0
