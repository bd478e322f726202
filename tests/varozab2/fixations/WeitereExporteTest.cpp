/*
 * Exercises single export methods of BaseFixation2 and reads their results from the exports map.
 * Input arrives as arguments, through parameters, through data fields looked up by an id in the
 * parameters, or from an export set beforehand. Several tests call a method repeatedly on one
 * Druckzustand, so exports of an earlier call are still there in the next.
 */
#include <string>
#include <utility>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "support/host/LogMitschnitt.h"
#include "varozab2/fixations/Druckzustand.h"
#include "varozab2/print/fixations/BaseFixation2.h"

namespace {

using testhilfe::Druckzustand;
using testhilfe::LogMitschnitt;
using varo::print2::businesslogic::BaseFixation2;

// "3" and "12" select a month, "42" the second quarter, "19" and an empty string the whole year.
// Numbers without a name, such as 13 and 0, still export the blank and the year, giving " 2022".
TEST(Zeitraum, NamesMonthsQuartersAndTheYear) {
    const std::pair<const char*, const char*> faelle[] = {{"3", "März 2022"},
                                                          {"12", "Dezember 2022"},
                                                          {"42", "2. Kalendervierteljahr 2022"},
                                                          {"19", "Kalenderjahr 2022"},
                                                          {"", "Kalenderjahr 2022"},
                                                          {"13", " 2022"},
                                                          {"0", " 2022"}};
    for (const auto& [zeitraum, text] : faelle) {
        Druckzustand z;
        BaseFixation2().exportZeitraum(&z.exports, "v", "2022", zeitraum);
        EXPECT_EQ(z.export_("v"), text) << zeitraum;
    }
    Druckzustand z;
    // Text that is not a number throws out of the method. The check after it shows that no export
    // was written before the conversion failed.
    EXPECT_THROW(BaseFixation2().exportZeitraum(&z.exports, "v", "2022", "III"),
                 boost::bad_lexical_cast);
    EXPECT_TRUE(z.exports.getVariables().empty());
}

// With the first flag set, the second picks the parameter: true reads "geteilt1", false reads
// "geteilt2". Whether the text is then split depends on the document type.
TEST(Dokumenttyp, SplitsTheDescriptionOfTheSplitTypesIntoSentences) {
    Druckzustand z;
    z.parameter.setStringVariable("geteilt1", "Erster Satz. Zweiter Satz. Dritter");
    z.parameter.setStringVariable("geteilt2", "anderer");
    // Must be set before the call, because the method reads the type from the exports and not from
    // an argument.
    z.exports.setStringVariable("export.dokument.typ", "FZD");
    BaseFixation2().exportDokumenttyp(true, true, "geteilt1", "geteilt2", "e1", "e2", "zeile",
                                      &z.parameter, &z.exports);
    // The full stop stays with its sentence and the blank after it is dropped. The rest without a
    // full stop becomes part three, and the undivided description is exported as "-".
    EXPECT_EQ(z.export_("export.block103031.beschreibung.1"), "Erster Satz.");
    EXPECT_EQ(z.export_("export.block103031.beschreibung.2"), "Zweiter Satz.");
    EXPECT_EQ(z.export_("export.block103031.beschreibung.3"), "Dritter");
    EXPECT_EQ(z.export_("export.block103031.beschreibung"), "-");
    EXPECT_EQ(z.export_("export.block1030.unterschriftlinie"), "<fehlt>");

    Druckzustand ke;
    // The text ends after its second sentence, so part three is exported as an empty string and
    // not left out.
    ke.parameter.setStringVariable("geteilt2", "Ein Satz. Noch einer. ");
    ke.exports.setStringVariable("export.dokument.typ", "KEeU");
    BaseFixation2().exportDokumenttyp(true, false, "geteilt1", "geteilt2", "e1", "e2", "zeile",
                                      &ke.parameter, &ke.exports);
    EXPECT_EQ(ke.export_("export.block103031.beschreibung.3"), "");
    // "KE" is not split: the whole text replaces the undivided description, with its trailing
    // blank kept.
    ke.exports.setStringVariable("export.dokument.typ", "KE");
    BaseFixation2().exportDokumenttyp(true, false, "geteilt1", "geteilt2", "e1", "e2", "zeile",
                                      &ke.parameter, &ke.exports);
    EXPECT_EQ(ke.export_("export.block103031.beschreibung"), "Ein Satz. Noch einer. ");
}

// With both flags false the text comes from "e2", not "e1", and the parameter called "zeile"
// supplies the signature line. No document type is needed in the exports.
TEST(Dokumenttyp, ExportsThePlainDescriptionWithItsSignatureLine) {
    Druckzustand z;
    z.parameter.setStringVariable("e1", "Beschreibung eins");
    z.parameter.setStringVariable("e2", "Beschreibung zwei");
    z.parameter.setStringVariable("zeile", "Unterschrift");
    BaseFixation2().exportDokumenttyp(false, false, "g1", "g2", "e1", "e2", "zeile", &z.parameter,
                                      &z.exports);
    EXPECT_EQ(z.export_("export.block103031.beschreibung"), "Beschreibung zwei");
    EXPECT_EQ(z.export_("export.block1030.unterschriftlinie"), "Unterschrift");
}

// The parameters hold field ids, not names. The surname is found in two steps:
// "feldid.stpfl1.nachname" gives "nn1", and the data field "nn1" gives "Mustermann".
class Steuernamen : public testing::Test {
protected:
    Steuernamen() {
        z.parameter.setStringVariable("feldid.stpfl1.nachname", "nn1");
        z.parameter.setStringVariable("feldid.stpfl1.vorname", "vn1");
        z.parameter.setStringVariable("feldid.stpfl2.nachname", "nn2");
        z.parameter.setStringVariable("feldid.stpfl2.vorname", "vn2");
    }
    // Runs the export again on the same state, so the result reflects the fields added so far. A
    // call that exports nothing would leave an earlier value in place.
    std::string namen() {
        BaseFixation2().exportSteuernamen(z.service, &z.parameter, &z.exports);
        return z.export_("export.steuernamen");
    }
    Druckzustand z;
};

TEST_F(Steuernamen, PutsTheSurnameFirstAndJoinsTheSecondTaxpayer) {
    z.addFeld("nn1", "Mustermann");
    z.addFeld("vn1", "Max");
    EXPECT_EQ(namen(), "Mustermann Max");
    // The second taxpayer has only a first name here, and no extra blank appears where the surname
    // would stand.
    z.addFeld("vn2", "Erika");
    EXPECT_EQ(namen(), "Mustermann Max und Erika");
    z.addFeld("nn2", "Musterfrau");
    EXPECT_EQ(namen(), "Mustermann Max und Musterfrau Erika");
}

// Three cases without any name: with field ids known, nothing is exported and one message names
// the ids of the first taxpayer; with the optional parameter set, an empty string is exported;
// without field ids, nothing is exported.
TEST_F(Steuernamen, ExportsAnEmptyNameOnlyWhenItIsOptional) {
    LogMitschnitt log;
    EXPECT_EQ(namen(), "<fehlt>");
    EXPECT_EQ(log.getZeilen(),
              (std::vector<LogMitschnitt::Zeile>{
                  {4,
                   "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >nn1< oder >vn1< "
                   "muss im Nutzdatensatz vorhanden sein."}}));
    z.parameter.setStringVariable("stpfl.name.optional", "ja");
    EXPECT_EQ(namen(), "");

    Druckzustand ohneNamen;
    BaseFixation2().exportSteuernamen(ohneNamen.service, &ohneNamen.parameter, &ohneNamen.exports);
    EXPECT_TRUE(ohneNamen.exports.getVariables().empty());
}

// The parts are folder, data type, suffix, "_Preview" for a preview, and ".pdf". No slash is added
// after the folder, so the caller has to include it.
TEST(Ausgabedateiname, JoinsItsPartsWithoutSeparators) {
    Druckzustand z;
    z.fall.vorschau = true;
    BaseFixation2().exportAusgabeDateiname(&z.fall, "C:/out/", "_1", &z.exports);
    EXPECT_EQ(z.export_("varoprint.output.filename"), "C:/out/QDM_1_Preview.pdf");
    z.fall.vorschau = false;
    BaseFixation2().exportAusgabeDateiname(&z.fall, "", "", &z.exports);
    EXPECT_EQ(z.export_("varoprint.output.filename"), "QDM.pdf");
    // The slash and the colon in the data type turn into underscores, giving ".._x_y", while the
    // slash in the folder argument is kept.
    z.fall.datenart = "../x:y";
    BaseFixation2().exportAusgabeDateiname(&z.fall, "out/", "", &z.exports);
    EXPECT_EQ(z.export_("varoprint.output.filename"), "out/.._x_y.pdf");
    // A data type made up of just two dots becomes "__", whereas the dots in "../x:y" above were
    // kept.
    z.fall.datenart = "..";
    BaseFixation2().exportAusgabeDateiname(&z.fall, "out/", "", &z.exports);
    EXPECT_EQ(z.export_("varoprint.output.filename"), "out/__.pdf");
}

/// Accepts only ten-digit numbers, which it groups.
class Formatierer final : public varo::print2::businesslogic::Steuernummernformatierer {
public:
    // Tests the length alone. "1234567890" becomes "123/4567890"; any other length returns 3 and
    // leaves ergebnis untouched.
    int formatiere(const std::string& nummer, std::string& ergebnis) override {
        if (nummer.size() != 10) {
            return 3;
        }
        ergebnis = nummer.substr(0, 3) + "/" + nummer.substr(3);
        return 0;
    }
};

TEST(Steuernummer, ExportsTheFormattedNumberAfterThePrefix) {
    Druckzustand z;
    Formatierer formatierer;
    z.parameter.setStringVariable("prefix.steuernummer", "StNr. ");
    EXPECT_TRUE(BaseFixation2().exportSteuernummer(formatierer, "1234567890", &z.parameter,
                                                   &z.exports, "export.steuernummer"));
    EXPECT_EQ(z.export_("export.steuernummer"), "StNr. 123/4567890");
    // Created after the successful call, so the count covers the failing one alone.
    LogMitschnitt log;
    // Uses a different export name, since the value from the first call would otherwise still be
    // found and hide a missing export.
    EXPECT_FALSE(BaseFixation2().exportSteuernummer(formatierer, "12", &z.parameter, &z.exports,
                                                    "export.andere"));
    EXPECT_EQ(z.export_("export.andere"), "<fehlt>");
    EXPECT_EQ(log.getZeilen().size(), 1U);
}

// The text is exported unchanged under a fixed name.
TEST(Unterfallart, ExportsTheText) {
    Druckzustand z;
    BaseFixation2().exportUnterfallart("QDM", &z.exports);
    EXPECT_EQ(z.export_("export.meta.unterfallart"), "QDM");
}

}  // namespace
