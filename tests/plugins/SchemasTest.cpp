/*
 * Checks the XML schemas that the module's resolver hands out, first as stored data and then by
 * validating with them. One helper fetches a schema by name and inflates it, and both kinds of
 * test go through it. For validation, an entity resolver feeds the same texts to Xerces, which
 * loads the root schema with its includes and then parses a data set against the cached grammar.
 * The outcome is a count of errors, so a test expects either zero or more than zero.
 */
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/common/Grammar.hpp>
#include <zlib.h>

#include "plugin2/ISchemaResolverService.h"
#include "plugins/Modul.h"
#include "support/TempOrdner.h"
#include "varoapi/PluginModul.h"

namespace {

using varo::plugin2::iface::ISchemaResolverService;
using namespace xercesc;

const char* const kSchemaNamen[] = {
    "headerbasis_datentypen.xsd", "headerbasis_datenarten.xsd",
    "headerbasis000003.xsd",      "ndh000011.xsd",
    "th000011_extern.xsd",        "headerelemente.xsd",
    "talvek11_bisNH_extern.xsd",  "headerbasis_verfahren.xsd",
};

/// The schema `name` as the host gets it from the resolver, inflated; empty when unknown.
std::string holeSchema(const ISchemaResolverService& resolver, const std::string& name) {
    // The resolver answers with a pointer to the compressed bytes, the inflated size and the
    // compressed size. The bytes are only read here and not released.
    const void* daten = nullptr;
    std::size_t groesse = 0;
    std::size_t komprimiert = 0;
    if (!resolver.resolve(name, daten, groesse, komprimiert)) {
        return {};
    }
    std::string text(groesse, '\0');
    // uncompress takes the buffer's capacity in `laenge` and replaces it with the number of bytes
    // written. A stored size that is too small makes the call fail, and one that is too large
    // shows in the comparison below.
    uLongf laenge = groesse;
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(text.data()), &laenge,
                         static_cast<const Bytef*>(daten), komprimiert),
              Z_OK)
        << name;
    EXPECT_EQ(laenge, groesse) << name;
    return text;
}

class SchemasTest : public testing::Test {
protected:
    // The module is declared first because `resolver` refers to a service inside it.
    varo::host::PluginModul modul{testhilfe::kModul};
    ISchemaResolverService& resolver = modul.createService<ISchemaResolverService>(nullptr);
};

TEST_F(SchemasTest, NamesTheRootSchemaAndTheInterfaceVersion) {
    // The preset text shows that the refused call leaves its output argument alone.
    std::string text = "unberuehrt";
    EXPECT_FALSE(resolver.getSchemaLocation(text));
    EXPECT_EQ(text, "unberuehrt");
    ASSERT_TRUE(resolver.getRootSchemaName(text));
    EXPECT_EQ(text, "talvek11_bisNH_extern.xsd");
    EXPECT_EQ(resolver.getInterfaceVersion(), "TalvekXML-Schnittstelle_2022.1.0.0");
    EXPECT_EQ(resolver.getSchemaNamespace(), "");
}

TEST_F(SchemasTest, ServesEachStoredSchemaAsItsReadableSource) {
    for (const char* name : kSchemaNamen) {
        const std::string schema = holeSchema(resolver, name);
        EXPECT_EQ(schema, testhilfe::liesDatei(std::string(TALVEK_RESSOURCEN) + "/" + name))
            << name;
        // An XML declaration counts only at the very start of a document. The check also rejects
        // an empty schema, which a comparison of two empty texts would let through.
        EXPECT_EQ(schema.rfind("<?xml", 0), 0U) << name;
        EXPECT_NE(schema.find("Version 2022.1.0.0"), std::string::npos) << name;
    }
}

TEST_F(SchemasTest, KnowsNoOtherName) {
    // The names differ from a stored one in case, by a folder, by a leading slash or by a missing
    // ending; the last two are another file's name and the empty name. Lookup has to be exact.
    for (const char* name : {"NDH000011.xsd", "resources/ndh000011.xsd", "/ndh000011.xsd",
                             "ndh000011", "vorlage.xml", ""}) {
        const void* daten = nullptr;
        // The 7 makes changes visible: after a refusal `groesse` is 0, while `komprimiert` and
        // `daten` keep what they had.
        std::size_t groesse = 7;
        std::size_t komprimiert = 7;
        EXPECT_FALSE(resolver.resolve(name, daten, groesse, komprimiert)) << name;
        EXPECT_EQ(groesse, 0U) << name;
        EXPECT_EQ(komprimiert, 7U) << name;
        EXPECT_EQ(daten, nullptr) << name;
    }
}

/// Answers the schema parser's includes from the resolver; it opens nothing else.
class SchemaQuelle final : public EntityResolver {
public:
    explicit SchemaQuelle(const ISchemaResolverService& resolver) : resolver(resolver) {}

