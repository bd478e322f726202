#pragma once

#include <functional>
#include <string>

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

/// The module's preparation class, created as the engine does.
inline std::unique_ptr<varo::print2::FormatFixationExternalClass> erzeugeVorbereitung(
    const varo::print2::ObjectFactory& factory) {
    auto objekt = factory.create("QDMVorbereitung");
    auto* vorbereitung = dynamic_cast<varo::print2::FormatFixationExternalClass*>(objekt.get());
    if (vorbereitung == nullptr) {
        throw std::logic_error("QDMVorbereitung fehlt");
    }
    objekt.release();
    return std::unique_ptr<varo::print2::FormatFixationExternalClass>(vorbereitung);
}

/// The module's condition, created as the engine does.
inline std::unique_ptr<varo::print2::formatting::finder::FormatConditionalAssignmentPredicate>
erzeugeBedingung(const varo::print2::ObjectFactory& factory) {
    using Bedingung = varo::print2::formatting::finder::FormatConditionalAssignmentPredicate;
    auto objekt = factory.create("Bedingung_nichtFuerFABestimmt");
    auto* bedingung = dynamic_cast<Bedingung*>(objekt.get());
    if (bedingung == nullptr) {
        throw std::logic_error("Bedingung_nichtFuerFABestimmt fehlt");
    }
    objekt.release();
    return std::unique_ptr<Bedingung>(bedingung);
}

}  // namespace testhilfe
