#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugin2/HostApi.h"

namespace varo::plugin2::iface {
class INutzdatenblock;
class ISteuerfall;
}  // namespace varo::plugin2::iface

namespace varo::print2 {

class Druckparameter;

/// Names one field value of a data block for the print engine: the field's path, one index per
/// repeated level and the sub-area number. Implemented by the module; an identifier is owned by
/// its data block or iterator and never deleted through this interface, which therefore has no
/// destructor slot. Returned references live as long as the identifier.
class VARO_HOST_API IPrintIdentifier {
public:
    virtual const std::string& getName() const = 0;
    virtual const std::vector<int>& getIndizes() const = 0;
    /// -2 when the field lies on no numbered sub-form.
    virtual int getUsb() const = 0;
    /// Which delivery of the data set the value comes from.
    virtual const std::string& getQualifier() const = 0;

protected:
    IPrintIdentifier() = default;
    IPrintIdentifier(const IPrintIdentifier&) = default;
    IPrintIdentifier& operator=(const IPrintIdentifier&) = default;
    ~IPrintIdentifier() = default;
};

/// A cursor over the values of a data block in key order, made by the module and deleted by its
/// receiver through the virtual destructor. A reader loops while `hasNext`, reads the identifier
/// and the value, then calls `next`. The block must outlive the iterator. One thread at a time.
class VARO_HOST_API IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    /// True while the iterator stands on a value.
    virtual bool hasNext() const = 0;
    /// Moves to the next value. Requires `hasNext`.
    virtual void next() = 0;
    /// The identifier of the current value, owned by the block. Requires `hasNext`.
    virtual const IPrintIdentifier* getIdentifier() const = 0;
    /// The current value. Requires `hasNext`.
    virtual std::string getWert() const = 0;

protected:
    IPrintDatenIterator() = default;
};

/// What the print engine sees of one data block while it prints it: values, path texts and field
/// metadata, the case object and the print parameters, and the block's place in the print run.
/// Made by the module for one engine call and lent to the engine for that call; the engine keeps
/// no pointer to it, or to what it returns by pointer, beyond the call. Identifier arguments are
/// non-null and come from this block's iterators or are the engine's own. One thread at a time.
class VARO_HOST_API IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    /// The value stored under the identifier; the empty text when there is none.
    virtual std::string getWert(const IPrintIdentifier* feld) const = 0;
    /// A new iterator over all values of the block, owned by the caller.
    virtual IPrintDatenIterator* getIterator() const = 0;
    /// A readable path of the value for log lines.
    virtual std::string getPfadText(const IPrintIdentifier* feld) const = 0;
    /// The field's "SbKz" key for the value's index combination.
    virtual std::string getSbKz(const IPrintIdentifier* feld) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier* feld) const = 0;
    /// The first text of the field's matching "SbKz" entry.
    virtual std::string getSbKzEintrag(const IPrintIdentifier* feld) const = 0;
    /// The display text of a value of the field `feldname` (for an enumeration its text).
    virtual std::string getOberflaechenwert(const std::string& feldname,
                                            const std::string& wert) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier* feld) const = 0;
    virtual std::string getFormat(const IPrintIdentifier* feld) const = 0;
    virtual int getNachkommastellen(const IPrintIdentifier* feld) const = 0;
    virtual bool isErsteSeiteFeld(const IPrintIdentifier* feld) const = 0;
    virtual bool getOptionFlag() const = 0;
    /// Whether field names identify fields without their groups.
    virtual bool isFeldnamenEindeutig() const = 0;
    /// The host's case object; borrowed, never null in a print run.
    virtual plugin2::iface::ISteuerfall* getSteuerfall() const = 0;
    /// The host's print parameters as handed to the print run; may be null.
    virtual Druckparameter* getDruckParameter() const = 0;
    /// The block being printed; owned by the transaction.
    virtual plugin2::iface::INutzdatenblock* getNutzdatenblock() const = 0;
    /// True with `treffer` set to an iterator that starts at the field's first value and runs on
    /// to the end of the block (the caller stops when the name changes); false with it untouched.
    virtual bool findeFelder(const std::string& pfad,
                             std::shared_ptr<IPrintDatenIterator>& treffer) const = 0;
    virtual bool hatFeld(const std::string& pfad) const = 0;
    /// True with `pfadName` set to the path of the field named `feldname`.
    virtual bool getFeldMetaInfo(const std::string& feldname, std::string& pfadName) const = 0;
    /// The block's 0-based position in the print run and the run's number of blocks.
    virtual unsigned int getNutzdatenblockIndex() const = 0;
    virtual unsigned int getNutzdatenblockAnzahl() const = 0;
    /// The PDF file of this block.
    virtual std::string getAusgabeDatei() const = 0;
    /// Makes `getSbKz` and `getSbKzEintrag` answer the empty text.
    virtual void setOhneSbKz(bool ohne) = 0;

protected:
    IPrintDaten() = default;
};

}  // namespace varo::print2
