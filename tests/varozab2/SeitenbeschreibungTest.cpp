/*
 * Checks how PrintUtils picks the XML page description for a print and hands it on to a print
 * engine. The setting druck.vorlage comes first, either as template text or as the path of a file;
 * without a usable one, the compressed template passed by the caller is inflated. A test puts its
 * setting into the fixture, starts a LogMitschnitt and then calls lade. The log lines show which
 * way was taken, so they are compared along with the text. The last two tests run the whole
 * protocol print against a recording engine.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "support/TempOrdner.h"
#include "support/host/LogMitschnitt.h"
#include "varoapi/Einstellungen.h"
#include "varoapi/PluginContext.h"
#include "varoapi/Vorgang.h"
#include "varozab2/AufzeichnendeEngine.h"
#include "varozab2/daten/ZABNutzdatenListe.h"
#include "varozab2/print/PrintUtils.h"

namespace {

using testhilfe::LogMitschnitt;
using testing::Contains;
using Zeilen = std::vector<LogMitschnitt::Zeile>;

const std::string kGespeichert =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<varoprint "
    "template=\"QDM\"><laufdaten/></varoprint>\n";
const LogMitschnitt::Zeile kExtern{
    2, "varo::zab2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet"};
const LogMitschnitt::Zeile kAlsDatei{
    2,
    "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. "
    "Interpretiere sie als Dateipfad."};

/// The stored template as the module keeps it: a zlib stream and both sizes.
class GespeicherteVorlage {
public:
    // compressBound gives the largest size the stream can reach; compress then overwrites laenge
    // with the bytes really written, and the buffer is cut to that. Without the cut,
    // komprimierteGroesse would count unused bytes at the end.
    explicit GespeicherteVorlage(const std::string& text) : bytes(compressBound(text.size())) {
        uLongf laenge = bytes.size();
        compress(bytes.data(), &laenge, reinterpret_cast<const Bytef*>(text.data()), text.size());
        bytes.resize(laenge);
        vorlage = {bytes.data(), static_cast<std::uint32_t>(bytes.size()), text.size()};
    }
    // Borrows its data pointer from bytes, so it is valid only while this object lives and bytes
    // is not resized.
    varo::zab2::GespeicherteVorlage vorlage;

private:
    std::vector<Bytef> bytes;
};

class Seitenbeschreibung : public testing::Test {
protected:
    bool lade(std::string& text) {
        return varo::zab2::PrintUtils::getPageDescription(&kontext, gespeichert.vorlage.daten,
                                                          gespeichert.vorlage.komprimierteGroesse,
                                                          gespeichert.vorlage.groesse, text);
    }
    std::string dateiMit(const std::string& inhalt) {
        return ordner.schreibe("vorlage.xml", inhalt).string();
    }

    // Must stand before kontext, which takes its address. A test can still change settings after
    // construction, because kontext reaches them through that pointer.
    varo::host::Einstellungen einstellungen;
    varo::host::PluginContext kontext{&einstellungen};
    GespeicherteVorlage gespeichert{kGespeichert};
    testhilfe::TempOrdner ordner;
};

TEST_F(Seitenbeschreibung, InflatesTheStoredTemplateWithoutASetting) {
    LogMitschnitt log;
    std::string text = "alt";
    EXPECT_TRUE(lade(text));
    EXPECT_EQ(text, kGespeichert);
    EXPECT_EQ(log.getZeilen(),
              (Zeilen{{4,
                       "Die in den Einstellungen uebergebene Druckvorlage konnte nicht "
                       "ausgelesen werden"}}));

    // A context without a settings object ends in the same fallback but logs a different line, so
    // the two causes can be told apart.
    varo::host::PluginContext ohneEinstellungen(nullptr);
    LogMitschnitt log2;
    EXPECT_TRUE(varo::zab2::PrintUtils::getPageDescription(
        &ohneEinstellungen, gespeichert.vorlage.daten, gespeichert.vorlage.komprimierteGroesse,
        gespeichert.vorlage.groesse, text));
    EXPECT_EQ(text, kGespeichert);
    EXPECT_EQ(log2.getZeilen(),
              (Zeilen{{4, "Kann Objekt fuer VARO-Einstellungen nicht instanziieren"}}));
}

TEST_F(Seitenbeschreibung, TakesTemplateTextFromTheSettingWhereverItsDeclarationStands) {
    // A byte order mark and two line breaks precede the declaration, so a search at position 0
    // alone would take this for a path. The text must come back byte for byte, mark included.
    const std::string eigene = "\xEF\xBB\xBF\n\n<?xml version=\"1.0\"?><varoprint/>";
    einstellungen.set("druck.vorlage", eigene);
    LogMitschnitt log;
    std::string text;
    EXPECT_TRUE(lade(text));
    EXPECT_EQ(text, eigene);
    EXPECT_EQ(log.getZeilen(), (Zeilen{kExtern}));
}

TEST_F(Seitenbeschreibung, ReadsATemplateFileNamedByTheSetting) {
    const std::string inhalt = "<?xml version=\"1.0\"?><varoprint template=\"eigen\"/>";
    einstellungen.set("druck.vorlage", dateiMit(inhalt));
    LogMitschnitt log;
    std::string text;
    EXPECT_TRUE(lade(text));
    EXPECT_EQ(text, inhalt);
    EXPECT_EQ(log.getZeilen(), (Zeilen{kAlsDatei, kExtern}));
}

TEST_F(Seitenbeschreibung, PassesAPathThatNamesNoFileOnUnchanged) {
    // One path is an existing directory, the other does not exist. Neither is a regular file, so
    // the path itself comes back as the description with true, and the line about reading it as a
    // file is not logged.
    for (const std::string& pfad : {ordner.get().string(), std::string("/gibt/es/nicht.xml")}) {
        einstellungen.set("druck.vorlage", pfad);
        LogMitschnitt log;
        std::string text;
        EXPECT_TRUE(lade(text));
        EXPECT_EQ(text, pfad);
        EXPECT_EQ(log.getZeilen(), (Zeilen{kExtern}));
    }
}

TEST_F(Seitenbeschreibung, FallsBackToTheStoredTemplateWhenTheFileCannotBeRead) {
    // A regular file by its attributes that no read gets through.
    const std::string unlesbar = "/proc/self/mem";
    einstellungen.set("druck.vorlage", unlesbar);
    LogMitschnitt log;
    std::string text;
    EXPECT_TRUE(lade(text));
    EXPECT_EQ(text, kGespeichert);
    // kExtern is missing here: it is logged once an external template has been accepted, while
    // kAlsDatei comes before the attempt to read.
    EXPECT_EQ(log.getZeilen(),
              (Zeilen{kAlsDatei,
                      {4, "Die Druckvorlage \"/proc/self/mem\" konnte nicht gelesen werden"}}));
}

TEST_F(Seitenbeschreibung, AnswersFalseWhenTheStoredTemplateDoesNotInflate) {
    std::string text;
    // No zlib stream: the low four bits of the first byte name the method and must be 8, here they
    // are 1. With no setting in place, nothing else is left to fall back on.
    const unsigned char kaputt[] = {1, 2, 3, 4};
    EXPECT_FALSE(
        varo::zab2::PrintUtils::getPageDescription(&kontext, kaputt, sizeof kaputt, 100, text));
    EXPECT_FALSE(varo::zab2::PrintUtils::getPageDescription(&kontext, nullptr, 0, 100, text));
}

class LeeresObjekt : public varo::print2::BaseObject {};

class LeererAllokator : public varo::print2::ObjectAllocatorBase {
public:
    varo::print2::BaseObject* create() const override { return new LeeresObjekt(); }
};

int druckeProtokoll(varo::host::PluginContext& kontext,
                    const varo::zab2::GespeicherteVorlage& vorlage, varo::host::Vorgang& vorgang,
                    testhilfe::AufzeichnendeEngine& engine) {
    return varo::zab2::PrintUtils::druckeUebertragungsprotokoll(
        &kontext, vorlage, vorgang, nullptr, &engine, [](varo::print2::ObjectFactory& factory) {
            factory.registerClass("QDMVorbereitung", new LeererAllokator());
        });
}

TEST_F(Seitenbeschreibung, ProtocolPrintAttachesItsBlockAndRegistersTheClasses) {
    varo::host::SteuerfallWerte werte;
    werte.ausgabeDatei = "out/protokoll.pdf";
    varo::host::Vorgang vorgang("<Talvek/>", werte);
    // Two blocks under another name tell replacing from adding: afterwards the list must hold one
    // block, not three. release passes the raw pointer on, so the unique_ptr no longer deletes the
    // list.
    auto vorher = std::make_unique<varo::zab2::ZABNutzdatenListe>();
    vorher->add(new varo::zab2::ZABDaten("alt"));
    vorher->add(new varo::zab2::ZABDaten("alt"));
    vorgang.setNutzdaten(vorher.release());
    testhilfe::AufzeichnendeEngine engine;

    EXPECT_EQ(druckeProtokoll(kontext, gespeichert.vorlage, vorgang, engine), 0);
    ASSERT_EQ(engine.aufrufe.size(), 1u);
    EXPECT_EQ(engine.aufrufe[0].seitenbeschreibung, kGespeichert);
    EXPECT_EQ(engine.aufrufe[0].klassen, std::vector<std::string>{"QDMVorbereitung"});
    EXPECT_EQ(engine.aufrufe[0].ausgabeDatei, "out\\protokoll.pdf");
    EXPECT_EQ(engine.aufrufe[0].ticket, "");
    const auto* liste = dynamic_cast<varo::zab2::ZABNutzdatenListe*>(vorgang.getNutzdaten());
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->size(), 1u);
    EXPECT_EQ(liste->at(0)->getName(), "DefaultDatenFuerUebertragungsprotokoll");
    EXPECT_TRUE(liste->at(0)->getFelder().empty());
}

TEST_F(Seitenbeschreibung, ProtocolPrintWithoutPageDescriptionCallsNoEngine) {
    varo::host::Vorgang vorgang("<Talvek/>", {});
    testhilfe::AufzeichnendeEngine engine;
    const unsigned char kaputt[] = {1, 2, 3, 4};
    LogMitschnitt log;
    EXPECT_EQ(druckeProtokoll(kontext, {kaputt, sizeof kaputt, 100}, vorgang, engine), 610001001);
    EXPECT_TRUE(engine.aufrufe.empty());
    EXPECT_EQ(vorgang.getNutzdaten(), nullptr);
    // Contains instead of equality, because the missing setting logs a line of its own as well.
    EXPECT_THAT(log.getZeilen(),
                Contains(LogMitschnitt::Zeile{
                    4, "Die gespeicherte Druckvorlage konnte nicht entpackt werden"}));
}

}  // namespace
