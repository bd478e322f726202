#include <gtest/gtest.h>

#include "util/xml/XmlEntityDecoding.h"
#include "util/xml/XmlResultSet.h"

namespace varo::util::xml {
namespace {

std::string decode(const std::string& text) {
    return decodeXmlText(text.data(), text.size());
}

TEST(XmlEntityDecodingTest, ReplacesPredefinedEntitiesAndCharacterReferences) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"x&amp;y&lt;&gt;&quot;&apos;z", "x&y<>\"'z"},
        {"&LT;&Gt;&AMP;", "<>&"},
        {"&#65;&#x42;C", "ABC"},
        {"&#x20AC;", "\xE2\x82\xAC"},
        {"&#x1F600;", "\xF0\x9F\x98\x80"},
        {"&#4294967361;", "A"},
        {"&#0;", std::string(1, '\0')},
        {"<![CDATA[a&amp;b]]>", "<![CDATA[a&b]]>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decode(c.text), c.expected) << c.text;
    }
}

TEST(XmlEntityDecodingTest, MalformedReferenceEmptiesTheWholeValue) {
    for (const char* text :
         {"a&#X41;b", "a&#1a;", "x&nbsp;y", "a & b", "ab&", "&#65", "&am", "&#x110000;"}) {
        EXPECT_EQ(decode(text), "") << text;
    }
}

TEST(XmlEntityDecodingTest, ReferenceWithoutDigitsThrows) {
    for (const char* text : {"a&#;", "&#x;"}) {
        try {
            decode(text);
            ADD_FAILURE() << text;
        } catch (const XmlResultSet::ParseException& error) {
            EXPECT_STREQ(
                error.what(),
                "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
            EXPECT_EQ(error.xpath, "");
        }
    }
}

}  // namespace
}  // namespace varo::util::xml
