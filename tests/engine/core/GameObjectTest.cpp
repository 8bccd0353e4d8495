/*
 * Drives GameObject, Behaviour and Transform through a TestWorld and checks the order of lifecycle
 * hooks, deferred and immediate destruction, lookups, sibling order and placement. Test behaviours
 * append "name.Hook" to a shared Recorder, and a test compares that list with the expected one
 * after stepping the world frame by frame. Hooks that belong to activation are recorded as soon as
 * a component is added, while Start, Update and LateUpdate need a call to Step. The fixture loads
 * an empty scene first, so the objects seen are those a test creates.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

using namespace engine;
using testsupport::Recorder;

namespace {

// Records the lifecycle hooks it overrides, in call order. A test can put code inside a frame by
// setting onStart or onUpdate, which run after the hook's own entry has been recorded.
class Hooks : public Behaviour {
public:
    Hooks(Recorder& r, std::string name) : m_r(r), m_name(std::move(name)) {}
    std::function<void()> onUpdate;
    std::function<void()> onStart;

protected:
    void Awake() override { m_r.Add(m_name + ".Awake"); }
    void OnEnable() override { m_r.Add(m_name + ".OnEnable"); }
    void Start() override {
        m_r.Add(m_name + ".Start");
        if (onStart) onStart();
    }
    void Update() override {
        m_r.Add(m_name + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { m_r.Add(m_name + ".LateUpdate"); }
    void OnDisable() override { m_r.Add(m_name + ".OnDisable"); }
    void OnDestroy() override { m_r.Add(m_name + ".OnDestroy"); }

private:
    // Held by reference, so the recorder has to live until the last OnDestroy has run.
    Recorder& m_r;
    std::string m_name;
};

struct GameObjectTest : ::testing::Test {
    Recorder rec;  // outlives the world, whose teardown still records
    engine::testing::TestWorld world;
    Scene* scene = nullptr;
    void SetUp() override {
        // The builder adds nothing, which leaves the scene without objects that could put entries
        // in the recorder.
        SceneRegistry::Register("Empty", [](Scene&) {});
        scene = world.Scenes().LoadScene("Empty");
    }
};

} // namespace

TEST_F(GameObjectTest, HooksRunInEngineOrderAcrossFrames) {
    auto& go = scene->CreateObject("a");
    go.AddComponent<Hooks>(rec, "a");
    // Awake and OnEnable run inside AddComponent, before any frame has been stepped.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Step();
    world.Step();
    // Destroy only marks the object. The third step still gives it Update and LateUpdate, and
    // OnDisable and OnDestroy follow at the end of that frame.
    Destroy(&go);
    EXPECT_TRUE(go.IsAlive()) << "destruction waits for the end of the frame";
    world.Step();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                                    "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate",
                                                    "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(GameObjectTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    auto& host = scene->CreateObject("host");
    auto& h = host.AddComponent<Hooks>(rec, "host");
    // The done flag lives in the mutable lambda and keeps the second frame from creating another
    // object.
    h.onUpdate = [&, done = false]() mutable {
        if (done) return;
        done = true;
        scene->CreateObject("late").AddComponent<Hooks>(rec, "late");
    };
    world.Step();
    // The new object awakes in the middle of host's Update, ahead of host.LateUpdate, but gets
    // neither Start nor a frame step until the next frame.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"host.Awake", "host.OnEnable", "host.Start", "host.Update",
                                                    "late.Awake", "late.OnEnable", "host.LateUpdate"}));
    rec.Clear();
    world.Step();
    // Pending Starts run before the Updates of the frame, so late.Start precedes host.Update
    // although host was created first.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"late.Start", "host.Update", "late.Update", "host.LateUpdate",
                                                    "late.LateUpdate"}));
}

TEST_F(GameObjectTest, InactiveObjectAwakesOnFirstActivation) {
    auto& parent = scene->CreateObject("parent");
    // The parent is switched off before the child exists, so the child's component is added while
    // inactive in the hierarchy and its Awake is held back.
    parent.SetActive(false);
    auto& child = scene->CreateObject("child", &parent);
    child.AddComponent<Hooks>(rec, "child");
    EXPECT_TRUE(rec.events.empty());
    // The child's own flag stays true; only the flag combined with its ancestors is false.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    world.Step();
    EXPECT_TRUE(rec.events.empty()) << "an inactive behaviour gets no Start or Update";
    parent.SetActive(true);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    rec.Clear();
    parent.SetActive(false);
    // Switching the parent off again before any frame gives OnDisable but uses up no Start, which
    // is still owed when the object comes back.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"child.OnDisable"}));
    rec.Clear();
    parent.SetActive(true);
    world.Step();
    // Awake ran at the first activation and is not repeated; the second activation brings OnEnable
    // and the Start that was still pending.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"child.OnEnable", "child.Start", "child.Update", "child.LateUpdate"}));
}

TEST_F(GameObjectTest, DisabledBehaviourSkipsUpdateButKeepsStartOnce) {
    auto& go = scene->CreateObject("a");
    auto& h = go.AddComponent<Hooks>(rec, "a");
    world.Step();
    h.SetEnabled(false);
    rec.Clear();
    world.Step();
    EXPECT_EQ(rec.events, std::vector<std::string>{});
    h.SetEnabled(true);
    world.Step();
    // Start already ran in the first frame, so enabling again brings OnEnable and the frame steps
    // but no second Start.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(GameObjectTest, RefReadsNullAfterDestroyOfObjectAndDescendants) {
    auto& parent = scene->CreateObject("parent");
    auto& child = scene->CreateObject("child", &parent);
    auto& comp = child.AddComponent<Hooks>(rec, "c");
    Ref<GameObject> refParent(parent), refChild(child);
    Ref<Hooks> refComp(comp);
    Destroy(&parent);
    // The reference still reads as set, because a deferred destroy takes effect at the end of the
    // next stepped frame.
    EXPECT_TRUE(refChild);
    world.Step();
    // Destroying the parent takes the child and the child's component along, and a Ref to any of
    // the three then reads null instead of dangling.
    EXPECT_FALSE(refParent);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refComp);
    EXPECT_EQ(refComp.Get(), nullptr);
    EXPECT_EQ(scene->rootCount(), 0u);
}

TEST_F(GameObjectTest, DestroyDuringUpdateOfAnotherSkipsNothingAndFreesAtEnd) {
    auto& a = scene->CreateObject("a");
    auto& b = scene->CreateObject("b");
    // b is destroyed from a's Update, before b has had its own turn in the same frame. It still
    // gets Update and LateUpdate, and its teardown hooks come after the LateUpdates.
    a.AddComponent<Hooks>(rec, "a").onUpdate = [&] { Destroy(&b); };
    b.AddComponent<Hooks>(rec, "b");
    world.Step();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                                    "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                                    "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(GameObjectTest, DestroyImmediateRunsHooksAtOnce) {
    auto& a = scene->CreateObject("a");
    a.AddComponent<Hooks>(rec, "a");
    Ref<GameObject> ref(a);
    DestroyImmediate(&a);
    // No step is needed here: the reference is null and OnDestroy is the last entry when the call
    // returns.
    EXPECT_FALSE(ref);
    EXPECT_EQ(rec.events.back(), "a.OnDestroy");
}

TEST_F(GameObjectTest, DestroyingAComponentKeepsTheObject) {
    auto& a = scene->CreateObject("a");
    auto& h = a.AddComponent<Hooks>(rec, "a");
    Ref<Hooks> ref(h);
    // The overload for a component removes just that component; the object stays alive and its
    // lookup then finds nothing.
    Destroy(&h);
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(a.IsAlive());
    EXPECT_EQ(a.GetComponent<Hooks>(), nullptr);
}

TEST_F(GameObjectTest, LookupsFollowHierarchyOrder) {
    auto& root = scene->CreateObject("root");
    auto& c1 = scene->CreateObject("c1", &root);
    auto& c2 = scene->CreateObject("c2", &root);
    auto& g1 = scene->CreateObject("g1", &c1);
    auto& h2 = c2.AddComponent<Hooks>(rec, "h2");
    auto& hg = g1.AddComponent<Hooks>(rec, "hg");
    // The search goes depth first: g1 lies below c1, the first child, so hg is found before h2
    // even though it sits one level deeper.
    EXPECT_EQ(root.GetComponentInChildren<Hooks>(), &hg);
    c1.SetActive(false);
    // With c1 inactive its whole branch is skipped unless the caller passes true.
    EXPECT_EQ(root.GetComponentInChildren<Hooks>(), &h2);
    EXPECT_EQ(root.GetComponentInChildren<Hooks>(true), &hg);
    EXPECT_EQ(root.GetComponentsInChildren<Hooks>(true), (std::vector<Hooks*>{&hg, &h2}));
    // The search upwards begins with the object itself, so g1 finds its own component.
    EXPECT_EQ(g1.GetComponentInParent<Hooks>(), &hg);
    // Find takes a path of child names relative to the transform it is called on, and it reaches
    // g1 although c1 is inactive here.
    EXPECT_EQ(root.transform().Find("c1/g1"), &g1.transform());
    EXPECT_EQ(root.transform().Find("c1/none"), nullptr);
    c2.SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0), &c2);
    // Moving c2 to the front pushes c1 from index 0 to index 1.
    EXPECT_EQ(c1.GetSiblingIndex(), 1);
}

TEST_F(GameObjectTest, SiblingOrderChangesKeepTheOthersInOrder) {
    auto names = [](GameObject& parent) {
        std::string out;
        for (size_t i = 0; i < parent.childCount(); ++i) out += parent.GetChild(i)->GetName();
        return out;
    };
    struct Case {
        const char* what;
        const char* moved;  // "x" is a child of another object
        int index;
        const char* expected;
    };
    // The index is the place after the move, counted with the moved child already taken out. For
    // "a" to 3 the rest is bcde, and inserting at 3 gives bcdae. Negative indexes mean the front
    // and too large ones the end.
    const std::vector<Case> cases = {
        {"from elsewhere into the middle", "x", 2, "abxcde"},
        {"from elsewhere to the front (a negative index)", "x", -3, "xabcde"},
        {"from elsewhere after the others (clamped)", "x", 99, "abcdex"},
        {"a child of the same parent forward", "a", 3, "bcdae"},
        {"a child of the same parent back", "e", 1, "aebcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh root for each case keeps one move from affecting the next; earlier roots of the
        // same name simply stay in the scene.
        auto& root = scene->CreateObject("root");
        auto& holder = scene->CreateObject("holder");
        std::map<std::string, GameObject*> byName{{"x", &scene->CreateObject("x", &holder)}};
        for (const char* n : {"a", "b", "c", "d", "e"}) byName[n] = &scene->CreateObject(n, &root);
        byName[c.moved]->SetParentAt(&root, c.index);
        EXPECT_EQ(names(root), c.expected);
        EXPECT_EQ(byName[c.moved]->parent(), &root);
        // Names are one letter long, so the letter's position in the expected string is also its
        // sibling index.
        EXPECT_EQ(byName[c.moved]->GetSiblingIndex(), static_cast<int>(std::string(c.expected).find(c.moved)));
    }

    // Insertions, removals and moves at places all over the list, checked against a plain array after
    // each: the child list keeps its room where the last change was, so every kind of step from every
    // place is covered, growth included.
    {
        auto& root = scene->CreateObject("root");
        auto& holder = scene->CreateObject("holder");
        std::vector<GameObject*> model;
        // A fixed seed repeats the same sequence on each run with a given standard library, so a
        // failing step number can be reproduced.
        std::mt19937 random(59);
        // Gives an index from 0 to n - 1. n must not be 0, since the unsigned subtraction would
        // wrap to a huge upper bound.
        auto pick = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
        int made = 0;
        for (int step = 0; step < 3000; ++step) {
            // An empty list forces a creation, which keeps the removing and moving kinds from
            // picking out of nothing.
            const size_t kind = model.empty() ? 0 : pick(6);
            if (kind == 0) {
                model.push_back(&scene->CreateObject("n" + std::to_string(made++), &root));
            } else if (kind == 1 || kind == 2) {
                auto& go = scene->CreateObject("n" + std::to_string(made++), &holder);
                // Kind 1 picks any place, the end included, hence the + 1. Kind 2 inserts at index
                // 3 again and again, or at the end while the list is shorter.
                const size_t at = kind == 1 ? pick(model.size() + 1) : std::min<size_t>(3, model.size());
                go.SetParentAt(&root, static_cast<int>(at));
                model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), &go);
            } else if (kind == 3) {
                const size_t at = pick(model.size());
                // Takes the child out of root's list but keeps it alive under holder, unlike kind
                // 4, which destroys it.
                model[at]->SetParent(&holder);
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            } else if (kind == 4) {
                const size_t at = pick(model.size());
                DestroyImmediate(model[at]);
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            } else {
                // to is the index after removal, and the model copies that by erasing before
                // inserting. Moving index 1 to 3 in abcde leaves acde, then gives acdbe. As to is
                // below the old size, it is at most the end of the shortened list.
                const size_t from = pick(model.size()), to = pick(model.size());
                GameObject* moved = model[from];
                moved->SetSiblingIndex(static_cast<int>(to));
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(from));
                model.insert(model.begin() + static_cast<std::ptrdiff_t>(to), moved);
            }
            // ASSERT ends the test at the first mismatch, since later steps would only repeat the
            // same difference.
            ASSERT_EQ(root.childCount(), model.size()) << "step " << step;
            for (size_t i = 0; i < model.size(); ++i) {
                ASSERT_EQ(root.GetChild(i), model[i]) << "step " << step << ", child " << i;
            }
        }
        ASSERT_FALSE(model.empty());
        EXPECT_EQ(model.back()->GetSiblingIndex(), static_cast<int>(model.size()) - 1);
        // One past the last child reads as null.
        EXPECT_EQ(root.GetChild(model.size()), nullptr);
    }

    // A single move shifts only the entries between its two places.
    auto& root = scene->CreateObject("root");
    for (const char* n : {"a", "b", "c", "d", "e", "f"}) scene->CreateObject(n, &root);
    // The counter runs on across objects, so only the difference from this point is meaningful.
    const auto before = GameObject::SiblingMoves();
    root.GetChild(4)->SetSiblingIndex(2);
    EXPECT_EQ(names(root), "abecdf");
    // Moving e from 4 to 2 rewrites places 2, 3 and 4: e itself and the shifted c and d.
    EXPECT_EQ(GameObject::SiblingMoves() - before, 3u);
    root.GetChild(0)->SetSiblingIndex(1);
    EXPECT_EQ(names(root), "baecdf");
    // Swapping the first two adds two more writes, 3 + 2 = 5.
    EXPECT_EQ(GameObject::SiblingMoves() - before, 5u);
}

TEST_F(GameObjectTest, FindObjectOfTypeSeesActiveObjectsOfLoadedAndPersistentScenes) {
    auto& keep = scene->CreateObject("keep");
    auto& h = keep.AddComponent<Hooks>(rec, "keep");
    // Moves the object to the persistent scene, so the single-mode load below does not destroy it
    // and h stays valid.
    DontDestroyOnLoad(keep);
    EXPECT_EQ(keep.scene(), &world.Scenes().PersistentScene());
    world.Scenes().LoadScene("Empty");  // single mode: the first scene goes away
    EXPECT_EQ(world.FindObjectOfType<Hooks>(), &h);
    keep.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Hooks>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Hooks>(true), &h);
    keep.SetTag("Player");
    keep.SetActive(true);
    EXPECT_EQ(world.FindWithTag("Player"), &keep);
}

TEST_F(GameObjectTest, ReparentingKeepsWorldPlacementWhenAsked) {
    auto& a = scene->CreateObject("a");
    a.transform().SetLocalPosition({10, 0, 0});
    a.transform().SetLocalScale({2, 2, 1});
    auto& b = scene->CreateObject("b");
    b.transform().SetLocalPosition({1, 1, 0});
    // The true argument keeps the world position, so the local one is worked out backwards through
    // a: (1 - 10) / 2 = -4.5.
    b.SetParent(&a, true);
    EXPECT_FLOAT_EQ(b.transform().position().x, 1);
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, -4.5f);
    auto& c = scene->CreateObject("c");
    c.transform().SetLocalPosition({1, 1, 0});
    // Without it the local position is kept and the world one changes: 10 + 2 * 1 = 12.
    c.SetParent(&a, false);
    EXPECT_FLOAT_EQ(c.transform().position().x, 12);
    a.SetParent(&b);  // a cycle is refused
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(GameObjectTest, RectTransformFollowsAnchorsAndParentSize) {
    auto& canvas = scene->CreateUIObject("canvas");
    auto* root = canvas.rectTransform();
    root->sizeDelta = {800, 600};
    auto& panel = scene->CreateUIObject("panel", &canvas);
    auto* rt = panel.rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {-20, -20};
    // Anchors stretched over the whole parent make sizeDelta an addition to the parent's size: 800
    // - 20 = 780 and 600 - 20 = 580. The pivot is in the middle, so x starts at -780 / 2.
    EXPECT_EQ(rt->rect(), (Rect{-390, -290, 780, 580}));
    EXPECT_EQ(rt->WorldRect(), (Rect{-390, -290, 780, 580}));
    root->sizeDelta = {1000, 600};
    // The panel has no setter called on it here; its width follows the parent, 1000 - 20.
    EXPECT_FLOAT_EQ(rt->rect().width, 980);
    auto& corner = scene->CreateUIObject("corner", &canvas);
    auto* c = corner.rectTransform();
    c->anchorMin = c->anchorMax = {1, 1};
    c->pivot = {1, 1};
    c->sizeDelta = {100, 50};
    c->SetAnchoredPosition({-10, -10});
    // The parent's top right corner is at (500, 300) from its centre. The offset of -10 puts the
    // pivot at (490, 290), and a pivot of (1, 1) places the rectangle 100 left of and 50 below it.
    EXPECT_EQ(c->WorldRect(), (Rect{390, 240, 100, 50}));  // parent is 1000 x 600 now
}

namespace {

// Behaviours that keep one frame step, or neither, at the engine's default.
class UpdateOnly : public Behaviour {
public:
    UpdateOnly(Recorder& r, std::string name) : m_r(r), m_name(std::move(name)) {}
    std::function<void()> onUpdate;

protected:
    void Update() override {
        m_r.Add(m_name + ".Update");
        if (onUpdate) onUpdate();
    }

private:
    Recorder& m_r;
    std::string m_name;
};

class LateOnly : public Behaviour {
public:
    LateOnly(Recorder& r, std::string name) : m_r(r), m_name(std::move(name)) {}

protected:
    void LateUpdate() override { m_r.Add(m_name + ".LateUpdate"); }

private:
    Recorder& m_r;
    std::string m_name;
};

// Overrides no hook, so it can show up in the count of live behaviours but not in the recorder.
class Idle : public Behaviour {};

} // namespace

TEST_F(GameObjectTest, FrameStepsLeftAtTheirDefaultsAreSkippedWithoutChangingTheOrderOfTheOthers) {
    auto& a = scene->CreateObject("a").AddComponent<UpdateOnly>(rec, "a");
    auto& idle = scene->CreateObject("idle").AddComponent<Idle>();
    scene->CreateObject("b").AddComponent<LateOnly>(rec, "b");
    scene->CreateObject("c").AddComponent<Hooks>(rec, "c");
    // Gets c's Start out of the way, so the recorded frame holds frame steps alone.
    world.Step(3);
    rec.Clear();
    world.Step();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"a.Update", "c.Update", "b.LateUpdate", "c.LateUpdate"}));
    EXPECT_EQ(world.LiveBehaviourCount(), 4u) << "a behaviour with no steps still counts as live";

    // Disabling and enabling again puts each back in the steps it has, and no others.
    a.SetEnabled(false);
    idle.SetEnabled(false);
    EXPECT_EQ(world.LiveBehaviourCount(), 2u);
    rec.Clear();
    world.Step();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"c.Update", "b.LateUpdate", "c.LateUpdate"}));
    a.SetEnabled(true);
    idle.SetEnabled(true);
    rec.Clear();
    world.Step(2);
    // Enabling a again puts it at the end of the Update order, behind c, instead of back in its
    // old place. The LateUpdate order is untouched.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"c.Update", "a.Update", "b.LateUpdate", "c.LateUpdate", "c.Update", "a.Update",
                                                    "b.LateUpdate", "c.LateUpdate"}));
    EXPECT_EQ(world.LiveBehaviourCount(), 4u);
}

TEST_F(GameObjectTest, ABehaviourDestroyedInItsOwnUpdateLeavesTheStepsOfTheOthersIntact) {
    auto& doomed = scene->CreateObject("doomed");
    auto& d = doomed.AddComponent<UpdateOnly>(rec, "doomed");
    scene->CreateObject("after").AddComponent<Hooks>(rec, "after");
    // Runs one plain frame before the destroying callback is set, so after.Start is not among the
    // entries compared below.
    world.Step();
    d.onUpdate = [&] { DestroyImmediate(&doomed); };
    rec.Clear();
    world.Step();
    world.Step();
    // The object removed in mid-frame does not cost the next behaviour its turn: after.Update
    // comes in the same frame, and doomed is gone from the second one.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"doomed.Update", "after.Update", "after.LateUpdate", "after.Update",
                                                    "after.LateUpdate"}));
    EXPECT_EQ(world.LiveBehaviourCount(), 1u);
}
