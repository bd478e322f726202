/*
 * Compares the writer's output byte for byte with expected text, in pretty-printed and compact
 * form, and checks which calls it refuses. The writer appends to a string of the caller and holds
 * a start tag open until the next write, so attributes and namespace declarations have to come
 * directly after the start of their element. Between calls it remembers the open elements, the
 * default namespace and the registered prefixes.
 */
#include <functional>

#include <gtest/gtest.h>

#include "util/xml/XmlStreamWriter.h"

namespace varo::util::xml {
namespace {

struct Schreiber {
    // Declared before writer, which gets its address on construction and so needs the string to
    // exist first.
    std::string ausgabe;
    XmlStreamWriter writer;

    explicit Schreiber(bool prettyPrint) : writer(&ausgabe, "UTF-8", prettyPrint) {}
};

void schreibeBeispiel(XmlStreamWriter& w) {
    w.setDefaultNamespace("N");
    w.writeStartDocument();
    w.writeStartElement("a");
    w.writeAttribute("k", "x<\"y\"");
    w.writeTextElement("b", "1 & 2");
    w.writeEmptyElement("c");
    w.writeEndDocument();
}

TEST(XmlStreamWriterTest, WritesTheExactBytesWithAndWithoutPrettyPrint) {
    Schreiber schoen(true);
    schreibeBeispiel(schoen.writer);
    EXPECT_EQ(schoen.ausgabe,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<a xmlns=\"N\" k=\"x&lt;&quot;y&quot;\">\r\n"
              "\t<b>1 &amp; 2</b>\r\n"
              "\t<c/>\r\n"
              "</a>");
    Schreiber knapp(false);
    schreibeBeispiel(knapp.writer);
    EXPECT_EQ(knapp.ausgabe,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<a xmlns=\"N\" k=\"x&lt;&quot;y&quot;\"><b>1 &amp; 2</b><c/></a>");
}

TEST(XmlStreamWriterTest, LaysOutElementsAsTheyCome) {
    struct Fall {
        const char* name;
        std::function<void(XmlStreamWriter&)> schreibe;
        const char* erwartet;
    };
    // Without a further call the start tag keeps its closing bracket back, since attributes could
    // follow. An element ended by writeEndElement gets a separate end tag even when it is empty.
    const Fall faelle[] = {
        {"first start tag on the first line", [](XmlStreamWriter& w) { w.writeStartElement("a"); },
         "<a"},
        {"start and end on one line",
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeEndElement();
         },
         "<a></a>"},
        {"empty text gives an empty-element tag",
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeTextElement("b", "");
             // Writes nothing for an empty text, whereas writeTextElement still writes an empty
             // tag.
             w.writeOptionalTextElement("c", "");
             w.writeEndElement();
         },
         "<a>\r\n\t<b/>\r\n</a>"},
        {"text then child puts the end tag on a new line",
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeCharacters("t");
             // A child starts a new line even after text, and the end tag behind it then does so
             // too.
             w.writeStartElement("b");
             w.writeEndElement();
             w.writeEndElement();
         },
         "<a>t\r\n\t<b></b>\r\n</a>"},
        {"nested indentation",
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeStartElement("b");
             w.writeTextElement("c", "x");
             w.writeEndDocument();
         },
         "<a>\r\n\t<b>\r\n\t\t<c>x</c>\r\n\t</b>\r\n</a>"},
        {"multi-byte text, quotes and apostrophes stay",
         [](XmlStreamWriter& w) {
             w.writeStartElement("a");
             w.writeAttribute("k", "it's \xC3\xA4");
             w.writeCharacters("\"\xE2\x82\xAC\"");
             w.writeEndElement();
         },
         "<a k=\"it's \xC3\xA4\">\"\xE2\x82\xAC\"</a>"},
    };
    for (const Fall& fall : faelle) {
        Schreiber s(true);
        fall.schreibe(s.writer);
        EXPECT_EQ(s.ausgabe, fall.erwartet) << fall.name;
    }
}

TEST(XmlStreamWriterTest, WritesOtherContentEscapedAsEachKindNeeds) {
    Schreiber s(false);
    s.writer.writeStartElement("a");
    // The end mark inside the text is split over two sections, behind its brackets, so that a
    // parser reads the same text back.
    s.writer.writeCData("a]]>b");
    s.writer.writeCData("");
    s.writer.writeComment("x-->y--z");
    s.writer.writeProcessingInstruction("p", "d?>e");
    // An empty data argument still writes the separating space; the call without data does not.
    s.writer.writeProcessingInstruction("q", "");
    s.writer.writeProcessingInstruction("r");
    s.writer.writeRaw("<raw&>");
    // The length counts input bytes before escaping: 5 takes a<b>c and leaves out &d.
    s.writer.writeCharacters("a<b>c&d", 5);
    s.writer.writeEndElement();
    EXPECT_EQ(s.ausgabe,
              "<a><![CDATA[a]]]]><![CDATA[>b]]><![CDATA[]]><!--x--&gt;y--z-->"
              "<?p d?&gt;e?><?q ?><?r?><raw&>a&lt;b&gt;c</a>");
    Schreiber dtd(false);
    // Encoding and version given here take precedence over the constructor's UTF-8.
    dtd.writer.writeStartDocument("ISO-8859-15", "1.1");
    dtd.writer.writeDTD("a");
    EXPECT_EQ(dtd.ausgabe, "<?xml version=\"1.1\" encoding=\"ISO-8859-15\"?><!DOCTYPE a>");
}

