/*
 * Checks that ray casts into the UI see each change to the objects under them at once, although
 * they work from data kept from earlier casts. Two tables drive most of it: one moves a target,
 * the other changes what lets it take hits. Each case casts first, so that there is something
 * stale to find, then makes its change and casts again. Every case builds its own tree under a
 * fresh root and destroys it at the end, so cases don't see each other's objects.
 */
#include "UiFixture.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

#include <functional>

using namespace engine;

namespace {

struct EventSystemTest : uitest::UiFixture {
    // Asks the event system directly, without pointer input or a step, so the answer reflects the
    // state at this very moment. Null means nothing was hit.
    GameObject* Top(Vector2 p) { return EventSystem::current().RaycastTop(p); }
};

// A ray cast reads the rectangles cached by earlier casts: each case moves a target after it was hit
// and checks it is hit at its new place only.
struct MoveCase {
    const char* name;
    // Builds under `root` and returns the target graphic's object.
    std::function<GameObject*(EventSystemTest&, GameObject& root)> build;
    // Steps the world itself when the change needs a frame to take effect, as layout, scrolling
    // and scaling do; the loop adds no step after it.
    std::function<void(EventSystemTest&, GameObject& target)> move;
    // The target must cover oldPoint only before the move and newPoint only after it, as both are
    // checked on both sides.
    Vector2 oldPoint, newPoint;
};

TEST_F(EventSystemTest, HitsFollowEveryMoveOfTheirTargets) {
    // In the first case the child sits at its parent's corner, so moving the parent from x 100 to
    // 500 takes it from 100..150 to 500..550, while the child's own fields stay as they were.
    const MoveCase cases[] = {
        {"parent moved",
         [](EventSystemTest& t, GameObject& root) { return &t.ImageBox("child", &t.Box("parent", &root, {100, 100, 200, 200}), {0, 0, 50, 50}); },
         [](EventSystemTest&, GameObject& target) { target.parent()->rectTransform()->SetAnchoredPosition({500, 100}); },
         {120, 120}, {520, 120}},
        {"grandparent anchors written",
         [](EventSystemTest& t, GameObject& root) {
             auto& grand = t.Box("grand", &root, {0, 0, 400, 400});
             auto& parent = t.Box("parent", &grand, {0, 0, 0, 0});
             // Anchors are plain fields, so no setter runs when they are written. The cast has to
             // notice the new values by itself.
             auto* prt = parent.rectTransform();
             prt->anchorMin = {0.5f, 0.5f};
             prt->anchorMax = {1, 1};
             auto& child = t.ImageBox("child", &parent, {0, 0, 0, 0});
             child.rectTransform()->anchorMax = {1, 1};  // fills its parent: 200..400 both ways
             return &child;
         },
         [](EventSystemTest&, GameObject& target) {
             auto* grand = target.parent()->parent()->rectTransform();
             grand->anchorMin = {0, 0};
             grand->anchorMax = {1, 1};  // the whole 1000x2000 canvas: the child covers 500..1000, 1000..2000
             // Size is added to the span of the anchors: leaving 400 here would make the object
             // 1400 wide, not 1000.
             grand->sizeDelta = {0, 0};
         },
         {300, 300}, {700, 1500}},
        {"reparented",
         [](EventSystemTest& t, GameObject& root) {
             t.Box("elsewhere", &root, {600, 1200, 300, 300});
             return &t.ImageBox("child", &t.Box("parent", &root, {0, 0, 300, 300}), {10, 10, 50, 50});
         },
         [](EventSystemTest&, GameObject& target) {
             // With false the child keeps its offset (10, 10), now counted from (600, 1200), so it
             // covers 610..660 by 1210..1260.
             target.transform().SetParent(target.parent()->parent()->transform().Find("elsewhere"), false);
         },
         {30, 30}, {630, 1230}},
        {"layout group widened its children",
         [](EventSystemTest& t, GameObject& root) {
             auto& row = t.Box("row", &root, {0, 0, 400, 100});
             auto& group = row.AddComponent<HorizontalLayoutGroup>();
             group.childControlWidth = true;
             group.childForceExpandWidth = true;
             t.ImageBox("first", &row, {0, 0, 10, 100});
             auto& second = t.ImageBox("second", &row, {0, 0, 10, 100});
             // Lays the row out at once: its 400 is shared by two children, 200 each.
             LayoutRebuilder::ForceRebuild(*row.rectTransform());
             return &second;  // 200..400
         },
         [](EventSystemTest& t, GameObject& target) {
             // The old point (300, 50) now falls on the first child, which covers 0..500, so a
             // cast there still hits something, just not the target.
             target.parent()->rectTransform()->sizeDelta.x = 1000;
             t.world.Step();  // the row lays itself out again: the second child covers 500..1000
         },
         {300, 50}, {700, 50}},
        {"scrolled into view",
         [](EventSystemTest& t, GameObject& root) {
             auto& view = t.ImageBox("view", &root, {0, 100, 600, 400});
             view.GetComponent<Image>()->SetRaycastTarget(false);
             view.AddComponent<RectMask2D>();
             auto& scroll = view.AddComponent<ScrollRect>();
             scroll.horizontal = false;
             // Without inertia the content stays where the scroll position puts it and doesn't
             // drift on during the step.
             scroll.inertia = false;
             // The view shows 100..500 on screen; the content spans -100..900.
             auto& content = t.Box("content", &view, {0, -200, 600, 1000});
             scroll.SetContent(content.rectTransform());
             return &t.ImageBox("row", &content, {0, 300, 600, 100});  // at 200..300 on screen
         },
         [](EventSystemTest& t, GameObject& target) {
             // The content's bottom meets the view's: it moves 200 up, the row to 400..500.
             target.parent()->parent()->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
             t.world.Step();
         },
         {300, 250}, {300, 450}},
        {"canvas scaled",
         [](EventSystemTest& t, GameObject& root) { return &t.ImageBox("child", &root, {100, 100, 100, 100}); },
         [](EventSystemTest& t, GameObject&) {
             // The child's 100..200 units become 200..400 pixels, which takes in (350, 350) and
             // leaves (150, 150) out.
             t.canvas->SetScaleFactor(2);
             t.world.Step();  // the canvas refits: 500x1000 units drawn at twice the size
         },
         {150, 150}, {350, 350}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the scale left by a case that changed it; the points in the table count on one
        // unit being one pixel.
        canvas->SetScaleFactor(1);
        world.Step();
        auto& root = Box("root", nullptr, {0, 0, 1000, 2000});
        GameObject* target = c.build(*this, root);
        world.Step();
        // This cast also fills the cached rectangles that the move must make stale. If it misses,
        // the later checks prove nothing, so the whole test stops here.
        ASSERT_EQ(Top(c.oldPoint), target) << "hit where it starts";
        // Casting at the new place too means a remembered miss there would show up after the move.
        EXPECT_NE(Top(c.newPoint), target);
        c.move(*this, *target);
        EXPECT_EQ(Top(c.newPoint), target) << "hit where it went";
        // Compared with the target and not with null, because another object may lie there now.
        EXPECT_NE(Top(c.oldPoint), target) << "no longer hit where it was";
        DestroyImmediate(&root);
    }
}

// The pointer moving every frame over a changing screen keeps reaching what is under it.
TEST_F(EventSystemTest, PointerOverTracksAMovingButton) {
    auto& button = MakeButton("moving", nullptr, {0, 0, 100, 100});
    auto* rt = button.gameObject().rectTransform();
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE(frame);
        // Steps of 150 with a width of 100 keep successive places apart: 0..100, then 150..250.
        // The cast follows with no world.Step between.
        rt->SetAnchoredPosition({frame * 150.0f, 0});
        EXPECT_EQ(Top({frame * 150.0f + 50, 50}), &button.gameObject());
        // Frame 0 has no earlier place to check.
        if (frame > 0) {
            EXPECT_EQ(Top({(frame - 1) * 150.0f + 50, 50}), nullptr);
        }
    }
    // The last frame left the button at 600..700, so the tap goes to x 650.
    engine::testing::TapAt(world, {4 * 150.0f + 50, 50});
    EXPECT_EQ(rec.events, (std::vector<std::string>{"click moving"}));
}

// What decides whether a graphic takes hits, beyond its place, changed between two casts: each case
// builds a target that is hit at (150, 150), changes one thing and names what the next cast must hit.
struct StateCase {
    const char* name;
    // Returns what the cast hits after the change (null: nothing).
    std::function<GameObject*(EventSystemTest&, GameObject& parent, GameObject& target)> change;
};

TEST_F(EventSystemTest, HitsFollowEveryChangeOfWhatTakesThem) {
    // The target covers 100..200, outside its parent's 0..50. It is hit all the same, since a
    // parent clips nothing unless it has a mask; the mask case relies on this.
    const StateCase cases[] = {
        {"ray cast target turned off",
         [](EventSystemTest&, GameObject&, GameObject& target) -> GameObject* {
             target.GetComponent<Image>()->SetRaycastTarget(false);
             return nullptr;
         }},
        {"ray cast target turned off and on",
         [](EventSystemTest& t, GameObject&, GameObject& target) {
             auto* image = target.GetComponent<Image>();
             image->SetRaycastTarget(false);
             // The cast between the two switches makes the system take note of the miss, so
             // turning the target on again has to undo it.
             EXPECT_EQ(t.Top({150, 150}), nullptr);
             image->SetRaycastTarget(true);
             EXPECT_TRUE(image->raycastTarget());
             return &target;
         }},
        {"graphic disabled",
         [](EventSystemTest&, GameObject&, GameObject& target) -> GameObject* {
             target.GetComponent<Image>()->SetEnabled(false);
             return nullptr;
         }},
        {"parent deactivated",
         [](EventSystemTest&, GameObject& parent, GameObject&) -> GameObject* {
             parent.SetActive(false);
             return nullptr;
         }},
        {"group that lets hits through added above",
         [](EventSystemTest&, GameObject& parent, GameObject&) -> GameObject* {
             parent.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             return nullptr;
         }},
        {"mask that leaves the target out added above",
         [](EventSystemTest&, GameObject& parent, GameObject&) -> GameObject* {
             parent.AddComponent<RectMask2D>();  // the parent covers 0..50 only
             return nullptr;
         }},
        {"covered by a new sibling",
         [](EventSystemTest& t, GameObject& parent, GameObject&) { return &t.ImageBox("cover", &parent, {120, 120, 100, 100}); }},
        {"moved behind its sibling",
         [](EventSystemTest& t, GameObject& parent, GameObject& target) {
             auto& cover = t.ImageBox("cover", &parent, {120, 120, 100, 100});
             // The cover, at 120..220, is seen on top first; after that only the sibling order
             // changes, and no rectangle moves.
             EXPECT_EQ(t.Top({150, 150}), &cover);
             cover.transform().SetAsFirstSibling();
             return &target;
         }},
        {"moved under a parent drawn later",
         [](EventSystemTest& t, GameObject& parent, GameObject& target) {
             // Added to the root after the parent, so it is drawn over the parent and everything
             // under it, the target included.
             auto& later = t.ImageBox("later", parent.parent(), {0, 0, 300, 300});
             EXPECT_EQ(t.Top({150, 150}), &later);
             // With true the target keeps its place on screen, still 100..200. As a child it is
             // drawn over its new parent's image and so wins the hit.
             target.transform().SetParent(&later.transform(), true);
             return &target;
         }},
        {"destroyed",
         [](EventSystemTest&, GameObject&, GameObject& target) -> GameObject* {
             // The target reference is dead after this, so the case may not return it.
             DestroyImmediate(&target);
             return nullptr;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& root = Box("root", nullptr, {0, 0, 1000, 2000});
        auto& parent = Box("parent", &root, {0, 0, 50, 50});
        auto& target = ImageBox("target", &parent, {100, 100, 100, 100});
        world.Step();
        ASSERT_EQ(Top({150, 150}), &target);
        // The change names the expected object itself, since some of them, like the cover, are
        // made only there.
        GameObject* expected = c.change(*this, parent, target);
        // No step comes between the change and this cast, so the change must count at once.
        EXPECT_EQ(Top({150, 150}), expected);
        DestroyImmediate(&root);
    }
}

// Objects moved to a new parent follow that parent afterwards, and no longer their old one.
TEST_F(EventSystemTest, ReparentedTargetFollowsItsNewParent) {
    auto& from = Box("from", nullptr, {0, 0, 200, 200});
    auto& to = Box("to", nullptr, {500, 500, 200, 200});
    auto& target = ImageBox("target", &from, {10, 10, 50, 50});
    world.Step();
    ASSERT_EQ(Top({30, 30}), &target);
    // The offset (10, 10) is kept, so the target now covers 510..560 both ways.
    target.SetParent(&to, false);
    EXPECT_EQ(Top({530, 530}), &target);
    to.rectTransform()->SetAnchoredPosition({600, 600});
    EXPECT_EQ(Top({630, 630}), &target);
    // The anchored position stays at 600, but with the pivot in the middle of the 200 wide box the
    // corner lies at 600 - 100 = 500.
    to.rectTransform()->pivot = {0.5f, 0.5f};  // a field written: the parent's corner moves to (500, 500)
    EXPECT_EQ(Top({530, 530}), &target);
    // If the target still followed this object, it would now be at 610..660 by 10..60, which is
    // why (630, 30) must hit nothing.
    from.rectTransform()->SetAnchoredPosition({600, 0});
    EXPECT_EQ(Top({530, 530}), &target) << "the old parent carries it no more";
    EXPECT_EQ(Top({630, 30}), nullptr);
    // Back under from, the target takes up the move made while it was away: its corner is 600 + 10
    // = 610 across and 10 up.
    target.SetParent(&from, false);
    EXPECT_EQ(Top({630, 30}), &target) << "and takes it again once it is back";
    EXPECT_EQ(Top({530, 530}), nullptr);
}

} // namespace
