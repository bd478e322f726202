#pragma once

#include <set>
#include <string>

#include "rules/formats/transformation/WertTransformation.h"

namespace talvekrules_42_0 {

// The eight transformations, one per family of source field types. Each is a singleton reached
// through getWertTransformation; see WertTransformation for the contract of transform.

/// "String" and "NichtAbgeschlosseneEnumeration": TRUNCATE cuts to the target's length in
/// characters.
class WertTransformationString : public WertTransformation {
public:
    WertTransformationString();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override;
};

/// Numbers and money amounts: rounding, sign change and the target's decimals and separator.
class WertTransformationZahl : public WertTransformation {
public:
    WertTransformationZahl();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override;
};

/// Dates: rewritten from the source's form into the target's, FOLGE_JAHR moving them a year on.
class WertTransformationDatum : public WertTransformation {
public:
    WertTransformationDatum();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override;

protected:
    explicit WertTransformationDatum(std::set<int> erlaubteArten);
};

/// Date ranges: each half rewritten as a date.
class WertTransformationDatumBereich : public WertTransformationDatum {
public:
    WertTransformationDatumBereich();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    /// Its own set, narrower than the date transformation's.
    const std::set<int>& getErlaubteKonvertierungsarten() const override;

private:
    std::set<int> eigeneArten_;
};

/// "Ja": the source's true value becomes the target's.
class WertTransformationJa : public WertTransformation {
public:
    WertTransformationJa();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override;
};

/// "JaNein": the source's true and false values become the target's.
class WertTransformationJaNein : public WertTransformation {
public:
    WertTransformationJaNein();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override;
};

/// "Enumeration": WERTE_ZUORDNUNG maps through the source field's value assignment.
class WertTransformationEnumeration : public WertTransformation {
public:
    WertTransformationEnumeration();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override;
};

/// Predefined field types: the value unchanged.
class WertTransformationVordefiniert : public WertTransformation {
public:
    WertTransformationVordefiniert();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld* quelle, const IMetaFeld* ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsarten() const override;
};

}  // namespace talvekrules_42_0
