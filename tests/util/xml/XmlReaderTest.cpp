/*
 * Checks what the reader returns for well-formed, broken and wrongly encoded documents, and how
 * registered texts replace element content. A test builds a request tree, runs it over one buffer
 * and reads the result by the request's index or path; values are decoded, while element ranges
 * show the source bytes. Later tests pass a context through several parseXml calls, which then
 * continue in the same buffer, or a TransformationRegistry, which takes paths and texts before the
 * run and holds the output positions after it.
 */
#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "util/xml/TransformationRegistry.h"
#include "util/xml/XmlReaderTesting.h"

namespace varo::util::xml {
namespace {

using testing::elementText;
using testing::nestedRequests;
using testing::parse;
using testing::requests;

const std::string kDaten =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Talvek xmlns=\"urn:talvek\" xmlns:h=\"urn:kopf\">\n"
    "  <h:Kopf version='2' art=\"a&amp;b\"><h:Name>M&#252;ller &amp; S&#xF6;hne</h:Name></h:Kopf>\n"
    "  <DatenTeil>\n"
    "    <Block nr=\"1\"><Wert>eins</Wert><Leer/><Wert>zwei</Wert></Block>\n"
    "    <Block nr=\"2\"><Wert>drei</Wert><Mix>x<b>in</b>y</Mix></Block>\n"
    "  </DatenTeil>\n"
    "</Talvek>\n";

TEST(XmlReaderTest, ReadsElementAndAttributeValues) {
    // Steps match the local name, so Kopf finds h:Kopf, and the leading slash can be left out.
    // Wert[2] counts the Wert siblings within one Block and skips Leer, so the first Block yields
    // zwei.
    const auto result = parse(kDaten, requests({{"/Talvek/Kopf/Name", 1},
                                                {"Talvek[1]/Kopf/@art", 1},
                                                {"/Talvek/DatenTeil/Block[2]/Wert", 1},
                                                {"/Talvek/DatenTeil/Block/Wert[2]", 1},
                                                {"/Talvek/DatenTeil/Block/Mix", 1},
                                                {"/Talvek/DatenTeil/Block/Leer", 1},
                                                {"/Talvek/Kopf/@version", 1}}));
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    EXPECT_EQ(result.getValue(0), "M\xC3\xBCller & S\xC3\xB6hne");
    EXPECT_EQ(result.getValue(1), "a&b");
    EXPECT_EQ(result.getValue(2), "drei");
    EXPECT_EQ(result.getValue(3), "zwei");
    EXPECT_EQ(result.getValue(4), "x<b>in</b>y");
    EXPECT_TRUE(result.hasResult(5));
    EXPECT_EQ(result.getValue(5), "");
    EXPECT_EQ(elementText(result, 5), "<Leer/>");
    EXPECT_EQ(result.getValue("/Talvek/Kopf/@version"), "2");
    EXPECT_EQ(elementText(result, 4), "<Mix>x<b>in</b>y</Mix>");
    EXPECT_EQ(elementText(result, 1), "") << "an attribute has an empty element range";
    EXPECT_TRUE(result.isEncodingDeclared());
}

TEST(XmlReaderTest, RecordsEveryMatchInEventOrder) {
    const std::string doc = "<a><a><b>1</b></a><b>2</b><b/></a>";
    const auto result = parse(doc, requests({{"//a", -1}, {"a//b", -1}, {"a/b", 0}}));
    ASSERT_FALSE(result.hasError());
    EXPECT_EQ(result.getValues(0),
              (std::vector<std::string>{"<b>1</b>", "<a><b>1</b></a><b>2</b><b/>"}));
    EXPECT_EQ(result.getValues(1), (std::vector<std::string>{"1", "2", ""}));
    EXPECT_EQ(result.getMatchCount("a//b"), 3u);
    EXPECT_FALSE(result.hasResult(2)) << "maxResults 0 records nothing";
    EXPECT_EQ(result.getIndex("a/b"), 2u) << "but the request path is known";
}

TEST(XmlReaderTest, KeepsTheSlotOfARequestWithoutMatch) {
    const std::string doc = "<r><b>x</b></r>";
    const auto result = parse(doc, requests({{"r/a", 1}, {"r/b", 1}}));
    EXPECT_FALSE(result.hasResult(0));
    // The largest size_t stands for not found. A path gets its index through a match in the
    // document, even if a limit of 0 lets nothing be recorded; r/a matches nothing here.
    EXPECT_EQ(result.getIndex("r/a"), static_cast<std::size_t>(-1));
    EXPECT_EQ(result.getIndex("r/b"), 1u);
    EXPECT_EQ(result.getXPath(0), "");
    EXPECT_THROW(result.getXPath(7), std::out_of_range);

    const auto none = parse(doc, requests({{"x", 1}}));
    EXPECT_FALSE(none.hasError());
    const char* untouched = "u";
    std::size_t length = 7;
    EXPECT_FALSE(none.getFirstRange(0, untouched, length));
    EXPECT_STREQ(untouched, "u");
    EXPECT_EQ(length, 7u);
    EXPECT_FALSE(none.hasResult(0));
    EXPECT_EQ(none.getValue(0), "");
    EXPECT_EQ(none.getIndex("x"), static_cast<std::size_t>(-1));
    // A sub-result that does not exist is itself a result set with the error NoResults, while the
    // set it came from reports no error.
    EXPECT_EQ(none.getSubResult(0).getErrorKind(), XmlErrorKind::NoResults);
    EXPECT_EQ(none.getSubResult(0).getErrorText(), "No results");
    EXPECT_TRUE(none.getSubResult(0).hasError());
}

TEST(XmlReaderTest, CountsPositionsByLocalNameAndKeepsOwnNamespaceDeclarations) {
    const std::string doc =
        "<a xmlns:p=\"urn:p\" xmlns:q=\"urn:q\"><p:b>1</p:b><c/><q:b xmlns:z=\"urn:z\">2</q:b></a>";
    // p:b and q:b share the local name b, so q:b is b[2] although its prefix differs and c stands
    // between them. Declarations can be read as attributes too: xmlns:z answers to @z.
    const auto result = parse(doc, requests({{"a/b[2]", 1}, {"a", 1}, {"a/b[2]/@z", 1}}));
    EXPECT_EQ(result.getValue(0), "2");
    // One map per match, with just the declarations on that element; p and q, inherited from a,
    // are absent.
    const auto own = result.getNamespaceDeclarations(0);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0], (XmlNamespaceMap{{"z", "urn:z"}}));
    EXPECT_EQ(result.getNamespaceDeclarations(1)[0],
              (XmlNamespaceMap{{"p", "urn:p"}, {"q", "urn:q"}}));
    EXPECT_EQ(result.getValue(2), "urn:z");
}

