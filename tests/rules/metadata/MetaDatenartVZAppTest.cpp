/*
 * Exercises the root metadata object through its key interface: getWert for plain values,
 * getWertParams for lookups that need arguments, and the exceptions both raise. Tests that only
 * read use the root held by the fixture. Tests that need other data edit a local Musterrecords and
 * call baue, which builds a separate root from the edited records and the table cache it is
 * handed. The later tests cover build failures, ownership of the XML reader and writer, value
 * assignments set after the build, and the resolution of identifiers to group names.
 */
#include <functional>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <gtest/gtest.h>

#include "Abfragen.h"
#include "Musterdaten.h"
#include "rules/api/data/IDaten.h"
#include "rules/api/data/IErgebnis.h"
#include "rules/metadata/entity/SchluesselNichtDefiniertException.h"
#include "rules/metadata/struktur/MetaRegel.h"
#include "rules/model/identifiers/RtInternalIdentifier.h"

namespace talvekrules_42_0::test {
namespace {

using Parameter = std::vector<boost::any>;
using Root = MetaDatenartVZApp;

// The cast needs the exact stored type, so it throws bad_any_cast if the lookup answers with
// anything but a const IMetaFeld*. A miss still arrives as that type holding nullptr, which lets
// callers compare pointers directly.
const IMetaFeld* feldZu(const Root& root, const std::string& key, const boost::any& text) {
    return boost::any_cast<const IMetaFeld*>(root.getWertParams(key, {text}));
}

class MetaDatenartVZAppTest : public ::testing::Test {
protected:
    // Must stay declared before root, whose initializer calls into it. GoogleTest creates a new
    // fixture for each test, so one test cannot disturb another's data.
    Musterdaten muster;
    const Root& root = muster.root();
};

TEST_F(MetaDatenartVZAppTest, StoresTheRecordsKeys) {
    EXPECT_EQ(root.getName(), "Musterverfahren_Spendenmeldung_2025_1");
    EXPECT_EQ(wert<std::string>(root, Root::KEY_Datenart), "Spendenmeldung");
    EXPECT_EQ(wert<std::string>(root, Root::KEY_VZ), "2025");
    EXPECT_EQ(wert<std::string>(root, Root::KEY_BaseYear), "2025");
    // The key is defined but the sample carries no value for it, so getWert answers with an empty
    // any instead of throwing.
    EXPECT_TRUE(root.getWert(Root::KEY_AppVersion).empty());
    // A ptime built from a date alone stands at midnight, so the expected value is 1 January 2025,
    // 00:00.
    EXPECT_EQ(wert<boost::posix_time::ptime>(root, Root::KEY_VZFuerDatumsErgaenzung),
              boost::posix_time::ptime(boost::gregorian::date(2025, 1, 1)));
    EXPECT_EQ(wert<char>(root, Root::KEY_Dezimaltrenner), ',');
    EXPECT_EQ(wert<long>(root, Root::KEY_MaxAnzahlUSB), 3);
    EXPECT_TRUE(wert<bool>(root, Root::KEY_IndexFields));
    EXPECT_FALSE(wert<bool>(root, Root::KEY_BasisDV));
    EXPECT_EQ(wert<std::set<std::string>>(root, Root::KEY_ApplikationsBedingungen),
              std::set<std::string>{"Online"});
    const auto top = wert<std::vector<const IMetaContainer*>>(root, Root::KEY_ContainerListe);
    // A fatal check, because the two lines after it index into the vector.
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]->getName(), "Verein");
    EXPECT_EQ(top[1]->getName(), "Spenden");
    // Before setXMLReader is called, the key yields a null pointer of the reader type.
    EXPECT_EQ(wert<const IXMLReader*>(root, Root::KEY_XMLReader), nullptr);
    // Maps a group's path to its sort criteria, each a pair of field name and direction. In the
    // sample, donations sort by Datum in descending order.
    const auto sortierung = wert<IMetaDataValidierung::SortInfo>(root, Root::KEY_SortInfo);
    ASSERT_EQ(sortierung.size(), 2u);
    EXPECT_EQ(sortierung.at("/Spenden/Spender/Zuwendung").front().first, "Datum");
    EXPECT_FALSE(istAufsteigend(sortierung.at("/Spenden/Spender/Zuwendung").front().second));
}

