/*
 * Turns a sequence of write calls into XML text appended to the caller's string. Element calls
 * build a qualified name and go through writeStartTag or writeEmptyTag, which leave the tag
 * unclosed and record its kind in pendingTag. Attribute calls are accepted only in that state, and
 * every other content call first runs closePendingTag. The stack of open names supplies both the
 * end tags and the indentation depth. Namespace calls translate a URI into a prefix first, so
 * prefixes have to be registered before they are used.
 */
#include "util/xml/XmlStreamWriter.h"

#include <cstring>

#include "util/text/StringUtils.h"

namespace varo::util::xml {

namespace {

const char* const kKeinElementFuerAttribut =
    "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist";
const char* const kKeinOffenesElement =
    "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.";
const char* const kNamensraumFehlt = "Namensraum nicht gefunden";

/// The entity for a byte that needs one, else null.
const char* entitaet(char c, bool inAttribute) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            // Only the double quote matters here, because writeQuotedAttribute delimits values
            // with double quotes; an apostrophe can stay as it is.
            return inAttribute ? "&quot;" : nullptr;
        default:
            return nullptr;
    }
}

/// A null pointer is allowed only for no bytes.
void requireBytes(const char* text, std::size_t length) {
    if (text == nullptr && length != 0) {
        throw std::invalid_argument("XmlStreamWriter: Nullzeiger mit Laenge");
    }
}

std::string qualifiziert(const std::string& prefix, const std::string& localName) {
    return prefix.empty() ? localName : prefix + ":" + localName;
}

}  // namespace

XmlStreamWriterException::XmlStreamWriterException(const std::string& message)
    : std::runtime_error(message) {}

XmlStreamWriter::XmlStreamWriter(std::string* output, const std::string& encoding, bool prettyPrint)
    : encoding(encoding), output(output), prettyPrint(prettyPrint) {
    if (output == nullptr) {
        throw std::invalid_argument("XmlStreamWriter braucht eine Ausgabe");
    }
}

XmlStreamWriter::~XmlStreamWriter() = default;

void XmlStreamWriter::append(const char* bytes, std::size_t length) {
    // Returning early keeps a null pointer with length 0 away from the string, and leaves
    // somethingWritten untouched, so an empty write at the start does not cause a line break
    // before the first tag.
    if (length == 0) {
        return;
    }
    output->append(bytes, length);
    somethingWritten = true;
}

void XmlStreamWriter::append(const std::string& bytes) {
    append(bytes.data(), bytes.size());
}

void XmlStreamWriter::appendEscaped(const char* text, std::size_t length, bool inAttribute) {
    // Start of the run not yet copied. Bytes that need no entity are appended as whole runs: for
    // "a<b" the loop appends "a" and "&lt;" at index 1, moves this to 2, and the final append adds
    // "b".
    std::size_t unveraendert = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (const char* ersatz = entitaet(text[i], inAttribute)) {
            append(text + unveraendert, i - unveraendert);
            append(ersatz, std::strlen(ersatz));
            unveraendert = i + 1;
        }
    }
    append(text + unveraendert, length - unveraendert);
}

void XmlStreamWriter::closePendingTag() {
    if (pendingTag == PendingTag::StartElement) {
        append(">", 1);
    } else if (pendingTag == PendingTag::EmptyElement) {
        append("/>", 2);
    }
    // Resetting the state here makes a second call harmless, so callers may close the tag without
    // checking whether one is pending.
    pendingTag = PendingTag::None;
}

void XmlStreamWriter::lineBreak() {
    // The very first output gets no break before it, so an XML declaration stays at the start of
    // what this writer produces.
    if (prettyPrint && somethingWritten) {
        append("\r\n", 2);
    }
}

void XmlStreamWriter::indent() {
    // Depth is the number of open elements at the moment of the call. A start tag must therefore
    // be indented before its name is pushed, and an end tag after its name is popped, for the two
    // to line up.
    if (prettyPrint && somethingWritten && !openElements.empty()) {
        append(std::string(openElements.size(), '\t'));
    }
}

void XmlStreamWriter::declareDefaultNamespaceOnce() {
    if (defaultNamespaceWritten) {
        return;
    }
    // writeAttribute refuses to work without a pending tag, and writeEmptyTag calls this before it
    // has set one. The state is raised for the duration of the call and then put back.
    const PendingTag vorher = pendingTag;
    pendingTag = PendingTag::StartElement;
    if (!defaultNamespace.empty()) {
        writeAttribute("xmlns", defaultNamespace);
    }
    pendingTag = vorher;
    // Set even when the default namespace is empty. A default namespace set after the first tag is
    // therefore declared only once setDefaultNamespaceWritten(false) has been called.
    defaultNamespaceWritten = true;
}

