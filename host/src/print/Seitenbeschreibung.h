#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "print/Seitenbereich.h"

namespace varo::host::druck {

/// Variables by name, as the page description declares them.
using Variablenliste = std::map<std::string, std::string>;

/// The drawing element classes that the engine implements. The page description binds its
/// element names to them through `registrierklasse`.
enum class Elementklasse { kText, kTextFrei, kZeile, kRechteck, kLaufdatenbereich };

enum class Ausrichtung { kLinks, kMitte, kRechts };

/// One drawing element with its attributes read. Lengths are millimetres from the sheet's top
/// left corner, font sizes points. A value.
struct Element {
    Elementklasse klasse = Elementklasse::kText;
    double x = 0;
    double y = 0;
    double breite = 0;
    double hoehe = 0;
    double fontgroesse = 10;
    /// The width of an outline.
    double rand = 0.2;
    /// Degrees anticlockwise.
    double winkel = 0;
    /// Lightness from 0 (black) to 1 (white); set only where the element names a colour.
    std::optional<double> farbe;
    Ausrichtung ausrichtung = Ausrichtung::kLinks;
    bool fett = false;
    bool unterstrichen = false;
    bool textumbruch = false;
    bool rahmen = false;
    bool statisch = false;
    bool ersetzeSeitenzahlen = false;
    bool ignoriereKeinInhalt = false;
    /// A variable name, or with `statisch` the text itself.
    std::string inhalt;
    /// Empty: the range of the output that emits the element, else every page.
    std::optional<Seitenbereich> druckbereich;
};

/// What a format template draws.
struct Vorlage {
    std::vector<Element> elemente;
};

/// One choice of a conditional template: the condition class with its parameters (the
/// attributes of `bedingung` besides `auswerten`), and what it draws when it holds.
struct Alternative {
    std::string bedingung;
    Variablenliste parameter;
    Vorlage vorlage;
};

/// A template under its id: a plain one draws `vorlage`; a conditional one the template of its
/// first alternative that holds, and nothing when none holds.
struct Formatvorlage {
    bool bedingt = false;
    Vorlage vorlage;
    std::vector<Alternative> alternativen;
};

/// A print-preparation class to run before the templates, with the variables the page
/// description declares for it.
struct Fixierung {
    std::string klassenname;
    std::list<std::string> exportvariablen;
    Variablenliste parameter;
};

/// One emission of a template; its variables hold for that emission only, and its variable
/// "druckbereich" gives the page range of the elements that name none.
struct Ausgabe {
    std::string vorlageRef;
    Variablenliste variablen;
};

/// A page description as read: what to run, the template's own constants, and the templates in
/// the order of output. A value.
struct Seitenbeschreibung {
    std::vector<Fixierung> fixierungen;
    Variablenliste konstanten;
    std::vector<Ausgabe> ausgaben;
    std::map<std::string, Formatvorlage> vorlagen;
};

/// Reads a page description, parsing it without any external entity or DTD and with a bound on
/// entity expansion. The XML parser library must be initialised. Throws Vorlagenfehler when the
/// text is no well-formed XML, breaks a rule of the language, or names an unknown class,
/// element or attribute.
Seitenbeschreibung leseSeitenbeschreibung(const std::string& xml);

}  // namespace varo::host::druck