// The published key set depends on two record flags. A target data type starts with 41 keys,
// zuordnungsSchluesselSichtbar adds 3 to make 44, and istQuellDatenart adds 2 more to make 46. The
// 5 additions match the number of names expected to be hidden at first.
TEST_F(MetaDatenartVZAppTest, PublishesTheKeysOfATargetDataType) {
    const auto& schluessel = root.getSchluessel();
    EXPECT_EQ(schluessel.size(), 41u);
    for (const char* verborgen :
         {"ZuordnungReferenzierteQuellfelder", "ZuordnungBenoetigteZielFelder", "QuellDatenarten",
          "ZielDatenart", "ZuordnungEinfuelldaten"}) {
        EXPECT_EQ(schluessel.count(verborgen), 0u) << verborgen;
    }
    Musterrecords records;
    records.datenart.zuordnungsSchluesselSichtbar = 1;
    EXPECT_EQ(records.baue(&muster.cache())->getSchluessel().size(), 44u);
    // The earlier flag is still set in the same records, so this build has both.
    records.datenart.istQuellDatenart = 1;
    const auto alsQuelle = records.baue(&muster.cache());
    EXPECT_EQ(alsQuelle->getSchluessel().size(), 46u);
    EXPECT_TRUE(alsQuelle->getValidierung()->istQuellDatenart());
    // Without assignment data the guarded keys still refuse.
    EXPECT_THROW(alsQuelle->getWert(Root::KEY_ZuordnungReferenzierteQuellfelder),
                 std::runtime_error);
}

