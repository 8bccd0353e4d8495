#include "LobbyWindowFixture.h"

#include "lobby/OptionWindow.h"

#include "player/PlayerSetting.h"

#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace lobwintest {
namespace {

using Norvik::Lobby::OptionWindow;
using Norvik::Player::PlayerSetting;

class OptionWindowTest : public LobbyWindowTest {
protected:
    OptionWindow* OpenOptions() {
        auto* holder = OpenProfile();
        if (!holder) return nullptr;
        EXPECT_TRUE(TapName(holder->gameObject(), "BtnOption"));
        Frames(40);
        auto* window = holder->gameObject().GetComponentInChildren<OptionWindow>(true);
        EXPECT_TRUE(Shown(window));
        return window;
    }

    static engine::Slider& SliderOf(OptionWindow& w, const char* row) {
        return *engine::testing::FindByName(*engine::testing::FindByName(w.gameObject(), row), "Slider")->GetComponent<engine::Slider>();
    }
    static engine::Toggle& ToggleOf(OptionWindow& w, const char* row, const char* name) {
        return *engine::testing::FindByName(*engine::testing::FindByName(w.gameObject(), row), name)->GetComponent<engine::Toggle>();
    }
};

TEST_F(OptionWindowTest, EveryChangeIsSavedAndSurvivesARestart) {
    SignInToLobby();
    // Nothing stored: the panels show the default record.
    engine::Prefs::Default().DeleteKey(PlayerSetting::KeySavedData);
    auto* window = OpenOptions();
    ASSERT_TRUE(window);
    EXPECT_FLOAT_EQ(SliderOf(*window, "Bgm").value(), 1.0f);
    EXPECT_FALSE(ToggleOf(*window, "Effect", "Mute").isOn());
    for (const char* name : {"ApMax", "Return", "Start", "Grem"}) EXPECT_TRUE(ToggleOf(*window, "OptionNotificationWindow", name).isOn()) << name;

    // A drag saves at each step, so the store holds the slider's value the moment the finger lifts.
    auto& bgm = SliderOf(*window, "Bgm");
    // Subscribed after the window, so each step sees the store as the window left it.
    auto stored = std::make_shared<std::vector<std::string>>();
    auto sub = bgm.onValueChanged.Subscribe([stored](float) {
        stored->push_back(engine::Prefs::Default().GetString(PlayerSetting::KeySavedData));
    });
    const auto centre = engine::testing::ScreenCenterOf(bgm.gameObject());
    // From near its right end to left of its middle: the window may be scaled to fit the screen.
    const float width = bgm.gameObject().rectTransform()->WorldRect().width;
    engine::testing::Drag(World(), {centre.x + 0.4f * width, centre.y}, {centre.x - 0.25f * width, centre.y}, 5);
    const float dragged = bgm.value();
    ASSERT_LT(dragged, 0.9f);
    ASSERT_GE(stored->size(), 2u);
    for (size_t i = 1; i < stored->size(); ++i) EXPECT_NE((*stored)[i], (*stored)[i - 1]) << "step " << i << " was not saved";
    PlayerSetting::Load();
    EXPECT_FLOAT_EQ(PlayerSetting::BgmVolume(), dragged);

    ASSERT_TRUE(engine::testing::Tap(World(), ToggleOf(*window, "Effect", "Mute").gameObject()));
    ASSERT_TRUE(engine::testing::Tap(World(), ToggleOf(*window, "OptionNotificationWindow", "Start").gameObject()));
    EXPECT_TRUE(PlayerSetting::IsEffectMute());

    Restart();
    SignInToLobby();
    window = OpenOptions();
    ASSERT_TRUE(window);
    EXPECT_FLOAT_EQ(SliderOf(*window, "Bgm").value(), dragged);
    EXPECT_FLOAT_EQ(SliderOf(*window, "Voice").value(), 1.0f);
    EXPECT_TRUE(ToggleOf(*window, "Effect", "Mute").isOn());
    EXPECT_FALSE(ToggleOf(*window, "Bgm", "Mute").isOn());
    // Only the race-war switch was turned off; the other three keep their own flags.
    EXPECT_FALSE(ToggleOf(*window, "OptionNotificationWindow", "Start").isOn());
    for (const char* name : {"ApMax", "Return", "Grem"}) EXPECT_TRUE(ToggleOf(*window, "OptionNotificationWindow", name).isOn()) << name;
}

TEST_F(OptionWindowTest, BackClosesTheCopyrightPanelBeforeTheWindow) {
    SignInToLobby();
    auto* window = OpenOptions();
    ASSERT_TRUE(window);
    ASSERT_TRUE(TapName(window->gameObject(), "BtnCopyright"));
    auto* copyright = window->m_copyrightWindow.Get();
    ASSERT_TRUE(copyright && copyright->IsShow());
    EXPECT_EQ(TextOf(copyright->gameObject(), "Title"), "Copyright");

    window->PlayBackButton();
    Frames(40);
    EXPECT_FALSE(copyright->IsShow());
    EXPECT_TRUE(Shown(window));
    window->PlayBackButton();
    Frames(40);
    EXPECT_FALSE(Shown(window));
}

TEST_F(OptionWindowTest, CustomerSupportOpensItsPage) {
    SignInToLobby();
    auto* window = OpenOptions();
    ASSERT_TRUE(window);
    ASSERT_TRUE(TapName(window->gameObject(), "BtnCustomerSupport"));
    EXPECT_EQ(urls->LastArgs("Open"), std::vector<std::string>{OptionWindow::s_customerSupportUrl});
    // The hidden community and manual buttons take no taps.
    EXPECT_FALSE(engine::testing::FindByName(window->gameObject(), "BtnCommunity")->activeSelf());
}

} // namespace
} // namespace lobwintest
