/*
 * Runs the reader on documents that name local files, multiply text through entities, nest very
 * deeply or break off midway. The documents are assembled as strings and passed to parse with a
 * list of requests, and the outcome is read back by the index of a request in that list. Results
 * refer to bytes of the source, so the string has to stay alive while values are read. The later
 * tests compare these byte positions with byte order marks, multi-byte text and truncated input.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/TempOrdner.h"
#include "util/xml/XmlReaderTesting.h"

namespace varo::util::xml {
namespace {

using testing::elementText;
using testing::liesInside;
using testing::parse;
using testing::requests;

/// A file whose text must never reach a result.
class SecretFile {
public:
    SecretFile()
        : path_(folder_.schreibe("secret.txt", "GEHEIM")),
          dtdPath_(folder_.schreibe("secret.dtd", "<!ATTLIST a d CDATA \"GEHEIM\">")) {}
    std::string url() const { return "file://" + path_.string(); }
    std::string dtdUrl() const { return "file://" + dtdPath_.string(); }

private:
    // Has to stay the first member: members are initialised in declaration order, and both paths
    // below come from calls on this folder.
    testhilfe::TempOrdner folder_;
    std::filesystem::path path_;
    std::filesystem::path dtdPath_;
};

// Declares e0 with ten characters and each further entity as ten references to the one before.
// Every level multiplies by ten: e1 stands for 100 characters, e8 for 10 * 10^8, although its
// declared value is just 40 bytes long.
std::string nestedEntities(int levels) {
    std::string declarations = "<!ENTITY e0 \"0123456789\">";
    for (int i = 1; i <= levels; ++i) {
        std::string value;
        for (int k = 0; k < 10; ++k) {
            value += "&e" + std::to_string(i - 1) + ";";
        }
        declarations += "<!ENTITY e" + std::to_string(i) + " \"" + value + "\">";
    }
    return declarations;
}

TEST(XmlReaderSafetyTest, OpensNoFileThatTheDocumentNames) {
    const SecretFile secret;
    const std::string general =
        "<!DOCTYPE a [<!ENTITY s SYSTEM \"" + secret.url() + "\">]><a><b>&s;</b></a>";
    const std::string parameter =
        "<!DOCTYPE a [<!ENTITY % s SYSTEM \"" + secret.url() + "\"> %s;]><a><b>x</b></a>";
    const std::string externalDtd =
        "<!DOCTYPE a SYSTEM \"" + secret.dtdUrl() + "\"><a><b>x</b></a>";
    for (const auto* doc : {&general, &parameter}) {
        const auto result = parse(*doc, requests({{"a/b", 1}}));
        EXPECT_TRUE(result.hasError()) << *doc;
        EXPECT_EQ(result.getErrorText().find("GEHEIM"), std::string::npos);
        EXPECT_NE(result.getValue(0), "GEHEIM");
    }
    // The external subset does not keep the content from being read: b still yields its text. The
    // default for d that secret.dtd declares produces no result.
    const auto dtd = parse(externalDtd, requests({{"a/@d", 1}, {"a/b", 1}}));
    EXPECT_FALSE(dtd.hasResult(0));
    EXPECT_EQ(dtd.getValue(1), "x");
}

TEST(XmlReaderSafetyTest, EntityBombsEndInAnError) {
    const std::string nested = nestedEntities(8);
    // The second growth pattern needs no nesting: 20000 references to 4000 characters come to 80
    // million, from a document of about 64 kB.
    const std::string plain(4000, 'y');
    std::string manyReferences;
    for (int i = 0; i < 20000; ++i) {
        manyReferences += "&p;";
    }
    // Both patterns appear in element content, in an attribute value and in an attribute default,
    // because a parser expands references at each of these places. The last document hardly grows;
    // its parameter entity reference alone has to cause the error.
    const std::string documents[] = {
        "<!DOCTYPE a [" + nested + "]><a>&e8;</a>",
        "<!DOCTYPE a [" + nested + "]><a x=\"&e8;\"/>",
        "<!DOCTYPE a [" + nested + "<!ATTLIST a x CDATA \"&e8;\">]><a/>",
        "<!DOCTYPE a [<!ENTITY p \"" + plain + "\"><!ATTLIST a x CDATA \"" + manyReferences +
            "\">]><a/>",
        "<!DOCTYPE a [<!ENTITY p \"" + plain + "\">]><a>" + manyReferences + "</a>",
        "<!DOCTYPE a [<!ENTITY p \"" + plain + "\">]><a x=\"" + manyReferences + "\"/>",
        "<!DOCTYPE a [<!ENTITY % p \"<!ENTITY q 'x'>\"> %p;]><a/>",
    };
    for (const auto& doc : documents) {
        const auto result = parse(doc, requests({{"a", 1}, {"a/@x", 1}}));
        EXPECT_TRUE(result.hasError()) << doc.substr(0, 80);
        EXPECT_FALSE(result.hasResult(0));
    }
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

TEST(XmlReaderSafetyTest, LongEntitiesAndDefaultsMayNotMultiplyTheDocument) {
    const std::string longText(100000, 'y');
    const std::string documents[] = {
        // 500 references would expand the entity into 50 million characters.
        "<!DOCTYPE a [<!ENTITY p \"" + longText + "\">]><a>" + repeated("&p;", 500) + "</a>",
        // 500 elements would receive 50 million characters of defaults.
        "<!DOCTYPE a [<!ATTLIST e x CDATA \"" + longText + "\">]><a>" + repeated("<e/>", 500) +
            "</a>",
    };
    for (const auto& doc : documents) {
        const auto result = parse(doc, requests({{"a", 1}}));
        // Position 100000 lies just before the end of the long text in both documents, so the
        // message shows the part where they differ.
        EXPECT_EQ(result.getErrorKind(), XmlErrorKind::HandlerError) << doc.substr(100000, 80);
        EXPECT_FALSE(result.hasResult(0));
    }

    // Two references and two defaulted elements add up to 400000 characters, a small multiple of
    // the document's own 200 kB, and have to pass. A long entity alone is no reason for an error.
    const std::string fewReferences = "<!DOCTYPE a [<!ENTITY p \"" + longText +
                                      "\"><!ATTLIST e x CDATA \"" + longText +
                                      "\">]><a><b>&p;&amp;&p;</b><e/><e/><c>z</c></a>";
    const auto result = parse(fewReferences, requests({{"a/c", 1}, {"a/b", 1}}));
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    EXPECT_EQ(result.getValue(0), "z");
    EXPECT_EQ(elementText(result, 1), "<b>&p;&amp;&p;</b>");
}

TEST(XmlReaderSafetyTest, RefusesEntitiesWhereReferencesAreNotAsciiBytes) {
    // <?xml version="1.0" encoding="IBM037"?><!DOCTYPE a [<!ENTITY e "x">]><a>&e;<b>v</b></a>
    const std::string ebcdic =
        "\x4C\x6F\xA7\x94\x93\x40\xA5\x85\x99\xA2\x89\x96\x95\x7E\x7F\xF1\x4B\xF0\x7F\x40\x85"
        "\x95\x83\x96\x84\x89\x95\x87\x7E\x7F\xC9\xC2\xD4\xF0\xF3\xF7\x7F\x6F\x6E\x4C\x5A\xC4"
        "\xD6\xC3\xE3\xE8\xD7\xC5\x40\x81\x40\xBA\x4C\x5A\xC5\xD5\xE3\xC9\xE3\xE8\x40\x85\x40"
        "\x7F\xA7\x7F\x6E\xBB\x6E\x4C\x81\x6E\x50\x85\x5E\x4C\x82\x6E\xA5\x4C\x61\x82\x6E\x4C"
        "\x61\x81\x6E";
    // The empty expected encoding switches off the comparison with the declared name; with the
    // default UTF-8 the call would end in an EncodingError instead. The ampersand is byte 0x50 in
    // IBM037, so a search for the ASCII bytes of a reference finds none here.
    const auto result = parse(ebcdic, requests({{"a/b", 1}}), "", "");
    EXPECT_EQ(result.getErrorKind(), XmlErrorKind::HandlerError) << result.getErrorText();
}

TEST(XmlReaderSafetyTest, PlainTextEntitiesStayReadable) {
    // Character references in an entity value are expanded at the declaration, which leaves firma
    // with the text "Muster &#38; Sohn" and thus with a reference inside. The declaration suffices
    // for the refusal; the content uses just ort.
    const std::string doc =
        "<!DOCTYPE a [<!ENTITY firma \"Muster &#38;#38; Sohn\"><!ENTITY ort \"Bonn\">"
        "<!ATTLIST a v CDATA \"&lt;x&gt;\">]>"
        "<a><b>&ort;</b><c>&ort;, den 1.&#10;</c><d k='1'>wert</d></a>";
    const auto refused = parse(doc, requests({{"a/d", 1}}));
    EXPECT_EQ(refused.getErrorKind(), XmlErrorKind::HandlerError)
        << "the first entity holds a reference";

    const std::string plain =
        "<!DOCTYPE a [<!ENTITY ort \"Bonn\"><!ATTLIST a v CDATA \"&lt;x&gt;\">]>"
        "<a><b>&ort;</b><c>&ort;, 1.</c><d k='1'>wert</d></a>";
    const auto result =
        parse(plain, requests({{"a/b", 1}, {"a/d", 1}, {"a/d/@k", 1}, {"a/@v", 1}}));
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    EXPECT_TRUE(result.hasResult(0));
    EXPECT_EQ(result.getValue(0), "") << "declared entities are not resolved in values";
    EXPECT_EQ(result.getValue(1), "wert");
    EXPECT_EQ(elementText(result, 1), "<d k='1'>wert</d>");
    EXPECT_EQ(result.getValue(2), "1");
    EXPECT_FALSE(result.hasResult(3)) << "a default is not in the tag";
}

TEST(XmlReaderSafetyTest, RefusesEntitiesThatHoldMarkup) {
    // The entity would bring an element i whose tags do not stand at the place of the reference,
    // so no byte range there could describe it.
    const std::string doc = "<!DOCTYPE r [<!ENTITY m \"<i>in</i>\">]><r>&m;<j>after</j></r>";
    const auto result = parse(doc, requests({{"r/j", 1}}));
    EXPECT_EQ(result.getErrorKind(), XmlErrorKind::HandlerError);
    EXPECT_NE(result.getErrorText().find("\"m\""), std::string::npos) << result.getErrorText();
}

std::string nestedDocument(std::size_t depth) {
    std::string doc;
    for (std::size_t i = 0; i < depth; ++i) {
        doc += "<e>";
    }
    doc += "x";
    for (std::size_t i = 0; i < depth; ++i) {
        doc += "</e>";
    }
    return doc;
}

TEST(XmlReaderSafetyTest, LimitsTheNestingDepth) {
    const auto deepest = nestedDocument(10000);
    // An element is recorded at its end tag, so the two matches are the innermost ones: x first,
    // then the element around it.
    const auto allowed = parse(deepest, requests({{"//e", 2}}));
    ASSERT_FALSE(allowed.hasError()) << allowed.getErrorText();
    EXPECT_EQ(allowed.getValues(0), (std::vector<std::string>{"x", "<e>x</e>"}));

    const auto tooDeep = parse(nestedDocument(10001), requests({{"e", 1}}));
    EXPECT_EQ(tooDeep.getErrorKind(), XmlErrorKind::HandlerError);
    EXPECT_FALSE(tooDeep.hasResult(0));
}

TEST(XmlReaderSafetyTest, OffsetsCountAByteOrderMark) {
    const std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a k=\"v\"><b>xy</b></a>";
    for (const auto& doc : {body, "\xEF\xBB\xBF" + body}) {
        for (const char* encoding : {"UTF-8", ""}) {
            const auto result =
                parse(doc, requests({{"a/b", 1}, {"a/@k", 1}, {"a", 1}}), "", encoding);
            ASSERT_FALSE(result.hasError()) << result.getErrorText();
            // If the offsets left out the mark's three bytes, this range would start three bytes
            // too early and read "<b" instead of "xy".
            EXPECT_EQ(result.getValue(0), "xy");
            EXPECT_EQ(result.getValue(1), "v");
            EXPECT_EQ(elementText(result, 2), "<a k=\"v\"><b>xy</b></a>");
        }
    }
}

TEST(XmlReaderSafetyTest, ValuesStayRightBehindAnyText) {
    // Multi-byte and four-byte characters, CR LF, comments, processing instructions and CDATA
    // in front of every value, and a document far beyond the parser's buffer.
    const std::string filler =
        "\r\n  <!-- kommentar <x> & -->\r\n<?pi daten?><t a=\"\xC3\xA4\xF0\x9F\x98\x80\">"
        "\xE2\x82\xAC\xF0\x9F\x98\x80<![CDATA[<nicht> ]]>\xC3\x9F</t>";
    std::string doc = "<r>";
    const int count = 40000;
    for (int i = 0; i < count; ++i) {
        doc += filler + "<v n=\"" + std::to_string(i) + "\">w" + std::to_string(i) + "</v>";
    }
    doc += "</r>";
    ASSERT_GT(doc.size(), 4'000'000u);
    // A parser delivers CR LF as one line feed, and a character may take up to four bytes, so byte
    // positions cannot be summed up from the lengths of delivered text.
    const auto result =
        parse(doc, requests({{"r/v", -1}, {"r/v/@n", -1}, {"r/t", 1}, {"r/t/@a", 1}}));
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    const auto values = result.getValues(0);
    const auto numbers = result.getValues(1);
    ASSERT_EQ(values.size(), static_cast<std::size_t>(count));
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(count));
    // Counts the rounds in which value or number differs, so that a shift gives one failure
    // instead of tens of thousands.
    int wrong = 0;
    for (int i = 0; i < count; ++i) {
        wrong += values[i] != "w" + std::to_string(i) || numbers[i] != std::to_string(i);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(result.getValue(2), "\xE2\x82\xAC\xF0\x9F\x98\x80<![CDATA[<nicht> ]]>\xC3\x9F");
    EXPECT_EQ(result.getValue(3), "\xC3\xA4\xF0\x9F\x98\x80");
    for (const auto& range : result.getRanges(0)) {
        ASSERT_TRUE(liesInside(doc, range));
    }
}

TEST(XmlReaderSafetyTest, RangesStayInsideTheBufferForBrokenDocuments) {
    const std::string documents[] = {
        "<a x=\"1", "<a x='1'",     "<a><b>1</b", "<!DOCTYPE a [<!ATTLIST a d CDATA 'z'>]><a/>",
        "<",        "\xEF\xBB\xBF", "",
    };
    // No error is demanded here, since the document with the DTD is well-formed. Its default for d
    // has no bytes in the tag, and the other documents end where a scan would still look for more.
    for (const auto& doc : documents) {
        const auto result =
            parse(doc, requests({{"a", -1}, {"a/@x", -1}, {"a/@d", -1}, {"//b", -1}}));
        for (std::size_t i = 0; i < 4; ++i) {
            for (const auto& range : result.getRanges(i)) {
                EXPECT_TRUE(liesInside(doc, range)) << doc;
            }
        }
    }
}

}  // namespace
}  // namespace varo::util::xml
