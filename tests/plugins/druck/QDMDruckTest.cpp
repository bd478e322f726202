#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plugin2/INutzdaten.h"
#include "plugin2/ITalvekDataProcessingService.h"
#include "plugins/Modul.h"
#include "plugins/druck/AufzeichnendeEngine.h"
#include "print2/PrintException.h"
#include "support/host/LogMitschnitt.h"
#include "varoapi/DruckEngine.h"
#include "varoapi/Einstellungen.h"
#include "varoapi/PluginModul.h"
#include "varoapi/Vorgang.h"
#include "varozab2/fixations/Druckzustand.h"

namespace {

namespace iface = varo::plugin2::iface;
using testhilfe::AufzeichnendeEngine;
using testhilfe::Druckzustand;
using testhilfe::LogMitschnitt;
using testing::Contains;
using varo::print2::IPrintDaten;
using varo::print2::ObjectFactory;
using varo::print2::PrintException;

varo::host::SteuerfallWerte beispielfall() {
    varo::host::SteuerfallWerte werte;
    werte.datenart = "QDM";
    werte.uebermittlungszeitpunkt = "20250314093015";
    werte.hersteller = "74931";
    werte.hashcode = "9f8e7d";
    werte.versandart = "ELSTER";
    werte.fusstext = "Fusstext des Falls";
    return werte;
}

/// Runs one print of the module and, inside it, `pruefe` with the print data and the factory.
class QDMDruckTest : public testing::Test {
protected:
    int drucke(const AufzeichnendeEngine::Rueckruf& pruefe) {
        varo::host::Vorgang vorgang(testhilfe::beispiel(), werte);
        engine = std::make_unique<AufzeichnendeEngine>(pruefe);
        return dienst.print(vorgang, &druckparameter, engine.get());
    }

    /// A print state around the module's print data, as the engine builds it.
    static void bereite(Druckzustand& z, IPrintDaten* printDaten, int druckmodus) {
        z.service.reset(new varo::print2::DataSetServiceVARODataImpl(printDaten));
        z.state.services["VAROData"] = z.service;
        z.setDruckmodus(druckmodus);
        z.global->setStringVariable("varo.print.varoPrintVersion", "34, 2, 1, 0");
        z.global->setStringVariable("varo.betriebsmodus", "2");
    }

    varo::host::Einstellungen einstellungen;
    varo::host::PluginModul modul{testhilfe::kModul};
    iface::ITalvekDataProcessingService& dienst =
        modul.createService<iface::ITalvekDataProcessingService>(
            std::make_unique<varo::host::PluginContext>(&einstellungen));
    varo::host::OhneFinanzaemter druckparameter;
    varo::host::SteuerfallWerte werte = beispielfall();