std::string element(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">";
}

TEST(XmlReaderTest, CountsPositionsAmongManyNamesAndLevels) {
    std::string doc = "<r>";
    for (int round = 1; round <= 2; ++round) {
        doc += "<g>";
        for (int name = 0; name < 40; ++name) {
            const auto tag = "n" + std::to_string(name);
            doc += element(tag, std::to_string(round) + tag);
        }
        doc += "<n30>" + std::to_string(round) + "again</n30></g>";
    }
    doc += "</r>";
    // Positions start again in each parent. If the count of n39 ran on across both g elements, the
    // second would be n39[2] and "2n39" would be missing. n2 occurs once per g, so g[1]/n2[2]
    // finds nothing.
    const auto result =
        parse(doc, requests({{"r/g[2]/n30[2]", 1}, {"r/g/n39[1]", -1}, {"r/g[1]/n2[2]", 1}}));
    EXPECT_EQ(result.getValue(0), "2again");
    EXPECT_EQ(result.getValues(1), (std::vector<std::string>{"1n39", "2n39"}));
    EXPECT_FALSE(result.hasResult(2));
}

TEST(XmlReaderTest, AttributeScanFollowsTheQuotesOfTheTag) {
    // The > and the double quotes inside the single-quoted value must end neither the tag nor the
    // value, and a tab, CR LF or line feed separates attributes just as a space does.
    const std::string doc = "<a\tx='say \"hi\" > there'\r\n y=\"2\"><b\ny='3'/></a>";
    const auto result = parse(doc, requests({{"a/@x", 1}, {"a/@y", 1}, {"a/b/@y", 1}}));
    ASSERT_FALSE(result.hasError()) << result.getErrorText();
    EXPECT_EQ(result.getValue(0), "say \"hi\" > there");
    EXPECT_EQ(result.getValue(1), "2");
    EXPECT_EQ(result.getValue(2), "3");
}

