/*
 * Checks when auto-closing popups shut: a newly created popup closes the one before it, and a
 * press outside closes the open one. The component calls the popup's close listener, and here that
 * listener does the hiding and logs the name. ActiveList is shared by the popups and shrinks as
 * they close.
 */
#include "ui/UIAutoClose.h"

#include "WidgetFixture.h"

#include "engine/input/Input.h"

using namespace Norvik;

namespace {

struct UIAutoCloseTest : widgettest::WidgetFixture {
    // A tooltip whose close listener hides it and records its name.
    engine::GameObject& Tooltip(const std::string& name, engine::Vector2 center) {
        auto& go = Panel(name, center, {200, 100});
        auto& autoClose = go.AddComponent<UIAutoClose>();
        // The listener keeps a Ref and tests it before use, so it can still log when the object is
        // gone.
        engine::Ref<engine::GameObject> self = &go;
        autoClose.addCloseEvent([this, self, name] {
            log.push_back("close " + name);
            if (auto* g = self.Get()) g->SetActive(false);
        });
        return go;
    }
    // Steps after the press and again after the release, so the two fall in separate frames.
    void Press(engine::Vector2 at) {
        auto& input = engine::Input::Get();
        input.PointerDown(at);
        world.Step();
        input.PointerUp(at);
        world.Step();
    }
};

} // namespace

TEST_F(UIAutoCloseTest, OnlyTheNewestPopupStaysOpen) {
    auto& first = Tooltip("first", {300, 300});
    auto& second = Tooltip("second", {700, 300});
    EXPECT_EQ(log, std::vector<std::string>{"close first"});
    EXPECT_FALSE(first.activeSelf());
    Tooltip("third", {1100, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"close first", "close second"}));
    EXPECT_FALSE(second.activeSelf());
    ASSERT_EQ(UIAutoClose::ActiveList().size(), 1u);
}

TEST_F(UIAutoCloseTest, TouchesInsideAndTheOpeningTouchKeepItOpen) {
    auto& input = engine::Input::Get();
    // The tap that opens the popup ends in the popup's first frame, which is ignored.
    input.PointerDown({50, 50});
    world.Step();
    input.PointerUp({50, 50});
    auto& tip = Tooltip("tip", {960, 540});
    world.Step(2);
    EXPECT_TRUE(log.empty());

    Press({960, 540});
    // The popup covers x 860 to 1060 and y 490 to 590, so this is just inside a corner, while x
    // 1200 below is outside.
    Press({1050, 580});
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(tip.activeSelf());

    Press({1200, 540});
    EXPECT_EQ(log, std::vector<std::string>{"close tip"});
    EXPECT_FALSE(tip.activeSelf());
    EXPECT_TRUE(UIAutoClose::ActiveList().empty());
}
