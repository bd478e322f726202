#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "varoapi/XmlPlattform.h"

namespace testhilfe {

/// Keeps the XML parser library initialised for a whole test program, as the host does for a
/// module. A test program registers it once with testing::AddGlobalTestEnvironment.
class XmlUmgebung : public testing::Environment {
public:
    void SetUp() override { plattform = std::make_unique<varo::host::XmlPlattform>(); }
    void TearDown() override { plattform.reset(); }

private:
    std::unique_ptr<varo::host::XmlPlattform> plattform;
};

}  // namespace testhilfe