TEST(XmlStreamWriterTest, RaisesOnMisuseAndKeepsWhatWasWritten) {
    Schreiber s(false);
    EXPECT_THROW(s.writer.writeAttribute("k", "v"), XmlStreamWriterException);
    s.writer.writeStartElement("a");
    s.writer.writeCharacters("t");
    try {
        // The text has finished the start tag, so a can take no more attributes although it is
        // still open.
        s.writer.writeAttribute("k", "v");
        ADD_FAILURE();
    } catch (const XmlStreamWriterException& e) {
        EXPECT_STREQ(e.what(),
                     "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
    s.writer.writeEndElement();
    try {
        s.writer.writeEndElement();
        ADD_FAILURE();
    } catch (const XmlStreamWriterException& e) {
        EXPECT_STREQ(e.what(),
                     "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    EXPECT_EQ(s.ausgabe, "<a>t</a>");
    Schreiber leer(false);
    leer.writer.writeEmptyElement("e");
    EXPECT_THROW(leer.writer.writeEndElement(), XmlStreamWriterException);
    EXPECT_EQ(leer.ausgabe, "<e/>");
    std::string* keine = nullptr;
    EXPECT_THROW(XmlStreamWriter(keine, "UTF-8", false), std::invalid_argument);
    const char* keinText = nullptr;
    EXPECT_THROW(leer.writer.writeCharacters(keinText, 3), std::invalid_argument);
    EXPECT_THROW(leer.writer.writeRaw(keinText, 3), std::invalid_argument);
    // A null pointer is accepted with length 0 and writes nothing; with length 3 it was refused
    // above.
    leer.writer.writeRaw(keinText, 0);
    EXPECT_EQ(leer.ausgabe, "<e/>");
}

TEST(XmlStreamWriterTest, DeclaresTheDefaultNamespaceOnlyOnTheFirstElement) {
    Schreiber spaet(false);
    spaet.writer.writeStartElement("a");
    // The root was started without the namespace, and b is not the first element, so it is not
    // declared at all.
    spaet.writer.setDefaultNamespace("N");
    spaet.writer.writeStartElement("b");
    spaet.writer.writeEndDocument();
    EXPECT_EQ(spaet.ausgabe, "<a><b></b></a>");

    Schreiber unterdrueckt(false);
    unterdrueckt.writer.setDefaultNamespace("N");
    // The flag marks the declaration as done, so a goes without it. Resetting it before the next
    // element brings the declaration back.
    unterdrueckt.writer.setDefaultNamespaceWritten(true);
    unterdrueckt.writer.writeEmptyElement("a");
    unterdrueckt.writer.setDefaultNamespaceWritten(false);
    unterdrueckt.writer.writeEmptyElement("b");
    unterdrueckt.writer.writeEndDocument();
    EXPECT_EQ(unterdrueckt.ausgabe, "<a/><b xmlns=\"N\"/>");
}

TEST(XmlStreamWriterTest, ResolvesNamespacesToPrefixes) {
    Schreiber s(false);
    s.writer.setDefaultNamespace("D");
    s.writer.writeStartElement("D", "root");
    // Writes the declaration but does not register the prefix; setPrefix registers it but writes
    // nothing. Elements in X need both calls, and the failed lookup leaves no trace in the output.
    s.writer.writeNamespace("x", "X");
    EXPECT_THROW(s.writer.writeStartElement("X", "kind"), XmlStreamWriterException);
    EXPECT_EQ(s.writer.getPrefix("X"), "");
    s.writer.setPrefix("x", "X");
    EXPECT_EQ(s.writer.getPrefix("X"), "x");
    s.writer.writeStartElement("X", "kind");
    s.writer.writeAttribute("X", "a", "1");
    s.writer.writeAttribute("p", "unused", "b", "2");
    s.writer.writeTextElement("X", "t", "v");
    // The order of arguments differs: writeEmptyElement takes prefix, namespace, name, but
    // writeStartElement takes prefix, name, namespace. With an explicit prefix the namespace is
    // neither looked up nor declared.
    s.writer.writeEmptyElement("q", "unused", "e");
    s.writer.writeStartElement("r", "s", "unused");
    s.writer.writeEndDocument();
    EXPECT_EQ(s.ausgabe,
              "<root xmlns=\"D\" xmlns:x=\"X\"><x:kind x:a=\"1\" p:b=\"2\"><x:t>v</x:t><q:e/>"
              "<r:s></r:s></x:kind></root>");
    // An empty prefix counts as none, so the lookup of E still fails.
    s.writer.setPrefix("", "E");
    EXPECT_THROW(s.writer.writeEmptyElement("E", "e"), XmlStreamWriterException);
}

}  // namespace
}  // namespace varo::util::xml
