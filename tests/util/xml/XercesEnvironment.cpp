#include <gtest/gtest.h>
#include <xercesc/util/PlatformUtils.hpp>

namespace {

/// The host initialises the parser library before it loads us; the tests do it once here.
class XercesEnvironment : public testing::Environment {
public:
    void SetUp() override { xercesc::XMLPlatformUtils::Initialize(); }
    void TearDown() override { xercesc::XMLPlatformUtils::Terminate(); }
};

[[maybe_unused]] testing::Environment* const kXercesEnvironment =
    testing::AddGlobalTestEnvironment(new XercesEnvironment);

}  // namespace
