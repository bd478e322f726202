/*
 * Checks how UsbNumberMap turns sub-area numbers into dense ones that count from 1, and back
 * again. Without usb index fields in the metadata the numbers count up in the order met. With
 * them, the explicit numbers given as values decide, and the way back depends on the group and the
 * first index. Explicit numbers are registered before fields are assigned, because a field
 * assigned without one makes the map incomplete.
 */
#include <memory>

#include <gtest/gtest.h>

#include "rules/model/index/UsbNumberMap.h"
#include "support/model/FakeMetaDaten.h"

namespace talvekrules_42_0 {
namespace {

using testing::FakeMetaDaten;
using V = std::vector<int>;

// The order differs from the constructor it calls: usb comes before the indices, which default to
// {1}.
RtInternalIdentifier id(const std::string& name, int usb, V indizes = {1}) {
    return RtInternalIdentifier(std::string(name), std::move(indizes), usb);
}

// F has sub-areas up to 99, while O sets no maxUsb and so stands for a field without them.
FakeMetaDaten globaleDaten() {
    FakeMetaDaten meta;
    meta.feld({.uniqueName = "F", .pfad = "/G/F", .maxIndices = {9, 9}, .maxUsb = 99});
    meta.feld({.uniqueName = "O", .pfad = "/H/O", .maxIndices = {9}});
    return meta;
}

TEST(UsbNumberMapGlobal, NumbersInTheOrderFirstMet) {
    const FakeMetaDaten meta = globaleDaten();
    UsbNumberMap map(&meta);
    std::vector<int> dicht;
    // 7 gets 1, 3 gets 2, the second 7 finds its 1 again, and 9 gets 3.
    for (const int usb : {7, 3, 7, 9}) {
        dicht.push_back(map.assignNumber(id("F", usb)));
    }
    EXPECT_EQ(dicht, (V{1, 2, 1, 3}));
    EXPECT_EQ(map.getOriginalNumber(id("F", 2)), 3);
    // Dense number 5 was not given out; the way back then answers 1, and numberText answers "0"
    // for such a number.
    EXPECT_EQ(map.getOriginalNumber(id("F", 5)), 1);
    EXPECT_EQ(map.getNumberMap().size(), 3u);
    EXPECT_EQ(map.numberText(3), "9");
    EXPECT_EQ(map.numberText(4), "0");
    EXPECT_FALSE(map.isIncomplete());
}

TEST(UsbNumberMapGlobal, NoneAndAnyAndFieldsWithoutSubAreasPassUnchanged) {
    const FakeMetaDaten meta = globaleDaten();
    UsbNumberMap map(&meta);
    // Both values come back as they are in either direction and use up no dense number.
    for (const int usb : {0, -2}) {
        EXPECT_EQ(map.assignNumber(id("F", usb)), usb);
        EXPECT_EQ(map.getOriginalNumber(id("F", usb)), usb);
    }
    EXPECT_EQ(map.assignNumber(id("O", 5)), 5);
    EXPECT_EQ(map.getOriginalNumber(id("O", 5)), 5);
    // Without sub-areas the path is never needed, so a name the metadata lack passes too.
    EXPECT_EQ(map.assignNumber(id("Fremd", 5)), 5);
    // None of the calls above left an entry, which is why the 5 of F below still gets the first
    // dense number.
    EXPECT_TRUE(map.getNumberMap().empty());
    EXPECT_EQ(map.assignNumber(id("F", 5)), 1);  // the next name is asked afresh
}

// The map remembers the field it was asked about last; a copy must not remember the
// original's, which is gone with it (the address sanitizer shows the fault).
TEST(UsbNumberMapGlobal, ACopyOutlivesItsOriginal) {
    const FakeMetaDaten meta = globaleDaten();
    auto original = std::make_unique<UsbNumberMap>(&meta);
    EXPECT_EQ(original->assignNumber(id("F", 7)), 1);
    UsbNumberMap kopie(*original);
    original.reset();
    // The copy took over the entry 7 to 1, so the new number 3 continues with 2.
    EXPECT_EQ(kopie.assignNumber(id("F", 3)), 2);
    EXPECT_EQ(kopie.getOriginalNumber(id("F", 1)), 7);
    EXPECT_EQ(kopie.assignNumber(id("O", 5)), 5);
}

TEST(UsbNumberMapGlobal, ExplicitNumbersComeFirst) {
    const FakeMetaDaten meta = globaleDaten();
    UsbNumberMap map(&meta);
    // Registering already gives out the dense numbers, 1 for 8 and 2 for 4, so the order of the
    // later assignments no longer matters. The text has no influence here.
    map.registerExplicitNumber(id("F", 8), "egal");
    map.registerExplicitNumber(id("F", 4), "egal");
    EXPECT_EQ(map.assignNumber(id("F", 4)), 2);
    EXPECT_EQ(map.assignNumber(id("F", 8)), 1);
    // The outer key is the group name from the path /G/F; the inner map leads from the dense
    // number to the original one.
    EXPECT_EQ(map.getDenseByKeyMap().at("G").at(2), 4);

    std::set<RtInternalIdentifier> neu;
    // The results go into neu with the sub-area number replaced and the indices kept.
    map.renumberAll({id("F", 8, {2}), id("F", 4, {1})}, neu);
    EXPECT_EQ(neu, (std::set<RtInternalIdentifier>{id("F", 1, {2}), id("F", 2, {1})}));
}

// Builds groups G and H alike, each with a number field and a value field. Naming GNr and HNr as
// usb index fields is what switches the map to explicit numbers.
FakeMetaDaten verschluesselteDaten() {
    FakeMetaDaten meta;
    for (const char* gruppe : {"G", "H"}) {
        const std::string g(gruppe);
        meta.feld(
            {.uniqueName = g + "Nr", .pfad = "/" + g + "/Nr", .maxIndices = {9, 1}, .maxUsb = 9});
        meta.feld({.uniqueName = g + "Wert",
                   .pfad = "/" + g + "/Wert",
                   .maxIndices = {9, 1},
                   .maxUsb = 9});
    }
    meta.usbIndexFelder({"GNr", "HNr"});
    return meta;
}

TEST(UsbNumberMapKeyed, EqualExplicitNumbersShareADenseNumber) {
    const FakeMetaDaten meta = verschluesselteDaten();
    UsbNumberMap map(&meta);
    // Sub-area 1 of G and sub-area 2 of H both state the number 4, so both become dense number 1.
    map.registerExplicitNumber(id("GNr", 1, {1, 1}), "4");
    map.registerExplicitNumber(id("HNr", 2, {3, 1}), "4");
    map.registerExplicitNumber(id("GWert", 1, {1, 1}), "17");  // not a usb index field
    EXPECT_EQ(map.assignNumber(id("GWert", 1, {1, 1})), 1);
    EXPECT_EQ(map.assignNumber(id("HWert", 2, {3, 1})), 1);
    // The same dense 1 leads back to 1 for G with first index 1, but to 2 for H with first index
    // 3.
    EXPECT_EQ(map.getOriginalNumber(id("GWert", 1, {1, 1})), 1);
    EXPECT_EQ(map.getOriginalNumber(id("HWert", 1, {3, 1})), 2);
    EXPECT_EQ(map.getNumberMap().size(), 1u);
    // The text is the explicit number 4, not a sub-area number.
    EXPECT_EQ(map.numberText(1), "4");
    EXPECT_FALSE(map.isIncomplete());

    // A value of the data set that names no number must not end the formal check.
    map.registerExplicitNumber(id("GNr", 1, {2, 1}), "vier");
    EXPECT_TRUE(map.isIncomplete());
    EXPECT_EQ(map.getNumberMap().size(), 1u);
}

TEST(UsbNumberMapKeyed, MissingOrRepeatedExplicitNumbersMakeItIncomplete) {
    const FakeMetaDaten meta = verschluesselteDaten();
    UsbNumberMap ohne(&meta);
    // No GNr was registered for these, so they still count up as 1 and 2, but the map reports
    // itself incomplete.
    EXPECT_EQ(ohne.assignNumber(id("GWert", 5, {2, 1})), 1);
    EXPECT_EQ(ohne.assignNumber(id("GWert", 6, {3, 1})), 2);
    EXPECT_TRUE(ohne.isIncomplete());

    UsbNumberMap doppelt(&meta);
    doppelt.registerExplicitNumber(id("GNr", 1, {1, 1}), "4");
    // The number 4 repeats under the same group and first index from another sub-area; the first
    // entry stays, so dense 1 still leads to sub-area 1.
    doppelt.registerExplicitNumber(id("GNr", 2, {1, 1}), "4");
    EXPECT_TRUE(doppelt.isIncomplete());
    EXPECT_EQ(doppelt.getOriginalNumber(id("GWert", 1, {1, 1})), 1);
}

TEST(UsbNumberMapKeyed, AssignReadsAFirstIndexZeroAsOne) {
    const FakeMetaDaten meta = verschluesselteDaten();
    UsbNumberMap map(&meta);
    map.registerExplicitNumber(id("GNr", 3, {0, 1}), "7");        // key G$0
    EXPECT_EQ(map.getOriginalNumber(id("GWert", 1, {0, 1})), 3);  // key G$0
    // Dense 1 already belongs to the explicit 7, so the number without an entry gets 2.
    EXPECT_EQ(map.assignNumber(id("GWert", 3, {0, 1})), 2);       // key G$1: not given
    EXPECT_TRUE(map.isIncomplete());
    EXPECT_EQ(map.getDenseByKeyMap().at("G$1").at(2), 3);
    EXPECT_THROW(UsbNumberMap(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace talvekrules_42_0
