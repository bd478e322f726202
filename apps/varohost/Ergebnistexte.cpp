#include "varohost/Ergebnistexte.h"

#include <array>
#include <utility>

namespace varohost {

std::string getErgebnistext(int code) {
    static constexpr std::array<std::pair<int, const char*>, 9> kTexte{{
        {610001001, "Allgemeiner Fehler"},
        {610001008, "Das Verfahren hat keine Auswahllisten"},
        {610001025, "Der Testmerker des Datensatzes ist nicht zugelassen"},
        {610001032, "Es liegen keine Empfaengerdaten zum Uebertragen vor"},
        {610001038, "Das Bundesland der Bundesfinanzamtnummer ist nicht bestimmbar"},
        {610001863, "Die Operation wird nicht unterstuetzt"},
        {610301001, "Der Empfaenger fehlt im NutzdatenHeader"},
        {610301006, "Die XML-Daten sind nicht lesbar"},
        {610301110, "Ein zweiter Nutzdatenblock ist nicht zulaessig"},
    }};
    for (const auto& [bekannt, text] : kTexte) {
        if (bekannt == code) {
            return text;
        }
    }
    return "Unbekannter Ergebniscode des Moduls";
}

}  // namespace varohost
