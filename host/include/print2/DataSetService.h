#pragma once

#include <map>
#include <string>
#include <utility>

#include "plugin2/HostApi.h"
#include "print2/BaseIntrusivePtr.h"
#include "print2/FormatState.h"

namespace varo::print2 {

class IPrintDaten;

/// The description of a data field in the engine's data model: a descriptor text and named
/// properties. A value; threads may share one that nobody changes.
class VARO_HOST_API DataItem {
public:
    DataItem() = default;
    DataItem(std::string descriptorText, std::map<std::string, std::string> properties)
        : descriptorText(std::move(descriptorText)), properties(std::move(properties)) {}

    /// True with `wert` replaced when the property exists; false with it untouched.
    bool getProperty(const std::string& name, std::string& wert) const {
        const auto eintrag = properties.find(name);
        if (eintrag == properties.end()) {
            return false;
        }
        wert = eintrag->second;
        return true;
    }
    /// Valid while the item lives.
    const std::string& getDescriptorText() const { return descriptorText; }

private:
    std::string descriptorText;
    std::map<std::string, std::string> properties;
};

/// One data field as the engine prints it: its value and where it stands in the data set (a key
/// number, a repetition number "Mzi", a sub-area number "USB", a subject area "Sachbereich"),
/// each of the last four possibly absent. Shared through `BaseIntrusivePtr`; the engine fills a
/// field before it hands it out and does not change it afterwards.
class VARO_HOST_API DataField : public BaseObject {
public:
    explicit DataField(std::string wert) : wert(std::move(wert)) {}

    const std::string& getValue() const { return wert; }
    bool hasKennzahl() const { return mitKennzahl; }
    bool hasMzi() const { return mitMzi; }
    /// Meaningful when `hasMzi`; 0 otherwise.
    int getMzi() const { return mzi; }
    bool hasUsb() const { return mitUsb; }
    bool hasSachbereich() const { return mitSachbereich; }
    /// Meaningful when `hasSachbereich`; empty otherwise.
    const std::string& getSachbereich() const { return sachbereich; }

    void setKennzahl(bool vorhanden) { mitKennzahl = vorhanden; }
    void setMzi(int nummer) {
        mitMzi = true;
        mzi = nummer;
    }
    void setUsb(bool vorhanden) { mitUsb = vorhanden; }
    void setSachbereich(std::string bereich) {
        mitSachbereich = true;
        sachbereich = std::move(bereich);
    }

private:
    std::string wert;
    std::string sachbereich;
    int mzi = 0;
    bool mitKennzahl = false;
    bool mitMzi = false;
    bool mitUsb = false;
    bool mitSachbereich = false;
};

/// A data field of the engine's newer data model, which also carries its `DataItem`.
class VARO_HOST_API DataItemDataField : public DataField {
public:
    DataItemDataField(std::string wert, DataItem item)
        : DataField(std::move(wert)), item(std::move(item)) {}

    /// Valid while the field lives.
    const DataItem& getDataItem() const { return item; }

private:
    DataItem item;
};

/// The engine's access to the data set being printed, offered in `FormatState::services` under
/// `getDataSetServiceName()`: the print data of the block, its data fields by name and the field
/// being printed at the moment. Borrows the print data, which outlives the print. The engine
/// registers the fields before the classes of a print run; one thread at a time.
class VARO_HOST_API DataSetServiceVARODataImpl : public AbstractService {
public:
    /// `printDaten` may be null: a print without a data block.
    explicit DataSetServiceVARODataImpl(IPrintDaten* printDaten) : printDaten(printDaten) {}

    /// The name under which print states hold this service; a static text.
    static const char* getDataSetServiceName() { return "VAROData"; }

    /// The print data of the block; null when the print has none.
    IPrintDaten* getPrintDaten() const { return printDaten; }

    /// True with `feld` set when the data set has a field of that name; false with it untouched.
    virtual bool findDataField(const std::string& name, BaseIntrusivePtr<DataField>& feld) const {
        const auto eintrag = felder.find(name);
        if (eintrag == felder.end()) {
            return false;
        }
        feld = eintrag->second;
        return true;
    }
    /// True with `feld` set to the field being printed; false with it untouched between fields.
    virtual bool getCurrentField(BaseIntrusivePtr<DataField>& feld) const {
        if (!aktuellesFeld) {
            return false;
        }
        feld = aktuellesFeld;
        return true;
    }

    /// The engine's side: a field under its name (replacing one of the same name), and the field
    /// being printed (null between fields).
    void addDataField(const std::string& name, BaseIntrusivePtr<DataField> feld) {
        felder[name] = std::move(feld);
    }
    void setCurrentField(BaseIntrusivePtr<DataField> feld) { aktuellesFeld = std::move(feld); }

private:
    IPrintDaten* printDaten;
    std::map<std::string, BaseIntrusivePtr<DataField>> felder;
    BaseIntrusivePtr<DataField> aktuellesFeld;
};

}  // namespace varo::print2
