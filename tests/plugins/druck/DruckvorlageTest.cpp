// The stored print template as the print preparation and the engine rely on it: its classes,
// constants, outputs and the templates they name.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/XMLString.hpp>

#include "support/TempOrdner.h"

namespace {

namespace x = xercesc;

// transcode allocates its result in the local code page, so it is copied and released here. Texts
// with umlauts match the expected literals only if that code page is UTF-8.
std::string text(const XMLCh* wert) {
    char* roh = x::XMLString::transcode(wert);
    std::string ergebnis(roh);
    x::XMLString::release(&roh);
    return ergebnis;
}

// The DOM answers a missing attribute with an empty string, so here absent and empty look the
// same.
std::string attribut(const x::DOMElement* element, const char* name) {
    XMLCh* schluessel = x::XMLString::transcode(name);
    std::string wert = text(element->getAttribute(schluessel));
    x::XMLString::release(&schluessel);
    return wert;
}

std::string name(const x::DOMElement* element) {
    return text(element->getTagName());
}

// Only elements are collected; white space and comments between them are skipped. The pointers
// belong to the parser's document and are valid only as long as it is.
std::vector<const x::DOMElement*> kinder(const x::DOMElement* element) {
    std::vector<const x::DOMElement*> ergebnis;
    for (auto* kind = element->getFirstElementChild(); kind != nullptr;
         kind = kind->getNextElementSibling()) {
        ergebnis.push_back(kind);
    }
    return ergebnis;
}

// Looks at direct children only, unlike `alle`, which goes down the whole tree.
std::vector<const x::DOMElement*> kinder(const x::DOMElement* element, const char* tag) {
    std::vector<const x::DOMElement*> ergebnis;
    for (const auto* kind : kinder(element)) {
        if (name(kind) == tag) {
            ergebnis.push_back(kind);
        }
    }
    return ergebnis;
}

/// Every element below `element` with that tag, in document order.
void alle(const x::DOMElement* element, const char* tag, std::vector<const x::DOMElement*>& aus) {
    for (const auto* kind : kinder(element)) {
        if (name(kind) == tag) {
            aus.push_back(kind);
        }
        // An element is added before its own children are visited, which gives document order.
        // `aus` is only appended to, and the starting element itself is never part of it.
        alle(kind, tag, aus);
    }
}

// Parses the template anew for each test and keeps the tree for its duration. The root is null if
// no document came out, so each test asserts it before going further.
class DruckvorlageTest : public testing::Test {
protected:
    DruckvorlageTest() {
        inhalt = testhilfe::liesDatei(std::string(TALVEK_RESSOURCEN) + "/druckvorlage.xml");
        // Keeps the parser from opening external entities by itself, so the test depends on the
        // template's own text alone.
        parser.setDisableDefaultEntityResolution(true);
        x::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(inhalt.data()), inhalt.size(),
                                    "druckvorlage");
        parser.parse(quelle);
        wurzel = parser.getDocument() ? parser.getDocument()->getDocumentElement() : nullptr;
    }

    // A wrong count is reported as a failure. With no match, at(0) then throws and ends the test;
    // with several, the test goes on with the first.
    const x::DOMElement& einziges(const x::DOMElement* in, const char* tag) {
        const auto gefunden = kinder(in, tag);
        EXPECT_EQ(gefunden.size(), 1U) << tag;
        return *gefunden.at(0);
    }

    std::string inhalt;
    x::XercesDOMParser parser;
    // Points into the document that `parser` owns, so it must not be used beyond the fixture's
    // life.
    const x::DOMElement* wurzel = nullptr;
};

TEST_F(DruckvorlageTest, IsReadableXmlWithTheDeclarationAndRoot) {
    EXPECT_EQ(parser.getErrorCount(), 0U);
    ASSERT_NE(wurzel, nullptr);
    // The start of the raw text is compared because the parsed tree no longer shows how the
    // declaration was written.
    EXPECT_EQ(inhalt.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0U);
    EXPECT_EQ(name(wurzel), "varoprint");
    EXPECT_EQ(attribut(wurzel, "template"), "QDM");
    EXPECT_EQ(attribut(wurzel, "jw-veranlagungszeitraum"), "0000");
    EXPECT_EQ(attribut(wurzel, "jw-datenart"), "QDM");
    EXPECT_EQ(attribut(wurzel, "jw-label"), "KeineGenerierungAusJW");
}

