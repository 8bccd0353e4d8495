// The tutorial's tip panels: the guide text (or "tip" without a row) with the player's aide, the eight
// heights of the panel, and the typing variant's speed and taps.
#include "StoryFixture.h"

#include "core/EmpireSideKind.h"

#include "engine/core/Transform.h"

namespace storytest {

using namespace Norvik;

class DialogTipTest : public StoryTest {
protected:
    template <class T> T& Make() {
        auto& tip = T::Build(*Canvas().scene(), Canvas());
        World().Step();
        return tip;
    }
    static engine::Vector2 PanelAt(DialogTip& tip) { return tip.m_panel->rectTransform()->anchoredPosition(); }
};

TEST_F(DialogTipTest, ATipShowsTheGuideTextWithTheAideOrTipWithoutARow) {
    auto& tip = Make<DialogTip>();
    EXPECT_FALSE(tip.IsActive());
    EXPECT_EQ(TextOf(tip.m_messageLabel), "");
    const std::string aide = EmpireSideKindUtil::ToAideName(Side());
    ASSERT_FALSE(aide.empty());
    struct Case {
        int id;
        std::string text;
    } cases[] = {{1, "Tap the fleet button."}, {2, "Pick a hull."}, {999, "tip"}, {0, "tip"}};
    for (const auto& c : cases) {
        tip.SetData(DialogTipData::Create(c.id));
        EXPECT_EQ(TextOf(tip.m_messageLabel), c.text) << c.id;
        EXPECT_EQ(TextOf(tip.m_talkerLabel), aide) << c.id;
    }
    tip.SetIsActive(true);
    EXPECT_TRUE(tip.IsActive());
    EXPECT_TRUE(tip.m_root->activeInHierarchy());
}

TEST_F(DialogTipTest, ThePanelTakesEachOfTheEightHeightsAndKeepsItsX) {
    auto& tip = Make<DialogTip>();
    auto* rect = tip.m_panel->rectTransform();
    rect->SetAnchoredPosition({120, 40});
    struct Case {
        int kind;
        float y;
    } cases[] = {{3, -85}, {0, 325}, {1, 300}, {2, 0}, {4, -130}, {5, -300}, {6, -340}, {7, -365},
                 // Past the table the panel stays where it is.
                 {8, -365}, {-1, -365}, {40, -365}};
    for (const auto& c : cases) {
        tip.SetPosition(static_cast<DialogTip::PositionKind>(c.kind));
        EXPECT_FLOAT_EQ(PanelAt(tip).y, c.y) << c.kind;
        EXPECT_FLOAT_EQ(PanelAt(tip).x, 120) << c.kind;
    }
}

// 50 characters type in 1.0 s; a tap while typing shows the text whole, the next tap closes the panel.
TEST_F(DialogTipTest, ATypingTipTypesAtItsSpeedAndClosesOnTheSecondTap) {
    auto& tip = Make<DialogTipTyping>();
    EXPECT_FALSE(tip.IsActive());
    EXPECT_FALSE(tip.m_btnDone->interactable());
    EXPECT_FALSE(tip.m_arrowDown->activeSelf());
    const std::string fifty(50, 'b');
    tip.SetData({fifty});
    EXPECT_EQ(TextOf(tip.m_messageLabel), "");
    EXPECT_EQ(TextOf(tip.m_talkerLabel), EmpireSideKindUtil::ToAideName(Side()));
    tip.Play();
    EXPECT_TRUE(tip.IsActive());
    EXPECT_TRUE(tip.IsPlaying());
    int frames = 0;
    while (TextOf(tip.m_messageLabel) != fifty && frames < 200) {
        World().Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 2);
    World().Step(2);
    EXPECT_TRUE(tip.IsPlaying());
    engine::testing::Tap(World(), tip.m_btnDone->gameObject());
    World().Step(2);
    EXPECT_FALSE(tip.IsPlaying());
    EXPECT_FALSE(tip.IsActive());

    // Again, tapped while typing: the whole text at once, the panel stays until the next tap.
    tip.SetData({fifty});
    tip.Play();
    World().Step(10);
    EXPECT_NE(TextOf(tip.m_messageLabel), fifty);
    tip.OnClick_Done();
    EXPECT_EQ(TextOf(tip.m_messageLabel), fifty);
    World().Step(3);
    EXPECT_TRUE(tip.IsActive());
    tip.OnClick_Done();
    tip.OnClick_Done();
    World().Step(2);
    EXPECT_FALSE(tip.IsActive());

    // Tapped just as the text has typed itself out, a frame before the tip waits for its tap: that tap
    // closes it.
    tip.SetData({fifty});
    tip.Play();
    for (int i = 0; TextOf(tip.m_messageLabel) != fifty && i < 200; ++i) World().Step();
    ASSERT_TRUE(engine::testing::Click(*tip.m_btnDone.Get()));
    World().Step(3);
    EXPECT_FALSE(tip.IsActive()) << "the tap was swallowed";
}

} // namespace storytest
