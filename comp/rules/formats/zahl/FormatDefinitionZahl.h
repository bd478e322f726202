#pragma once

#include <array>
#include <string>

#include <boost/any.hpp>

#include "rules/api/formats/IFormatDefinition.h"
#include "rules/api/formats/ZahlParameter.h"
#include "rules/formats/zahl/ZahlFehlerArt.h"
#include "rules/model/numbers/RationalNumber.h"

namespace talvekrules_42_0 {

struct ZahlZerlegung;

/// The format of numbers and money amounts: digits before and after the decimal separator,
/// length limits, value range, and whether a minus sign, zero and leading zeros are allowed.
/// Checks work on the display form, whose separator ('.' or ',') the check context's conversion
/// settings give. Immutable; threads may share it.
class FormatDefinitionZahl : public IFormatDefinition {
public:
    /// The record's texts are copied.
    explicit FormatDefinitionZahl(const ZahlParameter& parameter);

    /// Reports the first violation in a fixed order of checks.
    int validate(const FormatPruefungKontext& kontext,
                 const IMetaDataValidierung* meta) const override;
    const boost::any* getWert(const std::string& key) const override;
    /// Zero in display form, with the required decimals ("0,00"). Requires `meta`.
    std::string getLeerwert(const IMetaDataValidierung* meta,
                            const DarstellungsInformation* darstellung) const override;
    int getFormatArt() const override;
    /// Exchanges internal and display separator when the settings name one.
    std::string convert(const std::string& wert, const KonvertierungsInformation* info,
                        bool zurOberflaeche, const IDefdatenSteuernummer* defdaten) const override;
    /// Orders the values as exact fractions; an invalid number equals everything.
    int compare(const std::string& a, const std::string& b) const override;

    /// The finished message of a kind, field name filled in.
    std::string erzeugeFehlertext(ZahlFehlerArt art, const FormatPruefungKontext& kontext) const;
    /// The formal message id of a kind for a plain number, a money amount with two decimals and
    /// any other money amount.
    unsigned getFehlerIdZahl(ZahlFehlerArt art) const;
    unsigned getFehlerIdGeldbetragMitCent(ZahlFehlerArt art) const;
    unsigned getFehlerIdGeldbetrag(ZahlFehlerArt art) const;

private:
    ZahlFehlerArt pruefe(const std::string& wert, const ZahlZerlegung& zahl, char trenner) const;
    ZahlFehlerArt pruefeVorzeichen(const ZahlZerlegung& zahl) const;
    ZahlFehlerArt pruefeTrenner(const ZahlZerlegung& zahl) const;
    ZahlFehlerArt pruefeNachkommastellen(const ZahlZerlegung& zahl, char trenner) const;
    ZahlFehlerArt pruefeVorkommastellen(const ZahlZerlegung& zahl) const;
    ZahlFehlerArt pruefeFuehrendeNullen(const std::string& wert, char trenner) const;
    ZahlFehlerArt pruefeLaenge(const std::string& wert) const;
    ZahlFehlerArt pruefeBereich(const std::string& wert) const;
    int melde(ZahlFehlerArt art, const FormatPruefungKontext& kontext) const;
    unsigned regelR() const;

    boost::any feldtyp_;
    int vorkommastellen_;
    boost::any vorkommastellenWert_;
    int nachkommastellen_;
    boost::any nachkommastellenWert_;
    int maxNachkommastellen_;
    boost::any maxNachkommastellenWert_;
    int minLaenge_;
    boost::any minLaengeWert_;
    int maxLaenge_;
    boost::any maxLaengeWert_;
    bool fuehrendeNullen_;
    boost::any fuehrendeNullenWert_;
    bool nullErlaubt_;
    boost::any nullErlaubtWert_;
    bool vorzeichen_;
    boost::any vorzeichenWert_;
    bool istZahl_;
    RationalNumber minWert_;
    RationalNumber maxWert_;
    std::string minWertText_;
    std::string maxWertText_;
    std::string nullen_;
    /// Why the pattern of the decimals does not compile, for the separators '.' and ','; and
    /// that of the digits before the separator. Empty when they compile: the checks count
    /// digits instead, and throw these messages where the patterns would not compile.
    std::array<std::string, 2> nachkommaMusterFehler_;
    std::string vorkommaMusterFehler_;
};

}  // namespace talvekrules_42_0
