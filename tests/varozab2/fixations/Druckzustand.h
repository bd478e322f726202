/*
 * Supplies plain data objects whose getters return what a test stored in public fields, and ties
 * them together into a print state. The constructor of Druckzustand links the case object and the
 * block to the print data, and puts the global variables and the data-set service into the state.
 * The links are pointers, so a test can change fall, printDaten or the data fields right up to the
 * call under test. Results are read back by name with export_ or globaleVariable.
 */
#pragma once

// A print state as the engine builds it for a print-preparation class or a condition: the
// data-set service with print data of a case object, the global variables, the parameters and
// the exports. Header-only, for the tests of the preparation and the conditions.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "plugin2/INutzdaten.h"
#include "plugin2/ISteuerfall.h"
#include "print2/BaseIntrusivePtr.h"
#include "print2/DataSetService.h"
#include "print2/Druckparameter.h"
#include "print2/FormatState.h"
#include "print2/FormatVariablen.h"
#include "print2/IPrintDaten.h"
#include "print2/PrintContext.h"

namespace testhilfe {

/// A case object whose values the test sets.
struct TestSteuerfall final : varo::plugin2::iface::ISteuerfall {
    // The string getters below hand out references to these fields. A later change shows through a
    // reference already taken, and no reference may outlive the object.
    std::string datenart = "QDM";
    std::string zeitpunkt = "20220131140509";
    std::string hersteller = "74931";
    std::string testmerker;
    std::string hashcode = "a1b2c3";
    std::string versandart = "ELSTER";
    bool signiert = false;
    bool vorschau = false;
    bool ersteSeite = true;
    std::string ausgabeDatei = "protokoll.pdf";
    std::string fusstext;

    const std::string& getDatenart() const override { return datenart; }
    const std::string& getUebermittlungszeitpunkt() const override { return zeitpunkt; }
    const std::string& getHersteller() const override { return hersteller; }
    const std::string& getTestmerker() const override { return testmerker; }
    const std::string& getHashcode() const override { return hashcode; }
    const std::string& getVersandart() const override { return versandart; }
    bool istSigniert() const override { return signiert; }
    // Both setters drop their argument, so a test cannot find out through this object which
    // recipient was set.
    void setTransferHeaderEmpfaengerId(const std::string& /*id*/) override {}
    void setTransferHeaderEmpfaenger(const std::string& /*empfaenger*/) override {}
    // These four switches have no field behind them and stay false, unlike signiert, vorschau and
    // ersteSeite, which a test can set.
    bool mitFehlerRegelpruefung() const override { return false; }
    bool mitErfolgsangabenA() const override { return false; }
    bool mitErfolgsangabenB() const override { return false; }
    bool mitHinweisen() const override { return false; }
    bool istVorschau() const override { return vorschau; }
    bool istErsteSeiteDruck() const override { return ersteSeite; }
    const std::string& getAusgabeDatei() const override { return ausgabeDatei; }
    const std::string& getFusstext() const override { return fusstext; }
};

/// Print data of a case and a block; it answers only what the preparation reads.
struct TestPrintDaten final : varo::print2::IPrintDaten {
    // None of the three pointers owns its target, which must outlive the calls that use it.
    // Druckzustand fills the first two; druckparameter stays null until a test sets it.
    varo::plugin2::iface::ISteuerfall* steuerfall = nullptr;
    varo::plugin2::iface::INutzdatenblock* block = nullptr;
    varo::print2::Druckparameter* druckparameter = nullptr;

