#include <map>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include "support/host/LogMitschnitt.h"
#include "varoapi/Steuerfall.h"
#include "varozab2/FakeMetaDatenart.h"
#include "varozab2/print/PrintDaten.h"

namespace {

using testhilfe::FakeDatenart;
using varo::zab2::PrintDaten;
using varo::zab2::ZABDaten;
using varo::zab2::ZABIdentifier;

/// The block's values as "name[i,j]@usb=value", in key order.
std::vector<std::string> inhalt(const ZABDaten& block) {
    std::vector<std::string> zeilen;
    for (const auto& [id, wert] : block.getFelder()) {
        std::string indizes;
        for (const int index : id.getIndizes()) {
            indizes += (indizes.empty() ? "" : ",") + std::to_string(index);
        }
        std::string zeile = id.getName();
        zeile += "[" + indizes + "]@";
        zeile += std::to_string(id.getUsb()) + "=";
        zeilen.push_back(zeile + wert);
    }
    return zeilen;
}

/// A data type with one container /G whose index field /G/Art has the given type, and a block
/// with one /G/Art and one /G/Betrag per instance (an empty kind leaves /G/Art out).
class IndexFeldVorbereitung : public testing::Test {
protected:
    testhilfe::FakeFeld& indexFeld(const std::string& typ) {
        auto& art = meta.feld("/G/Art", typ);
        meta.feld("/G/Betrag", "Zahl");
        auto& gruppe = meta.container("/G");
        gruppe.setze("IndexFields",
                     std::vector<const talvekrules_42_0::IMetaFeld*>{meta.feldZeiger("/G/Art")});
        meta.setze("ContainerListe", std::vector<const talvekrules_42_0::IMetaContainer*>{
                                         meta.containerZeiger("/G")});
        return art;
    }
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
    std::vector<std::string> vorbereitet() {
        PrintDaten daten(&block, 0, 1, &meta, &steuerfall, "p.pdf", nullptr);
        return inhalt(block);
    }

    FakeDatenart meta;
    ZABDaten block{"block"};
    varo::host::Steuerfall steuerfall{{}};
};

TEST_F(IndexFeldVorbereitung, LeavesABlockWithoutIndexFieldsAsItWas) {
    meta.container("/G").setze("IndexFields", std::vector<const talvekrules_42_0::IMetaFeld*>{});
    meta.setze("ContainerListe", std::vector<const talvekrules_42_0::IMetaContainer*>{
                                     meta.containerZeiger("/G"), nullptr});
    instanzen({"Y", "X"});
    const std::vector<std::string> vorher = inhalt(block);
    testhilfe::LogMitschnitt log;
    EXPECT_EQ(vorbereitet(), vorher);
    EXPECT_EQ(log.getZeilen(), (std::vector<testhilfe::LogMitschnitt::Zeile>{
                                   {4, "Unerwarteter Fehler: MetaContainer[1] ist NULL."}}));
}

TEST_F(IndexFeldVorbereitung, OrdersInstancesByTheEnumeration) {
    indexFeld("Enumeration").setze("EnumerationWerte", std::vector<std::string>{"X", "Y", "Z"});
    instanzen({"Y", "X"});
    EXPECT_EQ(vorbereitet(),
              (std::vector<std::string>{"/G/Art[1,1]@-2=X", "/G/Art[2,1]@-2=Y",
                                        "/G/Betrag[1,1]@-2=b2", "/G/Betrag[2,1]@-2=b1"}));
}

TEST_F(IndexFeldVorbereitung, OrdersNumbersByValueAndKeepsTheFirstOfARepeat) {
    indexFeld("Zahl");
    instanzen({"10", "9", "10"});
    EXPECT_EQ(vorbereitet(),
              (std::vector<std::string>{"/G/Art[1,1]@-2=9", "/G/Art[2,1]@-2=10",
                                        "/G/Betrag[1,1]@-2=b2", "/G/Betrag[2,1]@-2=b1"}));
}

TEST_F(IndexFeldVorbereitung, OrdersTextsByTheirBytesLeavingGapsForRepeats) {
    indexFeld("String");
    instanzen({"B", "A", "A"});
    EXPECT_EQ(vorbereitet(),
              (std::vector<std::string>{"/G/Art[1,1]@-2=A", "/G/Art[3,1]@-2=B",
                                        "/G/Betrag[1,1]@-2=b2", "/G/Betrag[3,1]@-2=b1"}));
}

TEST_F(IndexFeldVorbereitung, FillsAMissingIndexValueWithItsDefault) {
    auto& art = indexFeld("Enumeration");
    art.setze("EnumerationWerte", std::vector<std::string>{"X", "Y", "Z"});
    art.setze("SValue", std::string("Z"));
    instanzen({"", "X"});
    EXPECT_EQ(vorbereitet(),
              (std::vector<std::string>{"/G/Art[1,1]@-2=X", "/G/Art[3,1]@-2=Z",
                                        "/G/Betrag[1,1]@-2=b2", "/G/Betrag[3,1]@-2=b1"}));
}

// Unlisted values, the missing one included, take the positions after the listed ones in the
// order the walk meets them, so that no instance is lost.
TEST_F(IndexFeldVorbereitung, GivesValuesOutsideTheListPositionsOfTheirOwn) {
    indexFeld("Enumeration").setze("EnumerationWerte", std::vector<std::string>{"X", "Y"});
    instanzen({"R", "Y", "", "Q"});
    EXPECT_EQ(vorbereitet(),
              (std::vector<std::string>{"/G/Art[2,1]@-2=Y", "/G/Art[3,1]@-2=R", "/G/Art[4,1]@-2=Q",
                                        "/G/Betrag[2,1]@-2=b2", "/G/Betrag[3,1]@-2=b1",
                                        "/G/Betrag[4,1]@-2=b4", "/G/Betrag[5,1]@-2=b3"}));
}

TEST_F(IndexFeldVorbereitung, TakesTheSubAreaFromTheIndexValueWhereTheFieldMapsOne) {
    indexFeld("Zahl");
    meta.feld("/G/Betrag", "Zahl").setze("HierarchyLevel4UsbMapping", 0);
    instanzen({"7", "3"});
    EXPECT_EQ(vorbereitet(),
              (std::vector<std::string>{"/G/Art[1,1]@-2=3", "/G/Art[2,1]@-2=7",
                                        "/G/Betrag[1,1]@3=b2", "/G/Betrag[2,1]@7=b1"}));
}

}  // namespace
