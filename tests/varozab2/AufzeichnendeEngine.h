/*
 * Lets a test script a print run and inspect it afterwards. The test fills the codes, the call to
 * fail and the class names before the run; each print call copies its arguments into a record,
 * appends it, and uses the record's position to choose between throwing and returning a code.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "plugin2/INutzdaten.h"
#include "print2/IPrintDaten.h"
#include "print2/IPrintEngine.h"
#include "print2/ObjectFactory.h"

namespace testhilfe {

/// A print engine that writes nothing: it records what each call received and answers the codes
/// it was given, one per call (0 once they run out), or throws on the call named.
class AufzeichnendeEngine : public varo::print2::IPrintEngine {
public:
    struct Aufruf {
        std::string ausgabeDatei;
        std::string ticket;
        unsigned int index = 0;
        unsigned int anzahl = 0;
        std::string seitenbeschreibung;
        bool mehrereBloecke = false;
        bool reserviertNull = false;
        bool option = false;
        // Holds only names from bekannteKlassen, in that order; other classes in the factory go
        // unnoticed.
        std::vector<std::string> klassen;
    };

    std::vector<int> codes;
    // Counts from zero, so -1 matches no call.
    int werfenBeiAufruf = -1;
    std::vector<std::string> bekannteKlassen{"QDMVorbereitung", "Bedingung_nichtFuerFABestimmt"};
    std::vector<Aufruf> aufrufe;

    int print(varo::plugin2::iface::IVorgang& /*vorgang*/, varo::print2::IPrintDaten* daten,
              varo::print2::ObjectFactory& factory, const std::string& seitenbeschreibung,
              bool mehrereBloecke, const void* reserviert, bool option) override {
        // The values are matched to the members of Aufruf by position, so both orders must change
        // together. The print data and its block must not be null.
        Aufruf aufruf{daten->getAusgabeDatei(),
                      daten->getNutzdatenblock()->getNutzdatenTicket(),
                      daten->getNutzdatenblockIndex(),
                      daten->getNutzdatenblockAnzahl(),
                      seitenbeschreibung,
                      mehrereBloecke,
                      reserviert == nullptr,
                      option,
                      {}};
        for (const std::string& klasse : bekannteKlassen) {
            if (factory.hasClass(klasse)) {
                aufruf.klassen.push_back(klasse);
            }
        }
        // Recording comes before the throw, so a failing call is kept too and uses up its code:
        // with werfenBeiAufruf = 1, the third call still answers codes[2].
        aufrufe.push_back(aufruf);
        const auto nummer = aufrufe.size() - 1;
        if (static_cast<int>(nummer) == werfenBeiAufruf) {
            throw std::runtime_error("x");
        }
        return nummer < codes.size() ? codes[nummer] : 0;
    }
};

}  // namespace testhilfe