void XmlStreamWriter::requirePendingTag() const {
    if (pendingTag == PendingTag::None) {
        throw XmlStreamWriterException(kKeinElementFuerAttribut);
    }
}

std::string XmlStreamWriter::resolvePrefix(const std::string& namespaceUri) const {
    // The default namespace wins over a prefix registered for the same URI, so such names are
    // written without a prefix.
    if (namespaceUri == defaultNamespace) {
        return {};
    }
    const auto eintrag = namespaces.find(namespaceUri);
    // An empty registered prefix counts as not found, since an unprefixed name is reserved for the
    // default namespace. getPrefix, in contrast, returns an empty text in both cases and does not
    // throw.
    if (eintrag == namespaces.end() || eintrag->second.empty()) {
        throw XmlStreamWriterException(kNamensraumFehlt);
    }
    return eintrag->second;
}

void XmlStreamWriter::writeStartTag(const std::string& qualifiedName) {
    closePendingTag();
    lineBreak();
    indent();
    append("<", 1);
    append(qualifiedName);
    pendingTag = PendingTag::StartElement;
    openElements.push_back(qualifiedName);
    // Has to follow the tag name directly, while the tag is still unclosed, so that xmlns becomes
    // its first attribute.
    declareDefaultNamespaceOnce();
    // An element that receives only text keeps its end tag on the same line; a finished child sets
    // this to true again. With pretty print, a holding b with text x gives "<a>", CR LF, tab,
    // "<b>x</b>", CR LF, "</a>".
    endTagOnNewLine = false;
}

void XmlStreamWriter::writeEmptyTag(const std::string& qualifiedName) {
    closePendingTag();
    lineBreak();
    indent();
    append("<", 1);
    append(qualifiedName);
    declareDefaultNamespaceOnce();
    pendingTag = PendingTag::EmptyElement;
    // The name is not pushed, as an empty element needs no end tag, but for its parent it counts
    // as a finished child.
    endTagOnNewLine = true;
}

void XmlStreamWriter::writeQuotedAttribute(const std::string& qualifiedName,
                                           const std::string& value) {
    append(" ", 1);
    append(qualifiedName);
    append("=\"", 2);
    appendEscaped(value.data(), value.size(), true);
    append("\"", 1);
}

void XmlStreamWriter::writeStartDocument() {
    writeStartDocument("1.0");
}

void XmlStreamWriter::writeStartDocument(const std::string& version) {
    writeStartDocument(encoding, version);
}

void XmlStreamWriter::writeStartDocument(const std::string& encoding, const std::string& version) {
    // Going through the processing instruction path closes a pending tag and, with pretty print,
    // starts a new line if something was written before.
    writeProcessingInstruction("xml", "version=\"" + version + "\" encoding=\"" + encoding + "\"");
}

void XmlStreamWriter::writeStartElement(const std::string& name) {
    writeStartTag(name);
}

void XmlStreamWriter::writeEmptyElement(const std::string& name) {
    writeEmptyTag(name);
}

void XmlStreamWriter::writeAttribute(const std::string& name, const std::string& value) {
    requirePendingTag();
    writeQuotedAttribute(name, value);
}

void XmlStreamWriter::writeCharacters(const std::string& text) {
    writeCharacters(text.data(), text.size());
}

void XmlStreamWriter::writeCharacters(const char* text, std::size_t length) {
    requireBytes(text, length);
    closePendingTag();
    appendEscaped(text, length, false);
}

