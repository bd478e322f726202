/*
 * Asks PrintDaten about the fields of a ZABDaten block and compares the answers with known
 * metadata. PrintDaten gets the block, the metadata and the case object as pointers, so these are
 * created first and outlive it. Values come from the block, while types, formats and form lines
 * come from the metadata; where a form line depends on the kind of an instance, both are needed.
 * The tests go from no metadata over the fixture's sample to the small group from gruppeMitArt,
 * whose flag for unique field names changes how fields are looked up.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include "support/host/LogMitschnitt.h"
#include "varoapi/Steuerfall.h"
#include "varozab2/MusterMetadaten.h"
#include "varozab2/print/PrintDaten.h"

namespace {

using musterverfahren::feld;
using testhilfe::LogMitschnitt;
using testhilfe::MusterMetadaten;
using varo::zab2::PrintDaten;
using varo::zab2::ZABDaten;
using varo::zab2::ZABIdentifier;
using Zeilen = std::vector<LogMitschnitt::Zeile>;
namespace rt = talvekrules_42_0;

TEST(PrintDaten, WithoutMetadataGivesNeutralAnswers) {
    ZABDaten block("DefaultDatenFuerUebertragungsprotokoll");
    varo::host::Steuerfall steuerfall({});
    LogMitschnitt log;
    PrintDaten daten(&block, 0, 1, nullptr, &steuerfall, "C:\\out\\p.pdf", nullptr);
    const ZABIdentifier id("/A/B", {1, 1});
    EXPECT_EQ(daten.getWert(&id), "");
    // getIterator hands over a plain pointer that the caller has to delete, hence the unique_ptr
    // around it.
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
    // The start value shows that a failed lookup leaves the caller's path alone.
    std::string pfad = "unveraendert";
    EXPECT_FALSE(daten.getFeldMetaInfo("/A/B", pfad));
    EXPECT_EQ(pfad, "unveraendert");
    EXPECT_FALSE(daten.hatFeld("/A/B"));
    // Having no metadata at all is silent, whereas a single field missing from existing metadata
    // is logged, as the next test shows. A null identifier throws even though there is nothing to
    // look it up in.
    EXPECT_TRUE(log.getZeilen().empty());
    EXPECT_THROW(daten.getFeldtyp(nullptr), std::invalid_argument);
}

/// A block of the sample procedure, printed with the sample's metadata.
class MitMusterMetadaten : public testing::Test {
protected:
    MitMusterMetadaten() {
        setze("/Verein/Name", {1, 1}, "Turnverein Musterstadt");
        setze("/Verein/Rechtsform", {1, 1}, "EV");
        setze("/Verein/Gruendung", {1, 1}, "15.03.1990");
    }
    void setze(const char* pfad, std::vector<int> indizes, const char* wert) {
        const ZABIdentifier id(pfad, std::move(indizes));
        block.setWert(&id, wert);
    }

    MusterMetadaten meta;
    ZABDaten block{"block"};
    varo::host::Steuerfall steuerfall{{}};
};

TEST_F(MitMusterMetadaten, ReadsFieldPropertiesAndReportsFieldsWithoutMetadata) {
    PrintDaten daten(&block, 0, 1, &meta, &steuerfall, "p.pdf", nullptr);
    // There is one index per level of the path, so this is the second donation of donor 4.
    const ZABIdentifier betrag("/Spenden/Spender/Zuwendung/Betrag", {1, 4, 2, 1});
    const ZABIdentifier gruendung("/Verein/Gruendung", {1, 1});
    const ZABIdentifier rechtsform("/Verein/Rechtsform", {1, 1});
    EXPECT_EQ(daten.getFeldtyp(&betrag), "GeldBetragMitCent");
    EXPECT_EQ(daten.getNachkommastellen(&betrag), 2);
    EXPECT_EQ(daten.getSonderdruck(&betrag), "");
    EXPECT_FALSE(daten.isErsteSeiteFeld(&betrag));
    EXPECT_EQ(daten.getFeldtyp(&rechtsform), "Enumeration");
    EXPECT_EQ(daten.getFormat(&gruendung), "TT.MM.JJJJ");
    // Properties that a field's format does not have.
    EXPECT_THROW(daten.getFormat(&betrag), boost::bad_any_cast);
    EXPECT_THROW(daten.getNachkommastellen(&rechtsform), boost::bad_any_cast);

    LogMitschnitt log;
    // Three kinds of unknown name are told apart: "/Verein/Fehlt" gives a neutral answer and a log
    // line, "/_intern" a neutral answer without one, and the one-character name "x" an exception.
    // The log is compared as a whole, so an extra line for the last two would fail the test.
    const ZABIdentifier fehlt("/Verein/Fehlt", {1, 1});
    const ZABIdentifier hilfsfeld("/_intern", {1});
    const ZABIdentifier kurz("x", {1});
    EXPECT_EQ(daten.getFormat(&fehlt), "");
    EXPECT_EQ(daten.getNachkommastellen(&hilfsfeld), 0);
    EXPECT_THROW(daten.getFeldtyp(&kurz), std::out_of_range);
    EXPECT_EQ(log.getZeilen(),
              (Zeilen{{3, "Meta-Informationen zum Feld /Verein/Fehlt nicht gefunden"}}));
}

// The sample's form has a line for each of a donor's first two donations.
TEST_F(MitMusterMetadaten, FindsTheFormLineOfEveryDonorsDonation) {
    PrintDaten daten(&block, 0, 1, &meta, &steuerfall, "p.pdf", nullptr);
    struct Fall {
        std::vector<int> indizes;
        const char* sbKz;
        const char* eintrag;
    };
    // The third index, the donation, picks the line: 1 gives entry "10", 2 gives "11", and 3 has
    // none. The donor's number does not change the line, so donor 9 is served like donor 1, up to
    // the limit that 100 exceeds.
    const Fall faelle[] = {
        {{1, 1, 1, 1}, "Erste Zuwendung", "10"},
        {{1, 9, 2, 1}, "Zweite Zuwendung", "11"},
        {{1, 1, 3, 1}, "", ""},
        {{1, 100, 1, 1}, "", ""},  // beyond the donors
    };
    for (const Fall& f : faelle) {
        const ZABIdentifier betrag("/Spenden/Spender/Zuwendung/Betrag", f.indizes);
        EXPECT_EQ(daten.getSbKz(&betrag), f.sbKz) << f.indizes[1] << " " << f.indizes[2];
        EXPECT_EQ(daten.getSbKzEintrag(&betrag), f.eintrag) << f.indizes[1] << " " << f.indizes[2];
    }
    // The switch acts on an object already in use: the same field gave "Erste Zuwendung" and "10"
    // in the loop above.
    daten.setOhneSbKz(true);
    const ZABIdentifier erste("/Spenden/Spender/Zuwendung/Betrag", {1, 1, 1, 1});
    EXPECT_EQ(daten.getSbKz(&erste), "");
    EXPECT_EQ(daten.getSbKzEintrag(&erste), "");
}

TEST_F(MitMusterMetadaten, ConvertsOnlyEnumerationValuesForDisplay) {
    PrintDaten daten(&block, 0, 1, &meta, &steuerfall, "p.pdf", nullptr);
    EXPECT_EQ(daten.getOberflaechenwert("/Verein/Rechtsform", "EV"), "eingetragener Verein");
    // A value outside the enumeration is an error, while a field that is no enumeration gets its
    // value back unchanged and a log line.
    EXPECT_THROW(daten.getOberflaechenwert("/Verein/Rechtsform", "AG"), std::runtime_error);
    LogMitschnitt log;
    EXPECT_EQ(daten.getOberflaechenwert("/Verein/Mitglieder", "12"), "12");
    EXPECT_EQ(log.getZeilen(), (Zeilen{{2,
                                        "Oberflaechenwert konnte nicht bestimmt werden, "
                                        "Feldname: /Verein/Mitglieder"}}));
}

// The leading 2 is matched against the kind, not the instance number: kind Y finds this line also
// in instance 3.
constexpr rt::GeneratedSbKzRecord kArtZeilen[] = {{{2, 0, 0, 0, 0}, "Eintrag", "SB7"}};

/// Group /G of up to three instances in up to three sub-areas whose amount takes its form line
/// from the kind of its instance, /G/Art.
MusterMetadaten gruppeMitArt(bool feldnamenEindeutig) {
    rt::GeneratedFeldRecord betrag =
        feld(2, "Betrag", "/G/Betrag", 1, rt::FormatcodeZahl, &testhilfe::kGanzeZahl);
    betrag.indexFieldRequired4SbKzQuery = "/G/Art";
    betrag.anzahlSbKz = std::size(kArtZeilen);
    // The record only points at the table, which therefore has to outlive the metadata; the count
    // set beside it must match its size.
    betrag.sbKz = kArtZeilen;
    return MusterMetadaten(
        {feld(1, "Art", "/G/Art", 1, rt::FormatcodeEnumeration, &testhilfe::kArtXyz), betrag},
        {{"/G", 3, nullptr, 3, nullptr}}, feldnamenEindeutig);
}

TEST(PrintDatenIndexfeld, FindsTheFormLineThroughTheKindOfTheInstance) {
    const MusterMetadaten meta = gruppeMitArt(false);
    ZABDaten block("block");
    const struct {
        int instanz;
        int usb;
        const char* art;
    } arten[] = {{1, -2, "X"}, {3, -2, "Y"}, {2, 2, "Y"}};
    for (const auto& a : arten) {
        const ZABIdentifier id("/G/Art", {a.instanz, 1}, a.usb);
        block.setWert(&id, a.art);
    }
    varo::host::Steuerfall steuerfall({});
    PrintDaten daten(&block, 0, 1, &meta, &steuerfall, "p.pdf", nullptr);
    // Instance 2 has kind Y only in sub-area 2, so {2, 2} finds "SB7" and {2, -2} nothing; for
    // instance 3 it is the other way round. Kind X in instance 1 matches no line.
    struct Fall {
        int instanz;
        int usb;
        const char* sbKz;
    };
    // The line belongs to kind Y, whatever the instance's number; an instance without kind has
    // none. The kind is read in the amount's own sub-area.
    for (const Fall& f : {Fall{3, -2, "SB7"}, Fall{1, -2, ""}, Fall{2, -2, ""}, Fall{2, 2, "SB7"},
                          Fall{3, 2, ""}}) {
        const ZABIdentifier betrag("/G/Betrag", {f.instanz, 1}, f.usb);
        EXPECT_EQ(daten.getSbKz(&betrag), f.sbKz) << f.instanz << "@" << f.usb;
        EXPECT_EQ(daten.getSbKzEintrag(&betrag), *f.sbKz == '\0' ? "" : "Eintrag")
            << f.instanz << "@" << f.usb;
    }
}

// The search key has two indices where field names are unique, else one per level.
TEST(PrintDatenIndexfeld, LooksFieldsUpByPathWithTheIndicesOfTheNamingScheme) {
    ZABDaten block("block");
    const ZABIdentifier flach("/A/B", {1, 1});
    const ZABIdentifier tief("/A/B/C", {1, 1, 1});
    block.setWert(&flach, "f");
    block.setWert(&tief, "t");
    varo::host::Steuerfall steuerfall({});
    // The block stays the same and only the naming scheme changes. With unique names the key for
    // "/A/B/C" has two indices and misses the entry stored under {1, 1, 1}; "/A/B" has two levels
    // and is found either way.
    for (const bool eindeutig : {false, true}) {
        SCOPED_TRACE(eindeutig);
        const MusterMetadaten meta = gruppeMitArt(eindeutig);
        PrintDaten daten(&block, 0, 1, &meta, &steuerfall, "p.pdf", nullptr);
        EXPECT_EQ(daten.isFeldnamenEindeutig(), eindeutig);
        EXPECT_TRUE(daten.hatFeld("/A/B"));
        EXPECT_EQ(daten.hatFeld("/A/B/C"), !eindeutig);
        std::shared_ptr<varo::print2::IPrintDatenIterator> treffer;
        ASSERT_TRUE(daten.findeFelder("/A/B", treffer));
        EXPECT_EQ(treffer->getWert(), "f");
        // The iterator starts on the match and can be moved on from there to the entry behind it,
        // even though that has another name.
        treffer->next();
        EXPECT_EQ(treffer->getIdentifier()->getName(), "/A/B/C");
        std::string pfad = "unveraendert";
        // The short name "Betrag" is enough only where names are unique; then the path is filled
        // in with "/G/Betrag".
        EXPECT_EQ(daten.getFeldMetaInfo("Betrag", pfad), eindeutig);
        EXPECT_EQ(pfad, eindeutig ? "/G/Betrag" : "unveraendert");
        EXPECT_FALSE(daten.getFeldMetaInfo("Fehlt", pfad));
    }
}

}  // namespace
