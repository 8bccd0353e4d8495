#include "support/StandinWorld.h"

#include "player/PlayerEmpire.h"
#include "ui/UIEffects.h"

#include "engine/input/Input.h"

namespace boottest {
namespace {

TEST_F(StandinWorldTest, SignsInAsANewGuestAndReachesTheLobbyWithTheSampleState) {
    SignInToLobby();
    auto* empire = Norvik::Player::PlayerEmpire::Instance();
    ASSERT_TRUE(empire && empire->GetInfo());
    EXPECT_FALSE(empire->GetInfo()->name.empty());
    const auto methods = GraphQLMethods();
    EXPECT_NE(std::find(methods.begin(), methods.end(), "query EmpireInfo 100"), methods.end());
}

// The signed-in client's screens take the screenshot key: each press of C hands the next numbered file
// name to the capture the client wired at start-up.
TEST_F(StandinWorldTest, TheScreenshotKeyCallsTheCaptureWithNumberedNames) {
    std::vector<std::string> names;
    Norvik::SaveScreenshot::SetCapture([&names](const std::string& name) { names.push_back(name); });
    SignInToLobby();
    auto& input = engine::Input::Get();
    for (int i = 0; i < 2; ++i) {
        input.PressKey(engine::KeyCode::C);
        World().Step();
        input.ReleaseKey(engine::KeyCode::C);
        World().Step(3);
    }
    Norvik::SaveScreenshot::SetCapture(nullptr);
    EXPECT_EQ(names, (std::vector<std::string>{"screenshot_0.png", "screenshot_1.png"}));
}

} // namespace
} // namespace boottest
