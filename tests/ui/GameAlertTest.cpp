/*
 * Checks the two routes a message can take through the alert component. Messages put on the shared
 * alert channel are queued in the toast box while the alert's object is active, and texts in its
 * own pool scroll across a marquee panel that hides afterwards.
 */
#include "ui/GameAlert.h"
#include "ui/ToastMessageBox.h"

#include "player/PlayerAlertItem.h"

#include "WidgetFixture.h"

using namespace Norvik;

namespace {
struct GameAlertTest : widgettest::WidgetFixture {};
} // namespace

TEST_F(GameAlertTest, RelaysAlertMessagesToTheToastBoxWhileEnabled) {
    auto& box = Panel("toasts").AddComponent<ToastMessageBox>();
    auto& panel = Panel("marquee");
    // This test scrolls nothing, so the marquee parts may be null. Adding the component hides the
    // panel.
    auto& alert = Panel("alert").AddComponent<GameAlert>(GameAlert::Parts{&panel, nullptr, nullptr, nullptr}, engine::AnimationCurve());
    EXPECT_FALSE(panel.activeSelf());

    Player::PlayerAlertMessage::Put("Exploration done");
    EXPECT_EQ(box.QueuedCount(), 1u);

    // An inactive alert stops relaying, so the queue stays at the one message from before.
    alert.gameObject().SetActive(false);
    Player::PlayerAlertMessage::Put("Not relayed");
    EXPECT_EQ(box.QueuedCount(), 1u);
}

TEST_F(GameAlertTest, MarqueeScrollsEachPooledTextThenHides) {
    auto& panel = Panel("marquee");
    auto& marquee = Panel("text", {0, 0}, {300, 40}, &panel);
    auto& msg = marquee.AddComponent<engine::Text>();
    auto& alert = Panel("alert").AddComponent<GameAlert>(GameAlert::Parts{&panel, marquee.rectTransform(), nullptr, &msg},
                                                        engine::AnimationCurve::Linear(0, 0, 1, 1));
    alert.MsgPool.push_back("Server maintenance");
    world.Step();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(msg.text(), "Server maintenance");
    // On a linear curve the text passes x = 0 halfway. It is there, within 10 units, at about 2.5
    // s, and the panel is hidden by 5.1 s, so a pass takes about five seconds.
    world.Advance(2.5);
    EXPECT_NEAR(marquee.rectTransform()->anchoredPosition().x, 0, 10);
    world.Advance(2.6);
    EXPECT_FALSE(panel.activeSelf());
}