TEST(XmlReaderTest, EndsOnceEveryRequestIsSatisfied) {
    const std::string doc = "<a id=\"1\" v=\"2\"><b>x</b></a><<<broken";
    // Both attributes are known at the start tag, so the parse ends before it reaches the broken
    // tail.
    const auto attributes = parse(doc, requests({{"a/@id", 1}, {"a/@v", 1}}));
    EXPECT_FALSE(attributes.hasError());
    EXPECT_EQ(attributes.getValue(1), "2");

    const auto element = parse(doc, requests({{"a/b", 1}}));
    EXPECT_FALSE(element.hasError());

    // A limit of -1 is never satisfied, so this parse has to run into the broken tail.
    const auto all = parse(doc, requests({{"a/b", -1}}));
    EXPECT_EQ(all.getErrorKind(), XmlErrorKind::SyntaxError);
    EXPECT_EQ(all.getValue(0), "x") << "matches before the error stay";
    EXPECT_NE(all.getErrorText().find("Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte "),
              std::string::npos)
        << all.getErrorText();
}

TEST(XmlReaderTest, StopsAtTheStopPath) {
    const std::string doc = "<a id=\"7\"><c>1</c><b>2</b><c>3</c></a>";
    // The element a is still open at the stop path and has no result, whereas its attribute was
    // recorded at the start tag. Of the c elements, just the one before b is found.
    const auto result = parse(doc, requests({{"a", 1}, {"a/@id", 1}, {"a/c", -1}}), "a/b");
    ASSERT_FALSE(result.hasError());
    EXPECT_FALSE(result.hasResult(0));
    EXPECT_EQ(result.getValue(1), "7");
    EXPECT_EQ(result.getValues(2), (std::vector<std::string>{"1"}));
}

TEST(XmlReaderTest, OpensOneGroupPerMatchOfAParentRequest) {
    const std::string doc = "<d><r n='1'><c>a</c><c>b</c></r><r n='2'><c>c</c></r><x/></d>";
    // Child paths are relative to the parent match, with or without a leading slash. Their limits
    // hold per group: @n with limit 1 still yields a value in both.
    const auto result = parse(doc, nestedRequests("d/r", -1, {{"/c", -1}, {"@n", 1}}));
    const auto groups = result.getSubResults(0);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].getValues("/c"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(groups[0].getValue(1), "1");
    EXPECT_EQ(groups[1].getValues(0), (std::vector<std::string>{"c"}));
    EXPECT_EQ(groups[1].getValue("@n"), "2");
    EXPECT_EQ(result.getSubResult(0).getValue(1), "1");
}

TEST(XmlReaderTest, ChildMatchesBeyondTheParentsLimitOpenOneMoreGroup) {
    const std::string doc = "<d><r><c>1</c></r><r><c>2</c><<<</r><r><c>3</c></r></d>";
    // The first r uses up the parent's limit, yet the second r still opens a group for its c. The
    // number of groups can thus exceed getMatchCount, so neither may serve as a bound for the
    // other.
    const auto result = parse(doc, nestedRequests("d/r", 1, {{"c", 1}}));
    EXPECT_FALSE(result.hasError()) << "the parse ends at the end of the second c";
    EXPECT_EQ(result.getMatchCount(0), 1u);
    const auto groups = result.getSubResults(0);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].getValue(0), "1");
    EXPECT_EQ(groups[1].getValue(0), "2");
}

TEST(XmlReaderTest, EmptyRequestPathsPassTheirChildrenOn) {
    const std::string doc = "<a><b>1</b></a>";
    // The path / has no step to match, so it gets no result of its own; its children are matched
    // from the document root and still land in group 0.
    const auto result = parse(doc, nestedRequests("/", 1, {{"a/b", 1}}));
    EXPECT_FALSE(result.hasResult(0));
    EXPECT_EQ(result.getSubResult(0).getValue(0), "1");
}

