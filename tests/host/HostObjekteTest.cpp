/*
 * Checks the objects the host offers to plugins, each test building its own, so their order does
 * not matter. Settings, factories, file access, the prefix lookup and the registry are tested for
 * what they return and for how they refuse unknown or unreadable input. The last test counts
 * destructor calls to pin down who owns attached data.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "plugin2/Factories.h"
#include "plugin2/IEinstellungen.h"
#include "plugin2/IFileSystemObject.h"
#include "support/TempOrdner.h"
#include "support/host/LogMitschnitt.h"
#include "varoapi/Einstellungen.h"
#include "varoapi/FileSystemObject.h"
#include "varoapi/LandResolver.h"
#include "varoapi/PluginContext.h"
#include "varoapi/PluginRegistry.h"
#include "varoapi/Vorgang.h"

namespace {

using varo::host::Einstellungen;

// Besides the return codes, this fixes that a failed read leaves the caller's variable untouched,
// so a default set beforehand survives.
TEST(Einstellungen, ReadsNumbersAndFlagsOnlyWhenTheWholeTextConverts) {
    Einstellungen einstellungen;
    einstellungen.set("zahl", "-12");
    einstellungen.set("plus", "+7");
    einstellungen.set("zweiVorzeichen", "+-7");
    einstellungen.set("nurPlus", "+");
    einstellungen.set("leer", "");
    einstellungen.set("rest", "12x");
    // All digits, but beyond the range of a 32-bit int, so it counts as unreadable instead of
    // being cut to fit.
    einstellungen.set("gross", "99999999999");
    einstellungen.set("ja", "true");
    einstellungen.set("null", "0");
    einstellungen.set("wort", "ja");

    struct Fall {
        const char* key;
        int erwartet;
        int wert;
    };
    for (const Fall& fall : {Fall{"zahl", 0, -12}, Fall{"plus", 0, 7},
                             Fall{"zweiVorzeichen", Einstellungen::kNichtLesbar, 5},
                             Fall{"nurPlus", Einstellungen::kNichtLesbar, 5},
                             Fall{"leer", Einstellungen::kNichtLesbar, 5},
                             Fall{"rest", Einstellungen::kNichtLesbar, 5},
                             Fall{"gross", Einstellungen::kNichtLesbar, 5},
                             Fall{"fehlt", Einstellungen::kNichtVorhanden, 5}}) {
        // Set afresh for each case: 5 is none of the stored numbers, so finding it afterwards
        // proves that nothing was written.
        int wert = 5;
        EXPECT_EQ(einstellungen.getInt(fall.key, wert), fall.erwartet) << fall.key;
        EXPECT_EQ(wert, fall.wert) << fall.key;
    }
    bool flag = false;
    EXPECT_EQ(einstellungen.getBool("ja", flag), 0);
    EXPECT_TRUE(flag);
    EXPECT_EQ(einstellungen.getBool("null", flag), 0);
    EXPECT_FALSE(flag);
    // Set back to true because the previous read left false; otherwise a failed read that wrote
    // false would go unnoticed.
    flag = true;
    EXPECT_EQ(einstellungen.getBool("wort", flag), Einstellungen::kNichtLesbar);
    EXPECT_TRUE(flag);
    std::string text = "vorher";
    EXPECT_EQ(einstellungen.getString("fehlt", text), Einstellungen::kNichtVorhanden);
    EXPECT_EQ(text, "vorher");
}

TEST(Factories, GiveTheContextsSettingsNewFileObjectsAndTheHostLog) {
    Einstellungen einstellungen;
    varo::host::PluginContext kontext(&einstellungen);
    const auto einstellungenFactory = varo::plugin2::getEinstellungenFactory();
    ASSERT_NE(einstellungenFactory, nullptr);
    // The factory must hand out the context's own settings object, not a copy, hence the
    // comparison of addresses. A null context gives null.
    EXPECT_EQ(einstellungenFactory(&kontext), &einstellungen);
    EXPECT_EQ(einstellungenFactory(nullptr), nullptr);

    const auto dateiFactory = varo::plugin2::getFileSystemObjectFactory();
    ASSERT_NE(dateiFactory, nullptr);
    // The factory creates a new object that the caller has to delete, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<varo::plugin2::iface::IFileSystemObject> datei(dateiFactory(&kontext));
    EXPECT_TRUE(datei->getPath().empty());

    // Has to exist before the log call, or the line would not be captured.
    testhilfe::LogMitschnitt log;
    varo::plugin2::getHostLoggerFactory()()->log(3, "Achtung");
    ASSERT_EQ(log.getZeilen().size(), 1U);
    EXPECT_EQ(log.getZeilen()[0], (testhilfe::LogMitschnitt::Zeile{3, "Achtung"}));

    for (const int unbekannt : {0, 2, 4, 9, -1}) {
        EXPECT_EQ(varo::plugin2::getFactoryFuncById(unbekannt), nullptr) << unbekannt;
    }
}

TEST(FileSystemObject, ReadsAFileNamedWithBackslashes) {
    const testhilfe::TempOrdner ordner;
    // The explicit length keeps the bytes behind the embedded zero; from the bare literal the
    // string would end after "a". The zero and "\r\n" show that reading neither stops early nor
    // converts line ends.
    const std::string pfad = ordner.schreibe("host_datei.txt", std::string("a\0b\r\n", 5)).string();
    std::string backslashPfad = pfad;
    std::replace(backslashPfad.begin(), backslashPfad.end(), '/', '\\');

    varo::host::FileSystemObject datei;
    datei.setPath(backslashPfad);
    std::string inhalt;
    ASSERT_TRUE(datei.readFile(inhalt));
    EXPECT_EQ(inhalt, std::string("a\0b\r\n", 5));
    // The path comes back as it was set, with its backslashes, even though reading copes with
    // them.
    EXPECT_EQ(datei.getPath(), backslashPfad);

    // A missing file and a directory both have to end in false, not in an exception.
    for (const std::string& unlesbar : {pfad + ".fehlt", ordner.get().string()}) {
        datei.setPath(unlesbar);
        EXPECT_FALSE(datei.readFile(inhalt)) << unlesbar;
    }
}

TEST(LandResolver, KnowsTheLandOfEachPrefixAndNothingElse) {
    const varo::host::LandResolver laender;
    EXPECT_EQ(laender.getLand(65), "BY");
    EXPECT_EQ(laender.getLand(69), "BY");
    EXPECT_EQ(laender.getLand(35), "NW");
    EXPECT_EQ(laender.getLand(12), "SH");
    EXPECT_EQ(laender.getLand(78), "TH");
    // Numbers around and between the known prefixes, and -65, which must not be taken for 65.
    for (const int unbekannt : {0, 7, 11, 19, 70, 79, 99, -65}) {
        EXPECT_EQ(laender.getLand(unbekannt), "") << unbekannt;
    }
}

TEST(PluginRegistry, KeepsTheFirstRegistrationOfAnId) {
    varo::host::PluginRegistry registry;
    EXPECT_TRUE(registry.registerService(4, "a", "V", {}));
    EXPECT_FALSE(registry.registerService(4, "b", "V", {}));
    EXPECT_TRUE(registry.registerService(7, "c", "V", {{"k", "w"}}));
    // Three calls but two entries: the refused one neither adds to the list nor, as the getter
    // name shows, overwrites the first.
    ASSERT_EQ(registry.getRegistrierungen().size(), 2U);
    EXPECT_EQ(registry.find(4)->getterName, "a");
    EXPECT_EQ(registry.find(7)->optionen.at("k"), "w");
    EXPECT_EQ(registry.find(2), nullptr);
}

// Reports its own destruction by raising a counter that belongs to the test, which must therefore
// outlive the object.
class Zaehler final : public varo::plugin2::iface::INutzdaten {
public:
    explicit Zaehler(int& geloescht) : geloescht(geloescht) {}
    ~Zaehler() override { ++geloescht; }
    void dump() const override {}

private:
    int& geloescht;
};

TEST(Vorgang, OwnsWhatIsAttachedAndDeletesItWhenReplaced) {
    int geloescht = 0;
    {
        varo::host::Vorgang vorgang("<a/>", {});
        auto* erster = new Zaehler(geloescht);
        vorgang.setNutzdaten(erster);
        // Attaching the same object again must not delete it, or the Vorgang would be left holding
        // a dangling pointer.
        vorgang.setNutzdaten(erster);
        EXPECT_EQ(geloescht, 0);
        // Replacing deletes the first object, so `erster` must not be used from here on.
        vorgang.setNutzdaten(new Zaehler(geloescht));
        EXPECT_EQ(geloescht, 1);
        EXPECT_NE(vorgang.getNutzdaten(), nullptr);
    }
    // Read after the block so that the Vorgang is gone: one deletion came from the replacement,
    // the second from its destructor.
    EXPECT_EQ(geloescht, 2);
}

}  // namespace
