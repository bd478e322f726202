/*
 * Checks text conversion between byte strings and Xerces' UTF-16 buffers, and the bookkeeping of
 * the transformation registry. The transcoding tests first build a UTF-8 transcoder and use it to
 * make the wide text, which then goes back out through the same transcoder or through an
 * ISO-8859-1 one that cannot hold it all. The registry test stands apart and shares no state with
 * them.
 */
#include <gtest/gtest.h>
#include <xercesc/util/PlatformUtils.hpp>

#include "util/xml/TransformationRegistry.h"
#include "util/xml/XmlTranscoding.h"

namespace varo::util::xml {
namespace {

// Xerces sets its transcoding service only on initialisation, so call this afterwards. The result
// code is dropped here; callers check the handle instead.
XmlTranscoderHandle latin1() {
    auto code = xercesc::XMLTransService::Ok;
    return XmlTranscoderHandle(
        xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor("ISO-8859-1", code, 64));
}

TEST(XmlTranscodingTest, ConvertsBothWays) {
    const auto utf8 = makeXmlTranscoder(XmlTranscoderKind::Utf8);
    ASSERT_TRUE(utf8);
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the "e" would join "\x9F".
    const auto text = transcodeFromString(
        "Gr\xC3\xBC\xC3\x9F"
        "e \xE2\x82\xAC",
        utf8);
    EXPECT_EQ(transcodeToString(text.get(), utf8, TranscodeMode::Strict),
              "Gr\xC3\xBC\xC3\x9F"
              "e \xE2\x82\xAC");
    EXPECT_EQ(transcodeToString(text.get(), 2, utf8, TranscodeMode::Strict), "Gr");
    EXPECT_EQ(transcodeToString(nullptr, utf8, TranscodeMode::Strict), "");
    EXPECT_EQ(transcodeToString(text.get(), 0, utf8, TranscodeMode::Strict), "");
    // Empty input still yields a readable buffer holding just the terminator.
    EXPECT_EQ(transcodeFromString("", utf8).get()[0], 0);

    // The old content shows that the target is replaced, not appended to.
    std::string name = "old";
    transcodeInto(text.get(), utf8, name);
    EXPECT_EQ(name,
              "Gr\xC3\xBC\xC3\x9F"
              "e \xE2\x82\xAC");
}

TEST(XmlTranscodingTest, FailureModes) {
    const auto utf8 = makeXmlTranscoder(XmlTranscoderKind::Utf8);
    const auto target = latin1();
    ASSERT_TRUE(target);
    const auto text = transcodeFromString(
        "a\xC3\xA4\xE4\xB8\x80"
        "b",
        utf8);
    // Each of the two non-ASCII characters becomes one "?", even U+00E4, which ISO-8859-1 could
    // represent.
    EXPECT_EQ(transcodeToString(text.get(), target, TranscodeMode::Lenient), "a??b");
    EXPECT_EQ(transcodeToString(text.get(), target, TranscodeMode::Silent), "");
    try {
        transcodeToString(text.get(), target, TranscodeMode::Strict);
        FAIL();
    } catch (const std::runtime_error& error) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(std::string(error.what()).rfind("Fehler beim Transkodieren von Unicode: \"", 0),
                  0u);
        EXPECT_NE(std::string(error.what()).find("\" Fehlercode: "), std::string::npos);
    }
    // The mode governs only characters that fail to convert; an empty handle throws even when
    // lenient.
    EXPECT_THROW(transcodeToString(text.get(), XmlTranscoderHandle(), TranscodeMode::Lenient),
                 std::invalid_argument);
}

TEST(TransformationRegistryTest, NumbersEntriesAndKeepsReplacements) {
    TransformationRegistry registry;
    EXPECT_EQ(registry.add("a", "x"), 0u);
    // This local is destroyed before the registry, which therefore must neither delete it nor use
    // it in its destructor.
    StaticTransformationFunction own("y");
    EXPECT_EQ(registry.add("b", &own), 1u);
    EXPECT_EQ(registry.getEntries()[0].second->apply(""), "x");
    EXPECT_EQ(registry.getEntries()[1].second->apply("anything"), "y");
    registry.recordReplacement(1, {4, 1});
    EXPECT_EQ(registry.getReplacements("b"),
              (std::vector<TransformationRegistry::Replacement>{{4, 1}}));
    // An entry without replacements, a number past the end and an unknown name all give an empty
    // list instead of throwing.
    EXPECT_TRUE(registry.getReplacements(0).empty());
    EXPECT_TRUE(registry.getReplacements(5).empty());
    EXPECT_TRUE(registry.getReplacements("c").empty());
    EXPECT_THROW(registry.add("d", static_cast<ITransformationFunction*>(nullptr)),
                 std::invalid_argument);
}

}  // namespace
}  // namespace varo::util::xml
