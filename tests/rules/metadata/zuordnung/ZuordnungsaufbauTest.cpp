/*
 * Checks how a rule becomes assignments in two steps: erzeugeInstanzen turns an index choice into
 * instances, one per chosen variant, and expandiere turns these and the source values into
 * assignments with group numbers, sources and targets. The fixture builds rules from short group
 * descriptions, fixes the index choice by hand and reads the outcome as texts, so a case shows the
 * indices that go in and the groups that come out. Separate tests cover failures halfway, the
 * constructor's checks on a rule, and cutting texts by characters.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Kassenbuchdaten.h"
#include "rules/metadata/Abfragen.h"
#include "rules/metadata/zuordnung/Zuordnungsaufbau.h"

namespace talvekrules_42_0::test {
namespace {

using Listen = std::map<std::int32_t, std::vector<std::int32_t>>;

/// The index choice that generated code makes, fixed for one case.
class FesteAuswahl : public IZuordnungsDaten {
public:
    explicit FesteAuswahl(IndexAuswahl auswahl) : auswahl_(std::move(auswahl)) {}

    // The arguments after out are ignored, so each call gives the same choice. Assigning replaces
    // whatever out held, and copying keeps auswahl_ intact for a further call.
    void bestimmeIndizes(IndexAuswahl& out, std::int32_t, const ZuordnungsWerte&,
                         const ZuordnungsWerte&) const override {
        out = auswahl_;
    }
    void getRegeln(std::vector<const ZuordnungsRegel*>&) const override {}
    const IMetaDatenartVZApp* getQuellDatenart() const override { return nullptr; }
    IZuordnungsPruefer* getPruefer() const override { return nullptr; }

private:
    IndexAuswahl auswahl_;
};

/// One source group of a test rule with its target entries.
struct Quellgruppe {
    // Owned here because regel passes its c_str() on, which has to stay valid until the rule is
    // built.
    std::string quellen;
    std::int32_t art;
    // Where a source reads "[1,0,1]" the position is 1, counted from 0, and the chosen index 3
    // gives "[1,3,1]".
    std::uint64_t position;
    std::vector<RegelPruefEintrag> eintraege;
};

// An entry that passes the source value on unconverted. With nurBeiAenderung set, the target is
// left out when the report already holds that value.
RegelPruefEintrag ziel(const char* felder, const IfCondition& bedingung = IfCondition(),
                       bool nurBeiAenderung = false) {
    return RegelPruefEintrag(felder, Konvertierung(Konvertierungsart::NONE), false, false,
                             bedingung, nurBeiAenderung);
}

RtInternalIdentifier intern(const char* pfad, std::vector<int> indizes) {
    return RtInternalIdentifier(pfad, std::move(indizes), -2);
}

// Rules over the cash book and the report, expanded for a book of three bookings.
class ZuordnungsaufbauTest : public ::testing::Test, public Kassenbuchtest {
protected:
    /// A rule with the same target groups in each of its variants.
    std::unique_ptr<ZuordnungsRegel> regel(std::vector<Quellgruppe> gruppen, bool wertWiederholen,
                                           int varianten = 1) {
        std::vector<const char*> texte;
        std::vector<std::int32_t> arten;
        std::vector<std::uint64_t> positionen;
        // gruppen is taken by value, so adding the end marker leaves the caller's groups alone. It
        // has to be added before data() is read below, since growing the vector may move the
        // array.
        for (Quellgruppe& g : gruppen) {
            g.eintraege.emplace_back();  // the entry that ends the array
            texte.push_back(g.quellen.c_str());
            arten.push_back(g.art);
            positionen.push_back(g.position);
        }
        texte.push_back(nullptr);
        std::vector<ZielGruppe> ziele;
        ziele.reserve(gruppen.size());
        for (const Quellgruppe& g : gruppen) {
            ziele.emplace_back(g.eintraege.data(), false);
        }
        // Each variant points at the same array, which has one ZielGruppe per source group.
        // Neither array has an end marker, so their lengths are passed to the rule as counts.
        const std::vector<const ZielGruppe*> alle(static_cast<std::size_t>(varianten),
                                                  ziele.data());
        // The rule has to take over what it needs while it is built: texte, alle, ziele and
        // gruppen end with this function, but the rule lives on. 9 is the rule's number, which
        // returns in the message about a missing variant.
        auto r = std::make_unique<ZuordnungsRegel>(
            9, texte.data(), alle.data(), nullptr, nullptr, varianten,
            static_cast<std::int32_t>(gruppen.size()), &muster.root(), wertWiederholen,
            std::move(arten), std::move(positionen));
        r->setQuellDatenart(&kassenbuch.root());
        return r;
    }

    /// The assignments as texts, the target index 7.
    std::vector<std::string> baue(const ZuordnungsRegel& r, Listen listen,
                                  const ZuordnungsWerte& zielwerte = {}) const {
        // 7 replaces the -1 in target fields, so "Name[1,-1,1]" becomes "Name[1,7,1]" and the
        // texts show which index was open.
        const FesteAuswahl auswahl(IndexAuswahl{7, std::move(listen)});
        // A null result means that no variant was chosen, and the list stays empty. If expandiere
        // throws, nothing here deletes what out holds, so expandiere has to clean up itself.
        const auto instanzen = erzeugeInstanzen(r, quellwerte, zielwerte, auswahl);
        std::vector<const IMetaZuordnung*> out;
        if (instanzen != nullptr) {
            expandiere(*instanzen, quellwerte, zielwerte, out);
        }
        return alsTexte(std::move(out));
    }

    // There is no booking 4, and the case that chooses index 4 relies on this gap. The amounts
    // 150,00, 5,00 and 20,50 are the parts of the sums below.
    const ZuordnungsWerte quellwerte = {
        {intern("/Kasse/Verein", {1, 1}), "Musikfreunde"},
        {intern("/Kasse/Buchung/Spender", {1, 1, 1}), "Anna Beck"},
        {intern("/Kasse/Buchung/Spender", {1, 2, 1}), "Jörg Maier"},
        {intern("/Kasse/Buchung/Spender", {1, 3, 1}), "Eva Roth"},
        {intern("/Kasse/Buchung/Betrag", {1, 1, 1}), "150,00"},
        {intern("/Kasse/Buchung/Betrag", {1, 2, 1}), "5,00"},
        {intern("/Kasse/Buchung/Betrag", {1, 3, 1}), "20,50"},
    };
};

TEST_F(ZuordnungsaufbauTest, RepetitionKinds) {
    // 0 marks the index that is filled from the list, whereas ersteBuchung names booking 1
    // whatever the list says.
    const char* jeBuchung = "/Kasse/Buchung/Spender[1,0,1]";
    const char* ersteBuchung = "/Kasse/Buchung/Spender[1,1,1]";
    struct Fall {
        const char* name;
        Quellgruppe gruppe;
        bool wertWiederholen;
        int varianten;
        Listen listen;
        std::vector<std::string> erwartet;
    };
    const auto name = [] {
        return std::vector<RegelPruefEintrag>{ziel("/Spenden/Spender/Name[1,-1,1]")};
    };
    // In listen the key is the variant and the vector holds its chosen indices, unsorted and
    // possibly repeated. {3, 4, 1, 2} gives groups 1, 2 and 3, since booking 4 has no value; {2,
    // 2, 3} with repetition gives groups 2 and 3. The group number is the index itself, so it need
    // not start at 1. The sum is 150,00 + 20,50 = 170,50 and stands in the group of its smallest
    // index.
    const std::vector<Fall> faelle = {
        {"the first index; without repeating groups, the smallest one present",
         {jeBuchung, WIEDERHOLUNG_ERSTER_INDEX, 1, name()},
         false,
         1,
         {{0, {3, 1}}},
         {"1 /Kasse/Buchung/Spender[1,1,1] -> /Spenden/Spender/Name[1,7,1]=Anna Beck"}},
        {"one group per index present, booking 4 is not",
         {jeBuchung, WIEDERHOLUNG_JE_INDEX, 1, name()},
         false,
         1,
         {{0, {3, 4, 1, 2}}},
         {"1 /Kasse/Buchung/Spender[1,1,1] -> /Spenden/Spender/Name[1,7,1]=Anna Beck",
          "2 /Kasse/Buchung/Spender[1,2,1] -> /Spenden/Spender/Name[1,7,1]=Jörg Maier",
          "3 /Kasse/Buchung/Spender[1,3,1] -> /Spenden/Spender/Name[1,7,1]=Eva Roth"}},
        {"a value not repeated: the further group stays empty and is dropped",
         {ersteBuchung, WIEDERHOLUNG_WERT, 1, name()},
         false,
         1,
         {{0, {2, 2, 3}}},
         {"2 /Kasse/Buchung/Spender[1,1,1] -> /Spenden/Spender/Name[1,7,1]=Anna Beck"}},
        {"a value repeated, the first index not twice",
         {ersteBuchung, WIEDERHOLUNG_WERT, 1, name()},
         true,
         1,
         {{0, {2, 2, 3}}},
         {"2 /Kasse/Buchung/Spender[1,1,1] -> /Spenden/Spender/Name[1,7,1]=Anna Beck",
          "3 /Kasse/Buchung/Spender[1,1,1] -> /Spenden/Spender/Name[1,7,1]=Anna Beck"}},
        {"a value not repeated has it only in the instance with the smallest first index",
         {ersteBuchung, WIEDERHOLUNG_WERT, 1, name()},
         false,
         2,
         {{0, {2}}, {1, {1}}},
         {"1 /Kasse/Buchung/Spender[1,1,1] -> /Spenden/Spender/Name[1,7,1]=Anna Beck"}},
        {"once, in the instance with the smallest first index",
         {ersteBuchung, WIEDERHOLUNG_EINMALIG, 1, name()},
         false,
         2,
         {{0, {3}}, {1, {2}}},
         {"2 /Kasse/Buchung/Spender[1,1,1] -> /Spenden/Spender/Name[1,7,1]=Anna Beck"}},
        {"the sum over the indices",
         {"/Kasse/Buchung/Betrag[1,0,1]",
          WIEDERHOLUNG_SUMME,
          1,
          {ziel("/Spenden/Spender/Zuwendung/Betrag[1,-1,1,1]")}},
         false,
         1,
         {{0, {1, 3}}},
         {"1 /Kasse/Buchung/Betrag[1,1,1],/Kasse/Buchung/Betrag[1,3,1] -> "
          "/Spenden/Spender/Zuwendung/Betrag[1,7,1,1]=170,50"}},
    };
    for (const Fall& fall : faelle) {
        const auto r = regel({fall.gruppe}, fall.wertWiederholen, fall.varianten);
        EXPECT_EQ(baue(*r, fall.listen), fall.erwartet) << fall.name;
    }
}

TEST_F(ZuordnungsaufbauTest, OneInstancePerChosenVariantAndNoneWithoutAChoice) {
    const auto r =
        regel({{"/Kasse/Buchung/Spender[1,0,1]", WIEDERHOLUNG_JE_INDEX, 1, {}}}, true, 3);
    EXPECT_EQ(erzeugeInstanzen(*r, quellwerte, {}, FesteAuswahl(IndexAuswahl{7, {}})), nullptr);
    // Variants 2 and 0 are chosen, and the instances come in ascending order of the variant
    // because the lists sit in a std::map. Variant 1 is not chosen and gets no instance.
    const auto instanzen = erzeugeInstanzen(*r, quellwerte, {},
                                            FesteAuswahl(IndexAuswahl{4, {{2, {3}}, {0, {1, 2}}}}));
    ASSERT_NE(instanzen, nullptr);
    ASSERT_EQ(instanzen->size(), 2u);
    // The addresses are compared: an instance points into its rule, so the rule must outlive it.
    EXPECT_EQ(instanzen->at(0).zielGruppen, &r->getZielVarianten()[0]);
    EXPECT_EQ(instanzen->at(0).indizes, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(instanzen->at(1).zielGruppen, &r->getZielVarianten()[2]);
    EXPECT_EQ(instanzen->at(1).indizes, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(instanzen->at(1).zielIndex, 4);
    EXPECT_TRUE(instanzen->at(1).wertWiederholen);
    // The 0 is still there, as the chosen index enters the source only when the instance is
    // expanded.
    EXPECT_EQ(instanzen->at(1).quellGruppen.at(0).at(0),
              RtInternalIdentifier("/Kasse/Buchung/Spender", {1, 0, 1}, -2));
}

// Instance 1 sums 150,00 + 5,00 = 155,00 and instance 2 has 20,50; merged they give 175,50 in
// group 1, and the sum in group 3 goes. The other source group yields two targets per assignment
// and is not merged: 150,00 stays in group 1 and 20,50 in group 3.
TEST_F(ZuordnungsaufbauTest, SumsOfOnePathMergeIntoTheirFirstGroupAndNothingElseIsTouched) {
    // Per booking kind 0 into two entries, so two targets; the sum into one unit of two fields.
    // Instance 1 holds bookings 1 and 2 (group 1), instance 2 booking 3 (group 3).
    const auto r = regel(
        {
            {"/Kasse/Buchung/Betrag[1,0,1]",
             WIEDERHOLUNG_ERSTER_INDEX,
             1,
             {ziel("/Spenden/Spender/Zuwendung/Betrag[1,-1,3,1]"),
              ziel("/Spenden/Spender/Zuwendung/Betrag[1,-1,4,1]")}},
            {"/Kasse/Buchung/Betrag[1,0,1]",
             WIEDERHOLUNG_SUMME,
             1,
             {ziel("/Spenden/Spender/Zuwendung/Betrag[1,-1,1,1];"
                   "/Spenden/Spender/Zuwendung/Betrag[1,-1,2,1]")}},
        },
        false, 2);
    // The merged sum keeps both fields of its unit and replaces exactly the parts; the
    // assignments with two targets stay where they were.
    EXPECT_EQ(baue(*r, {{0, {1, 2}}, {1, {3}}}),
              (std::vector<std::string>{
                  "1 /Kasse/Buchung/Betrag[1,1,1] -> "
                  "/Spenden/Spender/Zuwendung/Betrag[1,7,3,1]=150,00; "
                  "/Spenden/Spender/Zuwendung/Betrag[1,7,4,1]=150,00",
                  "1 /Kasse/Buchung/Betrag[1,1,1],/Kasse/Buchung/Betrag[1,2,1],"
                  "/Kasse/Buchung/Betrag[1,3,1] -> /Spenden/Spender/Zuwendung/Betrag[1,7,1,1]+"
                  "/Spenden/Spender/Zuwendung/Betrag[1,7,2,1]=175,50",
                  "3 /Kasse/Buchung/Betrag[1,3,1] -> "
                  "/Spenden/Spender/Zuwendung/Betrag[1,7,3,1]=20,50; "
                  "/Spenden/Spender/Zuwendung/Betrag[1,7,4,1]=20,50"}));
    // Two parts in one group: both go, the merged one stays alone.
    const auto summe = regel({{"/Kasse/Buchung/Betrag[1,0,1]",
                               WIEDERHOLUNG_SUMME,
                               1,
                               {ziel("/Spenden/Spender/Zuwendung/Betrag[1,-1,1,1]")}}},
                             false, 2);
    // The parts are 150,00 + 5,00 = 155,00 and 150,00 + 20,50 = 170,50, together 325,50. Booking 1
    // counts in both, but the merged source list names it once. Both instances have 1 as their
    // smallest index, hence the single group.
    EXPECT_EQ(
        baue(*summe, {{0, {1, 2}}, {1, {1, 3}}}),
        (std::vector<std::string>{"1 /Kasse/Buchung/Betrag[1,1,1],/Kasse/Buchung/Betrag[1,2,1],"
                                  "/Kasse/Buchung/Betrag[1,3,1] -> "
                                  "/Spenden/Spender/Zuwendung/Betrag[1,7,1,1]=325,50"}));
}

TEST_F(ZuordnungsaufbauTest, TargetsOfOneAssignment) {
    const auto r = regel(
        {
            // Proposed only when changed: the report holds it, so the assignment has no target.
            {"/Kasse/Verein[1,1]",
             WIEDERHOLUNG_ERSTER_INDEX,
             0,
             {ziel("/Verein/Name[1,1]", IfCondition(), true)}},
            // The condition does not hold for 150,00: an empty target.
            {"/Kasse/Buchung/Betrag[1,0,1]",
             WIEDERHOLUNG_ERSTER_INDEX,
             1,
             {ziel("/Spenden/Spender/Zuwendung/Betrag[1,-1,1,1]", IfCondition(0, "200"))}},
            // Two fields in one unit: only the open index takes the target index.
            {"/Kasse/Buchung/Spender[1,0,1]",
             WIEDERHOLUNG_ERSTER_INDEX,
             1,
             {ziel("/Spenden/Spender/Name[1,-1,1];/Verein/Zweck[1,1]")}},
        },
        false);
    // This equals the club's name in quellwerte, which costs the first assignment its target, so
    // nothing follows "->". An unmet condition works differently: 150,00 is not greater than 200,
    // so the field stays in the target and only its value is empty.
    const ZuordnungsWerte zielwerte = {{intern("/Verein/Name", {1, 1}), "Musikfreunde"}};
    EXPECT_EQ(baue(*r, {{0, {1}}}, zielwerte),
              (std::vector<std::string>{
                  "1 /Kasse/Verein[1,1] ->",
                  "1 /Kasse/Buchung/Betrag[1,1,1] -> /Spenden/Spender/Zuwendung/Betrag[1,7,1,1]=",
                  "1 /Kasse/Buchung/Spender[1,1,1] -> "
                  "/Spenden/Spender/Name[1,7,1]+/Verein/Zweck[1,1]=Anna Beck"}));
}

TEST_F(ZuordnungsaufbauTest, AFailureHalfwayLeavesNothingBehind) {
    const auto name = [] {
        return std::vector<RegelPruefEintrag>{ziel("/Spenden/Spender/Name[1,-1,1]")};
    };
    struct Fall {
        std::vector<Quellgruppe> gruppen;
        Listen listen;
        std::string meldung;
    };
    // In the first three cases the first source group is sound and can yield assignments for
    // bookings 1 to 3 before the second one fails, so there is something to clean up. In the last
    // case the rule has only variant 0, but the choice also names 5.
    const std::vector<Fall> faelle = {
        {{{"/Kasse/Buchung/Spender[1,0,1]", WIEDERHOLUNG_JE_INDEX, 1, name()},
          {"/Kasse/Buchung/Betrag[1,0,1]", 5, 1, name()}},
         {{0, {1, 2, 3}}},
         "Unbekannte Wiederholungsart 5"},
        {{{"/Kasse/Buchung/Spender[1,0,1]", WIEDERHOLUNG_JE_INDEX, 1, name()},
          {"/Kasse/Buchung/Spender[1,0,1]",
           WIEDERHOLUNG_JE_INDEX,
           1,
           {ziel("/Verein/Mitglieder[1,1]")}}},
         {{0, {1, 2, 3}}},
         "Der Wert 'Anna Beck' ist fuer das Zielfeld '/Verein/Mitglieder' nicht gueltig."},
        {{{"/Kasse/Buchung/Spender[1,0,1]", WIEDERHOLUNG_JE_INDEX, 1, name()},
          {"/Kasse/Buchung/Spender[1,0,1]",
           WIEDERHOLUNG_JE_INDEX,
           1,
           {ziel("/Verein/Fehlt[1,1]")}}},
         {{0, {1, 2, 3}}},
         "Das Feld '/Verein/Fehlt' ist in der Datenart nicht definiert."},
        {{{"/Kasse/Buchung/Spender[1,0,1]", WIEDERHOLUNG_JE_INDEX, 1, name()}},
         {{0, {1}}, {5, {2}}},
         "Die Zuordnungsregel 9 hat keine Zielvariante 5."},
    };
    for (const Fall& fall : faelle) {
        // The rule is built outside the lambda, so an exception from its constructor is not taken
        // for the expected failure.
        const auto r = regel(fall.gruppen, false);
        // The assignments made before the failure are deleted; the sanitizer build sees to it
        // that none leaks.
        EXPECT_EQ(meldung([&] { baue(*r, fall.listen); }), fall.meldung);
    }
}

TEST_F(ZuordnungsaufbauTest, ARuleMustFitItsGroups) {
    // These parts fit together as one source, one group and one variant; the cases below vary what
    // is passed along with them.
    const char* const quellen[] = {"/Kasse/Verein[1,1]", nullptr};
    const RegelPruefEintrag eintraege[] = {ziel("/Verein/Name[1,1]"), {}};
    const ZielGruppe gruppen[] = {{eintraege, false}};
    const ZielGruppe* const varianten[] = {gruppen};
    const ZielGruppe* const leer[] = {nullptr};
    struct Fall {
        const ZielGruppe* const* varianten;
        std::int32_t anzahlVarianten;
        std::int32_t anzahlGruppen;
        std::vector<std::int32_t> arten;
        std::vector<std::uint64_t> positionen;
    };
    // In order: two groups announced for one source, two kinds for one group, no position, a
    // negative variant count, no variant array, and a variant whose groups are null.
    const std::vector<Fall> faelle = {
        {varianten, 1, 2, {0}, {0}},  {varianten, 1, 1, {0, 0}, {0}}, {varianten, 1, 1, {0}, {}},
        {varianten, -1, 1, {0}, {0}}, {nullptr, 1, 1, {0}, {0}},      {leer, 1, 1, {0}, {0}},
    };
    for (const Fall& f : faelle) {
        EXPECT_THROW(ZuordnungsRegel(1, quellen, f.varianten, nullptr, nullptr, f.anzahlVarianten,
                                     f.anzahlGruppen, &muster.root(), false,
                                     std::vector<std::int32_t>(f.arten),
                                     std::vector<std::uint64_t>(f.positionen)),
                     std::invalid_argument);
    }
    // The other arguments fit, so it is the text without brackets that is refused; regel passes
    // null in its place and gets a rule.
    EXPECT_THROW(ZuordnungsRegel(1, quellen, varianten, "Name ohne Klammer", nullptr, 1, 1,
                                 &muster.root(), false, {0}, {0}),
                 std::invalid_argument);
}

TEST(KuerzeAufZeichenTest, CountsCharactersAndNeverSplitsOne) {
    struct Fall {
        const char* text;
        int max;
        const char* erwartet;
    };
    // The limit counts characters, not bytes: "Grü" is three characters but four bytes in UTF-8. A
    // limit of -1 cuts nothing, while 0 leaves nothing. The literals are split after a hex escape
    // because a following 'a' or 'b' would be read as one more hex digit.
    const Fall faelle[] = {
        {"Grüße", 3, "Grü"},
        {"Grüße", 5, "Grüße"},
        {"Grüße", 9, "Grüße"},
        {"a\xF0\x9F\x98\x80"
         "b",
         2, "a\xF0\x9F\x98\x80"},  // four bytes, one character
        {"abc", 0, ""},
        {"abc", -1, "abc"},
        {"", 3, ""},
        {"a\x80\x80"
         "b",
         1, "a\x80\x80"},  // stray continuation bytes stay with 'a'
        {"\x80"
         "ab",
         0, ""},  // one at the start is a character of its own
        {"\x80"
         "ab",
         2,
         "\x80"
         "a"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(kuerzeAufZeichen(f.text, f.max), f.erwartet) << f.text << " " << f.max;
    }
}

}  // namespace
}  // namespace talvekrules_42_0::test
