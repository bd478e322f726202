#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

namespace varo::util::xml {

/// Misuse of an XmlStreamWriter: an attribute with no tag open for it, an end tag with no open
/// element, or a namespace without a prefix. Visible outside the module, since it may pass to the
/// host.
class [[gnu::visibility("default")]] XmlStreamWriterException : public std::runtime_error {
public:
    explicit XmlStreamWriterException(const std::string& message);
};

/// Writes one XML document as a stream of calls by appending bytes to a string the caller owns.
/// Escapes text and attribute values, keeps the stack of open elements, closes a start tag only
/// when the next write comes (so attributes can follow it), declares the default namespace on
/// the first element, and with pretty print breaks lines with CR LF and indents with tabs.
/// Texts are written as the bytes they are; the encoding name goes only into the declaration.
/// Names and the order of calls are not checked. A writer and its output belong to one thread at
/// a time. Bytes appended before an exception stay in the output.
class XmlStreamWriter {
public:
    /// output must outlive the writer; the writer only appends to it. Throws
    /// std::invalid_argument for a null output.
    XmlStreamWriter(std::string* output, const std::string& encoding, bool prettyPrint);
    /// Writes nothing and ends no open element.
    ~XmlStreamWriter();

    XmlStreamWriter(const XmlStreamWriter&) = delete;
    XmlStreamWriter& operator=(const XmlStreamWriter&) = delete;

    /// `<?xml version="..." encoding="..."?>`; the version defaults to "1.0", the encoding to
    /// the writer's.
    void writeStartDocument();
    void writeStartDocument(const std::string& version);
    void writeStartDocument(const std::string& encoding, const std::string& version);

    void writeStartElement(const std::string& name);
    /// An empty-element tag; the next write that closes it appends "/>".
    void writeEmptyElement(const std::string& name);
    /// Allowed while a start or empty-element tag is open, any number of times.
    void writeAttribute(const std::string& name, const std::string& value);
    /// Escaped text; no line break or indentation.
    void writeCharacters(const std::string& text);
    /// Exactly length bytes; text may be null only for length 0 (std::invalid_argument).
    void writeCharacters(const char* text, std::size_t length);
    /// An empty-element tag for an empty text, otherwise start tag, text and end tag.
    void writeTextElement(const std::string& name, const std::string& text);
    /// Nothing for an empty text, otherwise writeTextElement.
    void writeOptionalTextElement(const std::string& name, const std::string& text);
    void writeEndElement();
    /// Ends every open element.
    void writeEndDocument();

    // Namespaces. A URI resolves to the empty prefix when it is the default namespace, else to
    // its prefix from setPrefix; otherwise the operation throws "Namensraum nicht gefunden".
    void setDefaultNamespace(const std::string& namespaceUri);
    /// True suppresses the declaration on the next start or empty-element tag; false makes the
    /// next one declare the default namespace again.
    void setDefaultNamespaceWritten(bool written);
    /// Maps a URI to a prefix; writes and declares nothing.
    void setPrefix(const std::string& prefix, const std::string& namespaceUri);
    /// The prefix set for the URI, or an empty text.
    std::string getPrefix(const std::string& namespaceUri) const;
    void writeDefaultNamespace(const std::string& namespaceUri);
    void writeNamespace(const std::string& prefix, const std::string& namespaceUri);
    void writeStartElement(const std::string& namespaceUri, const std::string& localName);
    /// The URI is not used.
    void writeStartElement(const std::string& prefix, const std::string& localName,
                           const std::string& namespaceUri);
    void writeEmptyElement(const std::string& namespaceUri, const std::string& localName);
    /// The URI is not used.
    void writeEmptyElement(const std::string& prefix, const std::string& namespaceUri,
                           const std::string& localName);
    void writeAttribute(const std::string& namespaceUri, const std::string& localName,
                        const std::string& value);
    /// The URI is not used.
    void writeAttribute(const std::string& prefix, const std::string& namespaceUri,
                        const std::string& localName, const std::string& value);
    void writeTextElement(const std::string& namespaceUri, const std::string& localName,
                          const std::string& text);
    void writeOptionalTextElement(const std::string& namespaceUri, const std::string& localName,
                                  const std::string& text);

    // Other content, none of it on a new line except processing instructions.
    /// Split into several sections where the text holds "]]>"; not escaped.
    void writeCData(const std::string& text);
    /// "-->" inside the text is written as "--&gt;".
    void writeComment(const std::string& text);
    void writeDTD(const std::string& text);
    void writeProcessingInstruction(const std::string& target);
    /// "?>" inside the data is written as "?&gt;".
    void writeProcessingInstruction(const std::string& target, const std::string& data);
    /// The bytes unchanged.
    void writeRaw(const std::string& text);
    /// text may be null only for length 0 (std::invalid_argument).
    void writeRaw(const char* text, std::size_t length);

private:
    enum class PendingTag : std::int32_t { None = 0, EmptyElement = 1, StartElement = 2 };

    void append(const char* bytes, std::size_t length);
    void append(const std::string& bytes);
    void appendEscaped(const char* text, std::size_t length, bool inAttribute);
    void closePendingTag();
    void lineBreak();
    void indent();
    void declareDefaultNamespaceOnce();
    void requirePendingTag() const;
    std::string resolvePrefix(const std::string& namespaceUri) const;
    void writeStartTag(const std::string& qualifiedName);
    void writeEmptyTag(const std::string& qualifiedName);
    void writeQuotedAttribute(const std::string& qualifiedName, const std::string& value);

    std::string encoding;
    std::string* output;
    std::deque<std::string> openElements;
    std::map<std::string, std::string> namespaces;
    std::string defaultNamespace;
    bool defaultNamespaceWritten = false;
    PendingTag pendingTag = PendingTag::None;
    bool prettyPrint;
    bool somethingWritten = false;
    bool endTagOnNewLine = false;
};

}  // namespace varo::util::xml