TEST_F(MetaDatenartVZAppTest, KeysWithParametersRefuseGetWert) {
    // Pairs each key's text with the constant name quoted in the error. The second cannot be
    // derived from the first: the key MetaFeldEindeutig is reported as KEY_MetaFeldUnique.
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"MetaContainer", "KEY_MetaContainer"}, {"MetaRegel", "KEY_MetaRegel"},
        {"MetaFeld", "KEY_MetaFeld"},           {"MetaFeldEindeutig", "KEY_MetaFeldUnique"},
        {"SortedData", "KEY_SortedData"},
    };
    for (const auto& fall : faelle) {
        const std::string& key = fall.first;
        const std::string& konstante = fall.second;
        EXPECT_EQ(meldung([&] { root.getWert(key); }),
                  "Fuer den Schluessel '" + konstante +
                      "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    }
    EXPECT_THROW(root.getWert("Unbekannt"), SchluesselNichtDefiniertException);
    EXPECT_THROW(root.getWertParams("Unbekannt", {}), SchluesselNichtDefiniertException);
    // A key that needs no parameters ignores those it is given and answers as getWert would.
    EXPECT_EQ(boost::any_cast<std::string>(root.getWertParams(Root::KEY_Datenart, {1, 2})),
              "Spendenmeldung");
}

// KEY_MetaFeld accepts either a full path or a unique name. A text that matches neither gives
// nullptr, not an exception.
TEST_F(MetaDatenartVZAppTest, FindsFieldsByPathOrUniqueName) {
    const IMetaFeld* name = &muster.feld("/Verein/Name");
    EXPECT_EQ(feldZu(root, Root::KEY_MetaFeld, std::string("/Verein/Name")), name);
    EXPECT_EQ(feldZu(root, Root::KEY_MetaFeld, std::string("VereinName")), name);
    // Paths begin with a slash. Without it the text is no path, and it is no unique name either.
    EXPECT_EQ(feldZu(root, Root::KEY_MetaFeld, std::string("Verein/Name")), nullptr);
    EXPECT_EQ(feldZu(root, Root::KEY_MetaFeld, std::string()), nullptr);
    EXPECT_EQ(feldZu(root, Root::KEY_MetaFeldUnique, std::string("VereinName")), name);
    EXPECT_EQ(boost::any_cast<const IMetaContainer*>(
                  root.getWertParams(Root::KEY_MetaContainer, {std::string("/Spenden/Spender")})),
              &muster.container("/Spenden/Spender"));
    // Wraps the text in std::string, because a bare literal would be stored in the any as const
    // char*, a type the lookup keys reject.
    const auto regel = [&](const char* text) {
        return boost::any_cast<const IMetaRegel*>(
            root.getWertParams(Root::KEY_MetaRegel, {std::string(text)}));
    };
    // Rules out nullptr first, since two failed lookups would also compare equal in the next
    // check.
    ASSERT_NE(regel("R001"), nullptr);
    EXPECT_EQ(regel("R001"), regel("/Verein/R001"));
    EXPECT_EQ(regel("R999"), nullptr);
}

// A text that is one rule's path and another rule's name names the rule with that path.
TEST_F(MetaDatenartVZAppTest, ARulesPathComesBeforeAnothersName) {
    Musterrecords records;
    // Gives the second group's first rule a name equal to the path of R001, so the same text now
    // matches two different rules.
    records.regeln[1][0].name = "/Verein/R001";
    const auto eigen = records.baue(&muster.cache());
    const auto* regel = boost::any_cast<const IMetaRegel*>(
        eigen->getWertParams(Root::KEY_MetaRegel, {std::string("/Verein/R001")}));
    ASSERT_NE(regel, nullptr);
    EXPECT_EQ(regel->getName(), "R001");
    const auto* vereinRegel = eigen->getRegelNachName("R001");
    // Compares addresses, not contents: the validation must resolve the text to the same rule and
    // hand out the very set that rule keeps under its own key.
    EXPECT_EQ(&eigen->getValidierung()->getReferenzierteFeldIdentifier("/Verein/R001"),
              &wert<const std::set<const RtInternalIdentifier*>&>(
                  *vereinRegel, MetaRegel::KEY_ReferenzierteFeldIdentifierIntern));
}

// The lookup keys take exactly one std::string. Zero or two parameters give the count error, and
// one parameter of another type gives the type error.
TEST_F(MetaDatenartVZAppTest, LookupKeysCheckTheirParameter) {
    // The second entry is the word by which the type error describes the expected string, which
    // differs from key to key.
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"MetaFeld", "Feldpfad"},
        {"MetaRegel", "Regelpfad"},
        {"MetaContainer", "Pfadname"},
        {"MetaFeldEindeutig", "UniqueName"},
    };
    for (const auto& fall : faelle) {
        const std::string& key = fall.first;
        const std::string& erwartet = fall.second;
        EXPECT_EQ(meldung([&] { root.getWertParams(key, {}); }),
                  "Anzahl der Parameter muss 1 sein");
        EXPECT_EQ(meldung([&] {
                      root.getWertParams(key, {std::string("a"), std::string("b")});
                  }),
                  "Anzahl der Parameter muss 1 sein");
        EXPECT_EQ(meldung([&] { root.getWertParams(key, {1}); }),
                  "Falscher Datentyp fuer Parameter (erwartet: std::string als " + erwartet + ").");
        // A string literal decays to const char* inside the any, so it is refused just like the
        // integer above, although its text looks like a path.
        EXPECT_EQ(meldung([&] { root.getWertParams(key, {"/Verein"}); }),
                  "Falscher Datentyp fuer Parameter (erwartet: std::string als " + erwartet + ").");
    }
}

// The sample root is a target data type, so all three assignment keys refuse. The two called
// through getWertParams complain about the data type even though their parameter list is empty.
TEST_F(MetaDatenartVZAppTest, AssignmentKeysAreForSourceDataTypesOnly) {
    // Starts with the quote that closes the key name, so that each expectation can put its own key
    // in front.
    const std::string text =
        "' darf nur fuer Quelldatenarten und nur auf den "
        "Quelldatenartmetadaten aufgerufen werden.";
    EXPECT_EQ(meldung([&] { root.getWert(Root::KEY_ZuordnungReferenzierteQuellfelder); }),
              "Der Schluessel 'ZuordnungReferenzierteQuellfelder" + text);
    EXPECT_EQ(meldung([&] { root.getWertParams(Root::KEY_ZuordnungEinfuelldaten, {}); }),
              "Der Schluessel 'ZuordnungEinfuelldaten" + text);
    EXPECT_EQ(meldung([&] { root.getWertParams(Root::KEY_ZuordnungBenoetigteZielFelder, {}); }),
              "Der Schluessel 'ZuordnungBenoetigteZielFelder" + text);
}

