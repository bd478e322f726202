#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/model/errors/DefaultFehlerLookup.h"
#include "rules/model/errors/QuovFehlerLookup.h"

namespace talvekrules_42_0 {
namespace {

const DefaultFehlerLookup& standard() {
    return DefaultFehlerLookup::getInstance();
}

const QuovFehlerLookup& quov() {
    return QuovFehlerLookup::getInstance();
}

std::string fehlertext(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& fehler) {
        return fehler.what();
    }
    return "(kein Fehler)";
}

TEST(FehlerLookupTest, FormalTemplatesAreExactUtf8) {
    EXPECT_EQ(standard().getFehlertextFormal(0), "");
    EXPECT_EQ(standard().getFehlertextFormal(15),
              "Der im Feld '$<fieldName>$' eingegebene Wert muss gr\xC3\xB6\xC3\x9F"
              "er als 0 sein.");
    EXPECT_EQ(standard().getFehlertextFormal(86),
              "Das Feld '$Feld$' enth\xC3\xA4lt einen ung\xC3\xBCltigen Wert.");
    EXPECT_EQ(standard().getFehlertextFormal(80),
              "F\xC3\xBCr das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices "
              "spezifiziert, aber <numberOfIndicesExpected> Indices erwartet.");
    EXPECT_EQ(fehlertext([] { standard().getFehlertextFormal(87); }), "Unbekannte fehlerId '87'\n");
}

TEST(FehlerLookupTest, SharedStandardTexts) {
    const std::vector<std::vector<unsigned>> gruppen = {
        {1, 9},       {8, 10},          {11, 39},         {12, 40},     {13, 27},     {14, 28},
        {17, 29, 41}, {18, 30, 42, 46}, {19, 31, 43, 47}, {20, 32, 44}, {21, 33, 45}, {24, 36},
    };
    for (const auto& gruppe : gruppen) {
        for (const unsigned id : gruppe) {
            EXPECT_EQ(standard().getFehlertextFormal(id), standard().getFehlertextFormal(gruppe[0]))
                << id;
        }
    }
    EXPECT_NE(standard().getFehlertextFormal(25), standard().getFehlertextFormal(26));
}

TEST(FehlerLookupTest, PlaceholdersTheFormatsFill) {
    struct Fall {
        std::vector<unsigned> ids;
        std::vector<std::string> platzhalter;
    };
    const std::vector<Fall> faelle = {
        {{2, 3},
         {"<decimalSeparator>", "<zeros>", "<numberOfDecimalPlaces>", "<decimalSeparatorInvalid>"}},
        {{4},
         {"<numberOfDecimalPlaces>", "<maxNumberOfDecimalPlaces>", "<decimalSeparatorInvalid>"}},
        {{6}, {"<maxLength>"}},
        {{11, 12, 13, 14, 27, 28, 39, 40}, {"<numberOfDigitsBeforeDecimalPoint>"}},
        {{18, 30, 42, 46}, {"<minLength>"}},
        {{19, 31, 43, 47}, {"<maxLength>"}},
        {{20, 32, 44}, {"<minValue>"}},
        {{21, 33, 45}, {"<maxValue>"}},
        {{34, 35}, {"<decimalSeparator>", "<decimalSeparatorInvalid>"}},
        {{37, 38}, {"<decimalSeparator>"}},
        {{49}, {"<trueValue>", "<falseValue>"}},
        {{50}, {"<trueValue>"}},
        {{51, 52}, {"<dateFormat>"}},
        {{63, 64, 65}, {"<timeIntervalFormat>"}},
    };
    for (const auto& fall : faelle) {
        for (const unsigned id : fall.ids) {
            for (const DefaultFehlerLookup* lookup :
                 {&standard(), static_cast<const DefaultFehlerLookup*>(&quov())}) {
                const std::string text = lookup->getFehlertextFormal(id);
                EXPECT_NE(text.find("$<fieldName>$"), std::string::npos) << id;
                for (const auto& platzhalter : fall.platzhalter) {
                    EXPECT_NE(text.find(platzhalter), std::string::npos) << id << platzhalter;
                }
            }
        }
    }
}

TEST(FehlerLookupTest, QuovWordingAndFallback) {
    EXPECT_EQ(quov().getFehlertextFormal(8),
              "Feld '$<fieldName>$': Unzul\xC3\xA4ssiges Vorzeichen. Der Wert 0 sowie positive "
              "Werte d\xC3\xBCrfen kein Vorzeichen enthalten.");
    EXPECT_EQ(quov().getFehlertextFormal(10), quov().getFehlertextFormal(8));
    EXPECT_EQ(quov().getFehlertextFormal(9), standard().getFehlertextFormal(9));
    EXPECT_NE(quov().getFehlertextFormal(50), standard().getFehlertextFormal(50));
    EXPECT_EQ(quov().getFehlertextFormal(0), "");
    EXPECT_EQ(fehlertext([] { quov().getFehlertextFormal(100); }), "Unbekannte fehlerId '100'\n");
}

TEST(FehlerLookupTest, PredefinedTypeTexts) {
    EXPECT_EQ(standard().getFehlertextVordefiniert("ungueltigeEmail", 3),
              "Feld '$<fieldName>$': ung\xC3\xBCltige E-Mail-Adresse.");
    EXPECT_EQ(standard().getFehlertextVordefiniert("ungueltigeEmail", 0), "");
    EXPECT_EQ(standard().getFehlertextVordefiniert("ungueltigeDeutscheUStIDNr", 1103),
              standard().getFehlertextVordefiniert("ungueltigeUStIDNr", 905));
    EXPECT_NE(standard().getFehlertextVordefiniert("ungueltigeIBAN", 604).find("Pr\xC3\xBC"),
              std::string::npos);
    EXPECT_EQ(fehlertext([] { standard().getFehlertextVordefiniert("ungueltigeIBAN", 605); }),
              "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n");
    EXPECT_EQ(fehlertext([] { standard().getFehlertextVordefiniert("testIDNummer", 704); }),
              "Unbekannte Kombination aus errorKey 'testIDNummer' und fehlerId '704'\n");
    EXPECT_EQ(fehlertext([] { standard().getFehlertextVordefiniert("ungueltigeemail", 1); }),
              "Unbekannte Kombination aus errorKey 'ungueltigeemail' und fehlerId '1'\n");

    const std::string eigener =
        "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ung\xC3\xBCltig.";
    EXPECT_EQ(quov().getFehlertextVordefiniert("ungueltigeBundessteuernummer", 0), eigener);
    EXPECT_EQ(quov().getFehlertextVordefiniert("ungueltigeBundessteuernummer", 7), eigener);
    EXPECT_EQ(quov().getFehlertextVordefiniert("ungueltigeIBAN", 601),
              standard().getFehlertextVordefiniert("ungueltigeIBAN", 601));
}

}  // namespace
}  // namespace talvekrules_42_0
