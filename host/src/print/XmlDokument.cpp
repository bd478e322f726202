/*
 * Turns the text of a page description into a Xerces DOM and hands its names, attributes and child
 * elements back as UTF-8 strings and pointers. The constructor sets up the parser, parses once and
 * reports failure as a Vorlagenfehler, so a finished object has a root element. From that root,
 * callers walk down with the free functions, which keep no state. The nodes belong to the parser
 * held in Parser, so element pointers end with the XmlDokument. Xerces itself must be initialised
 * before the first document is built.
 */
#include "print/XmlDokument.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLString.hpp>

#include "print/Vorlagenfehler.h"

namespace varo::host::druck {

namespace {

using namespace xercesc;

/// Small enough for any page description, far too small for an expansion bomb.
constexpr XMLSize_t kEntityExpansionen = 1000;

// Null becomes an empty string, since the DOM returns null for values a node type does not have.
// The result is copied out by length before the transcoder frees its buffer.
std::string utf8(const XMLCh* text) {
    if (text == nullptr) {
        return {};
    }
    const TranscodeToStr bytes(text, "UTF-8");
    return {reinterpret_cast<const char*>(bytes.str()), bytes.length()};
}

/// Keeps the first fatal error; warnings and recoverable errors do not stop a page description.
class FehlerSammler final : public ErrorHandler {
public:
    void warning(const SAXParseException&) override {}
    void error(const SAXParseException& fehler) override { merke(fehler); }
    void fatalError(const SAXParseException& fehler) override { merke(fehler); }
    void resetErrors() override { meldung.clear(); }

    const std::string& getMeldung() const { return meldung; }

private:
    // Reached from error() as well as fatalError(). The first message wins because later ones are
    // often mere consequences of it; a non-empty message makes the constructor throw.
    void merke(const SAXParseException& fehler) {
        if (meldung.empty()) {
            meldung = utf8(fehler.getMessage()) + " (Zeile " +
                      std::to_string(fehler.getLineNumber()) + ")";
        }
    }

    std::string meldung;
};

/// Answers every external entity and DTD with an empty text, so that nothing is fetched.
class KeineExternenEntities final : public XMLEntityResolver {
public:
    InputSource* resolveEntity(XMLResourceIdentifier*) override {
        // The parser deletes the source it receives, hence the plain new. The source does not
        // adopt its buffer, so that has to be static; with length 0 its one byte is not read.
        static const XMLByte kLeer[] = {0};
        return new MemBufInputSource(kLeer, 0, "leer");
    }
};

}  // namespace

// The DOM parser stores plain pointers to the other three members and adopts none of them. Keeping
// all four in one heap object gives them the same lifetime and fixed addresses.
struct XmlDokument::Parser {
    XercesDOMParser dom;
    SecurityManager sicherheit;
    FehlerSammler fehler;
    KeineExternenEntities entities;
};

XmlDokument::XmlDokument(const std::string& xml) : parser(std::make_unique<Parser>()) {
    XercesDOMParser& dom = parser->dom;
    dom.setValidationScheme(XercesDOMParser::Val_Never);
    dom.setDoNamespaces(false);
    dom.setDoSchema(false);
    dom.setLoadExternalDTD(false);
    dom.setSkipDTDValidation(true);
    dom.setDisableDefaultEntityResolution(true);
    dom.setXMLEntityResolver(&parser->entities);
    // Entity text is put straight into the tree, so kinderVon meets elements and text but no
    // reference nodes that it would have to descend into.
    dom.setCreateEntityReferenceNodes(false);
    dom.setCreateCommentNodes(false);
    parser->sicherheit.setEntityExpansionLimit(kEntityExpansionen);
    dom.setSecurityManager(&parser->sicherheit);
    dom.setErrorHandler(&parser->fehler);
    dom.setExitOnFirstFatalError(true);

    // The source reads the caller's bytes without copying them, which suffices because parsing
    // ends before the constructor returns. The name is only the system id that Xerces uses for the
    // input.
    const MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(),
                                   "Druckvorlage");
    try {
        dom.parse(quelle);
    } catch (const XMLException& fehler) {
        throw Vorlagenfehler(Druckfehler::kVorlageFehlerhaft,
                             "Die Druckvorlage ist nicht lesbar: " + utf8(fehler.getMessage()));
    } catch (const DOMException& fehler) {
        throw Vorlagenfehler(Druckfehler::kVorlageFehlerhaft,
                             "Die Druckvorlage ist nicht lesbar: " + utf8(fehler.getMessage()));
    }
    const DOMDocument* dokument = dom.getDocument();
    // Malformed XML usually arrives here and not in a catch block: the error handler returns
    // normally, so parse() ends without an exception and the recorded message has to be checked.
    if (!parser->fehler.getMeldung().empty() || dokument == nullptr ||
        dokument->getDocumentElement() == nullptr) {
        throw Vorlagenfehler(
            Druckfehler::kVorlageFehlerhaft,
            "Die Druckvorlage ist kein wohlgeformtes XML: " + parser->fehler.getMeldung());
    }
    wurzel = dokument->getDocumentElement();
}

// Defined here because unique_ptr needs the complete Parser to delete it, and the header only
// declares that type.
XmlDokument::~XmlDokument() = default;

const DOMElement& XmlDokument::getWurzel() const {
    return *wurzel;
}

std::string nameVon(const DOMElement& element) {
    return utf8(element.getTagName());
}

std::map<std::string, std::string> attributeVon(const DOMElement& element) {
    std::map<std::string, std::string> ergebnis;
    const DOMNamedNodeMap* attribute = element.getAttributes();
    for (XMLSize_t i = 0; attribute != nullptr && i < attribute->getLength(); ++i) {
        const DOMNode* attribut = attribute->item(i);
        ergebnis.emplace(utf8(attribut->getNodeName()), utf8(attribut->getNodeValue()));
    }
    return ergebnis;
}

// Nodes other than elements, text and CDATA, such as processing instructions, are skipped
// silently. The line break and indentation between two tags pass, while "\n x" throws because of
// the x.
std::vector<const DOMElement*> kinderVon(const DOMElement& element) {
    std::vector<const DOMElement*> kinder;
    for (const DOMNode* kind = element.getFirstChild(); kind != nullptr;
         kind = kind->getNextSibling()) {
        if (kind->getNodeType() == DOMNode::ELEMENT_NODE) {
            kinder.push_back(static_cast<const DOMElement*>(kind));
        } else if (kind->getNodeType() == DOMNode::TEXT_NODE ||
                   kind->getNodeType() == DOMNode::CDATA_SECTION_NODE) {
            const std::string text = utf8(kind->getNodeValue());
            if (text.find_first_not_of(" \t\r\n") != std::string::npos) {
                throw Vorlagenfehler(
                    Druckfehler::kVorlageFehlerhaft,
                    "Unerwarteter Text im Element " + nameVon(element) + " der Druckvorlage");
            }
        }
    }
    return kinder;
}

}  // namespace varo::host::druck
