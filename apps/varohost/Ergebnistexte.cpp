/*
 * Translates numeric result codes into German sentences by searching a fixed table, with one
 * general sentence for any code not listed.
 */
#include "varohost/Ergebnistexte.h"

#include <array>
#include <utility>

#include "varoapi/DruckEngine.h"

namespace varohost {

std::string getErgebnistext(int code) {
    // The size must match the number of entries. More entries than 14 do not compile; fewer leave
    // a trailing pair of code 0 and a null text, from which no string may be built.
    static constexpr std::array<std::pair<int, const char*>, 14> kTexte{{
        {610001001, "Allgemeiner Fehler"},
        {610001008, "Das Verfahren hat keine Auswahllisten"},
        {610001025, "Der Testmerker des Datensatzes ist nicht zugelassen"},
        {610001032, "Es liegen keine Empfaengerdaten zum Uebertragen vor"},
        {610001038, "Das Bundesland der Bundesfinanzamtnummer ist nicht bestimmbar"},
        {610001863, "Die Operation wird nicht unterstuetzt"},
        {610301001, "Der Empfaenger fehlt im NutzdatenHeader"},
        {610301006, "Die XML-Daten sind nicht lesbar"},
        {610301110, "Ein zweiter Nutzdatenblock ist nicht zulaessig"},
        {varo::host::Druckfehler::kVorlageFehlerhaft, "Die Druckvorlage ist fehlerhaft"},
        {varo::host::Druckfehler::kUnbekannt,
         "Die Druckvorlage nennt eine unbekannte Klasse, ein unbekanntes Element oder eine "
         "unbekannte Bedingung"},
        {varo::host::Druckfehler::kZirkelbezug,
         "Die Variablen der Druckvorlage verweisen im Kreis aufeinander"},
        {varo::host::Druckfehler::kVorbereitungGescheitert,
         "Die Druckvorbereitung des Verfahrens ist gescheitert"},
        {varo::host::Druckfehler::kAusgabeGescheitert,
         "Die PDF-Datei konnte nicht geschrieben werden"},
    }};
    // A linear search is enough for so short a table, and the entries need no order.
    for (const auto& [bekannt, text] : kTexte) {
        if (bekannt == code) {
            return text;
        }
    }
    // Code 0 is not in the table and would end here too, so ask only after a failure.
    return "Unbekannter Ergebniscode des Moduls";
}

}  // namespace varohost
