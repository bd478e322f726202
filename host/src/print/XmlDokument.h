#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/dom/DOMElement.hpp>

namespace varo::host::druck {

/// A parsed page description's DOM, kept alive with its parser. Parsing neither fetches nor
/// expands anything from outside the text. One thread at a time.
class XmlDokument {
public:
    /// Throws Vorlagenfehler with the parser's message and line when `xml` is not well-formed.
    explicit XmlDokument(const std::string& xml);
    ~XmlDokument();

    XmlDokument(const XmlDokument&) = delete;
    XmlDokument& operator=(const XmlDokument&) = delete;

    /// Valid while the document lives.
    const xercesc::DOMElement& getWurzel() const;

private:
    struct Parser;
    std::unique_ptr<Parser> parser;
    const xercesc::DOMElement* wurzel = nullptr;
};

/// The element's name in UTF-8.
std::string nameVon(const xercesc::DOMElement& element);
/// Every attribute by name, in UTF-8.
std::map<std::string, std::string> attributeVon(const xercesc::DOMElement& element);
/// The child elements in document order; valid while the document lives. Text other than white
/// space between them throws Vorlagenfehler.
std::vector<const xercesc::DOMElement*> kinderVon(const xercesc::DOMElement& element);

}  // namespace varo::host::druck
