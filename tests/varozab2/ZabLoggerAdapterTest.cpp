/*
 * Checks that each log call on the adapter becomes one host log line with a numeric level and the
 * text "ZAB  " in front, and that its debug and trace queries follow the setting log.debug. The
 * adapter works through a plugin context, which is built here on either a settings object or null.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/host/LogMitschnitt.h"
#include "varoapi/Einstellungen.h"
#include "varoapi/PluginContext.h"
#include "varozab2/logging/ZabLoggerAdapter.h"

namespace {

using testhilfe::LogMitschnitt;
using varo::zab2::ZabLoggerAdapter;

TEST(ZabLoggerAdapter, WritesEveryLevelWithItsPrefix) {
    varo::host::PluginContext kontext(nullptr);
    ZabLoggerAdapter logger(&kontext);
    LogMitschnitt log;
    // The calls are not in level order, so the expected list also fixes the order of the lines.
    // Debug and info share level 1, error and fatal share level 4, and an empty message still
    // gives a line.
    logger.debug("d");
    logger.info("i");
    logger.trace("");
    logger.warn("x");
    logger.error("e");
    logger.fatal("f");
    EXPECT_EQ(log.getZeilen(), (std::vector<LogMitschnitt::Zeile>{{1, "ZAB  d"},
                                                                  {1, "ZAB  i"},
                                                                  {0, "ZAB  "},
                                                                  {3, "ZAB  x"},
                                                                  {4, "ZAB  e"},
                                                                  {4, "ZAB  f"}}));
    EXPECT_TRUE(logger.isInfoEnabled());
    EXPECT_TRUE(logger.isWarnEnabled());
    EXPECT_TRUE(logger.isErrorEnabled());
    EXPECT_TRUE(logger.isFatalEnabled());
}

TEST(ZabLoggerAdapter, FollowsTheDebugSettingOnEveryQuestion) {
    varo::host::Einstellungen einstellungen;
    varo::host::PluginContext kontext(&einstellungen);
    const ZabLoggerAdapter logger(&kontext);
    EXPECT_FALSE(logger.isDebugEnabled());
    // The setting changes after the logger was built, so an adapter that read it once in its
    // constructor would fail here.
    einstellungen.set("log.debug", "true");
    EXPECT_TRUE(logger.isDebugEnabled());
    EXPECT_TRUE(logger.isTraceEnabled());
    einstellungen.set("log.debug", "false");
    EXPECT_FALSE(logger.isTraceEnabled());
    // A value that is neither true nor false counts as off.
    einstellungen.set("log.debug", "vielleicht");
    EXPECT_FALSE(logger.isDebugEnabled());

    varo::host::PluginContext ohneEinstellungen(nullptr);
    EXPECT_FALSE(ZabLoggerAdapter(&ohneEinstellungen).isDebugEnabled());
}

}  // namespace