    using Id = const varo::print2::IPrintIdentifier*;
    std::string getWert(Id) const override { return {}; }
    varo::print2::IPrintDatenIterator* getIterator() const override { return nullptr; }
    std::string getPfadText(Id) const override { return {}; }
    std::string getSbKz(Id) const override { return {}; }
    std::string getFeldtyp(Id) const override { return {}; }
    std::string getSbKzEintrag(Id) const override { return {}; }
    // Passes the value through unchanged, whatever the field name is.
    std::string getOberflaechenwert(const std::string&, const std::string& wert) const override {
        return wert;
    }
    std::string getSonderdruck(Id) const override { return {}; }
    std::string getFormat(Id) const override { return {}; }
    int getNachkommastellen(Id) const override { return 0; }
    bool isErsteSeiteFeld(Id) const override { return false; }
    bool getOptionFlag() const override { return false; }
    bool isFeldnamenEindeutig() const override { return false; }
    varo::plugin2::iface::ISteuerfall* getSteuerfall() const override { return steuerfall; }
    varo::print2::Druckparameter* getDruckParameter() const override { return druckparameter; }
    varo::plugin2::iface::INutzdatenblock* getNutzdatenblock() const override { return block; }
    // Reports no match and leaves the iterator argument untouched.
    bool findeFelder(const std::string&,
                     std::shared_ptr<varo::print2::IPrintDatenIterator>&) const override {
        return false;
    }
    bool hatFeld(const std::string&) const override { return false; }
    bool getFeldMetaInfo(const std::string&, std::string&) const override { return false; }
    // Index 0 and count 1 go together: they describe a single block.
    unsigned int getNutzdatenblockIndex() const override { return 0; }
    unsigned int getNutzdatenblockAnzahl() const override { return 1; }
    // Empty here, although the case object has a file name of its own. A test that needs one sets
    // it in fall.
    std::string getAusgabeDatei() const override { return {}; }
    void setOhneSbKz(bool) override {}
};

/// The print state around one case; the test changes what it needs before the call.
class Druckzustand {
public:
    // The service gets the address of printDaten, which is declared before it and therefore built
    // first and destroyed last. printDaten in turn points to fall, so the object has to stay where
    // it was built. Without an argument the block is null.
    explicit Druckzustand(varo::plugin2::iface::INutzdatenblock* block = nullptr)
        : global(new varo::print2::FormatStateVariables()),
          service(new varo::print2::DataSetServiceVARODataImpl(&printDaten)) {
        printDaten.steuerfall = &fall;
        printDaten.block = block;
        // The state and the member global share one variable set, so a value written later by
        // setDruckmodus is visible through the state.
        state.setVariables(varo::print2::FormatState::scope_global, global);
        state.services[varo::print2::DataSetServiceVARODataImpl::getDataSetServiceName()] = service;
    }

    void setDruckmodus(int modus) {
        global->setIntVariable(varo::print2::getVAROPRINT2_CONTEXT_PRINT_MODE(), modus);
    }
    // The name is the field id that parameters refer to, for example "nn1". Fields may be added
    // after construction because the state holds the same service object.
    void addFeld(const std::string& name, std::string wert) {
        service->addDataField(name, varo::print2::BaseIntrusivePtr<varo::print2::DataField>(
                                        new varo::print2::DataField(std::move(wert))));
    }
    // Only the state loses the service; the member keeps its own reference, so addFeld stays
    // usable.
    void ohneService() { state.services.clear(); }
    // Puts an empty pointer in the global scope. The member global lives on, but what
    // setDruckmodus writes afterwards no longer reaches the state.
    void ohneGlobaleVariablen() { state.setVariables(varo::print2::FormatState::scope_global, {}); }
    /// The export, or "<fehlt>" when there is none.
    std::string export_(const std::string& name) const { return lies(exports, name); }
    std::string globaleVariable(const std::string& name) const { return lies(*global, name); }

    TestSteuerfall fall;
    TestPrintDaten printDaten;
    varo::print2::FormatState state;
    varo::print2::BaseIntrusivePtr<varo::print2::FormatStateVariables> global;
    varo::print2::BaseIntrusivePtr<varo::print2::DataSetServiceVARODataImpl> service;
    // Neither map is linked to the state. Tests pass the address of each to the method they call.
    varo::print2::SimplyTypedMap parameter;
    varo::print2::SimplyTypedMap exports;

private:
    // Ignores the outcome of getStringVariable and relies on wert keeping its preset when the name
    // is absent. That separates a missing variable, read as "<fehlt>", from one exported as an
    // empty string, read as "".
    template <class Speicher>
    static std::string lies(const Speicher& speicher, const std::string& name) {
        std::string wert = "<fehlt>";
        speicher.getStringVariable(name, wert);
        return wert;
    }
};

}  // namespace testhilfe
