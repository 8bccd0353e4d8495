// Frames per second of the windowed client drawing the lobby of the sample world, in a 1280x720 window on
// a private Xvfb display: each frame the window's events, one world tick and the draw (draw list, SDL
// renderer, present). Prints the frame rate, the draw time per frame and its headroom against a 60 Hz
// display (the goal: at least 4x). A test-style runner, since the display and the stand-in server are
// set up once per run.
#include "support/StandinWorld.h"
#include "support/XvfbDisplay.h"

#include "engine/render/DrawList.h"
#include "engine/window/WindowFrontEnd.h"

#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

class WindowBench : public boottest::StandinWorldTest {
protected:
    void SetUp() override {
        std::string why;
        if (!display.Start(1280, 720, why)) GTEST_SKIP() << "no Xvfb: " << why;
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        StandinWorldTest::SetUp();
        window = engine::window::WindowFrontEnd::Open(World(), {"norvik bench", 1280, 720}, why);
        ASSERT_NE(window, nullptr) << why;
    }
    void TearDown() override {
        window.reset();
        StandinWorldTest::TearDown();
    }

    testsupport::XvfbDisplay display;
    std::unique_ptr<engine::window::WindowFrontEnd> window;
};

TEST_F(WindowBench, LobbyFramesAt1280x720) {
    SignInToLobby();
    // Let the lobby's opening animations end, so the frames measured are the lobby at rest.
    Pump([&] {
        window->PumpEvents();
        window->Present();
        return false;
    }, std::chrono::seconds(2));

    constexpr int kFrames = 600;
    Clock::duration draw{}, build{};
    const auto start = Clock::now();
    size_t commands = 0;
    for (int i = 0; i < kFrames; ++i) {
        window->PumpEvents();
        World().Step();
        const auto b0 = Clock::now();
        commands = engine::BuildDrawList(World()).commands.size();
        const auto d0 = Clock::now();
        window->Present();
        const auto d1 = Clock::now();
        build += d0 - b0;
        draw += d1 - d0;
    }
    const double totalMs = Ms(Clock::now() - start);
    const double drawMs = Ms(draw) / kFrames;
    const double buildMs = Ms(build) / kFrames;
    const double fps = kFrames * 1000.0 / totalMs;
    const double headroom = (1000.0 / 60.0) / drawMs;
    std::printf("window bench: lobby, %zu draw commands, 1280x720 on Xvfb\n", commands);
    std::printf("window bench: %.0f frames per second (%.3f ms a frame with the world's tick)\n", fps, totalMs / kFrames);
    std::printf("window bench: draw %.3f ms a frame (draw list alone %.3f ms)\n", drawMs, buildMs);
    const bool met = headroom >= 4.0;
    std::printf("window bench: headroom against 60 Hz: %.1fx (goal: at least 4x) %s\n", headroom, met ? "met" : "NOT met");
    std::printf("BENCH name=WindowBench.lobby_headroom_60hz figure=%.1f goal=4.0 met=%s\n", headroom, met ? "yes" : "no");
    EXPECT_GT(commands, 10u) << "the lobby drew next to nothing";
}

} // namespace