TEST_F(MetaDatenartVZAppTest, SortedDataChecksItsParameters) {
    // Null pointers are enough here, because an any remembers the static type of what it stores
    // and the expected errors concern only the number and types of the parameters.
    IDaten* daten = nullptr;
    IErgebnis* ergebnis = nullptr;
    EXPECT_EQ(meldung([&] { root.getWertParams(Root::KEY_SortedData, {daten}); }),
              "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). "
              "Additionally an optional Logger can be specified.");
    EXPECT_EQ(meldung([&] {
                  root.getWertParams(Root::KEY_SortedData, {ergebnis, ergebnis});
              }),
              "The first parameter for sorting must be the data to sort (IDaten*).");
    EXPECT_EQ(meldung([&] {
                  root.getWertParams(Root::KEY_SortedData, {daten, daten});
              }),
              "The second parameter for sorting must be an IErgebnis* taking possible errors.");
    // The logger may be left out, but a third parameter that is present must have the logger type.
    // The integer is therefore an error and is not skipped.
    EXPECT_EQ(meldung([&] {
                  root.getWertParams(Root::KEY_SortedData, {daten, ergebnis, 1});
              }),
              "The third parameter for sorting must be a logger (ILogger*).");
}

// With vz at 0 both year keys are empty, the name takes the appVersion 2.4 where 2025 stood, and
// the validation reports the year 2000. The USB limit has a special record value that leaves its
// key empty.
TEST_F(MetaDatenartVZAppTest, RecordVariantsShapeTheKeys) {
    Musterrecords records;
    records.datenart.vz = 0;
    records.datenart.maxAnzahlUsb = GeneratedDatenartRecord::MAX_ANZAHL_USB_KEINE;
    records.datenart.vzBasiert = 0;
    records.datenart.appVersion = "2.4";
    records.datenart.feldnamenEindeutig = 0;
    auto ohneVz = records.baue(&muster.cache());
    EXPECT_TRUE(ohneVz->getWert(Root::KEY_VZ).empty());
    EXPECT_TRUE(ohneVz->getWert(Root::KEY_BaseYear).empty());
    EXPECT_TRUE(ohneVz->getWert(Root::KEY_MaxAnzahlUSB).empty());
    EXPECT_EQ(ohneVz->getName(), "Musterverfahren_Spendenmeldung_2.4_1");
    EXPECT_EQ(ohneVz->getValidierung()->getJahr(), 2000);

    // The unsigned record value is read as a signed 32-bit number: 0xFFFFFFFE minus 2^32 is -2. It
    // differs from the special value above, so the key is filled.
    records.datenart.maxAnzahlUsb = 0xFFFFFFFEu;
    EXPECT_EQ(wert<long>(*records.baue(&muster.cache()), Root::KEY_MaxAnzahlUSB), -2);
}

// Boost's gregorian calendar covers the years 1400 to 9999. The test tries both limits and their
// outer neighbours, and bad_year leaves baue itself, so no root with an impossible date comes into
// being.
TEST_F(MetaDatenartVZAppTest, DateCompletionYearMustBeValid) {
    Musterrecords records;
    for (std::uint16_t jahr : {1400, 9999}) {
        records.datenart.jahrDatumsErgaenzung = jahr;
        EXPECT_NO_THROW(records.baue(&muster.cache())) << jahr;
    }
    for (std::uint16_t jahr : {1399, 10000}) {
        records.datenart.jahrDatumsErgaenzung = jahr;
        EXPECT_THROW(records.baue(&muster.cache()), boost::gregorian::bad_year) << jahr;
    }
}

// The unchanged records already contain a field whose values come from a table, so building
// without a cache fails at once and not at the first query.
TEST_F(MetaDatenartVZAppTest, ATableBackedFieldNeedsTheCache) {
    Musterrecords records;
    EXPECT_EQ(meldung([&] { records.baue(nullptr); }),
              "MetaDatenartVZApp::getTableCache() has been called although the generated code has "
              "not provided any ITableCache. This should not happen.");
}

