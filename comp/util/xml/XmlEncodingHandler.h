#pragma once

#include <stdexcept>
#include <string>

#include "util/xml/AbstractXmlDocumentHandler.h"
#include "util/xml/XmlTranscoding.h"

namespace varo::util::xml {

/// A document whose declaration names another encoding than the one the caller expects.
class WrongEncodingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Sees the document's XML declaration and rejects a declared encoding other than the
/// expected one (compared in lower case without surrounding white space). A document without
/// a declared encoding always passes. One per parse call; one thread.
class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    /// An empty expectedEncoding checks nothing. transcoder converts the declared name.
    XmlEncodingHandler(std::string expectedEncoding, XmlTranscoderHandle transcoder);

    /// Throws WrongEncodingException out of the parser for a declaration that names another
    /// encoding than the expected one.
    void XMLDecl(const XMLCh* const version, const XMLCh* const encoding,
                 const XMLCh* const standalone, const XMLCh* const autoEncoding) override;

    /// "UTF-8" until a declaration named an encoding while one was expected, then that name.
    std::string getActualEncoding() const { return actualEncoding_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }

private:
    XmlTranscoderHandle transcoder_;
    std::string expectedEncoding_;
    std::string actualEncoding_ = "UTF-8";
    bool encodingDeclared_ = false;
};

}  // namespace varo::util::xml
