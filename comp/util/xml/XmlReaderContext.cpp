/*
 * Builds and deletes contexts where their type is complete; the one initial namespace map keeps
 * back() valid before any element opens.
 */
#include "util/xml/XmlReaderContext.h"

#include "util/xml/XmlReader.h"

namespace varo::util::xml {

XmlReaderContext::XmlReaderContext()
    : transcoder(makeXmlTranscoder(XmlTranscoderKind::Utf8)), namespaceDeclarations(1) {}

void XmlReaderContextDeleter::operator()(XmlReaderContext* context) const {
    delete context;
}

XmlReaderContextHolder createXmlReaderContext() {
    return XmlReaderContextHolder(new XmlReaderContext());
}

}  // namespace varo::util::xml
