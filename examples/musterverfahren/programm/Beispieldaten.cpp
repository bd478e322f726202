#include "musterverfahren/programm/Musterlauf.h"
#include "rules/model/identifiers/IndexKonstanten.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"

// The sample's built-in data set. Sub-area 1 is in order. Sub-area 2 states a total below the sum
// of its donations, has overlapping periods, a donation entered twice, the club itself as a
// donor and a donation without date and kind. Sub-area 3 has two donations that agree but for a
// kind missing in both. The club's number of members fails the formal check.

namespace musterverfahren {
namespace {

struct Wert {
    const char* pfad;
    std::vector<int> indizes;
    int usb;
    const char* wert;
};

constexpr int kOhneUsb = USB_KEINE;

const std::vector<Wert>& werte() {
    static const std::vector<Wert> werte = {
        {"/Verein/Name", {1, 1}, kOhneUsb, "Sportverein Nord"},
        {"/Verein/Gemeinnuetzig", {1, 1}, kOhneUsb, "J"},
        {"/Verein/Mitglieder", {1, 1}, kOhneUsb, "5"},

        {"/Spenden/Nummer", {1, 1}, 1, "1"},
        {"/Spenden/Summe", {1, 1}, 1, "150,00"},
        {"/Spenden/Zeitraum", {1, 1}, 1, "01.01.2025-30.06.2025"},
        {"/Spenden/Zeitraum", {1, 2}, 1, "01.07.2025-31.12.2025"},
        {"/Spenden/Spender/Name", {1, 1, 1}, 1, "Anna Beispiel"},
        {"/Spenden/Spender/Anschrift", {1, 1, 1}, 1, "Lindenweg 4, Nordstadt"},
        {"/Spenden/Spender/Zuwendung/Datum", {1, 1, 1, 1}, 1, "15.03.2025"},
        {"/Spenden/Spender/Zuwendung/Betrag", {1, 1, 1, 1}, 1, "100,00"},
        {"/Spenden/Spender/Zuwendung/Art", {1, 1, 1, 1}, 1, "GELD"},
        {"/Spenden/Spender/Zuwendung/Datum", {1, 1, 2, 1}, 1, "01.04.2025"},
        {"/Spenden/Spender/Zuwendung/Betrag", {1, 1, 2, 1}, 1, "50,00"},
        {"/Spenden/Spender/Zuwendung/Art", {1, 1, 2, 1}, 1, "SACHE"},

        {"/Spenden/Nummer", {1, 1}, 2, "2"},
        {"/Spenden/Summe", {1, 1}, 2, "300,00"},
        {"/Spenden/Zeitraum", {1, 1}, 2, "01.01.2025-31.05.2025"},
        {"/Spenden/Zeitraum", {1, 2}, 2, "01.05.2025-31.12.2025"},
        {"/Spenden/Spender/Name", {1, 1, 1}, 2, "Bert Muster"},
        {"/Spenden/Spender/Zuwendung/Datum", {1, 1, 1, 1}, 2, "10.05.2025"},
        {"/Spenden/Spender/Zuwendung/Betrag", {1, 1, 1, 1}, 2, "200,00"},
        {"/Spenden/Spender/Zuwendung/Art", {1, 1, 1, 1}, 2, "GELD"},
        {"/Spenden/Spender/Zuwendung/Datum", {1, 1, 2, 1}, 2, "10.05.2025"},
        {"/Spenden/Spender/Zuwendung/Betrag", {1, 1, 2, 1}, 2, "200,00"},
        {"/Spenden/Spender/Zuwendung/Art", {1, 1, 2, 1}, 2, "GELD"},
        {"/Spenden/Spender/Name", {1, 2, 1}, 2, "Sportverein Nord"},
        {"/Spenden/Spender/Zuwendung/Betrag", {1, 2, 1, 1}, 2, "50,00"},

        {"/Spenden/Nummer", {1, 1}, 3, "3"},
        {"/Spenden/Summe", {1, 1}, 3, "20,00"},
        {"/Spenden/Spender/Name", {1, 1, 1}, 3, "Carla Probe"},
        {"/Spenden/Spender/Zuwendung/Datum", {1, 1, 1, 1}, 3, "20.06.2025"},
        {"/Spenden/Spender/Zuwendung/Betrag", {1, 1, 1, 1}, 3, "10,00"},
        {"/Spenden/Spender/Zuwendung/Datum", {1, 1, 2, 1}, 3, "20.06.2025"},
        {"/Spenden/Spender/Zuwendung/Betrag", {1, 1, 2, 1}, 3, "10,00"},
    };
    return werte;
}

}  // namespace

DatenImpl beispieldaten() {
    DatenImpl daten;
    for (const Wert& w : werte()) {
        const RtExternalIdentifier feld(w.pfad, std::vector<int>(w.indizes), w.usb);
        daten.setWert(&feld, w.wert);
    }
    return daten;
}

}  // namespace musterverfahren