    std::unique_ptr<AufzeichnendeEngine> engine;
};

TEST_F(QDMDruckTest, HandsTheEngineTheStoredTemplate) {
    EXPECT_EQ(drucke([](IPrintDaten*, ObjectFactory&) {}), 0);
    EXPECT_EQ(engine->aufrufe, 1);
    EXPECT_EQ(engine->seitenbeschreibung,
              testhilfe::liesDatei(std::string(TALVEK_RESSOURCEN) + "/druckvorlage.xml"));
}

TEST_F(QDMDruckTest, SetsTheProceduresValuesAfterTheStandardOnes) {
    werte.signiert = true;
    Druckzustand z;
    const int rc = drucke([&z](IPrintDaten* printDaten, ObjectFactory& factory) {
        bereite(z, printDaten, 2);
        auto vorbereitung = testhilfe::erzeugeVorbereitung(factory);
        vorbereitung->evaluate(&z.state, {"liste"}, &z.parameter, &z.exports);
        vorbereitung->finalize();
    });
    ASSERT_EQ(rc, 0);
    const std::pair<const char*, const char*> erwartet[] = {
        {"export.meta.unterfallart", "QDM"},
        {"k_datenart", "QDM"},
        {"export.meta.veranlagungszeitraum", ""},
        {"export.steuernamen", ""},
        {"export.meta.finanzamtname", ""},
        {"export.meta.fusstext", ""},
        {"export.absender.1.ueberschrift", ""},
        {"export.absender.1.name", " "},
        {"export.absender.1.strasseMitHausNr", ""},
        {"export.absender.1.plzort", ""},
        {"export.meta.programmversion", "gedruckt mit VARO-Print 34.2.1/TalvekQDM 35.4.6"},
        {"export.meta.datenuebermittlung.datum", "14.03.2025"},
        {"export.meta.datenuebermittlung.zeit", "09:30:15"},
        {"export.hashcode", "9f8e7d"},
        {"export.steuerfall.istTestfall", "nein"},
        {"export.druckmodus", "LIVE"},
    };
    for (const auto& [name, wert] : erwartet) {
        EXPECT_EQ(z.export_(name), wert) << name;
    }
    EXPECT_EQ(z.globaleVariable("varo.print.PluginName"), "TalvekQDM");
    EXPECT_EQ(z.globaleVariable("varo.print.PluginVersion"), "35, 4, 6, 0");
    EXPECT_EQ(z.globaleVariable("export.steuerfall.istSigniert"), "ja");
}

TEST_F(QDMDruckTest, DoesNothingWithoutADataSetServiceButTrace) {
    LogMitschnitt log;
    Druckzustand z;
    ASSERT_EQ(drucke([&z](IPrintDaten*, ObjectFactory& factory) {
                  z.ohneService();
                  testhilfe::erzeugeVorbereitung(factory)->evaluate(&z.state, {}, &z.parameter,
                                                                    &z.exports);
              }),
              0);
    EXPECT_TRUE(z.exports.getVariables().empty());
    EXPECT_TRUE(z.global->getStringVariables().empty());
    const std::string name = "varo::talvekqdm::QDMVorbereitung::evaluate";
    EXPECT_THAT(log.getZeilen(), Contains(LogMitschnitt::Zeile{0, "{{ Einstieg >>" + name + "<<"}));
    EXPECT_THAT(log.getZeilen(), Contains(LogMitschnitt::Zeile{0, "}} Ausstieg >>" + name + "<<"}));
}

/// Another module's data block.
class FremderBlock final : public iface::INutzdatenblock {
public:
    const std::string& getNutzdatenTicket() const override { return ticket; }

private:
    std::string ticket;
};

TEST_F(QDMDruckTest, RefusesAStateWithoutGlobalsOrPrintDataAndAForeignBlock) {
    std::vector<std::pair<PrintException, bool>> fehler;
    ASSERT_EQ(drucke([&fehler](IPrintDaten*, ObjectFactory& factory) {
                  FremderBlock fremd;
                  const auto versuche = [&](Druckzustand& z) {
                      try {
                          testhilfe::erzeugeVorbereitung(factory)->evaluate(
                              &z.state, {}, &z.parameter, &z.exports);
                      } catch (const PrintException& e) {
                          fehler.emplace_back(e, z.exports.getVariables().empty());
                      }
                  };
                  Druckzustand ohneGlobale(&fremd);
                  ohneGlobale.ohneGlobaleVariablen();
                  versuche(ohneGlobale);
                  Druckzustand ohneDaten(&fremd);
                  ohneDaten.service.reset(new varo::print2::DataSetServiceVARODataImpl(nullptr));
                  ohneDaten.state.services["VAROData"] = ohneDaten.service;
                  versuche(ohneDaten);
                  Druckzustand fremderBlock(&fremd);
                  versuche(fremderBlock);
                  EXPECT_EQ(fremderBlock.globaleVariable("varo.print.PluginName"), "TalvekQDM");
              }),
              0);
    ASSERT_EQ(fehler.size(), 3U);
    const std::pair<int, const char*> erwartet[] = {
        {47, "Keine globalen Variablen gefunden - QDMVorbereitung wird abgebrochen"},
        {56, "Keine Steuerfalldaten vorhanden - QDMVorbereitung wird abgebrochen"},
        {62, "Steuerfalldaten liegen in einem unerwarteten Format vor"}};
    for (std::size_t i = 0; i < fehler.size(); ++i) {
        EXPECT_EQ(fehler[i].first.getZeile(), erwartet[i].first);
        EXPECT_EQ(fehler[i].first.getMessage(), erwartet[i].second);
        EXPECT_EQ(fehler[i].first.getQuelldatei(), "comp/plugins/checkTalvekQDM/QDMVorbereitung");
        EXPECT_TRUE(fehler[i].second) << "nothing exported before line " << erwartet[i].first;
    }
}

TEST_F(QDMDruckTest, MarksThePrintoutNotForTheTaxOfficeAsTheRulesDecide) {
    struct Fall {
        const char* betriebsmodus;  // null: not recorded
        const char* dokumenttyp;    // null: not set
        int druckmodus;             // -1: not set
        const char* signiert;       // null: not recorded
        bool wasserzeichen;
    };
    const Fall faelle[] = {
        {"server", nullptr, 1, "ja", false},      {"client", "FZD", 1, "ja", false},
        {"client", "KEeU", 1, "nein", true},      {"client", nullptr, 0, "nein", true},
        {"client", nullptr, 1, "nein", true},     {"client", nullptr, 3, "nein", true},
        {"client", nullptr, 9, "nein", true},     {"client", nullptr, 2, "ja", true},
        {"client", nullptr, 2, "nein", false},    {"client", nullptr, 2, nullptr, false},
        {"client", nullptr, -1, "ja", true},      {nullptr, nullptr, 1, "nein", true},
        {"unbekannt", nullptr, 2, "nein", false},
    };
    std::vector<bool> ergebnisse;
    ASSERT_EQ(
        drucke([&](IPrintDaten*, ObjectFactory& factory) {
            for (const Fall& fall : faelle) {
                Druckzustand z;
                if (fall.betriebsmodus != nullptr) {
                    z.global->setStringVariable("export.varoprint.betriebsmodus",
                                                fall.betriebsmodus);
                }
                if (fall.dokumenttyp != nullptr) {
                    z.global->setStringVariable("export.dokument.typ", fall.dokumenttyp);
                }
                if (fall.druckmodus >= 0) {
                    z.setDruckmodus(fall.druckmodus);
                }
                if (fall.signiert != nullptr) {
                    z.global->setStringVariable("export.steuerfall.istSigniert", fall.signiert);
                }
                ergebnisse.push_back(testhilfe::erzeugeBedingung(factory)->evaluate(&z.state));
            }
        }),
        0);
    ASSERT_EQ(ergebnisse.size(), std::size(faelle));
    for (std::size_t i = 0; i < ergebnisse.size(); ++i) {
        EXPECT_EQ(ergebnisse[i], faelle[i].wasserzeichen) << "case " << i;
    }
}

TEST_F(QDMDruckTest, CountsMissingPiecesOfTheStateAsMeantForTheTaxOffice) {
    LogMitschnitt log;
    std::vector<bool> ergebnisse;
    ASSERT_EQ(drucke([&](IPrintDaten*, ObjectFactory& factory) {
                  Druckzustand ohneGlobale;
                  ohneGlobale.setDruckmodus(1);
                  ohneGlobale.ohneGlobaleVariablen();
                  ergebnisse.push_back(
                      testhilfe::erzeugeBedingung(factory)->evaluate(&ohneGlobale.state));
                  Druckzustand ohneService;
                  ohneService.setDruckmodus(1);
                  ohneService.ohneService();
                  ergebnisse.push_back(
                      testhilfe::erzeugeBedingung(factory)->evaluate(&ohneService.state));
              }),
              0);
    EXPECT_EQ(ergebnisse, (std::vector<bool>{false, false}));
    EXPECT_THAT(log.getZeilen(),
                Contains(LogMitschnitt::Zeile{
                    4,
                    "Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen - "
                    "Bedingung wird ignoriert!"}));
}

}  // namespace
