#include "engine/core/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests capture what they need; the console only shows warnings and errors.
    engine::Log::SetLevel(engine::LogLevel::Warn);
    return RUN_ALL_TESTS();
}