// A cache that exists but lacks the required table fails differently from a null cache:
// std::out_of_range leaves baue.
TEST_F(MetaDatenartVZAppTest, ATableBackedFieldNeedsItsTable) {
    Musterrecords records;
    const ITableCache leer(nullptr);
    EXPECT_THROW(records.baue(&leer), std::out_of_range);
}

// Stands in for a reader or writer and counts its own destruction. Deleting through the base
// pointer reaches this destructor because the base destructor is virtual, which override enforces.
template <class Basis>
class Zaehler : public Basis {
public:
    explicit Zaehler(int& geloescht) : geloescht_(geloescht) {}
    ~Zaehler() override { ++geloescht_; }

private:
    // Only a reference, so the counter must outlive the object. The test below declares its
    // counters outside the block that destroys the root.
    int& geloescht_;
};

// The root takes over the raw pointers passed to its setters and deletes a reader when it is
// replaced. At the end of the block it deletes the second reader and the writer, so the counters
// finish at 2 and 1.
TEST_F(MetaDatenartVZAppTest, OwnsItsReaderAndWriter) {
    int geloescht = 0;
    int schreiberGeloescht = 0;
    {
        Musterrecords records;
        auto eigen = records.baue(&muster.cache());
        const auto* erster = new Zaehler<IXMLReader>(geloescht);
        eigen->setXMLReader(erster);
        // Setting the same pointer again must not delete it. Otherwise the root would hold a
        // dangling pointer, and the count after the next replacement would not be 1.
        eigen->setXMLReader(erster);
        EXPECT_EQ(wert<const IXMLReader*>(*eigen, Root::KEY_XMLReader), erster);
        eigen->setXMLReader(new Zaehler<IXMLReader>(geloescht));
        EXPECT_EQ(geloescht, 1);
        const auto* schreiber = new Zaehler<IXMLWriter>(schreiberGeloescht);
        eigen->setXMLWriter(schreiber);
        EXPECT_EQ(wert<const IXMLWriter*>(*eigen, Root::KEY_XMLWriter), schreiber);
    }
    EXPECT_EQ(geloescht, 2);
    EXPECT_EQ(schreiberGeloescht, 1);
}

TEST_F(MetaDatenartVZAppTest, AnswersValueAssignmentsAndGroupNames) {
    Musterrecords records;
    auto eigen = records.baue(&muster.cache());
    // The outer key joins source path and target path with a semicolon. The field lookup below
    // passes only the target path, as the source is the field being asked.
    eigen->setWertZuordnungen({{"/Verein/Rechtsform;/Ziel/Form", {{"EV", "1"}}}});
    const auto& rechtsform = *eigen->getFeldNachPfad("/Verein/Rechtsform");
    using Tabelle = std::map<std::string, std::string>;
    EXPECT_EQ(boost::any_cast<Tabelle>(rechtsform.getWertParams(MetaFeld::KEY_WertZuordnung,
                                                                {std::string("/Ziel/Form")})),
              (Tabelle{{"EV", "1"}}));
    // An unknown target gives an empty table, while a missing parameter throws.
    EXPECT_TRUE(boost::any_cast<Tabelle>(
                    rechtsform.getWertParams(MetaFeld::KEY_WertZuordnung, {std::string("/Ziel/X")}))
                    .empty());
    EXPECT_THROW(rechtsform.getWertParams(MetaFeld::KEY_WertZuordnung, {}), std::runtime_error);

    // The answer is the name of the topmost group, not the nearest one: Betrag lies in
    // /Spenden/Spender/Zuwendung and yields Spenden. Unique names and full paths both resolve, and
    // an unknown field gives an empty string.
    EXPECT_EQ(root.getGruppenName(RtInternalIdentifier("Betrag", {1, 1, 1}, 1)), "Spenden");
    EXPECT_EQ(root.getGruppenName(RtInternalIdentifier("/Verein/Name", {1}, -2)), "Verein");
    EXPECT_EQ(root.getGruppenName(RtInternalIdentifier("Fehlt", {1}, -2)), "");
}

}  // namespace
}  // namespace talvekrules_42_0::test
