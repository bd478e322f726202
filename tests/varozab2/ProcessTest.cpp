/*
 * Checks NdhProcessingService::process, its static helper setTransferHeaderRecipient and the
 * operations that only return a code. process needs an EmpfaengerData on the transaction, attached
 * by prepare or, in tests that skip it, through vorgangMit; from there the recipient goes to the
 * case object. If process refuses, neither the result text nor the header may change. For id "F"
 * the recipient is a tax office number, which the ILandResolver turns into a Land, and the header
 * id becomes "L". Where the exact calls matter, mocks replace the transaction and the case object.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plugin2/ILandResolver.h"
#include "plugin2/ISteuerfall.h"
#include "plugin2/IVorgang.h"
#include "support/host/LogMitschnitt.h"
#include "varoapi/Vorgang.h"
#include "varozab2/Datensaetze.h"
#include "varozab2/Erfolgsdokument.h"
#include "varozab2/ndh/EmpfaengerData.h"
#include "varozab2/ndh/NdhProcessingService.h"

namespace {

using testhilfe::datensatz;
using testhilfe::LogMitschnitt;
using testing::Return;
using varo::zab2::EmpfaengerData;
using varo::zab2::NdhProcessingService;

constexpr const char* kErfolg = testhilfe::kErfolgsdokument;
// Start value of the result text; finding it again shows that the call wrote nothing.
constexpr const char* kUnveraendert = "vorher";

class MockLandResolver : public varo::plugin2::iface::ILandResolver {
public:
    MOCK_METHOD(std::string, getLand, (int praefix), (const, override));
};

varo::host::SteuerfallWerte mitTestmerker(const std::string& testmerker) {
    varo::host::SteuerfallWerte werte;
    werte.testmerker = testmerker;
    return werte;
}

/// A transaction whose attachment the test chooses.
std::unique_ptr<varo::host::Vorgang> vorgangMit(varo::plugin2::iface::INutzdaten* daten,
                                                varo::host::SteuerfallWerte werte = {}) {
    auto vorgang = std::make_unique<varo::host::Vorgang>("<Talvek/>", std::move(werte));
    // The transaction takes over the raw pointer, so callers pass a fresh object or null.
    vorgang->setNutzdaten(daten);
    return vorgang;
}

TEST(Process, SetsTheFixedRecipientAndWritesTheSuccessDocument) {
    // The recipient given here wins over "BY" and "NW" in the data, and the final true lets the
    // second block pass; with false the code would be 610301110. No resolver is needed because the
    // id is "L".
    NdhProcessingService service(nullptr, "L", "CS", true);
    varo::host::Vorgang vorgang(datensatz({{"T1", "BY", "F"}, {"T2", "NW", "L"}}), {});
    ASSERT_EQ(service.prepare(vorgang), 0);
    std::string ergebnis = kUnveraendert;
    EXPECT_EQ(service.process(vorgang, nullptr, 0, ergebnis), 0);
    EXPECT_EQ(ergebnis, kErfolg);
    EXPECT_EQ(vorgang.getSteuerfall()->getTransferHeaderEmpfaenger(), "CS");
    EXPECT_EQ(vorgang.getSteuerfall()->getTransferHeaderEmpfaengerId(), "L");
    EXPECT_NE(dynamic_cast<EmpfaengerData*>(vorgang.getNutzdaten()), nullptr);
}

// An attachment of another type than EmpfaengerData, which process must treat as if nothing were
// attached.
class FremdeNutzdaten final : public varo::plugin2::iface::INutzdaten {
public:
    void dump() const override {}
};

TEST(Process, RefusesWithoutRecipientDataAndLeavesEverythingAsItWas) {
    struct Fall {
        const char* name;
        // Handed to a transaction once, in the loop below, and not to be used after that.
        varo::plugin2::iface::INutzdaten* daten;
        NdhProcessingService service;
        int code;
        std::vector<LogMitschnitt::Zeile> log;
    };
    const std::vector<LogMitschnitt::Zeile> keineDaten{
        {4, "Es liegen keine passenden Empfaenger-Daten zum Uebertragen vor"}};
    // Only missing or unsuitable data is logged; the refusals for the second block and the test
    // marker show in the code alone, so their expected log is empty.
    Fall faelle[] = {
        {"nothing attached", nullptr, NdhProcessingService(nullptr, "L", "CS", true), 610001032,
         keineDaten},
        {"other data", new FremdeNutzdaten(), NdhProcessingService(nullptr, "L", "CS", true),
         610001032, keineDaten},
        {"second block not allowed",
         new EmpfaengerData("CS", "L", true),
         NdhProcessingService(nullptr, "L", "CS", false),
         610301110,
         {}},
        {"test marker outside the filter",
         new EmpfaengerData("BY", "L", false),
         NdhProcessingService(nullptr, true, "AB CD"),
         610001025,
         {}},
    };
    for (Fall& fall : faelle) {
        LogMitschnitt log;
        auto vorgang = vorgangMit(fall.daten, mitTestmerker("EF"));
        std::string ergebnis = kUnveraendert;
        EXPECT_EQ(fall.service.process(*vorgang, nullptr, 0, ergebnis), fall.code) << fall.name;
        EXPECT_EQ(ergebnis, kUnveraendert) << fall.name;
        EXPECT_EQ(vorgang->getSteuerfall()->getTransferHeaderEmpfaenger(), "") << fall.name;
        EXPECT_EQ(log.getZeilen(), fall.log) << fall.name;
    }
}

TEST(Process, MatchesTheTestMarkerAsAPartOfTheFilter) {
    NdhProcessingService service(nullptr, true, "AB CD");
    // The marker is searched as a substring of the whole filter, not compared word by word: "B C"
    // passes across the blank in "AB CD", while "ABC" does not occur in it.
    for (const auto& [testmerker, code] : std::vector<std::pair<std::string, int>>{
             {"CD", 0}, {"C", 0}, {"", 0}, {"B C", 0}, {"EF", 610001025}, {"ABC", 610001025}}) {
        auto vorgang = vorgangMit(new EmpfaengerData("BY", "L", false), mitTestmerker(testmerker));
        std::string ergebnis;
        EXPECT_EQ(service.process(*vorgang, nullptr, 0, ergebnis), code) << testmerker;
    }
}

TEST(Process, AnUnknownTaxOfficeOrNoResolverGives610001038WithTheLogLine) {
    NdhProcessingService service(nullptr, true, "");
    const MockLandResolver laender;
    // The first two digits of 9198 make the prefix 91. The resolver is asked just once over both
    // rounds, since the second round has none; an empty Land and a missing resolver end in the
    // same code.
    EXPECT_CALL(laender, getLand(91)).WillOnce(Return(""));
    // The cast gives both list elements the same type; with a bare nullptr the compiler could not
    // deduce one for the list.
    for (const MockLandResolver* resolver :
         {&laender, static_cast<const MockLandResolver*>(nullptr)}) {
        LogMitschnitt log;
        auto vorgang = vorgangMit(new EmpfaengerData("9198", "F", false));
        std::string ergebnis = kUnveraendert;
        EXPECT_EQ(service.process(*vorgang, resolver, 0, ergebnis), 610001038);
        EXPECT_EQ(ergebnis, kUnveraendert);
        EXPECT_EQ(vorgang->getSteuerfall()->getTransferHeaderEmpfaenger(), "");
        // The escapes are the two UTF-8 bytes of a u umlaut; the second one ends before the "l",
        // which is no hex digit.
        EXPECT_EQ(log.getZeilen(), (std::vector<LogMitschnitt::Zeile>{
                                       {4,
                                        "Konnte kein Bundesland aus der Bundesfinanzamtnummer im "
                                        "NutzdatenHeader bestimmen. Bundesfinanzamtnummer "
                                        "ung\xC3\xBCltig oder unbekannt"}}));
    }
}

class MockSteuerfall : public varo::plugin2::iface::ISteuerfall {
public:
    MOCK_METHOD(const std::string&, getDatenart, (), (const, override));
    MOCK_METHOD(const std::string&, getUebermittlungszeitpunkt, (), (const, override));
    MOCK_METHOD(const std::string&, getHersteller, (), (const, override));
    MOCK_METHOD(const std::string&, getTestmerker, (), (const, override));
    MOCK_METHOD(const std::string&, getHashcode, (), (const, override));
    MOCK_METHOD(const std::string&, getVersandart, (), (const, override));
    MOCK_METHOD(bool, istSigniert, (), (const, override));
    MOCK_METHOD(void, setTransferHeaderEmpfaengerId, (const std::string&), (override));
    MOCK_METHOD(void, setTransferHeaderEmpfaenger, (const std::string&), (override));
    MOCK_METHOD(bool, mitFehlerRegelpruefung, (), (const, override));
    MOCK_METHOD(bool, mitErfolgsangabenA, (), (const, override));
    MOCK_METHOD(bool, mitErfolgsangabenB, (), (const, override));
    MOCK_METHOD(bool, mitHinweisen, (), (const, override));
    MOCK_METHOD(bool, istVorschau, (), (const, override));
    MOCK_METHOD(bool, istErsteSeiteDruck, (), (const, override));
    MOCK_METHOD(const std::string&, getAusgabeDatei, (), (const, override));
    MOCK_METHOD(const std::string&, getFusstext, (), (const, override));
};

class MockVorgang : public varo::plugin2::iface::IVorgang {
public:
    MOCK_METHOD(const std::string&, getXmlDaten, (), (const, override));
    MOCK_METHOD(varo::plugin2::iface::ISteuerfall*, getSteuerfall, (), (override));
    MOCK_METHOD(varo::plugin2::iface::INutzdaten*, getNutzdaten, (), (override));
    MOCK_METHOD(void, setNutzdaten, (varo::plugin2::iface::INutzdaten*), (override));
};

TEST(SetTransferHeaderRecipient, TurnsATaxOfficeIntoItsLandAndAlwaysWritesTheIdL) {
    struct Fall {
        std::string empfaenger;
        std::string id;
        int praefix;  // -100: the resolver is not asked
        std::string land;
        std::string geschrieben;
    };
    // The prefix is the number at the front: "9198" gives 91 and "7" gives 7. A sign counts, so
    // "-5" gives -5, but "X1", " 5" and an empty text give 0, and the resolver is still asked.
    // Only a capital "F" marks a tax office; with "L", "f" or no id the recipient is written
    // unchanged.
    const Fall faelle[] = {
        {"9198", "F", 91, "BY", "BY"}, {"7", "F", 7, "XX", "XX"},   {"X1", "F", 0, "ZZ", "ZZ"},
        {"+5", "F", 5, "P", "P"},      {"-5", "F", -5, "M", "M"},   {" 5", "F", 0, "B", "B"},
        {"", "F", 0, "E", "E"},        {"BY", "L", -100, "", "BY"}, {"CS", "", -100, "", "CS"},
        {"CS", "f", -100, "", "CS"},
    };
    for (const Fall& fall : faelle) {
        // A strict mock fails on a call without an expectation, so the case object may see nothing
        // but the two setters, and the resolver must stay unasked when praefix is -100.
        testing::StrictMock<MockSteuerfall> steuerfall;
        testing::NiceMock<MockVorgang> vorgang;
        ON_CALL(vorgang, getSteuerfall()).WillByDefault(Return(&steuerfall));
        testing::StrictMock<MockLandResolver> laender;
        if (fall.praefix != -100) {
            EXPECT_CALL(laender, getLand(fall.praefix)).WillOnce(Return(fall.land));
        }
        // Orders the expectations set after it: first the recipient, then the id. The getLand
        // expectation is set before this line and so is not part of the sequence.
        testing::InSequence reihenfolge;
        EXPECT_CALL(steuerfall, setTransferHeaderEmpfaenger(fall.geschrieben));
        EXPECT_CALL(steuerfall, setTransferHeaderEmpfaengerId("L"));
        EXPECT_EQ(NdhProcessingService::setTransferHeaderRecipient(vorgang, fall.empfaenger,
                                                                   fall.id, &laender),
                  0)
            << fall.empfaenger;
    }
}

TEST(SetTransferHeaderRecipient, ATaxOfficeWithoutLandOrResolverWritesNothing) {
    testing::StrictMock<MockSteuerfall> steuerfall;
    testing::NiceMock<MockVorgang> vorgang;
    ON_CALL(vorgang, getSteuerfall()).WillByDefault(Return(&steuerfall));
    testing::StrictMock<MockLandResolver> laender;
    // "X1" has the prefix 0 and gets no Land here. The strict case object has no expectations, so
    // even writing the id alone would fail the test.
    EXPECT_CALL(laender, getLand(0)).WillOnce(Return(""));
    EXPECT_EQ(NdhProcessingService::setTransferHeaderRecipient(vorgang, "X1", "F", &laender),
              610001038);
    EXPECT_EQ(NdhProcessingService::setTransferHeaderRecipient(vorgang, "9198", "F", nullptr),
              610001038);
}

TEST(NdhProcessingService, TheOperationsWithoutFunctionReturn610001863) {
    NdhProcessingService service(nullptr, true, "");
    auto vorgang = vorgangMit(new EmpfaengerData("BY", "L", false));
    std::string ergebnis = kUnveraendert;
    // These three return the code and must leave both the result text and the attachment as they
    // were.
    EXPECT_EQ(service.check(*vorgang, ergebnis), 610001863);
    EXPECT_EQ(service.checkExtended(*vorgang, "", ergebnis), 610001863);
    EXPECT_EQ(service.print(*vorgang, nullptr, nullptr), 610001863);
    EXPECT_EQ(ergebnis, kUnveraendert);
    EXPECT_NE(dynamic_cast<EmpfaengerData*>(vorgang->getNutzdaten()), nullptr);
}

}  // namespace
