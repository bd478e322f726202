#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/host/LogMitschnitt.h"
#include "varoapi/Steuerfall.h"
#include "varozab2/FakeMetaDatenart.h"
#include "varozab2/MusterMetadaten.h"
#include "varozab2/print/PrintDaten.h"

namespace {

using musterverfahren::feld;
using musterverfahren::indexFeld;
using testhilfe::MusterMetadaten;
using varo::zab2::PrintDaten;
using varo::zab2::ZABDaten;
using varo::zab2::ZABIdentifier;
namespace rt = talvekrules_42_0;

constexpr const char* kXy[] = {"X", "Y", nullptr};
constexpr rt::EnumerationParameter kArtenMitStandard{
    .fehlertext = "", .werte = testhilfe::kArtenXyz, .sValue = "Z"};
constexpr rt::EnumerationParameter kWenigeArten{.fehlertext = "", .werte = kXy, .sValue = ""};
constexpr rt::StringParameter kText{.minLaenge = 0,
                                    .maxLaenge = 10,
                                    .minLaengeFeld = 0,
                                    .maxLaengeFeld = 10,
                                    .muster = "",
                                    .fehlertext = ""};
constexpr rt::GeneratedFeldRecord kBetrag =
    feld(2, "Betrag", "/G/Betrag", 1, rt::FormatcodeZahl, &testhilfe::kGanzeZahl);

/// A data type with one group /G of up to three instances in up to three sub-areas, identified by
/// its index field /G/Art of the given format, and the amount /G/Betrag.
MusterMetadaten gruppeG(rt::Formatcode code, const void* parameter,
                        rt::GeneratedFeldRecord betrag = kBetrag) {
    return MusterMetadaten({indexFeld(feld(1, "Art", "/G/Art", 1, code, parameter)), betrag},
                           {{"/G", 3, "Art", 3, nullptr}}, false);
}

/// The block's values as "name[i,j]@usb=value", in key order.
std::vector<std::string> inhalt(const ZABDaten& block) {
    std::vector<std::string> zeilen;
    for (const auto& [id, wert] : block.getFelder()) {
        std::string indizes;
        for (const int index : id.getIndizes()) {
            indizes += (indizes.empty() ? "" : ",") + std::to_string(index);
        }
        std::string zeile = id.getName() + "[" + indizes + "]@" + std::to_string(id.getUsb()) + "=";
        zeile += wert;
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

/// A block with one /G/Art and one /G/Betrag per instance (an empty kind leaves /G/Art out),
/// prepared for print over the given metadata.
class IndexFeldVorbereitung : public testing::Test {
protected:
    void instanzen(const std::vector<std::string>& arten) {
        for (std::size_t i = 0; i < arten.size(); ++i) {
            const int instanz = static_cast<int>(i + 1);
            const ZABIdentifier art("/G/Art", {instanz, 1});
            const ZABIdentifier betrag("/G/Betrag", {instanz, 1});
            if (!arten[i].empty()) {
                block.setWert(&art, arten[i]);
            }
            block.setWert(&betrag, "b" + std::to_string(instanz));
        }
    }
    void setze(const char* pfad, std::vector<int> indizes, int usb, const char* wert) {
        const ZABIdentifier id(pfad, std::move(indizes), usb);
        block.setWert(&id, wert);
    }
    std::vector<std::string> vorbereitet(const varo::zab2::IMetaDatenQuelle& meta) {
        PrintDaten daten(&block, 0, 1, &meta, &steuerfall, "p.pdf", nullptr);
        return inhalt(block);
    }

    ZABDaten block{"block"};
    varo::host::Steuerfall steuerfall{{}};
};

TEST_F(IndexFeldVorbereitung, LeavesABlockWithoutIndexFieldsAsItWas) {
    const MusterMetadaten ohneIndexfeld(
        {feld(1, "Art", "/G/Art", 1, rt::FormatcodeEnumeration, &testhilfe::kArtXyz), kBetrag},
        {{"/G", 3, nullptr, rt::GeneratedContainerRecord::MAX_USB_KEINE, nullptr}}, false);
    instanzen({"Y", "X"});
    const std::vector<std::string> vorher = inhalt(block);
    testhilfe::LogMitschnitt log;
    EXPECT_EQ(vorbereitet(ohneIndexfeld), vorher);
    EXPECT_TRUE(log.getZeilen().empty());
}

// Real metadata holds no null groups; a source of another make may.
TEST_F(IndexFeldVorbereitung, SkipsNullGroupsWithALine) {
    testhilfe::FakeDatenart meta;
    meta.container("/G");
    meta.setze("ContainerListe",
               std::vector<const rt::IMetaContainer*>{meta.containerZeiger("/G"), nullptr});
    instanzen({"Y", "X"});
    const std::vector<std::string> vorher = inhalt(block);
    testhilfe::LogMitschnitt log;
    EXPECT_EQ(vorbereitet(meta), vorher);
    EXPECT_EQ(log.getZeilen(), (std::vector<testhilfe::LogMitschnitt::Zeile>{
                                   {4, "Unerwarteter Fehler: MetaContainer[1] ist NULL."}}));
}

TEST_F(IndexFeldVorbereitung, OrdersInstancesByTheEnumeration) {
    instanzen({"Y", "X"});
    EXPECT_EQ(vorbereitet(gruppeG(rt::FormatcodeEnumeration, &testhilfe::kArtXyz)),
              (std::vector<std::string>{"/G/Art[1,1]@-2=X", "/G/Art[2,1]@-2=Y",
                                        "/G/Betrag[1,1]@-2=b2", "/G/Betrag[2,1]@-2=b1"}));
}

TEST_F(IndexFeldVorbereitung, OrdersNumbersByValueAndKeepsTheFirstOfARepeat) {
    instanzen({"10", "9", "10"});
    EXPECT_EQ(vorbereitet(gruppeG(rt::FormatcodeZahl, &testhilfe::kGanzeZahl)),
              (std::vector<std::string>{"/G/Art[1,1]@-2=9", "/G/Art[2,1]@-2=10",
                                        "/G/Betrag[1,1]@-2=b2", "/G/Betrag[2,1]@-2=b1"}));
}

TEST_F(IndexFeldVorbereitung, OrdersTextsByTheirBytesLeavingGapsForRepeats) {
    instanzen({"B", "A", "A"});
    EXPECT_EQ(vorbereitet(gruppeG(rt::FormatcodeString, &kText)),
              (std::vector<std::string>{"/G/Art[1,1]@-2=A", "/G/Art[3,1]@-2=B",
                                        "/G/Betrag[1,1]@-2=b2", "/G/Betrag[3,1]@-2=b1"}));
}

TEST_F(IndexFeldVorbereitung, FillsAMissingIndexValueWithItsDefault) {
    instanzen({"", "X"});
    EXPECT_EQ(vorbereitet(gruppeG(rt::FormatcodeEnumeration, &kArtenMitStandard)),
              (std::vector<std::string>{"/G/Art[1,1]@-2=X", "/G/Art[3,1]@-2=Z",
                                        "/G/Betrag[1,1]@-2=b2", "/G/Betrag[3,1]@-2=b1"}));
}

// The default goes into the sub-area of the instance that lacks its index value, and an instance
// that has one there gets none.
TEST_F(IndexFeldVorbereitung, FillsTheDefaultInTheInstancesOwnSubArea) {
    setze("/G/Art", {1, 1}, 2, "X");
    setze("/G/Betrag", {1, 1}, 2, "b1");
    setze("/G/Betrag", {2, 1}, 2, "b2");
    EXPECT_EQ(vorbereitet(gruppeG(rt::FormatcodeEnumeration, &kArtenMitStandard)),
              (std::vector<std::string>{"/G/Art[1,1]@2=X", "/G/Art[3,1]@2=Z", "/G/Betrag[1,1]@2=b1",
                                        "/G/Betrag[3,1]@2=b2"}));
}

// Unlisted values, the missing one included, take the positions after the listed ones in the
// order the walk meets them, so that no instance is lost.
TEST_F(IndexFeldVorbereitung, GivesValuesOutsideTheListPositionsOfTheirOwn) {
    instanzen({"R", "Y", "", "Q"});
    EXPECT_EQ(vorbereitet(gruppeG(rt::FormatcodeEnumeration, &kWenigeArten)),
              (std::vector<std::string>{"/G/Art[2,1]@-2=Y", "/G/Art[3,1]@-2=R", "/G/Art[4,1]@-2=Q",
                                        "/G/Betrag[2,1]@-2=b2", "/G/Betrag[3,1]@-2=b1",
                                        "/G/Betrag[4,1]@-2=b4", "/G/Betrag[5,1]@-2=b3"}));
}

TEST_F(IndexFeldVorbereitung, TakesTheSubAreaFromTheIndexValueWhereTheFieldMapsOne) {
    rt::GeneratedFeldRecord betragMitUsb = kBetrag;
    betragMitUsb.hierarchyLevel4UsbMapping = 0;
    instanzen({"7", "3"});
    EXPECT_EQ(vorbereitet(gruppeG(rt::FormatcodeZahl, &testhilfe::kGanzeZahl, betragMitUsb)),
              (std::vector<std::string>{"/G/Art[1,1]@-2=3", "/G/Art[2,1]@-2=7",
                                        "/G/Betrag[1,1]@3=b2", "/G/Betrag[2,1]@7=b1"}));
}

// The sample's donors carry the sub-area of their part of the report, as the runtime's data sets
// do. Each keeps its sub-area and its place among the block's names sorted by their bytes, with
// all its donations: Anna's two instances share position 1, so Carla takes 3.
TEST_F(IndexFeldVorbereitung, PlacesTheSamplesDonorsByNameWithinTheirSubAreas) {
    const MusterMetadaten muster;
    setze("/Spenden/Nummer", {1, 1}, 1, "1");
    setze("/Spenden/Spender/Name", {1, 1, 1}, 1, "Carla");
    setze("/Spenden/Spender/Zuwendung/Betrag", {1, 1, 1, 1}, 1, "10,00");
    setze("/Spenden/Spender/Name", {1, 2, 1}, 1, "Anna");
    setze("/Spenden/Spender/Zuwendung/Betrag", {1, 2, 1, 1}, 1, "20,00");
    setze("/Spenden/Spender/Zuwendung/Betrag", {1, 2, 2, 1}, 1, "25,00");
    setze("/Spenden/Nummer", {1, 1}, 2, "2");
    setze("/Spenden/Spender/Name", {1, 1, 1}, 2, "Anna");
    setze("/Spenden/Spender/Zuwendung/Betrag", {1, 1, 1, 1}, 2, "30,00");
    EXPECT_EQ(vorbereitet(muster), (std::vector<std::string>{
                                       "/Spenden/Nummer[1,1]@1=1",
                                       "/Spenden/Nummer[1,1]@2=2",
                                       "/Spenden/Spender/Name[1,1,1]@1=Anna",
                                       "/Spenden/Spender/Name[1,3,1]@1=Carla",
                                       "/Spenden/Spender/Name[1,1,1]@2=Anna",
                                       "/Spenden/Spender/Zuwendung/Betrag[1,1,1,1]@1=20,00",
                                       "/Spenden/Spender/Zuwendung/Betrag[1,1,2,1]@1=25,00",
                                       "/Spenden/Spender/Zuwendung/Betrag[1,3,1,1]@1=10,00",
                                       "/Spenden/Spender/Zuwendung/Betrag[1,1,1,1]@2=30,00",
                                   }));
}

// The club lies in no sub-area and keeps none, so the print finds its fields by path.
TEST_F(IndexFeldVorbereitung, LeavesTheSamplesClubFindableByPath) {
    const MusterMetadaten muster;
    setze("/Verein/Name", {1, 1}, -2, "Turnverein Musterstadt");
    setze("/Verein/Mitglieder", {1, 1}, -2, "12");
    setze("/Spenden/Spender/Name", {1, 1, 1}, 1, "Anna");
    PrintDaten daten(&block, 0, 1, &muster, &steuerfall, "p.pdf", nullptr);
    EXPECT_TRUE(daten.hatFeld("/Verein/Name"));
    EXPECT_TRUE(daten.hatFeld("/Verein/Mitglieder"));
    EXPECT_FALSE(daten.hatFeld("/Verein/Zweck"));
    std::shared_ptr<varo::print2::IPrintDatenIterator> treffer;
    ASSERT_TRUE(daten.findeFelder("/Verein/Mitglieder", treffer));
    EXPECT_EQ(treffer->getWert(), "12");
}

}  // namespace
