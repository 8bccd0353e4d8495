/*
 * Tests a sliding on/off switch: where its handle rests, how long a tap takes to move it, and when
 * it raises its change event. Make builds a switch from plain panels and records each event in the
 * Switch it was given. A tap animates and raises the event at the end, whereas SetToggleMove moves
 * the handle and raises it at once.
 */
#include "ui/ToggleController.h"
#include "support/HeardEffects.h"
#include "ui/UISound.h"

#include "core/HelperColor.h"

#include "WidgetFixture.h"

#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

using namespace Norvik;

namespace {

// Holds pointers to one switch's objects in the scene, and the values its change event has raised,
// in order.
struct Switch {
    ToggleController* controller = nullptr;
    engine::GameObject* handle = nullptr;
    engine::Text* onLabel = nullptr;
    engine::Text* offLabel = nullptr;
    engine::Button* button = nullptr;
    std::vector<bool> changes;
};

struct ToggleControllerTest : widgettest::WidgetFixture {
    std::vector<int> sounds;

    ToggleControllerTest() {
        testsupport::HearEffects(world, sounds);
    }

    // Track 200 wide, handle 60 wide, inset 10: the handle rests at x -60 (on) or +30 (off).
    void Make(Switch& s, bool isOn, float speed) {
        auto& track = Panel("switch", {500, 500}, {200, 60});
        s.button = &track.AddComponent<engine::Button>();
        track.AddComponent<engine::Image>();
        s.handle = &Panel("handle", {}, {60, 60}, &track);
        s.onLabel = &Panel("on", {}, {}, &track).AddComponent<engine::Text>();
        s.offLabel = &Panel("off", {}, {}, &track).AddComponent<engine::Text>();
        s.controller = &track.AddComponent<ToggleController>(
            ToggleController::Parts{track.rectTransform(), s.handle, s.onLabel, s.offLabel, nullptr, nullptr, s.button},
            ToggleController::Settings{.isOn = isOn, .handleOffset = 10, .speed = speed});
        // The handler keeps a reference to s, so a Switch has to stay where it is while events can
        // still arrive. Subscribing before the frame below means an event raised during start-up
        // would be recorded too.
        s.controller->onChanged.Subscribe([&s](bool v) { s.changes.push_back(v); }).AddTo(s.controller->Subscriptions());
        world.Step();
    }
    float HandleX(const Switch& s) { return s.handle->rectTransform()->anchoredPosition().x; }
};

// #AEAEAE is 174 / 255, about 0.68, in each channel, so red and green are enough to tell it from
// white.
bool SameColor(engine::Color a, engine::Color b) { return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f; }

} // namespace

TEST_F(ToggleControllerTest, StartsInItsStateWithoutRaisingChanged) {
    Switch s;
    Make(s, true, 1);
    // Half the track less half the handle less the inset: 100 - 30 - 10 = 60, to the left for on
    // and to the right for off.
    EXPECT_FLOAT_EQ(s.controller->OnPosX(), -60);
    EXPECT_FLOAT_EQ(s.controller->OffPosX(), 60);
    EXPECT_FLOAT_EQ(HandleX(s), -60);
    EXPECT_TRUE(SameColor(s.onLabel->color(), engine::Color::White()));
    EXPECT_TRUE(SameColor(s.offLabel->color(), HelperColor::Make("#AEAEAE", 1.0f)));
    EXPECT_TRUE(s.changes.empty());
}

TEST_F(ToggleControllerTest, TapSlidesForAboutAThirdOfASecondThenFlipsOnce) {
    Switch s;
    Make(s, true, 1);
    engine::testing::Click(*s.button);
    EXPECT_EQ(sounds, std::vector<int>{UISound::ui_btn_toggle});
    world.Advance(0.2);
    EXPECT_TRUE(s.changes.empty());
    EXPECT_GT(HandleX(s), -60);
    EXPECT_LT(HandleX(s), 60);
    // Progress grows by 3 * speed per second, so at speed 1 the slide takes a third of a second:
    // still under way at 0.2 s, done at 0.36 s.
    world.Advance(0.16);
    EXPECT_EQ(s.changes, std::vector<bool>{false});
    EXPECT_FALSE(s.controller->OnOff());
    EXPECT_FLOAT_EQ(HandleX(s), 60);
    EXPECT_TRUE(SameColor(s.offLabel->color(), engine::Color::White()));
    world.Advance(0.5);
    EXPECT_EQ(s.changes.size(), 1u);
}

TEST_F(ToggleControllerTest, SwitchesAnimateIndependently) {
    Switch fast, slow;
    Make(fast, false, 1);
    Make(slow, false, 0.5f);
    engine::testing::Click(*fast.button);
    world.Advance(0.2);
    engine::testing::Click(*slow.button);
    world.Advance(0.2);
    // The slow switch started later and runs at half speed: it is only a little way along.
    EXPECT_EQ(fast.changes, std::vector<bool>{true});
    EXPECT_TRUE(slow.changes.empty());
    // The fast switch has had 0.4 s and is finished, and its progress is back at 0 rather than
    // left at 1.
    EXPECT_FLOAT_EQ(fast.controller->Progress(), 0.0f);
    EXPECT_NEAR(slow.controller->Progress(), 3 * 0.5f * 0.2f, 0.02f);
    // The slow switch needs 1 / (3 * 0.5), about 0.67 s, and has now had 0.7 s.
    world.Advance(0.5);
    EXPECT_EQ(slow.changes, std::vector<bool>{true});
    EXPECT_EQ(fast.changes.size(), 1u);
}

TEST_F(ToggleControllerTest, SetToggleMoveRaisesEvenWithoutChange) {
    Switch s;
    Make(s, true, 1);
    // The switch is already on, yet this call raises the event. No time passes before the checks
    // below, so the handle and the label colours have to change within the call itself.
    s.controller->SetToggleMove(true);
    s.controller->SetToggleMove(false);
    EXPECT_EQ(s.changes, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(HandleX(s), 60);
    EXPECT_TRUE(SameColor(s.onLabel->color(), HelperColor::Make("#AEAEAE", 1.0f)));
}
