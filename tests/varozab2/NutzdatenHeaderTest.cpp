/*
 * Runs NdhProcessingService::prepare on XML texts and checks what it leaves behind: a return code,
 * log lines and an EmpfaengerData object attached to the transaction. Two factories build the
 * service in its two modes, with a recipient given at construction or with one read from the first
 * block. angehaengt then fetches the result from the transaction, because the service itself keeps
 * none of it. After a failure the transaction must still have no attachment.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/host/LogMitschnitt.h"
#include "varoapi/Vorgang.h"
#include "varozab2/Datensaetze.h"
#include "varozab2/ndh/EmpfaengerData.h"
#include "varozab2/ndh/NdhProcessingService.h"

namespace {

using testhilfe::datensatz;
using testhilfe::LogMitschnitt;
using varo::zab2::EmpfaengerData;
using varo::zab2::NdhProcessingService;

constexpr int kXmlNichtLesbar = 610301006;
constexpr int kEmpfaengerFehlt = 610301001;

// The id comes before the recipient here, so "L" is the id and "CS" the recipient; EmpfaengerData
// takes them the other way round.
NdhProcessingService festerEmpfaenger() {
    return NdhProcessingService(nullptr, "L", "CS", true);
}

NdhProcessingService leseEmpfaenger() {
    return NdhProcessingService(nullptr, true, "");
}

// Opens the elements and closes none: a depth of 2 gives "<a><a>", and 20000 gives 60000
// characters.
std::string verschachtelt(int tiefe) {
    std::string xml;
    for (int i = 0; i < tiefe; ++i) {
        xml += "<a>";
    }
    return xml;
}

// Gives null both when nothing is attached and when the attachment has another type.
const EmpfaengerData* angehaengt(varo::host::Vorgang& vorgang) {
    return dynamic_cast<const EmpfaengerData*>(vorgang.getNutzdaten());
}

TEST(Prepare, FixedRecipientAsksOnlyForASecondBlock) {
    struct Fall {
        const char* name;
        std::string xml;
        bool zweiterBlock;
    };
    // With a fixed recipient, the XML only has to tell whether there is a second block. Damage
    // behind the second ticket does not matter, because the answer is known by then, and an empty
    // second ticket still counts. A well-formed document with another root simply has no second
    // block.
    const Fall faelle[] = {
        {"one block", datensatz({{"T1", "BY", "L"}}), false},
        {"two blocks", datensatz({{"T1", "BY", "L"}, {"T2", "NW", "L"}}), true},
        {"empty second ticket", datensatz({{"T1", "BY", "L"}, {"", "NW", "L"}}), true},
        {"damage after the second ticket",
         datensatz({{"T1", "BY", "L"}, {"T2", "NW", "L"}}, "<offen>"), true},
        {"other root", "<Anders><DatenTeil/></Anders>", false},
    };
    for (const Fall& fall : faelle) {
        auto service = festerEmpfaenger();
        varo::host::Vorgang vorgang(fall.xml, {});
        ASSERT_EQ(service.prepare(vorgang), 0) << fall.name;
        const EmpfaengerData* daten = angehaengt(vorgang);
        ASSERT_NE(daten, nullptr) << fall.name;
        EXPECT_EQ(daten->getEmpfaenger(), "CS") << fall.name;
        EXPECT_EQ(daten->getEmpfaengerId(), "L") << fall.name;
        EXPECT_EQ(daten->hatZweitenBlock(), fall.zweiterBlock) << fall.name;
    }
}

TEST(Prepare, UnreadableXmlGives610301006WithTheLogLineAndAttachesNothing) {
    // The text needs a line break: the encoding case below cuts off everything before the first
    // one and puts its own XML declaration in front. Without a break, find would give npos and
    // substr would throw std::out_of_range.
    const std::string einBlock = datensatz({{"T1", "BY", "L"}});
    struct Fall {
        const char* name;
        std::string xml;
    };
    const Fall faelle[] = {
        {"damage in a data set of one block", datensatz({{"T1", "BY", "L"}}, "<offen>")},
        {"not well formed", "<Talvek><DatenTeil></Talvek>"},
        {"empty", ""},
        {"only blanks", "   \n"},
        {"other declared encoding",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>" + einBlock.substr(einBlock.find('\n'))},
        {"bytes that are no UTF-8", datensatz({{"T1", "B\xFF\xFE", "L"}})},
        {"external entity",
         "<!DOCTYPE Talvek [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><Talvek>&x;</Talvek>"},
        {"nested entities",
         "<!DOCTYPE Talvek [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d "
         "\"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
         "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f "
         "\"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
         "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\"><!ENTITY h "
         "\"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">]>"
         "<Talvek>&h;</Talvek>"},
        {"deep nesting", verschachtelt(20000)},
    };
    for (const Fall& fall : faelle) {
        // Both modes must refuse the same texts. In the damaged one-block case even the fixed
        // recipient does not help, as the search for a second ticket runs on into the damage.
        for (const bool fest : {true, false}) {
            auto service = fest ? festerEmpfaenger() : leseEmpfaenger();
            LogMitschnitt log;
            varo::host::Vorgang vorgang(fall.xml, {});
            EXPECT_EQ(service.prepare(vorgang), kXmlNichtLesbar) << fall.name;
            EXPECT_EQ(vorgang.getNutzdaten(), nullptr) << fall.name;
            ASSERT_EQ(log.getZeilen().size(), 1U) << fall.name;
            EXPECT_EQ(log.getZeilen()[0].first, 4) << fall.name;
            EXPECT_EQ(log.getZeilen()[0].second.rfind("Fehler beim Einlesen der XML-Daten: ", 0),
                      0U)
                << fall.name << ": " << log.getZeilen()[0].second;
        }
    }
}

TEST(Prepare, ReadsTheRecipientOfTheFirstBlockDecoded) {
    auto service = leseEmpfaenger();
    // The references are resolved: 89 is the code of Y, so "B&#89;" becomes "BY", and "F&amp;"
    // becomes "F&". The second block only sets the flag and must not replace these values.
    varo::host::Vorgang vorgang(datensatz({{"T1", "B&#89;", "F&amp;"}, {"T2", "NW", "L"}}), {});
    ASSERT_EQ(service.prepare(vorgang), 0);
    const EmpfaengerData* daten = angehaengt(vorgang);
    ASSERT_NE(daten, nullptr);
    EXPECT_EQ(daten->getEmpfaenger(), "BY");
    EXPECT_EQ(daten->getEmpfaengerId(), "F&");
    EXPECT_TRUE(daten->hatZweitenBlock());
}

TEST(Prepare, KeepsWhatItReadsForItsOwnTransactionOnly) {
    auto service = leseEmpfaenger();
    varo::host::Vorgang erster(datensatz({{"T1", "BY", "L"}}), {});
    varo::host::Vorgang zweiter(datensatz({{"T1", "9198", "F"}}), {});
    // Both calls come before the checks, so that the second run has its chance to disturb the
    // first result.
    ASSERT_EQ(service.prepare(erster), 0);
    ASSERT_EQ(service.prepare(zweiter), 0);
    EXPECT_EQ(angehaengt(erster)->getEmpfaenger(), "BY");
    EXPECT_EQ(angehaengt(zweiter)->getEmpfaenger(), "9198");
    EXPECT_EQ(angehaengt(zweiter)->getEmpfaengerId(), "F");
    EXPECT_TRUE(service.getEmpfaenger().empty());
    EXPECT_TRUE(service.getEmpfaengerId().empty());
}

TEST(Prepare, AMissingRecipientGives610301001WithTheFirstMissingPart) {
    struct Fall {
        const char* name;
        std::string xml;
        const char* log;
    };
    // The recipient is looked for before the id, so a document lacking both logs only the
    // recipient's line. The other root, which passes with a fixed recipient, is an error here
    // because there is nothing to read.
    const Fall faelle[] = {
        {"no id", datensatz({{"T1", "BY", ""}}),
         "EmpfaengerId-Attribut konnte im NutzdatenHeader nicht gefunden werden"},
        {"no recipient",
         "<Talvek><DatenTeil><Nutzdatenblock><NutzdatenHeader/></Nutzdatenblock>"
         "</DatenTeil></Talvek>",
         "Empfaenger-Element konnte im NutzdatenHeader nicht gefunden werden"},
        {"other root", "<Anders/>",
         "Empfaenger-Element konnte im NutzdatenHeader nicht gefunden werden"},
    };
    for (const Fall& fall : faelle) {
        auto service = leseEmpfaenger();
        LogMitschnitt log;
        varo::host::Vorgang vorgang(fall.xml, {});
        EXPECT_EQ(service.prepare(vorgang), kEmpfaengerFehlt) << fall.name;
        EXPECT_EQ(vorgang.getNutzdaten(), nullptr) << fall.name;
        EXPECT_EQ(log.getZeilen(), (std::vector<LogMitschnitt::Zeile>{{4, fall.log}})) << fall.name;
    }
}

TEST(Prepare, AnEmptyRecipientIsAccepted) {
    auto service = leseEmpfaenger();
    // An empty recipient element is a value; only an absent one gives 610301001.
    varo::host::Vorgang vorgang(datensatz({{"T1", "", "L"}}), {});
    ASSERT_EQ(service.prepare(vorgang), 0);
    EXPECT_EQ(angehaengt(vorgang)->getEmpfaenger(), "");
}

TEST(Prepare, AReferenceWithoutDigitsGives610301006WithThePath) {
    auto service = leseEmpfaenger();
    LogMitschnitt log;
    // CDATA hides "&#;" from the XML parser, so the document is well formed and the reference is
    // met only when the text is decoded. Hence the log says "Lesen" and names the path, not
    // "Einlesen" as for text that cannot be parsed.
    varo::host::Vorgang vorgang(datensatz({{"T1", "B<![CDATA[&#;]]>", "L"}}), {});
    EXPECT_EQ(service.prepare(vorgang), kXmlNichtLesbar);
    EXPECT_EQ(vorgang.getNutzdaten(), nullptr);
    ASSERT_EQ(log.getZeilen().size(), 1U);
    const std::string& zeile = log.getZeilen()[0].second;
    EXPECT_EQ(zeile.rfind("Fehler beim Lesen der XML-Daten: ", 0), 0U) << zeile;
    EXPECT_NE(
        zeile.find("/Talvek[1]/DatenTeil[1]/Nutzdatenblock[1]/NutzdatenHeader[1]/Empfaenger[1]"),
        std::string::npos)
        << zeile;
}

TEST(EmpfaengerData, DumpsRecipientAndIdAsProgress) {
    LogMitschnitt log;
    EmpfaengerData("CS", "L", true).dump();
    EXPECT_EQ(log.getZeilen(), (std::vector<LogMitschnitt::Zeile>{
                                   {2, "EmpfaengerData: Empfaenger = CS, EmpfaengerId = L"}}));
}

}  // namespace
