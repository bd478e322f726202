#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/SecurityManager.hpp>

#include "util/xml/XmlPathStack.h"
#include "util/xml/XmlResultSet.h"
#include "util/xml/XmlSiblingCounters.h"
#include "util/xml/XmlTranscoding.h"

namespace varo::util::xml {

/// Where an open element starts, as offsets into the caller's document.
struct XmlOpenElement {
    /// Just past the start tag.
    std::uint64_t contentStart = 0;
    /// The '<' of the start tag.
    std::uint64_t elementStart = 0;
};

/// The parser and everything that must survive from one parse call to the next over the same
/// document. Made by createXmlReaderContext; one call at a time.
struct XmlReaderContext {
    XmlReaderContext();

    /// UTF-8; converts every parser text of the calls that use the context.
    XmlTranscoderHandle transcoder;
    /// Bounds the parser's entity expansions; outlives the parser, which points to it.
    xercesc::SecurityManager securityManager;
    /// The document as the parser reads it, kept for all the steps of the parse; made by the
    /// first step, so a context that has it continues a parse.
    std::unique_ptr<xercesc::MemBufInputSource> input;
    /// Made by the first call.
    std::unique_ptr<xercesc::SAX2XMLReader> parser;
    xercesc::XMLPScanToken scanToken;
    XmlSiblingCounters siblingCounters;
    std::vector<XmlOpenElement> openElements;
    XmlPathStack currentPath;
    /// As the encoding check reported it after the first parse step; its default until then.
    std::string documentEncoding = "UTF-8";
    bool moreToParse = true;
    /// One map per open element plus the document level.
    std::vector<XmlNamespaceMap> namespaceDeclarations;
    /// Bytes of the document in front of what the parser reads: a UTF-8 byte-order mark that
    /// the reader skips itself, because the parser's offsets would not count it.
    std::uint64_t inputOffset = 0;
    /// The document of the first call, which every later call must pass again: the parser
    /// reads it in place and the saved offsets point into it.
    const char* document = nullptr;
    std::size_t documentLength = 0;
};

}  // namespace varo::util::xml
