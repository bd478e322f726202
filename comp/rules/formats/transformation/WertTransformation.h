#pragma once

#include <set>
#include <string>

namespace talvekrules_42_0 {

class IMetaFeld;
class Konvertierung;

/// Carries a value of a source field into a target field of another form, when generated field
/// assignments copy data. One transformation serves a family of source field types and allows a
/// set of conversion kinds. The instances are singletons that never change; threads may share
/// them.
class WertTransformation {
public:
    virtual ~WertTransformation();

    /// The value of `quelle` converted for `ziel`; both fields must not be null. The caller has
    /// checked the kind against `getErlaubteKonvertierungsarten`. A field property of an
    /// unexpected type throws boost::bad_any_cast.
    virtual std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                                  const IMetaFeld* quelle, const IMetaFeld* ziel) const = 0;

    /// The numbers of the allowed kinds. The reference lives until the module is unloaded.
    virtual const std::set<int>& getErlaubteKonvertierungsarten() const = 0;

protected:
    explicit WertTransformation(std::set<int> erlaubteArten);

    const std::set<int>& erlaubteArten() const { return erlaubteArten_; }

private:
    std::set<int> erlaubteArten_;
};

/// The transformation of a source field type: "String", "Zahl", "Datum", ... and the predefined
/// type names. The reference lives until the module is unloaded. Any other type throws
/// std::runtime_error.
const WertTransformation& getWertTransformation(const std::string& feldtyp);

/// Throws std::runtime_error when the transformation does not allow the conversion's kind;
/// `feldName` names the source field in the message.
void pruefeKonvertierungsart(const WertTransformation& transformation,
                             const Konvertierung& konvertierung, const std::string& feldName);

/// The value converted for the target field: a constant assignment gives its constant, any
/// other kind is checked against the transformation and then applied.
std::string wendeKonvertierungAn(const WertTransformation& transformation, const std::string& wert,
                                 const Konvertierung& konvertierung, const IMetaFeld* quelle,
                                 const IMetaFeld* ziel);

}  // namespace talvekrules_42_0