TEST_F(DruckvorlageTest, BindsTheElevenElementClasses) {
    ASSERT_NE(wurzel, nullptr);
    std::vector<std::string> namen;
    for (const auto* klasse : kinder(wurzel, "registrierklasse")) {
        // The class name is the element name with XML in front: HaruDruckZeile is bound to
        // XMLHaruDruckZeile.
        EXPECT_EQ(attribut(klasse, "klassenname"), "XML" + attribut(klasse, "elementname"));
        namen.push_back(attribut(klasse, "elementname"));
    }
    // A vector is compared, so a change in the order of the bindings fails as well as a missing or
    // additional one.
    EXPECT_EQ(namen, (std::vector<std::string>{
                         "HaruDruckText", "HaruDruckTextFrei", "HaruDruckZeile",
                         "HaruLaufdatenbereich", "HaruDruckRechteck", "HaruDruckLinie",
                         "HaruDruckTrennlinie", "HaruErstelleDokument", "HaruTabellenZeile",
                         "HaruDruckSpalte", "HaruDruckSpalteDef"}));
}

TEST_F(DruckvorlageTest, RunsThePreparationAndDefinesTheConstantTexts) {
    ASSERT_NE(wurzel, nullptr);
    const auto& fixierungen = einziges(wurzel, "fixierungen");
    const auto& klasse = einziges(&fixierungen, "fixierungsklasse");
    // The same name is used by `erzeugeVorbereitung` to create the class from the module's
    // factory, so both have to change together.
    EXPECT_EQ(attribut(&klasse, "klassenname"), "QDMVorbereitung");
    // The list is one attribute value and is compared as text, so order counts and no blanks may
    // follow the commas.
    EXPECT_EQ(attribut(&klasse, "exportvariablen"),
              "export.meta.programmversion,export.steuernamen,export.meta.copyright,"
              "export.meta.veranlagungszeitraum,export.meta.unterfallart,"
              "export.meta.finanzamtname,export.meta.fusstext");

    std::map<std::string, std::string> konstanten;
    for (const auto* variable : kinder(&einziges(&fixierungen, "globalevariablen"), "variable")) {
        konstanten.emplace(attribut(variable, "varname"), attribut(variable, "varstringwert"));
    }
    // Parentheses are needed here, since braces would make a string of two characters. The closing
    // line has 59 hyphens, 22 characters of text with its blanks, and 59 hyphens again: 140 in
    // all.
    const std::string striche(59, '-');
    // The values are compared before any placeholder is filled in. In k_seite the doubled
    // backslash stands for a single one in the template, which sets its two page placeholders
    // apart from the export ones.
    const std::map<std::string, std::string> erwartet{
        {"k_leer", " "},
        {"layout.pdf.zeilenabstand.erstesFeldImBlock", "2"},
        {"k_druckmodus_hinweis", "${export.druckmodus.hinweis}"},
        {"k_testfall_hinweis", "*** Testfall ***"},
        {"k_testplugin_hinweis", "*** Nur Testfälle erlaubt ***"},
        {"k_spiegelstrich", "- "},
        {"k_nichtFA_hinweis", "Ausdruck - nicht für das Finanzamt -"},
        {"k_fuerFA_hinweis", "Ein Ausdruck ist für das Finanzamt bestimmt!"},
        {"k_endeAusdruck", striche + "  Ende des Ausdrucks  " + striche},
        {"k_leereSeiteHinweis", "Leerseite aus Gründen der weiteren Bearbeitung im Finanzamt"},
        {"k_copyright", "${export.meta.copyright} "},
        {"k_hinweis_min2seiten", " "},
        {"k_datenuebermittlung",
         "Sendedatum: ${export.meta.datenuebermittlung.datum} / "
         "${export.meta.datenuebermittlung.zeit} Uhr"},
        {"k_finanzamtname", "Finanzamt ${export.meta.finanzamtname}"},
        {"k_seite", "Seite \\${haru.seitennummer} von \\${haru.seitengesamt}"},
        {"k_uebertragungsprotokoll", "Übertragungsprotokoll"},
        {"k_keinedatenuebermittlung", "Sendedatum:  keine Datenübermittlung"},
        {"k_anmeldungszeitraum", "Anmeldungszeitraum"},
        {"k_nichtFA_hinweis_uebprotokoll", "."},
        {"k_vordruckname", "TalvekQDM"},
    };
    // Whole maps are compared, so a constant that is added, removed or renamed in the template has
    // to be changed here too.
    EXPECT_EQ(konstanten, erwartet);
}

