/*
 * Drives pointer input and clicks from code against button objects and checks which of them
 * answer. Tests build their objects with the fixture's helpers, and clicks land in rec by name and
 * in order, so one comparison shows who was reached and how often. Events stay in rec until Clear,
 * so a later check in the same test still counts the earlier clicks. Rectangles are x, y, width,
 * height. Pointer changes made by hand are each followed by a world.Step, so that press, move and
 * release fall in separate frames.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasUpdateRegistry.h"

#include <functional>

using namespace engine;
using engine::testing::Click;
using engine::testing::Tap;
using engine::testing::TapAt;
using Strings = std::vector<std::string>;

namespace {

struct ButtonTest : uitest::UiFixture {};

TEST_F(ButtonTest, TapClicksOnceAndReleaseElsewhereDoesNot) {
    auto& ok = MakeButton("ok", nullptr, {100, 100, 200, 80});
    EXPECT_TRUE(Tap(world, ok.gameObject()));
    EXPECT_EQ(rec.events, Strings{"click ok"});

    // Pressed on the button, released off it: no click (the player slid away).
    input().PointerDown({150, 140});
    // The press at (150, 140) lies inside the button's 100..300 by 100..180 area and gets a frame
    // of its own before the pointer jumps away.
    world.Step();
    input().PointerUp({600, 900});
    world.Step();
    // The one event is still that of the first tap, since rec was not cleared; a click on the
    // stray release would make it two.
    EXPECT_EQ(rec.events, Strings{"click ok"});
}

TEST_F(ButtonTest, ClickLockBlocksTapsUntilEveryOwnerReleases) {
    auto& ok = MakeButton("ok", nullptr, {100, 100, 200, 80});
    auto& sceneA = scene->CreateObject("sceneA");
    auto& sceneB = scene->CreateObject("sceneB");

    // Owners are held as a set, not as a count: the two engages of sceneA are undone by its single
    // release further down.
    ButtonClickLock::Engage(&sceneA);
    ButtonClickLock::Engage(&sceneA);  // the same owner twice still holds once
    EXPECT_TRUE(ButtonClickLock::IsLocked());
    Tap(world, ok.gameObject());
    EXPECT_TRUE(rec.events.empty());

    // Another owner's release leaves the lock on.
    ButtonClickLock::Release(&sceneB);
    // sceneB has not engaged yet, so its release has nothing to remove and sceneA still holds.
    EXPECT_TRUE(ButtonClickLock::IsLocked());
    Tap(world, ok.gameObject());
    EXPECT_TRUE(rec.events.empty());

    // sceneB engages before sceneA releases, so the lock passes from one to the other without a
    // gap in which a tap could get through.
    ButtonClickLock::Engage(&sceneB);
    ButtonClickLock::Release(&sceneA);
    EXPECT_TRUE(ButtonClickLock::IsLocked()) << "sceneB still holds it";
    ButtonClickLock::Release(&sceneB);
    EXPECT_FALSE(ButtonClickLock::IsLocked());
    Tap(world, ok.gameObject());
    EXPECT_EQ(rec.events, Strings{"click ok"});
}

TEST_F(ButtonTest, ClickLockReleasedByForceWhoeverHoldsIt) {
    auto& ok = MakeButton("ok", nullptr, {100, 100, 200, 80});
    auto& a = scene->CreateObject("a");
    ButtonClickLock::Engage(&a);
    // Null counts as an owner like any other, so the lock now has two holders: a and null.
    ButtonClickLock::Engage(nullptr);
    {
        // An owner destroyed while holding the lock does not release it: only force does.
        auto& doomed = scene->CreateObject("doomed");
        ButtonClickLock::Engage(&doomed);
        DestroyImmediate(&doomed);
    }
    // With a gone, null and the destroyed object still hold the lock. ReleaseByForce drops all
    // holders at once, without naming them.
    ButtonClickLock::Release(&a);
    EXPECT_TRUE(ButtonClickLock::IsLocked());
    ButtonClickLock::ReleaseByForce();
    EXPECT_FALSE(ButtonClickLock::IsLocked());
    Tap(world, ok.gameObject());
    EXPECT_EQ(rec.events, Strings{"click ok"});
}

TEST_F(ButtonTest, LockIsPerWorld) {
    ButtonClickLock::Engage(nullptr);
    EXPECT_TRUE(ButtonClickLock::IsLocked());
    {
        // The lock calls are static and act on the current world. Making a second world switches
        // them to it, and its end at the closing brace switches them back, so the inner scope is
        // part of the test.
        engine::testing::TestWorld other;
        EXPECT_FALSE(ButtonClickLock::IsLocked());
    }
    EXPECT_TRUE(ButtonClickLock::IsLocked());
}

// A button over another: what a tap on their shared area reaches for each state of the top one.
TEST_F(ButtonTest, TapReachesOnlyWhatIsActiveInteractableAndBlocking) {
    struct Case {
        const char* name;
        std::function<void(Button& top, GameObject& holder)> setup;
        // An empty list means the tap was swallowed: the top button was hit but did not react, and
        // nothing behind it was asked. "click below" means the ray cast passed the top button by.
        Strings expected;
    };
    // Setups differ in whether they stop the hit or only the reaction. Turning off the image's ray
    // cast target or the group's blocking lets the tap fall through, while switching off
    // interactable leaves the graphic in the way. Alpha has no say in hits, so a group at 0 still
    // clicks.
    const std::vector<Case> cases = {
        {"plain", [](Button&, GameObject&) {}, {"click top"}},
        {"top inactive", [](Button& b, GameObject&) { b.gameObject().SetActive(false); }, {"click below"}},
        {"holder inactive", [](Button&, GameObject& h) { h.SetActive(false); }, {"click below"}},
        {"not interactable (still blocks)", [](Button& b, GameObject&) { b.SetInteractable(false); }, {}},
        {"button component disabled (image still blocks)", [](Button& b, GameObject&) { b.SetEnabled(false); }, {}},
        {"image not a raycast target", [](Button& b, GameObject&) { b.GetComponent<Image>()->SetRaycastTarget(false); }, {"click below"}},
        {"group not interactable", [](Button&, GameObject& h) { h.GetComponent<CanvasGroup>()->SetInteractable(false); }, {}},
        {"group lets raycasts through", [](Button&, GameObject& h) { h.GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, {"click below"}},
        {"group faded out still blocks", [](Button&, GameObject& h) { h.GetComponent<CanvasGroup>()->SetAlpha(0); }, {"click top"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rec.Clear();
        // Made before the holder, so it is the earlier sibling and lies behind. It covers 100..400
        // and the top button 150..350 both ways, so the tap at (250, 250) is inside both.
        auto& below = MakeButton("below", nullptr, {100, 100, 300, 300});
        auto& holder = Box("holder", nullptr, {0, 0, 1000, 1000});
        // The group cases fetch this component without a null check, so it has to be there before
        // setup runs.
        holder.AddComponent<CanvasGroup>();
        auto& top = MakeButton("top", &holder, {150, 150, 200, 200});
        c.setup(top, holder);
        TapAt(world, {250, 250});
        EXPECT_EQ(rec.events, c.expected);
        // Both trees go before the next case, or their buttons would still lie under its tap. The
        // top button goes with its holder.
        DestroyImmediate(&below.gameObject());
        DestroyImmediate(&holder);
    }
}

TEST_F(ButtonTest, InnerGroupIgnoringParentsIsInteractableInsideBlockedGroup) {
    auto& outer = Box("outer", nullptr, {0, 0, 1000, 1000});
    outer.AddComponent<CanvasGroup>().SetInteractable(false);
    auto& inner = Box("inner", &outer, {0, 0, 1000, 1000});
    // The inner group cuts off the search for groups further up; without this the outer one would
    // make the button not interactable.
    inner.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    auto& ok = MakeButton("ok", &inner, {10, 10, 100, 100});
    EXPECT_TRUE(ok.IsInteractable());
    Tap(world, ok.gameObject());
    EXPECT_EQ(rec.events, Strings{"click ok"});
}

TEST_F(ButtonTest, TopmostGraphicWinsBySiblingOrderAndCanvasSortingOrder) {
    auto& first = MakeButton("first", nullptr, {100, 100, 200, 200});
    MakeButton("second", nullptr, {100, 100, 200, 200});
    TapAt(world, {200, 200});
    EXPECT_EQ(rec.events, Strings{"click second"}) << "later siblings are drawn on top";

    rec.Clear();
    // Only the sibling order changes: both buttons still cover the same 100..300 square.
    first.transform().SetAsLastSibling();
    TapAt(world, {200, 200});
    EXPECT_EQ(rec.events, Strings{"click first"});

    // A second root canvas, made later but sorted below, loses; raised above, it wins.
    rec.Clear();
    auto& popupRoot = scene->CreateUIObject("PopupCanvas");
    auto& popupCanvas = popupRoot.AddComponent<Canvas>();
    popupCanvas.SetSortingOrder(-1);
    // The step lets the new canvas take its size and scale before a button is placed in it.
    world.Step();
    MakeButton("popup", &popupRoot, {100, 100, 200, 200});
    TapAt(world, {200, 200});
    EXPECT_EQ(rec.events, Strings{"click first"});
    rec.Clear();
    popupCanvas.SetSortingOrder(5);
    TapAt(world, {200, 200});
    EXPECT_EQ(rec.events, Strings{"click popup"});

    // A nested canvas that overrides sorting rises above the higher root canvas.
    rec.Clear();
    auto& nested = Box("nested", nullptr, {0, 0, 1000, 1000});
    auto& nestedCanvas = nested.AddComponent<Canvas>();
    nestedCanvas.SetOverrideSorting(true);
    // Order 10 beats the popup canvas at 5, even though the canvas this one is nested in lost to
    // the popup.
    nestedCanvas.SetSortingOrder(10);
    MakeButton("nestedButton", &nested, {100, 100, 200, 200});
    TapAt(world, {200, 200});
    EXPECT_EQ(rec.events, Strings{"click nestedButton"});
}

// A panel that closes on any touch, like a window: it hears clicks that no child control takes.
class ClickCatcher : public Behaviour, public IPointerClickHandler {
public:
    explicit ClickCatcher(testsupport::Recorder& r) : m_rec(r) {}
    // The raycast names the object that was hit, which may be a child of the one handling the
    // click. It can be null, hence the "none".
    void OnPointerClick(const PointerEventData& e) override {
        m_rec.Add("panel clicked via " + (e.pointerCurrentRaycast ? e.pointerCurrentRaycast->GetName() : std::string("none")));
    }

private:
    // Borrowed, not owned: the recorder has to outlive the component.
    testsupport::Recorder& m_rec;
};

TEST_F(ButtonTest, ClicksBubbleToTheNearestHandlerAbove) {
    auto& panel = ImageBox("panel", nullptr, {0, 0, 800, 800});
    panel.AddComponent<ClickCatcher>(rec);
    // This image handles no clicks itself, so a tap on it climbs to the panel, while the event
    // still names the image.
    auto& label = ImageBox("background", &panel, {0, 0, 800, 400});
    auto& ok = MakeButton("ok", &panel, {0, 500, 200, 100});
    // The nearest handler above the icon is the button. It takes the click and the panel further
    // up hears nothing.
    auto& icon = ImageBox("icon", &ok.gameObject(), {10, 10, 50, 50});

    Tap(world, label);
    Tap(world, icon);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(rec.events, (Strings{"panel clicked via background", "click ok"}));
}

TEST_F(ButtonTest, RectMaskClipsHitsOutsideItsRectangle) {
    auto& viewport = ImageBox("viewport", nullptr, {0, 0, 500, 500});
    viewport.GetComponent<Image>()->SetRaycastTarget(false);
    viewport.AddComponent<RectMask2D>();
    MakeButton("inside", &viewport, {0, 0, 200, 200});
    // Spans 600..800 in y, wholly outside the mask's 0..500. The tap at (100, 700) is inside the
    // button's own rectangle, so only the mask can turn it away.
    MakeButton("scrolledOut", &viewport, {0, 600, 200, 200});
    TapAt(world, {100, 100});
    TapAt(world, {100, 700});
    EXPECT_EQ(rec.events, Strings{"click inside"});
}

TEST_F(ButtonTest, ClickFromCodeHonoursInteractableButNotTheLock) {
    auto& ok = MakeButton("ok", nullptr, {100, 100, 200, 80});
    ButtonClickLock::Engage(nullptr);
    EXPECT_TRUE(Click(ok));
    ok.SetInteractable(false);
    EXPECT_FALSE(Click(ok));
    // Made interactable again first, so that being inactive is the sole reason for the next
    // refusal.
    ok.SetInteractable(true);
    ok.gameObject().SetActive(false);
    EXPECT_FALSE(Click(ok));
    EXPECT_EQ(rec.events, Strings{"click ok"});
}

TEST_F(ButtonTest, PressTintsTargetGraphicAndDisabledUsesDisabledColour) {
    auto& ok = MakeButton("ok", nullptr, {100, 100, 200, 80});
    auto* image = ok.GetComponent<Image>();
    // A colour other than white would show if the tint were written over it instead of being kept
    // apart in transitionTint.
    image->SetColor({1, 0, 0, 1});
    input().PointerDown({150, 120});
    world.Step();
    EXPECT_EQ(ok.currentSelectionState(), SelectionStateKind::Pressed);
    EXPECT_EQ(image->transitionTint(), ok.colors().pressedColor);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 1})) << "the game's colour is kept";
    input().PointerUp({150, 120});
    world.Step();
    // The pointer still rests on the button, so the test asks only that the press has ended and
    // leaves the state after it open.
    EXPECT_NE(ok.currentSelectionState(), SelectionStateKind::Pressed);

    ok.SetInteractable(false);
    // The tint follows SetInteractable at once, with no step between.
    EXPECT_EQ(image->transitionTint(), ok.colors().disabledColor);
    // A group switched off above is picked up within a frame.
    ok.SetInteractable(true);
    canvasObject->AddComponent<CanvasGroup>().SetInteractable(false);
    world.Step();
    EXPECT_EQ(ok.currentSelectionState(), SelectionStateKind::Disabled);
}

TEST_F(ButtonTest, PointerOverUiAndDestroyedCanvasesAreForgotten) {
    auto& es = EventSystem::current();
    MakeButton("ok", nullptr, {100, 100, 200, 80});
    input().SetPointer({150, 120});
    world.Step();
    EXPECT_TRUE(es.IsPointerOverGameObject());
    EXPECT_TRUE(es.IsPointerOverGameObject(0));
    input().SetPointer({900, 1900});
    world.Step();
    EXPECT_FALSE(es.IsPointerOverGameObject());

    // The fixture's canvas and the button under it are gone from here on, so nothing after this
    // may use canvas or canvasObject.
    DestroyImmediate(canvasObject);
    EXPECT_TRUE(world.Service<CanvasUpdateRegistry>().Canvases().empty());
    EXPECT_EQ(es.RaycastTop({150, 120}), nullptr);
}

} // namespace
