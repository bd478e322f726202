/*
 * Checks how mandatory fields are derived from the fields a caller names, first through the root's
 * KEY_PflichtFelder key with external identifiers, then through the functions called directly with
 * internal ones. Anfrage builds and owns the identifiers of a request, frage sends it and takes
 * over the identifiers of the answer, and results become sets of texts so that they compare by
 * value. The fixture replaces the form's mandatory lists in the records to test them apart from
 * additive rules. The last tests feed single local rules and range texts.
 */
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "Musterdaten.h"
#include "rules/metadata/pflicht/MetaLokalePflichtInfo.h"
#include "rules/metadata/pflicht/PflichtfeldErmittlung.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"

namespace talvekrules_42_0::test {
namespace {

using Texte = std::set<std::string>;

// Betrag with {1, 2, 3, 1} and USB 2 becomes Betrag[1,2,3,1]2; an empty index list gives empty
// brackets.
std::string alsText(const std::string& name, const std::vector<int>& indizes, int usb) {
    std::string text = name + "[";
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(indizes[i]);
    }
    return text + "]" + std::to_string(usb);
}

Texte alsTexte(const std::set<RtInternalIdentifier>& ids) {
    Texte texte;
    for (const auto& id : ids) {
        texte.insert(alsText(id.getName(), id.getIndizes(), id.getUsb()));
    }
    return texte;
}

// The key's answer as texts, taking over the identifiers; none for an empty value.
std::optional<Texte> frage(const MetaDatenartVZApp& root, const std::vector<boost::any>& params) {
    const boost::any antwort = root.getWertParams(MetaDatenartVZApp::KEY_PflichtFelder, params);
    if (antwort.empty()) {
        return std::nullopt;
    }
    // The answer is a set of pointers, ordered by address, so it could hold two equal identifiers;
    // as texts they would fall together.
    Texte texte;
    for (const IIdentifier* id : boost::any_cast<std::set<const IIdentifier*>>(antwort)) {
        const std::unique_ptr<const IIdentifier> besitz(id);
        texte.insert(alsText(id->getName(), id->getIndizes(), id->getUsb()));
    }
    return texte;
}

// A request of external identifiers that the test owns.
class Anfrage {
public:
    Anfrage& mit(const char* pfad, std::vector<int> indizes, int usb) {
        // Each identifier is a heap object of its own, so pointers handed out by params() survive
        // the growth of this vector, but not the end of the Anfrage.
        ids_.push_back(std::make_unique<RtExternalIdentifier>(pfad, std::move(indizes), usb));
        return *this;
    }
    std::vector<boost::any> params() const {
        std::set<const IIdentifier*> menge;
        for (const auto& id : ids_) {
            menge.insert(id.get());
        }
        // The parameter list has one element, the set itself. An Anfrage without identifiers thus
        // gives a list holding an empty set, which is not the same case as an empty list.
        return {menge};
    }

private:
    std::vector<std::unique_ptr<RtExternalIdentifier>> ids_;
};

// Internal identifiers carry the unique name, such as Betrag, where the external ones above carry
// the path.
RtInternalIdentifier intern(const char* name, std::vector<int> indizes, int usb) {
    return RtInternalIdentifier(name, std::move(indizes), usb);
}

TEST(PflichtfeldTest, AmountMakesDateAndKindMandatoryWithTheFormsMandatoryNumber) {
    const Musterdaten muster;
    // Art and Datum take over the amount's indices [1,2,3,1], while Nummer keeps only the first
    // index and has 0 behind it. All three take over USB 2.
    EXPECT_EQ(frage(muster.root(),
                    Anfrage().mit("/Spenden/Spender/Zuwendung/Betrag", {1, 2, 3, 1}, 2).params()),
              (Texte{"/Spenden/Nummer[1,0]2", "/Spenden/Spender/Zuwendung/Art[1,2,3,1]2",
                     "/Spenden/Spender/Zuwendung/Datum[1,2,3,1]2"}));
}

// The answer carries USB -2 throughout, although one of the two identifiers asks for 2.
TEST(PflichtfeldTest, TwoGroupsAddEveryMandatoryListWithoutUsb) {
    const Musterdaten muster;
    // USB numbers 2 and -2 may stand together; the field with three index levels gets
    // [1, 0, 0]. The local rule's trigger covers the amount but not the club's name, so it adds
    // nothing.
    EXPECT_EQ(frage(muster.root(), Anfrage()
                                       .mit("/Verein/Name", {1, 1}, -2)
                                       .mit("/Spenden/Spender/Zuwendung/Betrag", {1, 2, 3, 1}, 2)
                                       .params()),
              (Texte{"/Spenden/Spender/Name[1,0,0]-2", "/Verein/Name[1,0]-2"}));
}

TEST(PflichtfeldTest, EveryFailureAnswersAnEmptyValue) {
    const Musterdaten muster;
    Anfrage gemischteUsb;
    gemischteUsb.mit("/Spenden/Nummer", {1, 1}, 1).mit("/Spenden/Spender/Name", {1, 1, 1}, 2);
    Anfrage unbekannt;
    unbekannt.mit("/Spenden/Unbekannt", {1, 1}, 1);
    Anfrage ohneIndizes;
    ohneIndizes.mit("/Spenden/Nummer", {}, 1);
    // In order: no parameter at all, USB numbers 1 and 2 in one request, an unknown path, an
    // identifier without indices, a string in place of the set, and an empty set.
    const std::vector<std::vector<boost::any>> faelle = {{},
                                                         gemischteUsb.params(),
                                                         unbekannt.params(),
                                                         ohneIndizes.params(),
                                                         {std::string("/Spenden/Nummer")},
                                                         Anfrage().params()};
    for (const auto& params : faelle) {
        EXPECT_EQ(frage(muster.root(), params), std::nullopt);
    }
    Musterrecords records;
    // Unlike the fixture below, nothing calls setAdditivPflichtfelder on this root, and the key
    // then answers empty even for a known field.
    const auto ohneRegeln = records.baue(&muster.cache());
    EXPECT_EQ(frage(*ohneRegeln, Anfrage().mit("/Verein/Name", {1, 1}, -2).params()), std::nullopt);
}

// Datum in every copy, Betrag in copies 1 and 2, Art in copies 1 and 3.
class VordruckPflichtTest : public ::testing::Test {
protected:
    VordruckPflichtTest() {
        // Each count has to match the length of its list. A list entry of 0 stands for every copy,
        // and the count of 0 takes Nummer out of the form's mandatory fields.
        records.feld("/Spenden/Spender/Zuwendung/Datum").anzahlVordruckPflichtfeld = 1;
        records.feld("/Spenden/Spender/Zuwendung/Datum").vordruckPflichtfeld = kJede;
        records.feld("/Spenden/Spender/Zuwendung/Betrag").anzahlVordruckPflichtfeld = 2;
        records.feld("/Spenden/Spender/Zuwendung/Betrag").vordruckPflichtfeld = kEinsZwei;
        records.feld("/Spenden/Spender/Zuwendung/Art").anzahlVordruckPflichtfeld = 2;
        records.feld("/Spenden/Spender/Zuwendung/Art").vordruckPflichtfeld = kEinsDrei;
        records.feld("/Spenden/Nummer").anzahlVordruckPflichtfeld = 0;
        // The root is built only after the records have been changed. The empty list then keeps
        // additive rules from mixing into the results.
        root = records.baue(&cache);
        root->setAdditivPflichtfelder({});
    }