TEST(XmlReaderTest, ChecksTheDeclaredEncoding) {
    const std::string latin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>x</a>";
    const auto wrong = parse(latin, requests({{"a", 1}}));
    EXPECT_EQ(wrong.getErrorKind(), XmlErrorKind::EncodingError);
    EXPECT_EQ(wrong.getErrorText(),
              "Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes Encoding ist \"UTF-8\"");
    EXPECT_FALSE(wrong.hasResult(0));

    const std::string lower = "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>x</a>";
    // Case and surrounding blanks are ignored in the comparison, but spelling is not: UTF8 without
    // the dash counts as another encoding.
    EXPECT_FALSE(parse(lower, requests({{"a", 1}}), "", " UTF-8 ").hasError());
    const std::string noDash = "<?xml version=\"1.0\" encoding=\"UTF8\"?><a>x</a>";
    EXPECT_EQ(parse(noDash, requests({{"a", 1}})).getErrorKind(), XmlErrorKind::EncodingError);

    const auto unchecked = parse(latin, requests({{"a", 1}}), "", "");
    EXPECT_FALSE(unchecked.hasError());
    EXPECT_TRUE(unchecked.isEncodingDeclared());
    const std::string bare = "<?xml version=\"1.0\"?><a>x</a>";
    EXPECT_FALSE(parse(bare, requests({{"a", 1}})).isEncodingDeclared());
}

TEST(XmlReaderTest, ReportsAnEncodingTheParserCannotRead) {
    const std::string doc = "<?xml version=\"1.0\" encoding=\"X-NIRGENDS\"?><a>x</a>";
    // Declared and expected name agree, so the comparison passes and the failure comes from the
    // parser, which has no converter for this name.
    const auto forced = parse(doc, requests({{"a", 1}}), "", "X-NIRGENDS");
    EXPECT_EQ(forced.getErrorKind(), XmlErrorKind::ParserError);
    EXPECT_EQ(forced.getErrorText().rfind("Fehler beim Einlesen der XML-Daten. Code: ", 0), 0u);
    EXPECT_NE(forced.getErrorText().find(" Nachricht: \"unable to create converter"),
              std::string::npos)
        << forced.getErrorText();
    EXPECT_EQ(parse(doc, requests({{"a", 1}}), "", "").getErrorKind(), XmlErrorKind::SyntaxError);

    // Built directly from records, without a parse. An encoding the transcoder does not know sets
    // the error but leaves both records reachable by index.
    const XmlResultSet unknown(std::vector<XmlResultRecord>(2), "X-NIRGENDS", true);
    EXPECT_EQ(unknown.getErrorKind(), XmlErrorKind::EncodingError);
    EXPECT_EQ(unknown.getErrorText(), "Konnte Transcoder fuer \"X-NIRGENDS\" nicht initialisieren");
    EXPECT_EQ(unknown.getXPath(1), "") << "the records stay";
    EXPECT_TRUE(unknown.isEncodingDeclared());
}

TEST(XmlReaderTest, RequestPathWithoutNumberLeavesTheCall) {
    const std::string doc = "<a/>";
    // A bad position belongs to the request, not to the document, so it leaves as an exception
    // instead of an error kind; the stop path is treated alike.
    EXPECT_THROW(parse(doc, requests({{"a[x]", 1}})), boost::bad_lexical_cast);
    EXPECT_THROW(parse(doc, requests({{"a", 1}}), "a[]"), boost::bad_lexical_cast);
}

TEST(XmlReaderTest, ContinuesAParseThroughItsContext) {
    const std::string doc = "<a><b>1</b><c>2</c><b>3</b></a>";
    auto context = createXmlReaderContext();
    const auto first = parseXml(doc.data(), doc.size(), requests({{"a/b", 1}}), "", &context, "");
    EXPECT_EQ(first.getValue(0), "1");
    // Continues behind the first b, hence the 3. The element a was opened during the first call
    // and ends in this one; its range still covers the whole element because both calls share one
    // buffer.
    const auto second =
        parseXml(doc.data(), doc.size(), requests({{"a/b", 1}, {"a", 1}}), "", &context, "");
    EXPECT_EQ(second.getValue(0), "3");
    EXPECT_EQ(second.getValue(1), "<b>1</b><c>2</c><b>3</b>");
    EXPECT_EQ(elementText(second, 1), doc);
    const auto after = parseXml(doc.data(), doc.size(), requests({{"a", 1}}), "", &context, "");
    EXPECT_FALSE(after.hasResult(0));

    // Equal text at another address: the context is tied to the buffer, not to its content.
    const std::string other(doc.begin(), doc.end());
    EXPECT_THROW(parseXml(other.data(), other.size(), requests({{"a", 1}}), "", &context, ""),
                 std::invalid_argument);
}

