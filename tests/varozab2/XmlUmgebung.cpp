/*
 * Registers one XML environment during static initialisation, before RUN_ALL_TESTS runs.
 */
#include "support/host/XmlUmgebung.h"

namespace {

[[maybe_unused]] testing::Environment* const kXmlUmgebung =
    testing::AddGlobalTestEnvironment(new testhilfe::XmlUmgebung);

}  // namespace
