// Frames per second of the windowed client drawing the lobby of the sample world, and a campaign battle
// started from it, in a 1280x720 window on a private Xvfb display: each frame the window's events, one
// world tick and the draw (draw list, SDL renderer, present). Prints each scene's frame rate, draw time
// per frame and headroom against a 60 Hz display (the goal: at least 4x). A test-style runner, since the
// display and the stand-in server are set up once per run.
#include "support/XvfbDisplay.h"
#include "war/WarModeFixture.h"

#include "battle/WarBattleScene.h"
#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "network/actions/HttpActionWarCampaign.h"
#include "player/PlayerWarSituation.h"

#include "engine/render/DrawList.h"
#include "engine/window/WindowFrontEnd.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The war tests' world: the sample world with a ready preset whose fleets have captains, so a campaign
// battle can start from the lobby.
class WindowBench : public wartest::WarModeTest {
protected:
    void SetUp() override {
        std::string why;
        if (!display.Start(1280, 720, why)) GTEST_SKIP() << "no Xvfb: " << why;
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        WarModeTest::SetUp();
        window = engine::window::WindowFrontEnd::Open(World(), {"norvik bench", 1280, 720}, why);
        ASSERT_NE(window, nullptr) << why;
    }
    void TearDown() override {
        window.reset();
        WarModeTest::TearDown();
    }

    // Frames drawn to the window until `pred` holds (or `realTimeout` passes).
    bool Draw(const std::function<bool()>& pred, std::chrono::milliseconds realTimeout) {
        return Pump([&] {
            window->PumpEvents();
            window->Present();
            return pred();
        }, realTimeout);
    }

    // Up to `frames` frames, each the window's events, one world tick and the draw, while `going` holds;
    // prints the scene's figures and its line for the bench script. Returns the frames measured.
    int Measure(const char* scene, int frames, const std::function<bool()>& going) {
        Clock::duration draw{}, build{};
        const auto start = Clock::now();
        size_t commands = 0;
        int measured = 0;
        for (; measured < frames && going(); ++measured) {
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
        if (measured == 0) return 0;
        const double totalMs = Ms(Clock::now() - start);
        const double drawMs = Ms(draw) / measured;
        const double buildMs = Ms(build) / measured;
        const double fps = measured * 1000.0 / totalMs;
        const double headroom = (1000.0 / 60.0) / drawMs;
        std::printf("window bench: %s, %zu draw commands, %d frames, 1280x720 on Xvfb\n", scene, commands, measured);
        std::printf("window bench: %s: %.0f frames per second (%.3f ms a frame with the world's tick)\n", scene, fps, totalMs / measured);
        std::printf("window bench: %s: draw %.3f ms a frame (draw list alone %.3f ms)\n", scene, drawMs, buildMs);
        const bool met = headroom >= kGoal;
        std::printf("window bench: %s: headroom against 60 Hz: %.1fx (goal: at least %.0fx) %s\n", scene, headroom, kGoal,
                    met ? "met" : "NOT met");
        std::printf("BENCH name=WindowBench.%s_headroom_60hz figure=%.1f goal=%.1f met=%s\n", scene, headroom, kGoal, met ? "yes" : "no");
        EXPECT_GT(commands, 10u) << "the " << scene << " drew next to nothing";
        return measured;
    }

    static constexpr double kGoal = 4.0;
    static constexpr int kFrames = 600;
    testsupport::XvfbDisplay display;
    std::unique_ptr<engine::window::WindowFrontEnd> window;
};

TEST_F(WindowBench, LobbyAndBattleFramesAt1280x720) {
    SignInToLobby();
    // Let the lobby's opening animations end, so the frames measured are the lobby at rest.
    Draw([] { return false; }, std::chrono::seconds(2));
    EXPECT_EQ(Measure("lobby", kFrames, [] { return true; }), kFrames);

    // The campaign's first round, fought from the lobby as its battle button does: the header, the
    // battle call, and the battle scene once the reply is in.
    using Norvik::Player::PlayerWarSituation;
    using Norvik::Player::PlayerWarSituationHeader;
    auto* lobby = World().FindObjectOfType<Norvik::Lobby::MainScene>();
    ASSERT_NE(lobby, nullptr);
    PlayerWarSituation::Instance().SetHeader(PlayerWarSituationHeader::CreateForCampaign(102));
    engine::Ref<Norvik::Lobby::MainScene> from(lobby);
    std::make_shared<Norvik::Network::HttpAction_WarCampaign_BattleNPC>(engine::Ref<engine::Behaviour>(lobby))
        ->OnCompleted([from](const Norvik::Network::HttpResponse&) {
            if (auto* scene = from.Get()) Norvik::GameController::Instance()->ChangeSceneAsync(*scene, Norvik::SceneKind::WarBattle);
        })
        ->RequestAsync();
    // The battle is measured from its first turn on, once the skip button shows, while it plays.
    auto playing = [&] {
        auto* battle = World().FindObjectOfType<Norvik::War::WarBattleScene>();
        return battle && battle->m_btnSkip && battle->m_btnSkip->gameObject().activeInHierarchy() && !battle->ChangedTo();
    };
    ASSERT_TRUE(Draw(playing, std::chrono::seconds(60))) << "the battle never started";
    EXPECT_GT(Measure("battle", kFrames, playing), kFrames / 2) << "the battle ended before half its frames were measured";
}

} // namespace
