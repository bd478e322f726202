#pragma once

#include <optional>
#include <string>
#include <vector>

#include "print/Seitenbeschreibung.h"
#include "print2/FormatVariablen.h"

namespace varo::host::druck {

/// A text ready for a page, whose page variables are not known before the page is laid out:
/// the page description writes them \${haru.seitennummer} and \${haru.seitengesamt}. A value.
class Drucktext {
public:
    /// Appends text that is printed as it stands.
    void fuegeTextAn(const std::string& text);
    /// Appends a reference that is only resolved when the page is laid out.
    void fuegeSeitenvariableAn(const std::string& name);
    void fuegeAn(const Drucktext& anderer);

    /// The bytes of its parts, page variables counted by their names.
    std::size_t laenge() const;
    /// True when nothing but blanks would be printed, whatever the page.
    bool istLeer() const;

    /// The text on page `seite` of `anzahl`. Without `ersetzeSeitenzahlen` a page variable
    /// stays as written, "${name}"; so does one of a name other than the page number and count.
    std::string fuerSeite(int seite, int anzahl, bool ersetzeSeitenzahlen) const;

private:
    struct Teil {
        std::string text;
        bool seitenvariable = false;
    };
    std::vector<Teil> teile;
};

/// The variables one print reads, by precedence: the variables of the output being drawn, the
/// exports of the print-preparation classes, the global variables of the print state, then the
/// page description's constants. Values that the page description wrote (its constants and
/// output variables) have their ${name} references replaced, recursively; values that a class
/// computed from the data set are printed exactly as they stand and never scanned. Borrows the
/// stores, which must outlive it. One thread at a time.
class Variablen {
public:
    Variablen(const print2::SimplyTypedMap& exports, const print2::FormatStateVariables& globale,
              const Variablenliste& konstanten);

    /// Sets the variables of the output being drawn; null for none. Borrowed.
    void setAusgabevariablen(const Variablenliste* variablen) { ausgabe = variablen; }

    /// The value of the variable, or nothing when it is not defined. Throws Vorlagenfehler when
    /// the page description's values refer to each other in a circle or grow beyond reason.
    std::optional<Drucktext> wert(const std::string& name) const;

    /// A text of the page description with its references replaced; throws as `wert`.
    Drucktext ersetze(const std::string& text) const;

    /// Throws Vorlagenfehler when constants of the page description refer to each other in a
    /// circle, whether a print would read them or not.
    static void pruefeKonstanten(const Variablenliste& konstanten);

private:
    std::optional<Drucktext> wert(const std::string& name, std::vector<std::string>& pfad) const;
    Drucktext ersetze(const std::string& text, std::vector<std::string>& pfad) const;

    const print2::SimplyTypedMap& exports;
    const print2::FormatStateVariables& globale;
    const Variablenliste& konstanten;
    const Variablenliste* ausgabe = nullptr;
};

}  // namespace varo::host::druck
