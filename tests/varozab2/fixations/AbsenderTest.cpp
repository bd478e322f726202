/*
 * Exercises three ways of writing a sender block into the export variables: from single field
 * names, from tables of name and address fields, and from ready-made values that are simply
 * joined. Each test fills a print state with data fields, runs one export for block 2 on its
 * state, parameters and exports, and compares the variables that appear. Which fields exist
 * decides which lines are written and how they are joined.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "support/host/LogMitschnitt.h"
#include "varozab2/fixations/Druckzustand.h"
#include "varozab2/print/fixations/BaseFixation2.h"

namespace {

using testhilfe::Druckzustand;
using testhilfe::LogMitschnitt;
using varo::print2::businesslogic::AbsenderAnschriftfelder;
using varo::print2::businesslogic::AbsenderNamensfelder;
using varo::print2::businesslogic::BaseFixation2;
using Felder = std::map<std::string, std::string>;

/// A print state with the two prefixes and the given data fields.
void bereite(Druckzustand& z, const Felder& felder) {
    // The prefixes carry their own trailing blank, so "Tel. " and 0301234 give "Tel. 0301234".
    // They have to be set before the export runs, because it reads them from the parameters.
    z.parameter.setStringVariable("absender.prefix.telefonnr", "Tel. ");
    z.parameter.setStringVariable("absender.prefix.email", "E-Mail: ");
    for (const auto& [name, wert] : felder) {
        z.addFeld(name, wert);
    }
}

/// Sender block 2 as exported: its suffixes with their values.
Felder block2(const Druckzustand& z) {
    Felder block;
    const std::string praefix = "export.absender.2";
    for (const auto& [name, wert] : z.exports.getVariables()) {
        if (name.compare(0, praefix.size(), praefix) == 0) {
            // The suffix keeps its leading dot: "export.absender.2.name" becomes ".name".
            block.emplace(name.substr(praefix.size()), wert);
        }
    }
    return block;
}

/// exportAbsender with the field names "vn", "nn", "zusatzname", "str", "hnr", "hnrz", "plz",
/// "ort", "add", "plz2", "pf", "pfplz", "ort2", "plz3", "tel", "mail".
bool einzeln(Druckzustand& z, const std::string& email = "mail") {
    // The field names are fixed, so a test picks its case only by the fields it adds. The result
    // is true when a block was written.
    BaseFixation2 fixation;
    return fixation.exportAbsender(&z.state, &z.parameter, &z.exports, 2, "Absender", "vn", "nn",
                                   "zusatzname", "str", "hnr", "hnrz", "plz", "ort", "add", "plz2",
                                   "pf", "pfplz", "ort2", "plz3", "tel", email);
}

// Runs the table-based export. The prefix "abs." goes in front of each table entry, so "Nachname"
// is looked up as "abs.Nachname". The three address forms use separate field names, which lets a
// test fill one form without touching the others.
void ausDaten(Druckzustand& z, int namensart) {
    const AbsenderNamensfelder namen{"Vorname", "Firma", "",    "Mitte", "Nachname",
                                     "",        "",      "Tel", "Mail"};
    const AbsenderAnschriftfelder form1{"Str", "Hnr", "HnrZ", "", "Plz", "Ort", "", ""};
    const AbsenderAnschriftfelder form2{"AStr", "AHnr", "", "", "APlz", "AOrt", "Land", ""};
    const AbsenderAnschriftfelder form3{"", "", "", "", "PPlz", "POrt", "", "Pf"};
    BaseFixation2 fixation;
    fixation.exportAbsenderAusDaten(&z.state, &z.parameter, &z.exports, 2, "Von", namensart, "abs.",
                                    namen, form1, form2, form3);
}

TEST(Absender, WritesNothingWithoutTheFirstOrThirdNameField) {
    Druckzustand z;
    // A last name and an address are present, but neither "vn" nor "zusatzname", and that alone
    // stops the whole block, heading included.
    bereite(z, {{"nn", "Musterfrau"}, {"str", "Hauptstr."}, {"plz", "12345"}});
    EXPECT_FALSE(einzeln(z));
    EXPECT_TRUE(z.exports.getVariables().empty());
}

TEST(Absender, BuildsTheLinesFromSingleFields) {
    struct Fall {
        Felder werte;
        Felder erwartet;
    };
    // In the first case the house number is read as a number, so 007 with the addition "a" gives
    // "Hauptstr. 7 a". In the fourth, "plz3" goes with "ort2", so the line is "11111 B" although
    // "ort" is filled too. In the last, the post office box takes the street line in place of
    // "Hauptstr.", and its own postcode is joined with "ort".
    const Fall faelle[] = {
        {{{"vn", "Erika"},
          {"nn", "Musterfrau"},
          {"str", "Hauptstr."},
          {"hnr", "007"},
          {"hnrz", "a"},
          {"plz", "12345"},
          {"ort", "Musterstadt"},
          {"tel", "0301234"},
          {"mail", "e@example.org"}},
         {{".ueberschrift", "Absender"},
          {".name", "Erika Musterfrau"},
          {".strasseMitHausNr", "Hauptstr. 7 a"},
          {".plzort", "12345 Musterstadt"},
          {".telefonnr", "Tel. 0301234"},
          {".email", "E-Mail: e@example.org"}}},
        // The first name alone keeps its trailing blank; an empty house number prints as 0.
        {{{"vn", "Erika"}, {"str", "Weg"}, {"hnr", ""}},
         {{".ueberschrift", "Absender"},
          {".name", "Erika "},
          {".strasseMitHausNr", "Weg 0"},
          {".plzort", ""}}},
        {{{"zusatzname", "GmbH"}, {"plz2", "54321"}, {"ort", "Beispielort"}, {"add", "OT Nord"}},
         {{".ueberschrift", "Absender"},
          {".name", "GmbH"},
          {".plzort", "54321 Beispielort OT Nord"}}},
        {{{"vn", "Erika"},
          {"nn", "Muster"},
          {"zusatzname", "GmbH"},
          {"plz3", "11111"},
          {"ort", "A"},
          {"ort2", "B"}},
         {{".ueberschrift", "Absender"}, {".name", "Erika Muster GmbH"}, {".plzort", "11111 B"}}},
        {{{"vn", "Erika"},
          {"str", "Hauptstr."},
          {"pf", "1234"},
          {"pfplz", "99999"},
          {"ort", "Postort"}},
         {{".ueberschrift", "Absender"},
          {".name", "Erika "},
          {".strasseMitHausNr", "Postfach 1234"},
          {".plzort", "99999 Postort"}}},
    };
    for (const Fall& fall : faelle) {
        // A fresh state for each case keeps lines exported by an earlier one out of the
        // comparison.
        Druckzustand z;
        bereite(z, fall.werte);
        EXPECT_TRUE(einzeln(z));
        // The whole block is compared, so a line too many fails as well as a missing one. The
        // message shows the first key in sort order, which is "hnr" for the first two cases and
        // "add" for the third.
        EXPECT_EQ(block2(z), fall.erwartet) << fall.werte.begin()->first;
    }
}

TEST(Absender, LeavesOutTheEmailWhenNoFieldIsNamedForIt) {
    Druckzustand z;
    // The mail field has a value, so only the missing field name can keep the line out.
    bereite(z, {{"vn", "Erika"}, {"mail", "e@example.org"}});
    EXPECT_TRUE(einzeln(z, ""));
    EXPECT_EQ(block2(z).count(".email"), 0U);
}

TEST(Absender, LogsAndWritesNothingWithoutTheDataSetService) {
    LogMitschnitt log;
    Druckzustand z;
    bereite(z, {{"vn", "Erika"}});
    // The service goes away after the fields are filled, so missing data cannot be the reason for
    // the refusal.
    z.ohneService();
    EXPECT_FALSE(einzeln(z));
    ausDaten(z, 0);
    BaseFixation2().exportAbsenderEinfach(&z.state, &z.parameter, &z.exports, 2, "", "vn", "", "",
                                          "", "", "");
    EXPECT_TRUE(z.exports.getVariables().empty());
    const LogMitschnitt::Zeile meldung{
        4, "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!"};
    // Three equal lines, one for each of the three export routes, and nothing else.
    EXPECT_EQ(log.getZeilen(), (std::vector<LogMitschnitt::Zeile>(3, meldung)));
}

TEST(AbsenderAusDaten, ChoosesTheNameByItsKind) {
    // Kind 0 joins first, middle and last name, kinds 1 and 3 take the last name alone, and kind 2
    // takes the company. All four fields are filled in each case, so only the kind makes the
    // difference.
    const std::pair<int, const char*> faelle[] = {
        {0, "Erika M. Musterfrau"}, {1, "Musterfrau"}, {2, "Muster AG"}, {3, "Musterfrau"}};
    for (const auto& [art, name] : faelle) {
        Druckzustand z;
        bereite(z, {{"abs.Vorname", "Erika"},
                    {"abs.Mitte", "M."},
                    {"abs.Nachname", "Musterfrau"},
                    {"abs.Firma", "Muster AG"}});
        ausDaten(z, art);
        EXPECT_EQ(z.export_("export.absender.2.name"), name) << art;
    }
}

TEST(AbsenderAusDaten, WritesOnlyTheHeadingWithoutAName) {
    Druckzustand z;
    bereite(z, {{"abs.Nachname", "Musterfrau"}, {"abs.Plz", "12345"}});
    // Kind 4 is outside the range 0 to 3 and yields no name although a last name exists. The
    // postcode is then dropped too, but the heading stays, whereas the export from single fields
    // writes nothing at all without a name.
    ausDaten(z, 4);
    EXPECT_EQ(block2(z), (Felder{{".ueberschrift", "Von"}}));
}

TEST(AbsenderAusDaten, TakesTheFirstAddressFormWithAPostcode) {
    // The first form has a street and house number but no postcode, the second has postcode 54321.
    // The second is taken as a whole, so "Hauptstr." does not mix into its lines, and the country
    // goes in front of the postcode.
    const Felder zweiteForm{{"abs.Nachname", "Musterfrau"},
                            {"abs.Str", "Hauptstr."},
                            {"abs.Hnr", "007"},
                            {"abs.AStr", "Nebenweg"},
                            {"abs.APlz", "54321"},
                            {"abs.AOrt", "Beispielort"},
                            {"abs.Land", "D"},
                            {"abs.Tel", "0301234"}};
    Druckzustand z;
    bereite(z, zweiteForm);
    ausDaten(z, 1);
    EXPECT_EQ(block2(z), (Felder{{".ueberschrift", "Von"},
                                 {".name", "Musterfrau"},
                                 {".strasseMitHausNr", "Nebenweg"},
                                 {".plzort", "D 54321 Beispielort"},
                                 {".telefonnr", "Tel. 0301234"}}));

    Druckzustand ersteForm;
    bereite(ersteForm, zweiteForm);
    // One added postcode makes the first form win, although the second is still complete.
    ersteForm.addFeld("abs.Plz", "12345");
    ausDaten(ersteForm, 1);
    // This route keeps the house number as text, so 007 stays 007, while the export from single
    // fields prints 7.
    EXPECT_EQ(ersteForm.export_("export.absender.2.strasseMitHausNr"), "Hauptstr. 007");
    // Without a town there is no trailing blank after the postcode.
    EXPECT_EQ(ersteForm.export_("export.absender.2.plzort"), "12345");
}

TEST(AbsenderAusDaten, PrintsThePostOfficeBoxOnTheStreetLine) {
    Druckzustand z;
    bereite(z, {{"abs.Nachname", "Musterfrau"},
                {"abs.Pf", "1234"},
                {"abs.PPlz", "99999"},
                {"abs.POrt", "Postort"}});
    ausDaten(z, 1);
    EXPECT_EQ(z.export_("export.absender.2.strasseMitHausNr"), "Postfach 1234");
    EXPECT_EQ(z.export_("export.absender.2.plzort"), "99999 Postort");

    Druckzustand ohnePlz;
    // No form has a postcode here, yet the box and its town are still printed, the town without a
    // leading blank.
    bereite(ohnePlz, {{"abs.Nachname", "Musterfrau"}, {"abs.Pf", "1234"}, {"abs.POrt", "Postort"}});
    ausDaten(ohnePlz, 1);
    EXPECT_EQ(ohnePlz.export_("export.absender.2.strasseMitHausNr"), "Postfach 1234");
    EXPECT_EQ(ohnePlz.export_("export.absender.2.plzort"), "Postort");
}

TEST(AbsenderEinfach, JoinsPrefixesAndValuesItself) {
    Druckzustand z;
    // The fields "o" and "m" are left out on purpose: the missing town shows in the postcode line,
    // and the missing email gives no line.
    bereite(z, {{"n", "Erika Musterfrau"}, {"s", "Hauptstr. 1"}, {"p", "12345"}, {"t", "0301234"}});
    BaseFixation2 fixation;
    fixation.exportAbsenderEinfach(&z.state, &z.parameter, &z.exports, 2, "Von", "n", "s", "p", "o",
                                   "t", "m");
    // The postcode without a town keeps its blank.
    EXPECT_EQ(block2(z), (Felder{{".ueberschrift", "Von"},
                                 {".name", "Erika Musterfrau"},
                                 {".strasseMitHausNr", "Hauptstr. 1"},
                                 {".plzort", "12345 "},
                                 {".telefonnr", "Tel. 0301234"}}));
    // The second call writes into the same exports and replaces the earlier postcode line "12345
    // ".
    z.addFeld("o", "Musterstadt");
    fixation.exportAbsenderEinfach(&z.state, &z.parameter, &z.exports, 2, "Von", "n", "s", "", "o",
                                   "t", "m");
    // A town without a postcode gets no blank in front.
    EXPECT_EQ(z.export_("export.absender.2.plzort"), "Musterstadt");
}

}  // namespace
