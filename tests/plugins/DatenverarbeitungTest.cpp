#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugin2/IProcessingInfoService.h"
#include "plugin2/ISelectListService.h"
#include "plugin2/ITalvekDataProcessingService.h"
#include "plugins/Modul.h"
#include "support/host/LogMitschnitt.h"
#include "varoapi/Einstellungen.h"
#include "varoapi/LandResolver.h"
#include "varoapi/PluginModul.h"
#include "varoapi/Vorgang.h"
#include "varozab2/Erfolgsdokument.h"

namespace {

namespace iface = varo::plugin2::iface;
using testhilfe::LogMitschnitt;

constexpr const char* kErfolg = testhilfe::kErfolgsdokument;
constexpr const char* kUnveraendert = "vorher";

using testhilfe::beispiel;

class DatenverarbeitungTest : public testing::Test {
protected:
    varo::host::Einstellungen einstellungen;
    varo::host::PluginModul modul{testhilfe::kModul};
    iface::ITalvekDataProcessingService& dienst =
        modul.createService<iface::ITalvekDataProcessingService>(
            std::make_unique<varo::host::PluginContext>(&einstellungen));
    const varo::host::LandResolver laender{};
};

TEST_F(DatenverarbeitungTest, PreparesAndProcessesTheSample) {
    varo::host::Vorgang vorgang(beispiel(), {});
    LogMitschnitt log;
    ASSERT_EQ(dienst.prepare(vorgang), 0);
    ASSERT_NE(vorgang.getNutzdaten(), nullptr);
    vorgang.getNutzdaten()->dump();
    std::string ergebnis = kUnveraendert;
    EXPECT_EQ(dienst.process(vorgang, &laender, 0, ergebnis), 0);
    EXPECT_EQ(ergebnis, kErfolg);
    EXPECT_EQ(vorgang.getSteuerfall()->getTransferHeaderEmpfaenger(), "CS");
    EXPECT_EQ(vorgang.getSteuerfall()->getTransferHeaderEmpfaengerId(), "L");
    EXPECT_EQ(log.getZeilen(), (std::vector<LogMitschnitt::Zeile>{
                                   {2, "EmpfaengerData: Empfaenger = CS, EmpfaengerId = L"}}));

    std::string zweites = kUnveraendert;
    EXPECT_EQ(dienst.process(vorgang, nullptr, 0, zweites), 0) << "the attachment stays";
    EXPECT_EQ(zweites, kErfolg);
}

TEST_F(DatenverarbeitungTest, SendsEveryDataSetToTheFixedRecipientWithAnyTestMarker) {
    std::string zweiBloecke = beispiel();
    const auto anfang = zweiBloecke.find("<Nutzdatenblock>");
    const auto ende = zweiBloecke.find("</DatenTeil>");
    std::string block = zweiBloecke.substr(anfang, ende - anfang);
    block.replace(block.find("QDM-2025-000417"), 15, "QDM-2025-000418");
    zweiBloecke.insert(ende, block);
    const std::string landEmpfaenger = "id=\"L\">CS<";
    zweiBloecke.replace(zweiBloecke.find(landEmpfaenger), landEmpfaenger.size(), "id=\"F\">9198<");

    varo::host::SteuerfallWerte werte;
    werte.testmerker = "123456789";
    varo::host::Vorgang vorgang(zweiBloecke, werte);
    ASSERT_EQ(dienst.prepare(vorgang), 0);
    std::string ergebnis;
    EXPECT_EQ(dienst.process(vorgang, nullptr, 0, ergebnis), 0);
    EXPECT_EQ(ergebnis, kErfolg);
    EXPECT_EQ(vorgang.getSteuerfall()->getTransferHeaderEmpfaenger(), "CS");
    EXPECT_EQ(vorgang.getSteuerfall()->getTransferHeaderEmpfaengerId(), "L");
}

TEST_F(DatenverarbeitungTest, UnreadableXmlIsRefusedAndLeavesTheCallerAlone) {
    const std::string gut = beispiel();
    const std::vector<std::pair<const char*, std::string>> faelle{
        {"cut off", gut.substr(0, gut.size() / 2)},
        {"empty", ""},
        {"Latin-9 declared",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>" + gut.substr(gut.find('\n'))},
        {"Latin-1 bytes", "<Talvek><DatenTeil>\xD6l</DatenTeil></Talvek>"},
        {"external entity",
         "<!DOCTYPE Talvek [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
         "<Talvek><DatenTeil>&x;</DatenTeil></Talvek>"},
        {"parameter entity",
         "<!DOCTYPE Talvek [<!ENTITY % p SYSTEM \"http://127.0.0.1:9/x\"> %p;]>"
         "<Talvek/>"},
        {"binary", std::string("\x00\x01\x02\xFF", 4)},
    };
    for (const auto& [name, xml] : faelle) {
        LogMitschnitt log;
        varo::host::Vorgang vorgang(xml, {});
        EXPECT_EQ(dienst.prepare(vorgang), 610301006) << name;
        EXPECT_EQ(vorgang.getNutzdaten(), nullptr) << name;
        ASSERT_EQ(log.getZeilen().size(), 1U) << name;
        EXPECT_EQ(log.getZeilen()[0].first, 4) << name;
        EXPECT_EQ(log.getZeilen()[0].second.rfind("Fehler beim Einlesen der XML-Daten: ", 0), 0U)
            << name << ": " << log.getZeilen()[0].second;

        std::string ergebnis = kUnveraendert;
        EXPECT_EQ(dienst.process(vorgang, &laender, 0, ergebnis), 610001032) << name;
        EXPECT_EQ(ergebnis, kUnveraendert) << name;
        EXPECT_EQ(vorgang.getSteuerfall()->getTransferHeaderEmpfaenger(), "") << name;
    }
}

TEST_F(DatenverarbeitungTest, TheSettingsDoNotChangeTheSuccessDocument) {
    einstellungen.set("ergebnis.maxFehlerRegelpruefung", "0");
    einstellungen.set("ergebnis.semanticIndexPerName", "true");
    varo::host::SteuerfallWerte werte;
    werte.mitErfolgsangabenA = true;
    varo::host::Vorgang vorgang(beispiel(), werte);
    ASSERT_EQ(dienst.prepare(vorgang), 0);
    std::string ergebnis;
    EXPECT_EQ(dienst.process(vorgang, &laender, 0, ergebnis), 0);
    EXPECT_EQ(ergebnis, kErfolg);
}

TEST_F(DatenverarbeitungTest, TheOperationsWithoutFunctionReturn610001863) {
    varo::host::Vorgang vorgang(beispiel(), {});
    std::string ergebnis = kUnveraendert;
    EXPECT_EQ(dienst.check(vorgang, ergebnis), 610001863);
    EXPECT_EQ(dienst.checkExtended(vorgang, "", ergebnis), 610001863);
    EXPECT_EQ(ergebnis, kUnveraendert);
    EXPECT_EQ(vorgang.getNutzdaten(), nullptr);
}

TEST(Festwertdienste, AnswerTheProcedurePropertiesAndNoSelectLists) {
    varo::host::PluginModul modul(testhilfe::kModul);
    auto& info = modul.createService<iface::IProcessingInfoService>(nullptr);
    const std::vector<std::pair<std::string, std::string>> erwartet{
        {"verfahren", "TalvekQDM"},
        {"allowNonAuthenticatedTransmission", "false"},
        {"allowAuthenticatedTransmission", "true"},
        {"allowPartialAuthenticatedTransmission", "true"},
        {"allowVaroCheckXml", "false"},
        {"requireOrganisationCertificate", "true"},
        {"isBetaVersion", "false"},
    };
    info.setInfo("allowAuthenticatedTransmission", "false");
    info.setInfo("isBetaVersion", "true");
    for (const auto& [key, value] : erwartet) {
        std::string wert;
        EXPECT_TRUE(info.getInfo(key, wert)) << key;
        EXPECT_EQ(wert, value) << key;
    }
    std::string wert = kUnveraendert;
    EXPECT_FALSE(info.getInfo("Verfahren", wert));
    EXPECT_EQ(wert, kUnveraendert);

    auto& listen = modul.createService<iface::ISelectListService>(nullptr);
    std::map<std::string, std::string> eintraege;
    EXPECT_EQ(listen.getSelectList("Bundeslaender", eintraege), 610001008);
    EXPECT_TRUE(eintraege.empty());
}

}  // namespace
