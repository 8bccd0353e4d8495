/*
 * Covers a window's life from Init through Show and Close, with and without animation, and how
 * that moves entries on the back-button stack. Done callbacks write words into the fixture's log,
 * so comparing the log checks both which callbacks ran and in what order. Animated cases advance
 * the simulated clock by 0.4 to let an animation finish. Further tests cover closing by touch, a
 * dashboard variant that stays off the stack, scrolling to a position, and lending an equip slot
 * to a window and giving it back.
 */
#include "UiBaseFixture.h"

#include "ui/BaseWindow.h"
#include "ui/UIEquipSlot.h"
#include "ui/UIScaler.h"

#include "engine/ui/ScrollRect.h"

using namespace Norvik;
using engine::testing::Tap;

namespace {

// A window that hosts an equip slot under a rectangle of its own (or nowhere).
struct SlotWindow : BaseWindow {
    engine::Ref<engine::RectTransform> position;
    // Null until a test sets position, which stands for a window with nowhere to put a slot.
    engine::RectTransform* GetEquipSlotPostion() override { return position.Get(); }
};

struct BaseWindowTest : uibasetest::UiBaseFixture {
    // The scaler, which the animated test asks for, goes on before the window. Init comes last and
    // leaves the window inactive, so a test has to call Show itself.
    BaseWindow& MakeWindow(const std::string& name, bool withScaler = false) {
        auto& go = Screen(name);
        if (withScaler) go.AddComponent<UIScaler>();
        auto& window = go.AddComponent<BaseWindow>();
        window.Init();
        return window;
    }
};

TEST_F(BaseWindowTest, ShowAndCloseWithoutAnimationRunInOrderBeforeReturning) {
    auto& window = MakeWindow("Window");
    EXPECT_FALSE(window.IsShow()) << "Init leaves the window inactive";

    window.Show(Done("shown"), false);
    EXPECT_EQ(log, std::vector<std::string>{"shown"});
    EXPECT_TRUE(window.IsShow());
    ASSERT_EQ(Stack().Count(), 1);
    EXPECT_EQ(Stack().Peek()->ibackButton(), &window);

    window.Show({}, false);
    EXPECT_EQ(Stack().Count(), 1) << "showing the top window again adds no entry";

    // The text depends on IsShow, so the log also proves that the window was already hidden when
    // the callback ran.
    window.onClosed = [&] {
        log.push_back(window.IsShow() ? "onClosed while shown" : "onClosed");
    };
    window.Close([&] { log.push_back(window.IsShow() ? "completed while shown" : "completed"); }, false);
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "completed", "onClosed"}));
    EXPECT_EQ(Stack().Count(), 0);
    EXPECT_FALSE(window.onClosed) << "the hook is one-shot";

    // No hook is set for this round: the earlier one was dropped when it ran, so its count has to
    // stay at 1.
    window.Show({}, false);
    window.Close({}, false);
    EXPECT_EQ(Count("onClosed"), 1) << "a second close does not run the old hook";

    window.onClosed = Done("second hook");
    window.Show({}, false);
    window.Close({}, false);
    EXPECT_EQ(Count("second hook"), 1);
}

TEST_F(BaseWindowTest, AnimatedShowIsOnTheStackAtOnceAndCloseLeavesItBeforeTheAnimation) {
    auto& below = MakeWindow("Below");
    below.Show({}, false);
    auto& window = MakeWindow("Window", true);

    window.Show(Done("shown"), true);
    EXPECT_TRUE(window.IsShow()) << "active before the appear animation";
    EXPECT_EQ(Stack().Peek()->ibackButton(), &window);
    EXPECT_TRUE(log.empty()) << "completion waits for the animation";
    world.Advance(0.4);
    EXPECT_EQ(log, std::vector<std::string>{"shown"});

    window.onClosed = Done("onClosed");
    window.Close(Done("closed"), true);
    // Checked before the clock moves: the entry has to go when Close is called, or a back key
    // pressed during the animation would reach a window that is already closing.
    EXPECT_EQ(Stack().Peek()->ibackButton(), &below) << "the back key already sees the window below";
    world.Advance(0.4);
    EXPECT_FALSE(window.IsShow());
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "closed", "onClosed"}));
}

