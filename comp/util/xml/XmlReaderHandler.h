#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/xml/TransformationRegistry.h"
#include "util/xml/XPathQuery.h"
#include "util/xml/XmlEntityGuard.h"
#include "util/xml/XmlReaderContext.h"
#include "util/xml/XmlRequestState.h"

namespace varo::util::xml {

/// The event handler of one parse call: keeps the concrete path, records the matches of the
/// requests as ranges of the caller's bytes, stops the parse when it may, and writes the
/// transformed copy of the document. Every range is cut out of the caller's buffer with the
/// parser's offset just past each tag, so values are never transcoded. Belongs to the reader;
/// one thread.
class XmlReaderHandler : public xercesc::DefaultHandler {
public:
    /// The deepest nesting of elements a document may have.
    static constexpr std::size_t kMaxDepth = 10000;

    /// Parses the request, stop and transformation paths (boost::bad_lexical_cast for a
    /// position that is no number). Borrows everything; output may be null.
    XmlReaderHandler(const char* data, std::size_t length, const XPathQuery& root,
                     const std::string& stopPath, XmlReaderContext& context,
                     TransformationRegistry& registry, std::string* output);

    void startElement(const XMLCh* const uri, const XMLCh* const localName,
                      const XMLCh* const qualifiedName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localName,
                    const XMLCh* const qualifiedName) override;
    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override;
    void endPrefixMapping(const XMLCh* const prefix) override;
    /// Throws a copy of the error, which ends the parse.
    void fatalError(const xercesc::SAXParseException& error) override;
    /// Refuses entities that could make the document cost more than its size.
    void internalEntityDecl(const XMLCh* const name, const XMLCh* const value) override;
    /// Notes the defaults that elements will receive from the declaration.
    void attributeDecl(const XMLCh* const elementName, const XMLCh* const attributeName,
                       const XMLCh* const type, const XMLCh* const mode,
                       const XMLCh* const value) override;

    bool stopRequested() const { return stop_; }
    std::uint64_t copyPosition() const { return copyPosition_; }
    /// Its first group holds the records of the result. Valid as long as the handler.
    const XmlResultRecord& rootRecord() const { return rootRecord_; }

private:
    std::uint64_t offsetNow() const;
    void countReceivedDefaults(const xercesc::Attributes& attributes, std::uint64_t tagStart,
                               std::uint64_t tagEnd);
    bool matchAttributes(const xercesc::Attributes& attributes, std::uint64_t tagStart,
                         std::uint64_t tagEnd);
    bool recordAndCheck(const XmlMatch& match);
    XmlNamespaceMap& topNamespaces();
    void copyStartTags(std::uint64_t tagEnd);
    void writeTransformedContent(const XMLCh* qualifiedName, std::uint64_t tagStart,
                                 std::uint64_t tagEnd);
    void writeReplacement(std::size_t entry, const XMLCh* qualifiedName, std::uint64_t tagStart,
                          std::uint64_t tagEnd, std::size_t& endTagLength);

    std::string_view document_;
    XmlReaderContext& context_;
    XmlEntityGuard entityGuard_;
    XmlResultRecord rootRecord_;
    bool earlyStopAllowed_ = true;
    XmlRequestState rootState_;
    /// False when no request can match an attribute, which spares the scan of every tag.
    bool attributesMatter_ = false;
    std::vector<XPathStep> stopSteps_;
    bool stop_ = false;
    TransformationRegistry& registry_;
    std::vector<std::vector<XPathStep>> transformationSteps_;
    std::string* output_;
    std::uint64_t copyPosition_ = 0;
    /// The depth of the open element whose content is being replaced, 0 for none. Its
    /// replacement stands for everything inside it, so nothing inside is transformed.
    std::size_t replacedDepth_ = 0;
    /// Scratch text for converted names, reused for every event.
    std::string name_;
};

}  // namespace varo::util::xml
