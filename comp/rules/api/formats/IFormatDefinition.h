#pragma once

#include <string>

#include <boost/any.hpp>

namespace talvekrules_42_0 {

class DarstellungsInformation;
class FormatPruefungKontext;
class IDefdatenSteuernummer;
class IMetaDataValidierung;
class KonvertierungsInformation;

/// The format of one field: checks a value formally, converts it between internal and display
/// form, orders two values and answers the format's properties by metadata key.
///
/// A format is immutable once built; threads may share it. The slot order of the virtual
/// operations is part of the binary contract with generated code.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition();

    /// Checks the context's value. Returns 0 when it is valid, 1 when an error was found (and
    /// reported unless the context says not to) and 2 when that error's key is "testIDNummer".
    /// The context must carry conversion settings and, unless it is silent, a sink, a field and
    /// a data set; a check throws std::invalid_argument otherwise, whatever the value. `meta`
    /// may be null for formats that do not read the year from it. No value makes a check throw,
    /// whatever its bytes: errors of the data are reported, and exceptions tell of a faulty
    /// record, definition data or context.
    virtual int validate(const FormatPruefungKontext& kontext,
                         const IMetaDataValidierung* meta) const = 0;

    /// The property of the format for a metadata key. Never null: a key that the format does
    /// not know yields an empty value. The pointer lives as long as the format.
    virtual const boost::any* getWert(const std::string& key) const = 0;

    /// The text of an empty value of the format.
    virtual std::string getLeerwert(const IMetaDataValidierung* meta,
                                    const DarstellungsInformation* darstellung) const = 0;

    /// The format kind, one of `FormatArt`.
    virtual int getFormatArt() const = 0;

    /// The value converted to display form (`zurOberflaeche`) or back to internal form. The
    /// base returns the value unchanged.
    virtual std::string convert(const std::string& wert, const KonvertierungsInformation* info,
                                bool zurOberflaeche, const IDefdatenSteuernummer* defdaten) const;

    /// -1 when a sorts before b, 0 when they are equal, 1 when a sorts after b.
    virtual int compare(const std::string& a, const std::string& b) const = 0;

protected:
    /// The value that `getWert` answers for keys the format does not know.
    const boost::any* keinWert() const { return &leer_; }

private:
    boost::any leer_;
};

}  // namespace talvekrules_42_0