TEST_F(BaseWindowTest, BackKeyClosesTheTopWindowOnly) {
    auto& first = MakeWindow("First");
    auto& second = MakeWindow("Second");
    first.Show({}, false);
    second.Show({}, false);
    // Play acts as the back key here. Second was shown last, so it goes, and one entry remains for
    // First.
    Stack().Play();
    EXPECT_FALSE(second.IsShow());
    EXPECT_TRUE(first.IsShow());
    ASSERT_EQ(Stack().Count(), 1);
    EXPECT_EQ(Stack().Peek()->ibackButton(), &first);
}

TEST_F(BaseWindowTest, WindowOffTheStackLeavesItAndTheNavigationAlone) {
    auto& window = MakeWindow("Window");
    // Has to be set before Show, which is where a window enters the stack.
    window.SetUseBackButtonStack(false);
    window.Show({}, false);
    EXPECT_EQ(Stack().Count(), 0);
    window.Close({}, false);
    EXPECT_EQ(Stack().Count(), 0);
    EXPECT_FALSE(window.IsShow());
}

TEST_F(BaseWindowTest, TouchAnywhereClosesOnlyWindowsThatAskForIt) {
    auto& plain = MakeWindow("Plain");
    plain.Show({}, false);
    EXPECT_TRUE(Tap(world, plain.gameObject()));
    EXPECT_TRUE(plain.IsShow()) << "a window without the flag ignores the touch";
    // The tap left this window open with its stack entry; closing it here is what lets the final
    // count be 0.
    plain.Close({}, false);

    auto& window = MakeWindow("Closing");
    window.SetCloseWhenAnyTouch(true);
    window.Show({}, false);
    EXPECT_TRUE(Tap(world, window.gameObject()));
    EXPECT_FALSE(window.IsShow());
    EXPECT_EQ(Stack().Count(), 0);

    // Inactive, the window takes no touch and stays closed.
    window.OnPointerClick({});
    EXPECT_FALSE(window.IsShow());
}

TEST_F(BaseWindowTest, DashboardNeverTouchesTheStackAndDoesNotRunItsHook) {
    auto& go = Screen("Dash");
    auto& dash = go.AddComponent<BaseDashBoardWindow>();
    dash.Init();
    dash.Show(Done("shown"), true);
    EXPECT_EQ(Stack().Count(), 0);
    EXPECT_EQ(log, std::vector<std::string>{"shown"}) << "without a scale pop it shows at once";
    dash.onClosed = Done("onClosed");
    dash.Close(Done("closed"), true);
    EXPECT_FALSE(dash.IsShow());
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "closed"}));
    // The hook is dropped without being run, so it cannot fire on a later Close.
    EXPECT_FALSE(dash.onClosed);
}

