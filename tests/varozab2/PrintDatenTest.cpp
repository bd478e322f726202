#include <memory>
#include <stdexcept>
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
using testhilfe::LogMitschnitt;
using varo::zab2::PrintDaten;
using varo::zab2::ZABDaten;
using varo::zab2::ZABIdentifier;
using Zeilen = std::vector<LogMitschnitt::Zeile>;

TEST(PrintDaten, WithoutMetadataGivesNeutralAnswers) {
    ZABDaten block("DefaultDatenFuerUebertragungsprotokoll");
    varo::host::Steuerfall steuerfall({});
    LogMitschnitt log;
    PrintDaten daten(&block, 0, 1, nullptr, &steuerfall, "C:\\out\\p.pdf", nullptr);
    const ZABIdentifier id("/A/B", {1, 1});
    EXPECT_EQ(daten.getWert(&id), "");
    EXPECT_FALSE(
        std::unique_ptr<varo::print2::IPrintDatenIterator>(daten.getIterator())->hasNext());
    EXPECT_EQ(daten.getNutzdatenblockIndex(), 0u);
    EXPECT_EQ(daten.getNutzdatenblockAnzahl(), 1u);
    EXPECT_EQ(daten.getAusgabeDatei(), "C:\\out\\p.pdf");
    EXPECT_EQ(daten.getSteuerfall(), &steuerfall);
    EXPECT_EQ(daten.getNutzdatenblock(), &block);
    EXPECT_EQ(daten.getDruckParameter(), nullptr);
    EXPECT_FALSE(daten.getOptionFlag());
    EXPECT_EQ(daten.getFeldtyp(&id), "");
    EXPECT_EQ(daten.getFormat(&id), "");
    EXPECT_EQ(daten.getSonderdruck(&id), "");
    EXPECT_EQ(daten.getSbKz(&id), "");
    EXPECT_EQ(daten.getSbKzEintrag(&id), "");
    EXPECT_EQ(daten.getNachkommastellen(&id), 0);
    EXPECT_FALSE(daten.isErsteSeiteFeld(&id));
    EXPECT_FALSE(daten.isFeldnamenEindeutig());
    EXPECT_EQ(daten.getOberflaechenwert("x", "wert"), "wert");
    std::string pfad = "unveraendert";
    EXPECT_FALSE(daten.getFeldMetaInfo("/A/B", pfad));
    EXPECT_EQ(pfad, "unveraendert");
    EXPECT_FALSE(daten.hatFeld("/A/B"));
    EXPECT_TRUE(log.getZeilen().empty());
    EXPECT_THROW(daten.getFeldtyp(nullptr), std::invalid_argument);
}

class MitMetadaten : public testing::Test {
protected:
    MitMetadaten() {
        meta.setze("Feldnamen_Eindeutig", false);
        auto& betrag = meta.feld("/G/Betrag", "Zahl");
        betrag.setze("Format", std::string("9.2"));
        betrag.setze("Nachkommastellen", 2);
        betrag.setze("Sonderdruck", std::string("S"));
        betrag.setze("ErsteSeiteFeld", true);
        meta.feld("/G/Art", "Enumeration");
        betrag.setze("IndexFieldRequired4SbKzQuery", meta.feldZeiger("/G/Art"));
        betrag.sbKz["K1"] = {"Eintrag", "SB7"};
        const ZABIdentifier art("/G/Art", {2, 1});
        block.setWert(&art, "K1");
    }

    FakeDatenart meta;
    ZABDaten block{"block"};
    varo::host::Steuerfall steuerfall{{}};
};