void XmlStreamWriter::writeTextElement(const std::string& name, const std::string& text) {
    if (text.empty()) {
        writeEmptyElement(name);
        return;
    }
    writeStartElement(name);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeOptionalTextElement(const std::string& name, const std::string& text) {
    if (!text.empty()) {
        writeTextElement(name, text);
    }
}

void XmlStreamWriter::writeEndElement() {
    // Closing first means that an element started without content comes out as "<a></a>"; the
    // short form is produced only by the empty-element calls.
    closePendingTag();
    if (openElements.empty()) {
        throw XmlStreamWriterException(kKeinOffenesElement);
    }
    // The name is moved out before the pop, which destroys the stack entry. The pop also lowers
    // the depth that indent() uses below.
    const std::string name = std::move(openElements.back());
    openElements.pop_back();
    if (endTagOnNewLine) {
        lineBreak();
        indent();
    }
    append("</", 2);
    append(name);
    append(">", 1);
    endTagOnNewLine = true;
}

void XmlStreamWriter::writeEndDocument() {
    closePendingTag();
    // Each pass pops one name, innermost first, so the loop ends and the end tags nest correctly.
    while (!openElements.empty()) {
        writeEndElement();
    }
}

void XmlStreamWriter::setDefaultNamespace(const std::string& namespaceUri) {
    defaultNamespace = namespaceUri;
}

void XmlStreamWriter::setDefaultNamespaceWritten(bool written) {
    defaultNamespaceWritten = written;
}

void XmlStreamWriter::setPrefix(const std::string& prefix, const std::string& namespaceUri) {
    // Keyed by URI: a second call for the same URI replaces its prefix, while one prefix may be
    // given to several URIs unnoticed.
    namespaces[namespaceUri] = prefix;
}

std::string XmlStreamWriter::getPrefix(const std::string& namespaceUri) const {
    const auto eintrag = namespaces.find(namespaceUri);
    return eintrag == namespaces.end() ? std::string() : eintrag->second;
}

void XmlStreamWriter::writeDefaultNamespace(const std::string& namespaceUri) {
    // Only writes the attribute. Name resolution does not learn from it and still depends on
    // setDefaultNamespace; likewise writeNamespace does not replace setPrefix.
    writeAttribute("xmlns", namespaceUri);
}

void XmlStreamWriter::writeNamespace(const std::string& prefix, const std::string& namespaceUri) {
    writeAttribute("xmlns:" + prefix, namespaceUri);
}

void XmlStreamWriter::writeStartElement(const std::string& namespaceUri,
                                        const std::string& localName) {
    // The prefix is resolved before writeStartTag runs, so an unknown URI throws with the output
    // unchanged and the previous tag still open for attributes.
    writeStartTag(qualifiziert(resolvePrefix(namespaceUri), localName));
}

void XmlStreamWriter::writeStartElement(const std::string& prefix, const std::string& localName,
                                        const std::string& /*namespaceUri*/) {
    writeStartTag(qualifiziert(prefix, localName));
}

void XmlStreamWriter::writeEmptyElement(const std::string& namespaceUri,
                                        const std::string& localName) {
    // The pending tag is closed before the URI is resolved, unlike writeStartElement.
    closePendingTag();
    writeEmptyTag(qualifiziert(resolvePrefix(namespaceUri), localName));
}

// The local name comes last here but second in the three-argument writeStartElement. All
// parameters are strings, so the compiler does not notice a mix-up.
void XmlStreamWriter::writeEmptyElement(const std::string& prefix,
                                        const std::string& /*namespaceUri*/,
                                        const std::string& localName) {
    writeEmptyTag(qualifiziert(prefix, localName));
}

void XmlStreamWriter::writeAttribute(const std::string& namespaceUri, const std::string& localName,
                                     const std::string& value) {
    // Checked before the lookup, so a missing tag is reported ahead of an unknown namespace.
    requirePendingTag();
    writeQuotedAttribute(qualifiziert(resolvePrefix(namespaceUri), localName), value);
}

void XmlStreamWriter::writeAttribute(const std::string& prefix, const std::string& /*namespaceUri*/,
                                     const std::string& localName, const std::string& value) {
    requirePendingTag();
    writeQuotedAttribute(qualifiziert(prefix, localName), value);
}

void XmlStreamWriter::writeTextElement(const std::string& namespaceUri,
                                       const std::string& localName, const std::string& text) {
    if (text.empty()) {
        writeEmptyElement(namespaceUri, localName);
        return;
    }
    writeStartElement(namespaceUri, localName);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeOptionalTextElement(const std::string& namespaceUri,
                                               const std::string& localName,
                                               const std::string& text) {
    if (!text.empty()) {
        writeTextElement(namespaceUri, localName, text);
    }
}

void XmlStreamWriter::writeCData(const std::string& text) {
    closePendingTag();
    append("<![CDATA[", 9);
    // The terminator is divided between two sections: "a]]>b" becomes
    // "<![CDATA[a]]]]><![CDATA[>b]]>", which a parser reads as "a]]" followed by ">b".
    append(replaceAll(text, "]]>", "]]]]><![CDATA[>"));
    append("]]>", 3);
}

void XmlStreamWriter::writeComment(const std::string& text) {
    closePendingTag();
    append("<!--", 4);
    append(replaceAll(text, "-->", "--&gt;"));
    append("-->", 3);
}

void XmlStreamWriter::writeDTD(const std::string& text) {
    closePendingTag();
    append("<!DOCTYPE ", 10);
    // Goes out unescaped, so the caller supplies the complete declaration after the keyword,
    // including any internal subset.
    append(text);
    append(">", 1);
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target) {
    closePendingTag();
    lineBreak();
    indent();
    append("<?" + target + "?>");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target,
                                                 const std::string& data) {
    closePendingTag();
    lineBreak();
    indent();
    append("<?" + target + " " + replaceAll(data, "?>", "?&gt;") + "?>");
}

void XmlStreamWriter::writeRaw(const std::string& text) {
    writeRaw(text.data(), text.size());
}

void XmlStreamWriter::writeRaw(const char* text, std::size_t length) {
    requireBytes(text, length);
    closePendingTag();
    append(text, length);
}

}  // namespace varo::util::xml
