/*
 * Runs one call of the selective reader over a document in memory. runXmlReader takes or makes the
 * context, builds the handlers of this call, hooks them into the context's parser and pulls the
 * parser forward step by step until the handler asks to stop or the input ends. Matches gather in
 * the handler, while parser, scan token and open elements stay in the context, which is how a
 * later call resumes in mid-document. Parser and handler exceptions of the kinds caught here
 * become error results; the rest of the document is appended to the output only when none
 * occurred.
 */
#include "util/xml/XmlReader.h"

#include <new>
#include <stdexcept>
#include <string_view>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/text/StringUtils.h"
#include "util/xml/TransformationRegistry.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlEntityGuard.h"
#include "util/xml/XmlReaderContext.h"
#include "util/xml/XmlReaderHandler.h"

namespace varo::util::xml {

namespace {

using xercesc::XMLUni;

struct ParserFeature {
    const XMLCh* name;
    bool value;
};

std::unique_ptr<xercesc::SAX2XMLReader> makeParser(XmlReaderContext& context) {
    // Nothing that a document names is loaded: no schema, no external DTD, no external entity.
    const ParserFeature features[] = {
        {XMLUni::fgXercesCalculateSrcOfs, true},
        {XMLUni::fgXercesSchema, false},
        {XMLUni::fgSAX2CoreValidation, false},
        {XMLUni::fgSAX2CoreNameSpaces, true},
        {XMLUni::fgSAX2CoreNameSpacePrefixes, true},
        {XMLUni::fgXercesLoadSchema, false},
        {XMLUni::fgXercesLoadExternalDTD, false},
        {XMLUni::fgXercesDisableDefaultEntityResolution, true},
    };
    std::unique_ptr<xercesc::SAX2XMLReader> parser(
        xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager));
    for (const auto& feature : features) {
        parser->setFeature(feature.name, feature.value);
    }
    context.securityManager.setEntityExpansionLimit(XmlEntityGuard::kMaxExpansions);
    // The context declares securityManager ahead of parser, so destruction in reverse order ends
    // the parser first; keep the members in that order.
    parser->setProperty(XMLUni::fgXercesSecurityManager, &context.securityManager);
    return parser;
}

/// The handlers of one call, installed for its duration only.
class HandlerInstallation {
public:
    HandlerInstallation(xercesc::SAX2XMLReader& parser, XmlReaderHandler& handler,
                        XmlEncodingHandler& encodingHandler)
        : parser_(parser), encodingHandler_(encodingHandler) {
        parser_.setContentHandler(&handler);
        parser_.setErrorHandler(&handler);
        parser_.setDeclarationHandler(&handler);
        parser_.installAdvDocHandler(&encodingHandler_);
    }
    // A shared context keeps its parser after the call, but the handlers are locals of
    // runXmlReader. Any pointer left behind would dangle when the next call continues the parse.
    // The destructor also runs when an exception or an early return leaves the call.
    ~HandlerInstallation() {
        parser_.removeAdvDocHandler(&encodingHandler_);
        parser_.setContentHandler(nullptr);
        parser_.setErrorHandler(nullptr);
        parser_.setDeclarationHandler(nullptr);
    }
    HandlerInstallation(const HandlerInstallation&) = delete;
    HandlerInstallation& operator=(const HandlerInstallation&) = delete;

private:
    xercesc::SAX2XMLReader& parser_;
    XmlEncodingHandler& encodingHandler_;
};

/// The parser leaves a UTF-8 byte-order mark out of its offsets, so the reader skips the mark
/// itself wherever the parser would, and counts it in.
std::uint64_t byteOrderMarkLength(std::string_view document, const std::string& encoding) {
    // An empty name counts as UTF-8 because the parser then detects the encoding from the mark
    // itself. "UTF-8" is lowered to "utf-8" and gives 3 when the mark is present; "ISO-8859-1"
    // gives 0, and the three bytes stay part of the input.
    const auto name = varo::util::trim(varo::util::toLower(encoding), varo::util::WHITESPACE);
    const bool readAsUtf8 = name.empty() || name == "utf-8" || name == "utf8";
    return readAsUtf8 && document.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

void parseFirstStep(const char* data, std::size_t length, XmlReaderContext& context,
                    const std::string& expectedEncoding, XmlEncodingHandler& encodingHandler) {
    const auto encoding = expectedEncoding.empty()
                              ? XmlTextHolder()
                              : transcodeFromString(expectedEncoding, context.transcoder);
    const auto offset = byteOrderMarkLength({data, length}, expectedEncoding);
    // From here on the context counts as started, even if parseFirst throws: runXmlReader takes a
    // non-null input for a continuation. The last argument, false, leaves ownership of the buffer
    // with the caller.
    context.input = std::make_unique<xercesc::MemBufInputSource>(
        reinterpret_cast<const XMLByte*>(data) + offset, length - offset, "XML Document", false);
    // The caller's bytes outlive every step, so the parser needs no copy of them.
    context.input->setCopyBufToStream(false);
    if (encoding.get() != nullptr) {
        context.input->setEncoding(encoding.get());
    }
    context.inputOffset = offset;
    context.document = data;
    context.documentLength = length;
    context.moreToParse = context.parser->parseFirst(*context.input, context.scanToken);
    // Asked for only after the first step, which has read the XML declaration by then. If that
    // step throws, documentEncoding keeps its default.
    context.documentEncoding = encodingHandler.getActualEncoding();
}

std::vector<XmlResultRecord> recordsOf(const XmlReaderHandler& handler) {
    // Without this test a root record that has no groups would reach front() on an empty vector,
    // which is undefined.
    const auto& groups = handler.rootRecord().subResults;
    return groups.empty() ? std::vector<XmlResultRecord>() : groups.front();
}

std::string text(const XMLCh* message, const XmlReaderContext& context) {
    return transcodeToString(message, context.transcoder, TranscodeMode::Lenient);
}

XmlResultSet syntaxError(const xercesc::SAXParseException& error, const XmlReaderHandler& handler,
                         const XmlReaderContext& context, bool declared) {
    auto message = "Fehler beim Einlesen der XML-Daten in Zeile " +
                   std::to_string(error.getLineNumber()) + " Spalte " +
                   std::to_string(error.getColumnNumber()) + ". Nachricht: \"" +
                   text(error.getMessage(), context) + "\"";
    // Matches recorded before the error are still delivered, along with the encoding; with no
    // groups there is only the message.
    if (handler.rootRecord().subResults.empty()) {
        return {XmlErrorKind::SyntaxError, std::move(message), declared};
    }
    return {XmlErrorKind::SyntaxError, std::move(message), recordsOf(handler),
            context.documentEncoding, declared};
}

// An XMLException holds no position in the document, unlike a SAXParseException, so the message
// names the error code instead.
XmlResultSet parserError(const xercesc::XMLException& error, const XmlReaderContext& context,
                         bool declared) {
    return {XmlErrorKind::ParserError,
            "Fehler beim Einlesen der XML-Daten. Code: " +
                std::to_string(static_cast<int>(error.getCode())) + " Nachricht: \"" +
                text(error.getMessage(), context) + "\"",
            declared};
}

}  // namespace

XmlResultSet runXmlReader(const char* data, std::size_t length, const XPathQuery& root,
                          TransformationRegistry& registry, std::string* output,
                          const std::string& stopPath, XmlReaderContextHolder* context,
                          const std::string& expectedEncoding) {
    XmlReaderContextHolder ownContext;
    XmlReaderContextHolder& holder = context != nullptr ? *context : ownContext;
    if (!holder) {
        holder = createXmlReaderContext();
    }
    auto& state = *holder;
    const bool continuation = state.input != nullptr;
    // Compares the address, not the bytes: an equal copy elsewhere is refused, because the parser
    // goes on reading the first buffer and the saved offsets are applied to data.
    if (continuation && (state.document != data || state.documentLength != length)) {
        throw std::invalid_argument(
            "Eine Fortsetzung des Lesens muss dieselben XML-Daten erhalten wie der erste Aufruf");
    }
    if (output != nullptr) {
        output->reserve(output->size() + length);
    }
    // Built before the parser may exist, which works because the handler looks up context_.parser
    // only when events arrive. The order of the locals matters at the end as well: installation
    // comes last, so it is destroyed first and unhooks both handlers while they are still alive.
    XmlReaderHandler handler(data, length, root, stopPath, state, registry, output);
    if (state.parser == nullptr) {
        state.parser = makeParser(state);
    }
    XmlEncodingHandler encodingHandler(expectedEncoding, state.transcoder);
    HandlerInstallation installation(*state.parser, handler, encodingHandler);
    try {
        try {
            if (!continuation) {
                parseFirstStep(data, length, state, expectedEncoding, encodingHandler);
            }
            // The stop request is looked at between steps, so the step that raised it is completed
            // and the scan token stays usable for a continuation. If an earlier call reached the
            // end or failed, moreToParse is false and nothing is read.
            while (state.moreToParse && !handler.stopRequested()) {
                state.moreToParse = state.parser->parseNext(state.scanToken);
            }
        } catch (...) {
            // The parser cannot go on after an error: later calls over the context read nothing.
            state.moreToParse = false;
            // Goes to the clauses of the outer try; an exception that none of them names, such as
            // std::bad_alloc, passes on to the caller.
            throw;
        }
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const xercesc::SAXParseException& error) {
        return syntaxError(error, handler, state, encodingHandler.isEncodingDeclared());
    } catch (const xercesc::XMLException& error) {
        return parserError(error, state, encodingHandler.isEncodingDeclared());
    } catch (const WrongEncodingException& error) {
        return {XmlErrorKind::EncodingError, error.what(), encodingHandler.isEncodingDeclared()};
    } catch (const XmlReaderHandlerException& error) {
        return {XmlErrorKind::HandlerError, error.what(), encodingHandler.isEncodingDeclared()};
    }
    // Completes the copy, also after an early stop: with 100 bytes and a copy position of 40 the
    // last 60 are appended unchanged. The error returns above bypass this, so the output then ends
    // at the last piece written.
    if (output != nullptr && handler.copyPosition() < length) {
        output->append(data + handler.copyPosition(), length - handler.copyPosition());
    }
    return {recordsOf(handler), state.documentEncoding, encodingHandler.isEncodingDeclared()};
}

XmlResultSet parseXml(const char* data, std::size_t length, const XPathQuery& root,
                      const std::string& stopPath, XmlReaderContextHolder* context,
                      const std::string& expectedEncoding) {
    // An empty registry and a null output switch copying off; the handler then only records
    // matches.
    TransformationRegistry registry;
    return runXmlReader(data, length, root, registry, nullptr, stopPath, context, expectedEncoding);
}

XmlResultSet parseAndTransformXml(const char* data, std::size_t length, const XPathQuery& root,
                                  TransformationRegistry& registry, std::string* output,
                                  const std::string& stopPath, XmlReaderContextHolder* context,
                                  const std::string& expectedEncoding) {
    return runXmlReader(data, length, root, registry, output, stopPath, context, expectedEncoding);
}

}  // namespace varo::util::xml