    static constexpr std::uint32_t kJede[] = {0};
    static constexpr std::uint32_t kEinsZwei[] = {1, 2};
    static constexpr std::uint32_t kEinsDrei[] = {1, 3};
    // Declared before root, as are the records, so both still exist while root is destroyed.
    const ITableCache cache{musterverfahren::tabellen()};
    Musterrecords records;
    std::unique_ptr<MetaDatenartVZApp> root;
};

TEST_F(VordruckPflichtTest, OneCopyOrEveryCopyOfTheGroup) {
    // Both fields lie in copy 2, so only that copy is asked: Betrag lists 2 and Datum covers every
    // copy, but Art lists 1 and 3 and stays out.
    EXPECT_EQ(alsTexte(ermittlePflichtfelder(
                  *root, {intern("Betrag", {2, 1, 1, 1}, 1), intern("Datum", {2, 1, 2, 1}, 1)})),
              (Texte{"Betrag[2,0,0,0]1", "Datum[2,0,0,0]1"}));
    // The first indices 1 and 3 differ, so the whole group answers: Betrag gives its copies 1 and
    // 2, Art its copies 1 and 3, and Datum a single entry with index 0 for every copy. The USB
    // number is 1 although one input has -2.
    EXPECT_EQ(alsTexte(ermittlePflichtfelder(
                  *root, {intern("Betrag", {1, 1, 1, 1}, 1), intern("Datum", {3, 1, 2, 1}, -2)})),
              (Texte{"Art[1,0,0,0]1", "Art[3,0,0,0]1", "Betrag[1,0,0,0]1", "Betrag[2,0,0,0]1",
                     "Datum[0,0,0,0]1"}));
    EXPECT_TRUE(getVordruckPflichtfeldInstanzen(*root, "Unbekannt", 1, 1).empty());
}

TEST(LokalePflichtTest, BothBoundsTakeTheSmallestIndexSoEveryInstanceMustBeCovered) {
    const Musterdaten muster;
    const auto regeln = musterverfahren::lokalePflichtregeln(&muster.meta());
    std::set<RtInternalIdentifier> out;
    // The smallest indices are 2 and 3, and as both bounds take them, only [1,2,3,1] lies within
    // the bounds. The amount at [1,4,5,1] is left uncovered, so the rule adds nothing.
    ergaenzePflichtfelder(regeln.front(),
                          {intern("Betrag", {1, 2, 3, 1}, 1), intern("Betrag", {1, 4, 5, 1}, 1)}, 1,
                          out);
    EXPECT_TRUE(out.empty());
    // A first index outside the rule's range leaves its position unfilled: nothing matches.
    ergaenzePflichtfelder(regeln.front(), {intern("Betrag", {2, 2, 3, 1}, 1)}, 1, out);
    EXPECT_TRUE(out.empty());
}

TEST(LokalePflichtTest, RuleWithoutOpenPositionsIsEvaluatedOnce) {
    const Musterdaten muster;
    // All indices are fixed in the rule's own paths and both range texts are empty, so the result
    // keeps [1,2,3,1] and takes its USB number -2 from the call.
    const MetaLokalePflichtInfo regel(&muster.meta(), {IndexedPath::parse("Betrag[1,2,3,1]")},
                                      {IndexedPath::parse("Art[1,2,3,1]")}, "", "");
    EXPECT_TRUE(regel.getOffenePositionen().empty());
    std::set<RtInternalIdentifier> out;
    ergaenzePflichtfelder(regel, {intern("Betrag", {1, 2, 3, 1}, -2)}, -2, out);
    EXPECT_EQ(alsTexte(out), (Texte{"Art[1,2,3,1]-2"}));
}

TEST(LokalePflichtTest, RangeTexts) {
    using Bereich = MetaLokalePflichtInfo::Bereich;
    // An empty text is the range 0 to 0, and anything after a second number, as in 1-5-9, is
    // ignored. A leading minus is not read as a sign, so -1-5 fails in the number conversion like
    // the other malformed parts, while a text with no hyphen at all raises a different exception.
    EXPECT_EQ(MetaLokalePflichtInfo::parseBereich(""), Bereich(0, 0));
    EXPECT_EQ(MetaLokalePflichtInfo::parseBereich("1-5"), Bereich(1, 5));
    EXPECT_EQ(MetaLokalePflichtInfo::parseBereich("1-5-9"), Bereich(1, 5));
    for (const char* falsch : {"a-5", "1-", "-1-5", "1-5x"}) {
        EXPECT_THROW(MetaLokalePflichtInfo::parseBereich(falsch), boost::bad_lexical_cast)
            << falsch;
    }
    EXPECT_THROW(MetaLokalePflichtInfo::parseBereich("7"), std::invalid_argument);
}

}  // namespace
}  // namespace talvekrules_42_0::test
