/*
 * Supplies empty bodies for the callbacks of the Xerces document handler interface, so that a
 * derived class can be instantiated after overriding just the events it cares about. It holds no
 * state, and an event that is not overridden is silently dropped.
 */
#pragma once

#include <xercesc/framework/XMLDocumentHandler.hpp>

namespace varo::util::xml {

/// The parser's advanced document handler with every callback doing nothing, so that a
/// handler overrides only what it needs.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
public:
    ~AbstractXmlDocumentHandler() override = default;

    void docCharacters(const XMLCh* const, const XMLSize_t, const bool) override {}
    void docComment(const XMLCh* const) override {}
    void docPI(const XMLCh* const, const XMLCh* const) override {}
    void endDocument() override {}
    void endElement(const xercesc::XMLElementDecl&, const unsigned int, const bool,
                    const XMLCh* const) override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh* const, const XMLSize_t, const bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    // The last two flags say whether the element is empty and whether it is the root. For an empty
    // element Xerces sends no separate endElement, so an override that tracks depth has to close
    // it here.
    void startElement(const xercesc::XMLElementDecl&, const unsigned int, const XMLCh* const,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, const XMLSize_t, const bool,
                      const bool) override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                 const XMLCh* const) override {}
};

}  // namespace varo::util::xml