TEST(XmlReaderTest, FailedCallsLeaveTheContextSafeToCall) {
    const std::string doc = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a><b>1</b></a>";
    XmlReaderContextHolder context;
    EXPECT_THROW(parseXml(doc.data(), doc.size(), requests({{"a[x]", 1}}), "", &context, ""),
                 boost::bad_lexical_cast);
    const auto first =
        parseXml(doc.data(), doc.size(), requests({{"a/b", 1}}), "", &context, "UTF-8");
    EXPECT_EQ(first.getErrorKind(), XmlErrorKind::EncodingError);

    const std::string broken = "<a><b>1</b><<c>2</c></a>";
    XmlReaderContextHolder stopped;
    const auto syntax =
        parseXml(broken.data(), broken.size(), requests({{"a/b", -1}}), "", &stopped, "");
    EXPECT_EQ(syntax.getErrorKind(), XmlErrorKind::SyntaxError);

    // A context whose parse has failed gives empty results without repeating the error, so a
    // caller has to keep the first outcome. Each holder is paired with its own buffer, since a
    // different one would be rejected.
    for (auto* holder : {&context, &stopped}) {
        const auto* document = holder == &context ? &doc : &broken;
        const auto again = parseXml(document->data(), document->size(),
                                    requests({{"a", 1}, {"a/c", 1}}), "", holder, "");
        EXPECT_FALSE(again.hasError());
        EXPECT_FALSE(again.hasResult(0));
        EXPECT_FALSE(again.hasResult(1));
    }
}

TEST(XmlReaderTest, ShortcutsReadOneValue) {
    const std::string doc = "<?xml version=\"1.0\"?><a><b x=\"&lt;1&gt;\">v&amp;w<i/></b></a>";
    // readXmlValue decodes references and leaves child tags standing; readXmlFragment returns the
    // source bytes. Both give an empty string for a missing element, which looks the same as an
    // empty one.
    EXPECT_EQ(readXmlValue(doc, "a/b"), "v&w<i/>");
    EXPECT_EQ(readXmlValue(doc, "a/b/@x"), "<1>");
    EXPECT_EQ(readXmlValue(doc, "a/c"), "");
    EXPECT_EQ(readXmlFragment(doc, "a/b"), "v&amp;w<i/>");
    EXPECT_EQ(readXmlFragment(doc, "a/c"), "");

    const std::string broken = "<a><<b>1</b></a>";
    EXPECT_THROW(
        {
            try {
                readXmlValue(broken, "a/b");
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(
                    std::string(error.what())
                        .rfind("Fehler beim Lesen der XML-Daten (XPath: a/b): Fehler beim Einlesen",
                               0),
                    0u)
                    << error.what();
                throw;
            }
        },
        std::runtime_error);
    // In CDATA an ampersand is plain text, so the parser accepts this document. Decoding the value
    // works on the source bytes and fails on a reference without digits.
    const std::string noDigits = "<a><![CDATA[&#x;]]></a>";
    EXPECT_THROW(readXmlValue(noDigits, "a"), std::runtime_error);
}

TEST(XmlReaderTest, GetValueNamesThePathOfAFailingDecode) {
    const std::string doc = "<a><b><![CDATA[&#;]]></b></a>";
    const auto result = parse(doc, requests({{"a/b", 1}}));
    try {
        result.getValue(0);
        FAIL();
    } catch (const XmlResultSet::ParseException& error) {
        EXPECT_EQ(error.xpath, "a/b");
    }
    try {
        // getValues does not fill in the path, so a handler cannot rely on xpath being set.
        result.getValues(0);
        FAIL();
    } catch (const XmlResultSet::ParseException& error) {
        EXPECT_EQ(error.xpath, "");
    }
}

