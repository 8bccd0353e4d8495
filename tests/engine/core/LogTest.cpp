/*
 * Checks that a LogCapture alive while a line is logged keeps its area, level and formatted
 * message, and that level names are parsed or refused.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesLinesBelowConsoleThreshold) {
    engine::LogCapture capture;
    engine::Log("chat").Debug("joined {}", 3);
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].area, "chat");
    EXPECT_EQ(lines[0].message, "joined 3");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Debug, "joined"));
    // Contains needs level and text to match in the same query.
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, "joined"));
}

TEST(Log, ParsesLevelNames) {
    engine::LogLevel level{};
    EXPECT_TRUE(engine::Log::ParseLevel("warn", level));
    EXPECT_EQ(level, engine::LogLevel::Warn);
    EXPECT_FALSE(engine::Log::ParseLevel("loud", level));
}
