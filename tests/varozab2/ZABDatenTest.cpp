/*
 * Exercises a data block that maps identifiers to text values, and the list that owns such blocks.
 * The identifier as a whole is the key, so two that differ in one part address two values. Readers
 * walk a block through iterators which the caller deletes, and the order they see comes from the
 * keys, not from the order of setting.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/host/LogMitschnitt.h"
#include "varozab2/daten/ZABDaten.h"
#include "varozab2/daten/ZABNutzdatenListe.h"

namespace {

using testhilfe::LogMitschnitt;
using varo::zab2::ZABDaten;
using varo::zab2::ZABIdentifier;
using varo::zab2::ZABNutzdatenListe;

TEST(ZABDaten, StoresValuesUnderTheirWholeIdentifier) {
    ZABDaten daten("DefaultDatenFuerUebertragungsprotokoll");
    const ZABIdentifier id("/A/B", {3, 4});
    daten.setWert(&id, "erster");
    daten.setWert(&id, "zweiter");
    EXPECT_EQ(daten.getWert(&id), "zweiter");
    const ZABIdentifier andereUsb("/A/B", {3, 4}, 1);
    EXPECT_EQ(daten.getWert(&andereUsb), "");
    EXPECT_EQ(daten.getWert(nullptr), "");

    // setWert overwrites, fuegeWertEin keeps what is there: the second call answers false and neu
    // stays.
    EXPECT_TRUE(daten.fuegeWertEin(&andereUsb, "neu"));
    EXPECT_FALSE(daten.fuegeWertEin(&andereUsb, "spaeter"));
    EXPECT_EQ(daten.getWert(&andereUsb), "neu");
    EXPECT_TRUE(daten.hatWert(&andereUsb));

    EXPECT_EQ(daten.getPfadText(&id), "DefaultDatenFuerUebertragungsprotokoll/A[3]/B[4]");
    const ZABIdentifier nullIndex("/A/B", {-5, 2});
    EXPECT_EQ(daten.getPfadText(&nullIndex), "DefaultDatenFuerUebertragungsprotokoll/A[0]/B[2]");
    EXPECT_EQ(daten.getPfadText(nullptr), "");
    // Reading with a null identifier gives an empty text, but storing or testing with one is an
    // error.
    EXPECT_THROW(daten.setWert(nullptr, "x"), std::invalid_argument);
    EXPECT_THROW(daten.hatWert(nullptr), std::invalid_argument);
}

TEST(ZABDaten, WalksItsValuesInKeyOrderForBothReaders) {
    ZABDaten leer("leer");
    EXPECT_FALSE(std::unique_ptr<talvekrules_42_0::IDatenIterator>(leer.getIterator())->hasNext());
    EXPECT_EQ(leer.getNutzdatenTicket(), "");
    EXPECT_EQ(leer.getKopfwert(ZABDaten::Kopfwert::Empfaenger), "");

    ZABDaten daten("block");
    const ZABIdentifier b("/G/B", {1, 1});
    const ZABIdentifier a2("/G/A", {1, 2});
    const ZABIdentifier a1("/G/A", {1, 1});
    // Set in reverse, so that the sorted result cannot come from the order of insertion.
    daten.setWert(&b, "b");
    daten.setWert(&a2, "a2");
    daten.setWert(&a1, "a1");

    std::vector<std::pair<std::string, std::string>> gelesen;
    const std::unique_ptr<talvekrules_42_0::IDatenIterator> it(daten.getIterator());
    for (; it->hasNext(); it->next()) {
        gelesen.emplace_back(ZABIdentifier::toString(it->getIdentifier()), it->getWert());
    }
    const std::unique_ptr<varo::print2::IPrintDatenIterator> druck(daten.getPrintIterator());
    // The print iterator must run in step with the first reader: entries 0 and 1 are the two /G/A
    // values, entry 2 is /G/B. Past the end, next throws.
    for (std::size_t i = 0; druck->hasNext(); druck->next(), ++i) {
        EXPECT_EQ(druck->getIdentifier()->getName(), i < 2 ? "/G/A" : "/G/B");
        EXPECT_EQ(druck->getIdentifier()->getQualifier(), "DEFAULT");
        EXPECT_EQ(druck->getWert(), gelesen.at(i).second);
    }
    EXPECT_THROW(druck->next(), std::out_of_range);
    EXPECT_EQ(gelesen, (std::vector<std::pair<std::string, std::string>>{
                           {"A/1.1", "a1"}, {"A/1.2", "a2"}, {"B/1.1", "b"}}));
    EXPECT_TRUE(ZABDaten::hatGruppe(daten, "G"));
    // A is the field name at the end of the path, not a group.
    EXPECT_FALSE(ZABDaten::hatGruppe(daten, "A"));
}

TEST(ZABDaten, ComparesFieldsAndHeaderButNotTheTextList) {
    ZABDaten links("block");
    ZABDaten rechts("block");
    const ZABIdentifier id("/A/B", {1, 1});
    links.setWert(&id, "1");
    rechts.setWert(&id, "1");
    // Present on one side only and still equal; a differing header value or field value breaks
    // equality in the steps below.
    links.addText("nur links");
    EXPECT_TRUE(links == rechts);
    rechts.setKopfwert(ZABDaten::Kopfwert::EmpfaengerId, "F");
    EXPECT_FALSE(links == rechts);
    links.setKopfwert(ZABDaten::Kopfwert::EmpfaengerId, "F");
    rechts.setWert(&id, "2");
    EXPECT_FALSE(links == rechts);
    EXPECT_EQ(links.getTextListe(), std::vector<std::string>{"nur links"});
}

TEST(ZABNutzdatenListe, OwnsItsBlocksAndDumpsThemWithoutValues) {
    ZABNutzdatenListe liste;
    auto* block = new ZABDaten("block");
    const ZABIdentifier id("/A/B", {1, 2});
    block->setWert(&id, "geheim");
    // From here the list owns block; the raw pointer stays usable for the comparison as long as
    // the list lives.
    liste.add(block);
    EXPECT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste.at(0), block);
    try {
        liste.at(1);
        ADD_FAILURE() << "kein Fehler";
    } catch (const std::out_of_range& fehler) {
        EXPECT_STREQ(fehler.what(), "invalid vector<T> subscript");
    }
    EXPECT_THROW(liste.add(nullptr), std::invalid_argument);

    LogMitschnitt log;
    liste.dump();
    // The list still counts one block after the rejected null. Path, indices and Usb appear, but
    // geheim does not; -2 is the Usb an identifier gets when none is given.
    EXPECT_EQ(log.getZeilen(), (std::vector<LogMitschnitt::Zeile>{
                                   {2, "ZABNutzdatenListe  Nutzdatenliste mit 1 Nutzdatensaetzen:"},
                                   {1, "ZABNutzdatenListe  - 1. Nutzdatensatz:"},
                                   {1, "ZABDaten  Nutzdaten mit 1 Feldern."},
                                   {1, "ZABDaten  /A/B (1, 2), Usb: -2, Index Lieferung: DEFAULT"},
                               }));
}

}  // namespace
