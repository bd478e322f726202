#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "util/xml/XPathQuery.h"
#include "util/xml/XmlResultSet.h"

namespace varo::util::xml {

class TransformationRegistry;
struct XmlReaderContext;

/// Deletes a context together with its parser.
struct XmlReaderContextDeleter {
    void operator()(XmlReaderContext* context) const;
};

/// Sole owner of a reader context: the parser and the element stacks that let further parse
/// calls continue over the same document where the previous one stopped.
using XmlReaderContextHolder = std::unique_ptr<XmlReaderContext, XmlReaderContextDeleter>;

/// A new context, ready for the first call over a document.
XmlReaderContextHolder createXmlReaderContext();

// The selective reader. One call runs the SAX parser over the caller's document, records the
// matches of the requests below root (see XPathQuery) and ends as soon as every request has
// its matches, at the first element that stopPath (empty for none) matches fully, or at the
// end of the document. Parse errors come back in the result set, together with what was found
// before them. Nothing of the document makes the reader open a file or URL, and no document
// costs much more than its size. These end in HandlerError: nesting deeper than 10,000
// elements; an internal entity that holds markup or references, or that is longer than 4096
// characters where the document holds enough references to expand it into more than
// 40,960,000 characters; an entity reference in an attribute default; attribute defaults that
// add more than 40,960,000 characters to the elements. More than 10,000 entity expansions end
// in SyntaxError.
//
// data and length stay alive and unchanged while the result is used: its ranges point into
// them. context is null, or a holder (an empty one is filled) of a context that the calls over
// this one document share: a call with a context that an earlier call used continues that
// parse, and must pass the same data and length again (std::invalid_argument otherwise). A
// non-empty expectedEncoding is the encoding in which the bytes are read and which the document's
// declaration, if it names one, must name. A request path with a position that is not a
// number throws boost::bad_lexical_cast. The parser library must have been initialised.
// Calls with distinct contexts may run on distinct threads.

XmlResultSet parseXml(const char* data, std::size_t length, const XPathQuery& root,
                      const std::string& stopPath, XmlReaderContextHolder* context,
                      const std::string& expectedEncoding);

/// As parseXml, and appends to *output a copy of the document in which the content of every
/// element that an entry of registry matches is replaced. The entries that match one element
/// write their texts one after the other; the replacement of an element stands for all it holds,
/// so nothing inside it is transformed.
XmlResultSet parseAndTransformXml(const char* data, std::size_t length, const XPathQuery& root,
                                  TransformationRegistry& registry, std::string* output,
                                  const std::string& stopPath, XmlReaderContextHolder* context,
                                  const std::string& expectedEncoding);

/// The driver of both; output may be null.
XmlResultSet runXmlReader(const char* data, std::size_t length, const XPathQuery& root,
                          TransformationRegistry& registry, std::string* output,
                          const std::string& stopPath, XmlReaderContextHolder* context,
                          const std::string& expectedEncoding);

/// The decoded value of the first match of path; empty when there is none. Throws
/// std::runtime_error when the document is unreadable before a match, or the value malformed.
std::string readXmlValue(const char* data, std::size_t length, const std::string& path);
std::string readXmlValue(const std::string& document, const std::string& path);

/// As readXmlValue, but the bytes of the match as they stand in the document.
std::string readXmlFragment(const char* data, std::size_t length, const std::string& path);
std::string readXmlFragment(const std::string& document, const std::string& path);

/// The document with the content of every element that path matches replaced by text.
/// Throws std::runtime_error when the document cannot be read to its end.
std::string replaceXmlValue(const char* data, std::size_t length, const std::string& path,
                            const std::string& text);
std::string replaceXmlValue(const std::string& document, const std::string& path,
                            const std::string& text);

}  // namespace varo::util::xml