TEST_F(MitMetadaten, ReadsFieldPropertiesAndReportsFieldsWithoutMetadata) {
    PrintDaten daten(&block, 0, 1, &meta, &steuerfall, "p.pdf", nullptr);
    const ZABIdentifier betrag("/G/Betrag", {2, 5});
    EXPECT_EQ(daten.getFeldtyp(&betrag), "Zahl");
    EXPECT_EQ(daten.getFormat(&betrag), "9.2");
    EXPECT_EQ(daten.getSonderdruck(&betrag), "S");
    EXPECT_EQ(daten.getNachkommastellen(&betrag), 2);
    EXPECT_TRUE(daten.isErsteSeiteFeld(&betrag));

    LogMitschnitt log;
    const ZABIdentifier fehlt("/G/Fehlt", {1, 1});
    const ZABIdentifier hilfsfeld("/_intern", {1});
    const ZABIdentifier kurz("x", {1});
    EXPECT_EQ(daten.getFormat(&fehlt), "");
    EXPECT_EQ(daten.getNachkommastellen(&hilfsfeld), 0);
    EXPECT_THROW(daten.getFeldtyp(&kurz), std::out_of_range);
    EXPECT_EQ(log.getZeilen(),
              (Zeilen{{3, "Meta-Informationen zum Feld /G/Fehlt nicht gefunden"}}));

    const ZABIdentifier art("/G/Art", {1, 1});
    EXPECT_THROW(daten.getFormat(&art), std::runtime_error);
}

TEST_F(MitMetadaten, FindsTheSbKzThroughTheIndexFieldOfTheInstance) {
    PrintDaten daten(&block, 0, 1, &meta, &steuerfall, "p.pdf", nullptr);
    const ZABIdentifier betrag("/G/Betrag", {2, 5});
    EXPECT_EQ(daten.getSbKz(&betrag), "SB7");
    EXPECT_EQ(daten.getSbKzEintrag(&betrag), "Eintrag");
    const ZABIdentifier andereInstanz("/G/Betrag", {1, 5});
    EXPECT_EQ(daten.getSbKz(&andereInstanz), "");

    auto& feld = dynamic_cast<const testhilfe::FakeFeld&>(*meta.feldZeiger("/G/Betrag"));
    EXPECT_EQ(feld.sbKzAnfragen.front(), (std::vector<long>{2, 5}));
    feld.sbKzAnfragen.clear();
    daten.setOhneSbKz(true);
    EXPECT_EQ(daten.getSbKz(&betrag), "");
    EXPECT_EQ(daten.getSbKzEintrag(&betrag), "");
    EXPECT_TRUE(feld.sbKzAnfragen.empty());
}

TEST_F(MitMetadaten, ConvertsOnlyEnumerationValuesForDisplay) {
    PrintDaten daten(&block, 0, 1, &meta, &steuerfall, "p.pdf", nullptr);
    EXPECT_EQ(daten.getOberflaechenwert("/G/Art", "K1"), "Text(K1)");
    LogMitschnitt log;
    EXPECT_EQ(daten.getOberflaechenwert("/G/Betrag", "12"), "12");
    EXPECT_EQ(log.getZeilen(),
              (Zeilen{{2, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: /G/Betrag"}}));
}

TEST_F(MitMetadaten, LooksFieldsUpByPathWithTheIndicesOfTheNamingScheme) {
    const ZABIdentifier flach("/A/B", {1, 1});
    const ZABIdentifier tief("/A/B/C", {1, 1, 1});
    block.setWert(&flach, "f");
    block.setWert(&tief, "t");
    for (const bool eindeutig : {false, true}) {
        meta.setze("Feldnamen_Eindeutig", eindeutig);
        PrintDaten daten(&block, 0, 1, &meta, &steuerfall, "p.pdf", nullptr);
        EXPECT_TRUE(daten.hatFeld("/A/B"));
        EXPECT_EQ(daten.hatFeld("/A/B/C"), !eindeutig);
        std::shared_ptr<varo::print2::IPrintDatenIterator> treffer;
        ASSERT_TRUE(daten.findeFelder("/A/B", treffer));
        EXPECT_EQ(treffer->getWert(), "f");
        treffer->next();
        EXPECT_EQ(treffer->getIdentifier()->getName(), "/A/B/C");
        std::string pfad;
        EXPECT_EQ(daten.getFeldMetaInfo("/G/Betrag", pfad), eindeutig);
        EXPECT_EQ(daten.getFeldMetaInfo("/G/Fehlt", pfad), false);
    }
}

}  // namespace
