/*
 * Checks which values of a data set are taken over into assignments and which are handed back as
 * rejected. The fixture fills one data set with two valid and six faulty values, and both takeover
 * keys are asked for it through getWertParams on the root of the sample metadata. The accepted
 * values come back as groups of assignments, the rejected ones in a map whose address is passed
 * in. Both are turned into texts before comparison, because they hold pointers. Further tests fix
 * the messages for wrong parameters and the recognition of assignment keys.
 */
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Musterdaten.h"
#include "rules/api/verifiers/IDefdatenSteuernummer.h"
#include "rules/metadata/struktur/MetaZuordnung.h"
#include "rules/metadata/zuordnung/Datenuebernahme.h"
#include "rules/model/data/DatenImpl.h"
#include "rules/model/identifiers/RtExternalIdentifier.h"

namespace talvekrules_42_0::test {
namespace {

using Werte = std::map<const IIdentifier*, std::string>;

// Gives name, indices and sub-area in one text, such as "/Spenden/Nummer[1,2]2" for row 2 in
// sub-area 2. The sub-area follows the bracket directly, so "-2" there is a number and not a
// separator.
std::string alsText(const IIdentifier& id) {
    std::string text = id.getName() + "[";
    for (std::size_t i = 0; i < id.getIndizes().size(); ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(id.getIndizes()[i]);
    }
    return text + "]" + std::to_string(id.getUsb());
}

// A sample data set whose values are each valid or faulty in one way.
class DatenuebernahmeTest : public ::testing::Test {
protected:
    DatenuebernahmeTest() {
        setze("/Verein/Name", {1, 1}, -2, "Sportverein Nord");
        setze("/Spenden/Nummer", {1, 1}, 2, "2");
        setze("/Verein/Mitglieder", {1, 1}, -2, "viele");      // not a number
        setze("/Verein/Unbekannt", {1, 1}, -2, "x");           // no such field
        setze("/Verein/Gruendung", {1, 0}, -2, "01.02.2000");  // index 0
        setze("/Spenden/Nummer", {1, 2}, 2, "1");              // beyond the one row
        setze("/Spenden/Nummer", {1, 1}, 4, "3");              // beyond the three sub-areas
        setze("/Verein/Zweck", {1, 1}, 1, "Sport");            // a sub-area where there is none
    }

    // The identifier lives only until this method returns, so setWert must not keep the pointer it
    // is given.
    void setze(const char* pfad, std::vector<int> indizes, int usb, const char* wert) {
        const RtExternalIdentifier id(pfad, std::move(indizes), usb);
        daten.setWert(&id, wert);
    }

    // The assignments as "source -> target = value" texts, deleting them.
    static std::vector<std::string> alsTexte(const boost::any& antwort) {
        // Call this once per answer. The groups hold raw pointers, and after the first pass these
        // point to deleted assignments.
        std::vector<std::string> texte;
        for (const auto& gruppe : boost::any_cast<Zuordnungsgruppen>(antwort)) {
            EXPECT_EQ(gruppe.size(), 1u);
            for (const IMetaZuordnung* z : gruppe) {
                // The receiver of the answer owns the assignments. Taking ownership at the start
                // of the loop body frees each one even if a cast or at() below throws.
                const std::unique_ptr<const IMetaZuordnung> besitz(z);
                const auto& quellen = boost::any_cast<const MetaZuordnung::Einheit&>(
                    z->getWert(MetaZuordnung::KEY_Quelleinheit));
                const auto& ziele = boost::any_cast<const MetaZuordnung::Ziele&>(
                    z->getWert(MetaZuordnung::KEY_Zieleinheit));
                // any_cast demands the exact type, so this also checks that the number is stored
                // as a long.
                EXPECT_EQ(boost::any_cast<long>(
                              z->getWert(MetaZuordnung::KEY_GruppenIDFuerNaechsteFreie)),
                          1);
                EXPECT_FALSE(
                    boost::any_cast<bool>(z->getWert(MetaZuordnung::KEY_BenutzerEntscheidet)));
                // A target pairs a unit of identifiers with the value to be written. Only the
                // first source and the first target are put into the text.
                texte.push_back(alsText(*quellen.at(0)) + " -> " +
                                alsText(*ziele.at(0).first.at(0)) + " = " + ziele.at(0).second);
            }
        }
        return texte;
    }

    // The map is ordered by pointer address, which changes from run to run. The set of texts gives
    // a fixed order to compare with.
    static std::set<std::string> namen(const Werte& werte) {
        std::set<std::string> texte;
        for (const auto& [id, wert] : werte) {
            texte.insert(alsText(*id) + " = " + wert);
        }
        return texte;
    }