    InputSource* resolveEntity(const XMLCh* const /*publicId*/,
                               const XMLCh* const systemId) override {
        // transcode allocates the buffer, and it has to go back through XMLString::release once
        // the copy is made.
        char* roh = XMLString::transcode(systemId);
        std::string name(roh);
        XMLString::release(&roh);
        // Only the part after the last slash is looked up. Without a slash, find_last_of gives
        // npos, npos + 1 wraps to 0 and the whole name stays.
        name = name.substr(name.find_last_of('/') + 1);
        // Each schema is inflated once and kept under its name. The input source doesn't copy the
        // text, so it has to stay where it is, and a std::map doesn't move its entries when others
        // are added.
        auto [eintrag, neu] = texte.try_emplace(name);
        if (neu) {
            eintrag->second = holeSchema(resolver, name);
        }
        const std::string& text = eintrag->second;
        // The parser takes ownership of the returned source. An unknown name gets a source with
        // empty text instead of null, since null would make Xerces open the system id itself.
        return new MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                     name.c_str());
    }

private:
    const ISchemaResolverService& resolver;
    std::map<std::string, std::string> texte;
};

// Counts errors and fatal errors but not warnings. The inherited fatalError throws, so without
// this override a broken document would end in an exception instead of a number.
class FehlerZaehler final : public DefaultHandler {
public:
    void error(const SAXParseException&) override { ++fehler; }
    void fatalError(const SAXParseException&) override { ++fehler; }
    int fehler = 0;
};

/// The number of errors that schema validation finds in `datensatz`.
int validiere(const ISchemaResolverService& resolver, const std::string& datensatz) {
    std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    // Validation on and dynamic off means that a document is validated even if it names no grammar
    // of its own.
    parser->setFeature(XMLUni::fgSAX2CoreValidation, true);
    parser->setFeature(XMLUni::fgXercesDynamic, false);
    parser->setFeature(XMLUni::fgXercesSchema, true);
    parser->setFeature(XMLUni::fgXercesSchemaFullChecking, true);
    // These two belong together: the parse uses the grammar cached by loadGrammar, and the parser
    // loads no schema because the document points to one.
    parser->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
    parser->setFeature(XMLUni::fgXercesLoadSchema, false);
    SchemaQuelle quelle(resolver);
    FehlerZaehler zaehler;
    parser->setEntityResolver(&quelle);
    parser->setErrorHandler(&zaehler);
    std::string wurzel;
    EXPECT_TRUE(resolver.getRootSchemaName(wurzel));
    XMLCh* wurzelName = XMLString::transcode(wurzel.c_str());
    // The root schema takes the same path as its includes. Here the caller owns the source,
    // because loadGrammar only borrows it.
    std::unique_ptr<InputSource> schema(quelle.resolveEntity(nullptr, wurzelName));
    XMLString::release(&wurzelName);
    EXPECT_NE(parser->loadGrammar(*schema, Grammar::SchemaGrammarType, true), nullptr);
    // The counter is shared by both phases, so it has to be 0 here for the returned number to
    // speak about the data set alone.
    EXPECT_EQ(zaehler.fehler, 0) << "the schemas themselves";
    MemBufInputSource eingabe(reinterpret_cast<const XMLByte*>(datensatz.data()), datensatz.size(),
                              "datensatz.xml");
    parser->parse(eingabe);
    return zaehler.fehler;
}

TEST_F(SchemasTest, TheSchemasAcceptTheSampleAndRefuseBrokenHeaders) {
    const std::string beispiel = testhilfe::liesDatei(testhilfe::kDatensatz);
    ASSERT_FALSE(beispiel.empty());
    EXPECT_EQ(validiere(resolver, beispiel), 0);

    // Replaces the first occurrence in a copy of the sample. If `alt` isn't found, the check fails
    // and replace throws std::out_of_range, so an unchanged sample can't pass for a changed one.
    const auto ersetze = [&beispiel](const std::string& alt, const std::string& neu) {
        std::string text = beispiel;
        const auto pos = text.find(alt);
        EXPECT_NE(pos, std::string::npos) << alt;
        return text.replace(pos, alt.size(), neu);
    };
    EXPECT_GT(
        validiere(resolver, ersetze("<NutzdatenTicket>QDM-2025-000417</NutzdatenTicket>", "")), 0);
    EXPECT_GT(validiere(resolver, ersetze("id=\"L\"", "id=\"X\"")), 0);
    EXPECT_GT(validiere(resolver, ersetze("id=\"L\"", "")), 0);
    EXPECT_GT(validiere(resolver, ersetze(">CS<", ">XX<")), 0);
    // The id and its value are changed together: F with 9198 is as valid as L with CS, so the
    // refusals above don't come from touching the recipient as such.
    EXPECT_EQ(validiere(resolver, ersetze("id=\"L\">CS<", "id=\"F\">9198<")), 0);
    EXPECT_GT(validiere(resolver, ersetze("<Datenart>QDM</Datenart>", "<Datenart>XYZ</Datenart>")),
              0);
    // Cuts from the first block up to the closing tag of its parent. Inserted again before that
    // tag, it repeats the ticket while the elements stay in permitted places.
    const std::string block =
        beispiel.substr(beispiel.find("<Nutzdatenblock>"),
                        beispiel.find("</DatenTeil>") - beispiel.find("<Nutzdatenblock>"));
    EXPECT_GT(validiere(resolver, ersetze("</DatenTeil>", block + "</DatenTeil>")), 0)
        << "two blocks with one ticket";
}

}  // namespace