TEST(XmlReaderTest, ReplacesContentInACopyOfTheDocument) {
    const std::string doc =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<r><a>old</a><a/><a></a><b><a>in</a></b></r>\n<!-- "
        "end -->";
    // Direct children of r are replaced, and the empty tag is opened up for the text; the a inside
    // b, the byte order mark and the trailing comment are copied as they were.
    EXPECT_EQ(replaceXmlValue(doc, "r/a", "N"),
              "\xEF\xBB\xBF<?xml "
              "version=\"1.0\"?>\n<r><a>N</a><a>N</a><a>N</a><b><a>in</a></b></r>\n<!-- end -->");
    EXPECT_EQ(replaceXmlValue(doc, "r/a", ""),
              "\xEF\xBB\xBF<?xml "
              "version=\"1.0\"?>\n<r><a></a><a/><a></a><b><a>in</a></b></r>\n<!-- end -->");
    EXPECT_EQ(replaceXmlValue(doc, "r/a/@x", "N"), doc);
    EXPECT_THROW(replaceXmlValue(std::string("<r><a>x</r>"), "r/a", "N"), std::runtime_error);

    TransformationRegistry registry;
    EXPECT_EQ(registry.add("r/a", "NEU"), 0u);
    std::string output;
    const auto result = parseAndTransformXml(doc.data(), doc.size(), XPathQuery::createRoot(),
                                             registry, &output, "", nullptr, "");
    ASSERT_FALSE(result.hasError());
    // The positions count bytes of the output, not of the document.
    for (const auto& [position, length] : registry.getReplacements("r/a")) {
        EXPECT_EQ(output.substr(position, length), "NEU");
    }
    EXPECT_EQ(registry.getReplacements(0).size(), 3u);
    EXPECT_TRUE(registry.getReplacements(1).empty());
}

TEST(XmlReaderTest, ReplacesAnElementWithEverythingItHolds) {
    const std::string doc = "<r><a>1<a>x</a><b><a/></b>2</a><a/><c><a>y</a></c></r>";
    TransformationRegistry registry;
    registry.add("//a", "N");
    std::string output;
    // The content of a replaced element is dropped together with the a elements in it, so five
    // matching elements give three replacements.
    const auto result = parseAndTransformXml(doc.data(), doc.size(), XPathQuery::createRoot(),
                                             registry, &output, "", nullptr, "");
    ASSERT_FALSE(result.hasError());
    EXPECT_EQ(output, "<r><a>N</a><a>N</a><c><a>N</a></c></r>");
    const auto replacements = registry.getReplacements(0);
    ASSERT_EQ(replacements.size(), 3u);
    for (const auto& [position, length] : replacements) {
        // Three bytes back reach the start tag, and 7 adds its 3 bytes and the 4 of the end tag to
        // the length: 1 + 7 = 8 bytes.
        EXPECT_EQ(output.substr(position - 3, length + 7), "<a>N</a>");
    }
}

TEST(XmlReaderTest, EntriesForOneElementWriteTheirTextsInOrder) {
    const std::string doc = "<r><a/><b>old</b></r>";
    TransformationRegistry registry;
    for (const char* path : {"r/a", "r/a", "r/b", "r/b"}) {
        registry.add(path, std::string("T") + std::to_string(registry.getEntries().size()));
    }
    std::string output;
    const auto result = parseAndTransformXml(doc.data(), doc.size(), XPathQuery::createRoot(),
                                             registry, &output, "", nullptr, "");
    ASSERT_FALSE(result.hasError());
    EXPECT_EQ(output, "<r><a>T0T1</a><b>T2T3</b></r>");
    // Texts for one element are joined in the order of registration, and each entry keeps its own
    // part: T0 lies at position 6 and T1 at 8, both with length 2.
    for (std::size_t entry = 0; entry < 4; ++entry) {
        const auto replacements = registry.getReplacements(entry);
        ASSERT_EQ(replacements.size(), 1u);
        EXPECT_EQ(output.substr(replacements[0].first, replacements[0].second),
                  "T" + std::to_string(entry));
    }
}

}  // namespace
}  // namespace varo::util::xml
