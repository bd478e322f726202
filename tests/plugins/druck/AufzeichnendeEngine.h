#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "print2/FormatConditionalAssignmentPredicate.h"
#include "print2/FormatFixationExternalClass.h"
#include "print2/IPrintEngine.h"
#include "print2/ObjectFactory.h"

namespace testhilfe {

/// A print engine that lets the test reach the module's print classes: during each print it
/// hands the print data and the factory to `waehrendDruck`, and keeps the page description.
class AufzeichnendeEngine final : public varo::print2::IPrintEngine {
public:
    using Rueckruf =
        std::function<void(varo::print2::IPrintDaten* printDaten, varo::print2::ObjectFactory&)>;

    explicit AufzeichnendeEngine(Rueckruf waehrendDruck)
        : waehrendDruck(std::move(waehrendDruck)) {}

    int print(varo::plugin2::iface::IVorgang& /*vorgang*/, varo::print2::IPrintDaten* printDaten,
              varo::print2::ObjectFactory& factory, const std::string& seite,
              bool /*mehrereBloecke*/, const void* /*reserviert*/, bool /*option*/) override {
        ++aufrufe;
        seitenbeschreibung = seite;
        waehrendDruck(printDaten, factory);
        return 0;
    }

    int aufrufe = 0;
    std::string seitenbeschreibung;

private:
    Rueckruf waehrendDruck;
};

/// An object of the module's class `klassenname`, created as the engine does and owned as a `T`.
template <class T>
std::unique_ptr<T> erzeugeAls(const varo::print2::ObjectFactory& factory,
                              const std::string& klassenname) {
    auto objekt = factory.create(klassenname);
    if (dynamic_cast<T*>(objekt.get()) == nullptr) {
        throw std::logic_error(klassenname + " fehlt");
    }
    return std::unique_ptr<T>(dynamic_cast<T*>(objekt.release()));
}

/// The module's preparation class.
inline std::unique_ptr<varo::print2::FormatFixationExternalClass> erzeugeVorbereitung(
    const varo::print2::ObjectFactory& factory) {
    return erzeugeAls<varo::print2::FormatFixationExternalClass>(factory, "QDMVorbereitung");
}

/// The module's condition.
inline std::unique_ptr<varo::print2::formatting::finder::FormatConditionalAssignmentPredicate>
erzeugeBedingung(const varo::print2::ObjectFactory& factory) {
    return erzeugeAls<varo::print2::formatting::finder::FormatConditionalAssignmentPredicate>(
        factory, "Bedingung_nichtFuerFABestimmt");
}

}  // namespace testhilfe
