// Whatever bytes a value holds, a check answers 0, 1 or 2 and never throws: data errors are
// reported, only faulty records and definition data may throw.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/formats/datum/FormatDefinitionDatum.h"
#include "rules/formats/datum/FormatDefinitionDatumBereich.h"
#include "rules/formats/janein/FormatDefinitionJa.h"
#include "rules/formats/string/FormatDefinitionString.h"
#include "rules/formats/vordefiniert/FormatDefinitionVordefiniert.h"
#include "rules/formats/zahl/FormatDefinitionZahl.h"
#include "support/formats/FormatTestUmgebung.h"

namespace talvekrules_42_0 {
namespace {

using test::darstellung;
using test::PruefUmgebung;

std::vector<std::unique_ptr<IFormatDefinition>> formate() {
    std::vector<std::unique_ptr<IFormatDefinition>> f;
    f.push_back(std::make_unique<FormatDefinitionZahl>(
        ZahlParameter{0, 0, 0, 0, 3, 2, -1, 2, -1, 8, -1, 1, {}, "-5.5", "999"}));
    f.push_back(std::make_unique<FormatDefinitionZahl>(
        ZahlParameter{1, 1, 1, 0, 0, 0, 3, -1, -1, -1, -1, 0, {}, "", ""}));
    f.push_back(std::make_unique<FormatDefinitionString>(
        StringParameter{2, 6, 2, 6, "[0-9]+(\\.[0-9]+)?", "$Feld.Wert$ in $Feld$", 0, 0}));
    f.push_back(
        std::make_unique<FormatDefinitionString>(StringParameter{1, 4, 1, 4, "", "", 0, 0}));
    const char* const werte[] = {"A", "B", nullptr};
    const char* const texte[] = {"a", "b", nullptr};
    f.push_back(std::make_unique<FormatDefinitionString>(
        EnumerationParameter{"", werte, texte, nullptr, nullptr, "A"}));
    for (const char* muster :
         {"dd.MM.yyyy", "dd.MM", "MM.yyyy", "yyyy-MM-dd'T'HH:mm:ss", "d.M.yy"}) {
        for (int art = 0; art <= 3; ++art) {
            f.push_back(
                std::make_unique<FormatDefinitionDatum>(DatumParameter{muster, 1, {0, 0, 0}, art}));
        }
        for (int bezug = 0; bezug <= 2; ++bezug) {
            f.push_back(std::make_unique<FormatDefinitionDatumBereich>(
                DatumBereichParameter{muster, 1, {}, "-", bezug}));
        }
    }
    f.push_back(std::make_unique<FormatDefinitionJa>(JaParameter{"X"}));
    f.push_back(std::make_unique<FormatDefinitionJaNein>(JaNeinParameter{"1", "2"}));
    // The types whose verifiers need no definition data.
    for (const char* typ : {"IDNr", "EMail", "IBAN", "BIC", "UStIdNr", "DATUM_MMJJ", "DATUM_TTMMJJ",
                            "deutscheUStIdNr"}) {
        f.push_back(std::make_unique<FormatDefinitionVordefiniert>(3, 40, typ));
    }
    return f;
}

/// Values near the forms the formats take, and plain random bytes.
std::vector<std::string> werte() {
    std::mt19937 zufall(20211231);
    const std::string zeichen[] = {"0123456789.-", "0123456789.,-+", "0123456789.-:T' /_",
                                   "DE0123456789AZaz@.", std::string("\0\xff\xc3\xa4\n\r ", 7)};
    std::vector<std::string> liste = {
        "",           "0",          "-",     "00.00.0000", "31.12.9999-01.01.1400",
        "29.02.0000", "99.99.9999", "00.00", "0.0.00",     "9999-99-99T99:99:99",
        "-0,00",      "+",          "1-2-3"};
    for (int i = 0; i < 3000; ++i) {
        const std::string& auswahl = zeichen[zufall() % std::size(zeichen)];
        std::string wert(zufall() % 24, ' ');
        for (char& c : wert) {
            c = auswahl[zufall() % auswahl.size()];
        }
        liste.push_back(std::move(wert));
    }
    for (int i = 0; i < 1000; ++i) {
        std::string wert(zufall() % 40, ' ');
        for (char& c : wert) {
            c = static_cast<char>(zufall() % 256);
        }
        liste.push_back(std::move(wert));
    }
    return liste;
}

TEST(BeliebigeWerte, KeinWertWirft) {
    const std::vector<std::unique_ptr<IFormatDefinition>> alle = formate();
    const std::vector<std::string> alleWerte = werte();
    const DarstellungsInformation anzeigen[] = {
        DarstellungsInformation(),
        darstellung({{"DezimalTrenner", "."},
                     {"DatumReihenfolge", "JMT"},
                     {"DatumTrenner", "/"},
                     {"DatumBereichTrenner", "_"},
                     {"WertWahr", "j"},
                     {"WertFalsch", "n"}}),
    };
    for (const DarstellungsInformation& anzeige : anzeigen) {
        PruefUmgebung umgebung(anzeige);
        for (const auto& format : alle) {
            for (const std::string& wert : alleWerte) {
                for (const bool quov : {false, true}) {
                    int rc = -1;
                    EXPECT_NO_THROW(rc = umgebung.pruefe(*format, wert, false, quov).ergebnis)
                        << format->getFormatArt() << " '" << wert << "'";
                    EXPECT_TRUE(rc == 0 || rc == 1 || rc == 2);
                    int still = -1;
                    EXPECT_NO_THROW(still = umgebung.pruefe(*format, wert, true, quov).ergebnis);
                    EXPECT_EQ(still, rc) << format->getFormatArt() << " '" << wert << "'";
                }
            }
        }
    }
}

}  // namespace
}  // namespace talvekrules_42_0
