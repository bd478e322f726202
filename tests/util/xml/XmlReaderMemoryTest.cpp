#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "util/xml/XmlReaderTesting.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define XML_READER_MEMORY_TEST_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define XML_READER_MEMORY_TEST_OFF 1
#endif

namespace {

std::atomic<long> allocations{0};

}  // namespace

// The sanitizer keeps its own allocator, whose checks a replacement would switch off.
#ifndef XML_READER_MEMORY_TEST_OFF
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace varo::util::xml {
namespace {

std::string positions(int count) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Talvek xmlns=\"urn:t\"><Daten>";
    for (int i = 0; i < count; ++i) {
        doc += "<Position nr=\"" + std::to_string(i) +
               "\" art=\"A\"><Betrag>1,5</Betrag><Text>Gr\xC3\xBC\xC3\x9F"
               "e &amp; mehr</Text></Position>\n";
    }
    return doc + "</Daten></Talvek>";
}

/// The allocations of one read to the end, through every element and attribute.
long allocationsToReadToTheEnd(const std::string& doc) {
    const auto root = testing::requests(
        {{"/Talvek/Daten/Position/Fehlt", 1}, {"/Talvek/Daten/Position/@fehlt", 1}});
    const long before = allocations;
    const auto result = testing::parse(doc, root);
    const long used = allocations - before;
    EXPECT_FALSE(result.hasError()) << result.getErrorText();
    return used;
}

TEST(XmlReaderMemoryTest, AllocatesNothingPerElement) {
#ifdef XML_READER_MEMORY_TEST_OFF
    GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
    const auto small = allocationsToReadToTheEnd(positions(1000));
    const auto large = allocationsToReadToTheEnd(positions(50000));
    EXPECT_GT(small, 0);
    EXPECT_LE(large, small + 10) << "50 times the elements";
}

}  // namespace
}  // namespace varo::util::xml
