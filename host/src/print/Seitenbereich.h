#pragma once

#include <string>

namespace varo::host::druck {

/// The pages an element prints on, as the page description writes it: "1" (a single page
/// number), "1-" or "2-" (that page and every later one), "L" (the last page) or "leere" (a page
/// left blank). A value; threads may share it.
class Seitenbereich {
public:
    /// Every page.
    Seitenbereich() = default;

    /// Throws Vorlagenfehler for a text of none of the forms above.
    static Seitenbereich lies(const std::string& text);

    /// Whether the element prints on page `nummer` (from 1) of `anzahl`; `leer` says that the
    /// page carries nothing else.
    bool enthaelt(int nummer, int anzahl, bool leer) const;

private:
    enum class Art { kAb, kGenau, kLetzte, kLeere };

    Seitenbereich(Art art, int seite) : art(art), seite(seite) {}

    Art art = Art::kAb;
    int seite = 1;
};

}  // namespace varo::host::druck
