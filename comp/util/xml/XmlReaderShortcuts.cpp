/*
 * Wraps the XML reader in one-call helpers that take a document and one path, return an owned
 * string and report failure as std::runtime_error with the path in its text. Reading goes through
 * readSingle, which asks for a single match; the caller then either decodes that match or copies
 * its raw bytes. Replacing registers one path with its text, runs the transforming parse without
 * any request and returns the copy it wrote. The std::string overloads only forward their buffer.
 */
#include <stdexcept>

#include "util/xml/TransformationRegistry.h"
#include "util/xml/XmlReader.h"

namespace varo::util::xml {

namespace {

std::runtime_error readError(const std::string& path, const std::string& reason) {
    return std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path + "): " + reason);
}

/// The result for the one request path, which an error only spoils when it has no match.
XmlResultSet readSingle(const char* data, std::size_t length, const std::string& path) {
    // The limit of 1 keeps an early stop possible, which an unlimited request would rule out. As
    // the root's only child, the request has index 0 in the result.
    auto result =
        parseXml(data, length, XPathQuery::createRoot(XPathQuery(path, 1)), "", nullptr, "");
    if (result.hasError() && !result.hasResult(0)) {
        throw readError(path, result.getErrorText());
    }
    return result;
}

}  // namespace

std::string readXmlValue(const char* data, std::size_t length, const std::string& path) {
    // The result's ranges point into data, but the returned text is a decoded copy. It is empty
    // when nothing matched and the parse had no error.
    const auto result = readSingle(data, length, path);
    try {
        return result.getValue(0);
    } catch (const XmlResultSet::ParseException& error) {
        throw readError(path, error.what());
    }
}

std::string readXmlValue(const std::string& document, const std::string& path) {
    return readXmlValue(document.data(), document.size(), path);
}

std::string readXmlFragment(const char* data, std::size_t length, const std::string& path) {
    const auto result = readSingle(data, length, path);
    const char* fragment = nullptr;
    std::size_t fragmentLength = 0;
    // The bytes are copied as they stand in the document, with markup and references left
    // undecoded. No match and a match without content both give an empty string.
    return result.getFirstRange(0, fragment, fragmentLength) ? std::string(fragment, fragmentLength)
                                                             : std::string();
}

std::string readXmlFragment(const std::string& document, const std::string& path) {
    return readXmlFragment(document.data(), document.size(), path);
}

std::string replaceXmlValue(const char* data, std::size_t length, const std::string& path,
                            const std::string& text) {
    TransformationRegistry registry;
    registry.add(path, text);
    std::string output;
    const auto result = parseAndTransformXml(data, length, XPathQuery::createRoot(), registry,
                                             &output, "", nullptr, "");
    // Any error counts here, unlike in readSingle: the product is a whole document, and a parse
    // that ended early may have left it cut off.
    if (result.hasError()) {
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + path +
                                 "): " + result.getErrorText());
    }
    return output;
}

std::string replaceXmlValue(const std::string& document, const std::string& path,
                            const std::string& text) {
    return replaceXmlValue(document.data(), document.size(), path, text);
}

}  // namespace varo::util::xml
