#pragma once

#include <string>
#include <vector>

#include "plugin2/IVorgang.h"
#include "print/Seitenbeschreibung.h"
#include "print/Variablen.h"
#include "print2/FormatState.h"
#include "print2/IPrintDaten.h"
#include "print2/ObjectFactory.h"

namespace varo::host::druck {

/// The version of this print engine, as print-preparation classes read it from the global
/// variable "varo.print.varoPrintVersion".
inline constexpr const char* kEngineVersion = "34, 0, 0, 0";

/// One print of a page description into a PDF: sets up the print state, runs the
/// print-preparation classes, chooses the templates' alternatives, fills in their texts and
/// lays the pages out. Borrows everything it is given for its lifetime. One thread at a time.
class Druckvorgang {
public:
    /// `printDaten` may be null: a print without a data block.
    Druckvorgang(plugin2::iface::IVorgang& vorgang, print2::IPrintDaten* printDaten,
                 print2::ObjectFactory& factory, const Seitenbeschreibung& seitenbeschreibung);

    /// The PDF's bytes. Throws Vorlagenfehler for what the page description or the classes it
    /// names get wrong; exceptions of the classes other than PrintException pass unchanged.
    std::string erstellePdf();

private:
    struct Druckelement {
        const Element* element;
        Drucktext text;
        Seitenbereich bereich;
    };

    void richteZustandEin();
    void fuehreVorbereitungAus(const Fixierung& fixierung);
    void sammleElemente(const Ausgabe& ausgabe);
    const Vorlage* waehleVorlage(const Formatvorlage& vorlage);
    bool gilt(const Alternative& alternative);
    std::string zeichneSeiten() const;

    plugin2::iface::IVorgang& vorgang;
    print2::IPrintDaten* printDaten;
    print2::ObjectFactory& factory;
    const Seitenbeschreibung& seitenbeschreibung;
    print2::FormatState zustand;
    print2::BaseIntrusivePtr<print2::FormatStateVariables> globale;
    print2::SimplyTypedMap exports;
    Variablen variablen;
    std::vector<Druckelement> elemente;
};

}  // namespace varo::host::druck