    const Musterdaten muster;
    DatenImpl daten;
    // A null pointer that still has its type. Inside a boost::any it differs from an empty any:
    // the takeover accepts it, while ParameterErrors expects the empty one to be refused.
    const IDefdatenSteuernummer* defdaten = nullptr;
};

TEST_F(DatenuebernahmeTest, ValidValuesAreTakenOverEachInAGroupOfItsOwn) {
    const std::vector<std::string> erwartet = {
        "/Spenden/Nummer[1,1]2 -> /Spenden/Nummer[1,1]2 = 2",
        "/Verein/Name[1,1]-2 -> /Verein/Name[1,1]-2 = Sportverein Nord"};
    const std::set<std::string> abgelehntErwartet = {"/Spenden/Nummer[1,1]4 = 3",
                                                     "/Spenden/Nummer[1,2]2 = 1",
                                                     "/Verein/Gruendung[1,0]-2 = 01.02.2000",
                                                     "/Verein/Mitglieder[1,1]-2 = viele",
                                                     "/Verein/Unbekannt[1,1]-2 = x",
                                                     "/Verein/Zweck[1,1]1 = Sport"};
    Werte vorjahr;
    Werte abgelehnt;
    // The cast is needed because boost::any stores the static type. Without it the any would hold
    // a DatenImpl*, which a cast to IDaten* does not find.
    auto texte = alsTexte(muster.root().getWertParams(
        MetaDatenartVZApp::KEY_EinfuelldatenAusVorjahr,
        {static_cast<IDaten*>(&daten), &vorjahr, defdaten, &abgelehnt}));
    // The order of the groups is not part of what is tested, so the texts are sorted first.
    std::sort(texte.begin(), texte.end());
    EXPECT_EQ(texte, erwartet);
    EXPECT_EQ(namen(abgelehnt), abgelehntErwartet);

    // The same map serves the second call. Without clearing, entries of the first call would hide
    // a rejection that the second one fails to report.
    abgelehnt.clear();
    texte =
        alsTexte(muster.root().getWertParams(MetaDatenartVZApp::KEY_DatenuebernahmeInnerhalbVonVZ,
                                             {static_cast<IDaten*>(&daten), defdaten, &abgelehnt}));
    std::sort(texte.begin(), texte.end());
    EXPECT_EQ(texte, erwartet);
    EXPECT_EQ(namen(abgelehnt), abgelehntErwartet);
}

TEST_F(DatenuebernahmeTest, ParameterErrors) {
    Werte abgelehnt;
    IDaten* d = &daten;
    IDaten* keineDaten = nullptr;
    struct Fall {
        const std::string& key;
        std::vector<boost::any> params;
        std::string meldung;
    };
    // Each row breaks one thing: the count, an empty any, the type of one parameter, or a null
    // data pointer. The texts are compared in full, and the two count messages differ in their
    // final full stop.
    const std::vector<Fall> faelle = {
        {MetaDatenartVZApp::KEY_EinfuelldatenAusVorjahr,
         {d, &abgelehnt, defdaten},
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 4 sein"},
        {MetaDatenartVZApp::KEY_EinfuelldatenAusVorjahr,
         {d, &abgelehnt, boost::any(), &abgelehnt},
         "Die zum Schluessel uebergebenen Parameter duerfen nicht null sein."},
        {MetaDatenartVZApp::KEY_EinfuelldatenAusVorjahr,
         {d, std::string("x"), defdaten, &abgelehnt},
         "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ "
         "std::map<PIIdentifier, std::string>* sein."},
        {MetaDatenartVZApp::KEY_EinfuelldatenAusVorjahr,
         {keineDaten, &abgelehnt, defdaten, &abgelehnt},
         "Die zum Schluessel uebergebenen Parameter duerfen nicht null sein."},
        {MetaDatenartVZApp::KEY_DatenuebernahmeInnerhalbVonVZ,
         {d, defdaten},
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 3 sein."},
        {MetaDatenartVZApp::KEY_DatenuebernahmeInnerhalbVonVZ,
         {d, &abgelehnt, &abgelehnt},
         "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ "
         "IDefdatenSteuernummer sein."},
        {MetaDatenartVZApp::KEY_DatenuebernahmeInnerhalbVonVZ,
         {d, defdaten, std::string("x")},
         "Der dritte zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ "
         "std::map<PIIdentifier, std::string>* sein."},
    };
    for (const Fall& fall : faelle) {
        try {
            muster.root().getWertParams(fall.key, fall.params);
            ADD_FAILURE() << fall.meldung;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), fall.meldung);
        }
    }
    // A call with wrong parameters must fail before it writes to the caller's map.
    EXPECT_TRUE(abgelehnt.empty());
}

TEST(ZuordnungsSchluesselTest, AnyPartOfTheJoinedKeysCounts) {
    // A key counts if it occurs as a substring of the joined keys. "Feld" is found within
    // "MetaFeld", and "Datenart#Quell" reaches across the joining character.
    for (const char* key : {"MetaFeld", "ZuordnungEinfuelldaten", "Datenart#Quell", "", "Feld"}) {
        EXPECT_TRUE(istZuordnungsSchluessel(key)) << key;
    }
    // "metafeld" shows that upper and lower case matter.
    for (const char* key : {"PflichtFelder", "EinfuelldatenAusVorjahr", "metafeld"}) {
        EXPECT_FALSE(istZuordnungsSchluessel(key)) << key;
    }
}

}  // namespace
}  // namespace talvekrules_42_0::test