TEST_F(BaseWindowTest, SnapToBringsAContentPositionToTheTop) {
    auto& go = scene->CreateUIObject("Scroll", canvasObject);
    go.rectTransform()->sizeDelta = {600, 800};
    auto& scroll = go.AddComponent<engine::ScrollRect>();
    auto& content = scene->CreateUIObject("Content", &go);
    auto* rt = content.rectTransform();
    // Anchored and pivoted at its top edge and as wide as the view, so the content extends
    // downwards and offsets count from the top.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 1300};
    scroll.SetContent(rt);
    scroll.movementType = engine::MovementTypeKind::Clamped;

    BaseBehaviour::SnapTo(&scroll, {0, 300}, false, Done("snapped"));
    // The content is 1300 tall in a view of 800, which leaves 500 to scroll. With 1 at the top, an
    // offset of 300 gives 1 - 300 / 500 = 0.4.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.4f, 1e-4);
    EXPECT_EQ(log, std::vector<std::string>{"snapped"});

    BaseBehaviour::SnapTo(&scroll, {0, 0}, true, Done("animated"));
    EXPECT_EQ(Count("animated"), 0);
    world.Advance(0.4);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4);
    EXPECT_EQ(Count("animated"), 1);

    // With 500 in a view of 800 there is nothing to scroll. The same sum would give 1 - 300 / (500
    // - 800) = 2, outside the range of 0 to 1, so this case needs its own answer.
    rt->sizeDelta = {0, 500};
    EXPECT_FLOAT_EQ(BaseBehaviour::SnapTarget(scroll, {0, 300}), 1.0f) << "content not taller than the view: the top";
}

} // namespace

TEST_F(BaseWindowTest, EquippedSlotIsLiftedIntoTheWindowAndRestoredWhereItWas) {
    auto& panel = Screen("Panel");
    auto& slotObject = scene->CreateUIObject("Slot", &panel);
    // Differs from the holder's offset below and from zero, so a restore that kept either of those
    // would fail the checks for 30 and -40.
    slotObject.transform().SetLocalPosition({30, -40, 0});
    auto& slot = slotObject.AddComponent<UIEquipSlot>();

    auto& go = Screen("Window");
    auto& holder = scene->CreateUIObject("SlotPosition", &go);
    holder.transform().SetLocalPosition({200, 100, 0});
    auto& window = go.AddComponent<SlotWindow>();
    window.position = holder.rectTransform();
    window.Init();
    window.Show({}, false);

    window.SetEquippedSlot(slot);
    // The new parent is set at once; just the scale, from 1.5 back to 1, needs the clock.
    EXPECT_EQ(slotObject.transform().parent(), holder.rectTransform());
    EXPECT_FLOAT_EQ(slotObject.transform().localScale().x, 1.5f) << "the lift pops the slot";
    world.Advance(0.4);
    EXPECT_FLOAT_EQ(slotObject.transform().localScale().x, 1.0f);

    window.RestoreEquippedSlot();
    EXPECT_EQ(slotObject.transform().parent(), panel.rectTransform());
    EXPECT_FLOAT_EQ(slotObject.transform().localPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(slotObject.transform().localPosition().y, -40.0f);
    EXPECT_EQ(holder.transform().childCount(), 0u);
}

TEST_F(BaseWindowTest, RestoreWithoutAHeldSlotDoesNothing) {
    auto& panel = Screen("Panel");
    auto& slotObject = scene->CreateUIObject("Slot", &panel);
    auto& slot = slotObject.AddComponent<UIEquipSlot>();

    auto& go = Screen("Window");
    auto& window = go.AddComponent<SlotWindow>();
    window.Init();
    // No position at all: lifting leaves the slot on its panel, restoring touches nothing.
    window.SetEquippedSlot(slot);
    EXPECT_EQ(slotObject.transform().parent(), panel.rectTransform());
    window.RestoreEquippedSlot();
    EXPECT_EQ(slotObject.transform().parent(), panel.rectTransform());

    // An empty position, then one whose first child is not a slot.
    auto& holder = scene->CreateUIObject("SlotPosition", &go);
    window.position = holder.rectTransform();
    // A valid position without children: the restore must not reach for a first child that is not
    // there.
    window.RestoreEquippedSlot();
    EXPECT_EQ(holder.transform().childCount(), 0u);
    auto& other = scene->CreateUIObject("Other", &holder);
    // Other has no UIEquipSlot, so it must not be taken for a lifted slot and moved away.
    window.RestoreEquippedSlot();
    EXPECT_EQ(other.transform().parent(), holder.rectTransform());
    EXPECT_EQ(slotObject.transform().parent(), panel.rectTransform());
}