TEST_F(DruckvorlageTest, EmitsSeventeenTemplatesThatAllExist) {
    ASSERT_NE(wurzel, nullptr);
    std::vector<std::string> ausgaben;
    for (const auto* ausgabe : kinder(&einziges(wurzel, "fixierungen"), "ausgabe")) {
        ausgaben.push_back(attribut(ausgabe, "vorlageRef"));
    }
    ASSERT_EQ(ausgaben.size(), 17U);
    // Only the first output has a fixed place; the comparison further down ignores order.
    EXPECT_EQ(ausgaben.front(), "vorlage_nichtFA_hinweis");

    const auto& formatvorlagen = einziges(wurzel, "formatvorlagen");
    std::vector<std::string> ids;
    // All children are taken whatever their tag. As 6 plain and 11 conditional templates already
    // make 17, a child of any third kind would break the match with the 17 outputs.
    for (const auto* vorlage : kinder(&formatvorlagen)) {
        ids.push_back(attribut(vorlage, "id"));
    }
    EXPECT_EQ(kinder(&formatvorlagen, "vorlage").size(), 6U);
    EXPECT_EQ(kinder(&formatvorlagen, "bedingtevorlage").size(), 11U);
    // Equal multisets mean that every output names an existing template, that no template is left
    // without an output, and that each id occurs equally often on both sides.
    EXPECT_EQ(std::multiset<std::string>(ids.begin(), ids.end()),
              std::multiset<std::string>(ausgaben.begin(), ausgaben.end()));
    // The element has to exist exactly once, but with nothing in it.
    EXPECT_TRUE(kinder(&einziges(wurzel, "laufdaten")).empty());
}

TEST_F(DruckvorlageTest, UsesTheModulesConditionOnceForTheWatermark) {
    ASSERT_NE(wurzel, nullptr);
    std::vector<const x::DOMElement*> bedingungen;
    alle(wurzel, "bedingung", bedingungen);
    // A condition is bound by its class name alone, so a misspelt name would show up here as an
    // unknown one. The last name is the class that `erzeugeBedingung` creates from the module's
    // factory.
    const std::set<std::string> bekannt{"Bedingung_istWahr", "Bedingung_istGesetzt",
                                        "Bedingung_variablenWert", "Bedingung_nichtFuerFABestimmt"};
    int modulBedingungen = 0;
    for (const auto* bedingung : bedingungen) {
        const std::string klasse = attribut(bedingung, "auswerten");
        EXPECT_EQ(bekannt.count(klasse), 1U) << klasse;
        // The comparison counts as 1 or 0, so this adds up the uses of the module's own condition.
        modulBedingungen += klasse == "Bedingung_nichtFuerFABestimmt";
    }
    // The second one, under the title, repeats the hint in words.
    EXPECT_EQ(modulBedingungen, 2);

    std::vector<const x::DOMElement*> frei;
    alle(wurzel, "HaruDruckTextFrei", frei);
    // The template has a single freely placed text. Its constant holds the wording that
    // ProtokollPdfTest looks for in a preview or a signed case.
    ASSERT_EQ(frei.size(), 1U);
    EXPECT_EQ(attribut(frei[0], "inhalt"), "k_nichtFA_hinweis");
    // Attributes are compared as text, so 55.30 would fail although it is the same angle.
    EXPECT_EQ(attribut(frei[0], "winkel"), "55.3");
    EXPECT_EQ(attribut(frei[0], "farbe"), "GRAU90");
}

TEST_F(DruckvorlageTest, PrintsTheDataTypeInTheTitleAreaOfQDM) {
    ASSERT_NE(wurzel, nullptr);
    std::vector<const x::DOMElement*> vorlagen;
    alle(wurzel, "bedingtevorlage", vorlagen);
    // Stays null if no conditional template has the id, which the assertion after the loop
    // reports.
    const x::DOMElement* titel = nullptr;
    for (const auto* vorlage : vorlagen) {
        if (attribut(vorlage, "id") == "vorlageSeite_1_rechts_uebprotokoll") {
            titel = vorlage;
        }
    }
    ASSERT_NE(titel, nullptr);
    const auto alternativen = kinder(&einziges(titel, "alternativen"), "alternative");
    // The count is asserted first because both alternatives are then read by position.
    ASSERT_EQ(alternativen.size(), 2U);
    const auto& qdm = einziges(alternativen[0], "bedingung");
    // This variable is one of those listed in the preparation's `exportvariablen`, so renaming it
    // there would leave this condition without its value.
    EXPECT_EQ(attribut(&qdm, "varname"), "export.meta.unterfallart");
    EXPECT_EQ(attribut(&qdm, "varstringwert"), "QDM");
    std::vector<const x::DOMElement*> texte;
    // The search goes through the whole first alternative at any depth, so a second text anywhere
    // inside it would fail the count.
    alle(alternativen[0], "HaruDruckText", texte);
    ASSERT_EQ(texte.size(), 1U);
    EXPECT_EQ(attribut(texte[0], "inhalt"), "k_datenart");
    EXPECT_EQ(attribut(texte[0], "fett"), "ja");
    // The second alternative carries the general condition instead of a comparison with a data
    // type, so it comes after the specific one.
    EXPECT_EQ(attribut(&einziges(alternativen[1], "bedingung"), "auswerten"), "Bedingung_istWahr");
}

}  // namespace
