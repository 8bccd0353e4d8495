/*
 * Drives the input service frame by frame and checks which flags, touches and events a frame
 * reports. Injected presses, moves, text and scrolling wait until world.Step() runs the next
 * frame, so a check made straight after an injection still sees the old state. One-frame facts,
 * such as a key going down, are gone after the following step, while held keys and the mouse
 * position stay. A small behaviour counts what game code sees in its own Update.
 */
#include "engine/input/Input.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Records what a behaviour sees of the back key in its Update, as game code would.
class BackKeyWatcher : public Behaviour {
public:
    // Running totals over the frames, so a flag that lasts two frames shows up as a count that is
    // too high.
    int downs = 0, ups = 0, heldFrames = 0;

protected:
    void Update() override {
        auto& in = Input::Get();
        downs += in.GetKeyDown(Input::BackKey) ? 1 : 0;
        ups += in.GetKeyUp(Input::BackKey) ? 1 : 0;
        heldFrames += in.GetKey(Input::BackKey) ? 1 : 0;
    }
};

struct InputTest : ::testing::Test {
    engine::testing::TestWorld world;
    // Taken from world, which has to be declared first because members are initialised in order of
    // declaration.
    Input& input = world.Service<Input>();
};

TEST_F(InputTest, ThisFrameKeyFlagsHoldForExactlyOneFrame) {
    SceneRegistry::Register("InputTest", [](Scene&) {});
    auto* scene = world.Scenes().LoadScene("InputTest");
    auto& watcher = scene->CreateObject("watcher").AddComponent<BackKeyWatcher>();
    world.Step();

    input.PressKey(KeyCode::Escape);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape)) << "injected input waits for the next frame";
    world.Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    // Escape doubles as the back key, which is why the watcher counts these presses.
    EXPECT_TRUE(input.GetBackKeyDown());
    world.Step(3);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    input.ReleaseKey(KeyCode::Escape);
    world.Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    world.Step();
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(watcher.downs, 1);
    EXPECT_EQ(watcher.ups, 1);
    // One frame for the press and three from Step(3); the frame of the release no longer counts as
    // held.
    EXPECT_EQ(watcher.heldFrames, 4);

    // A tap is down and up in one frame, seen once.
    input.TapKey(KeyCode::Escape);
    // The second frame would raise the counts again if the tap's flags lasted too long.
    world.Step(2);
    EXPECT_EQ(watcher.downs, 2);
    EXPECT_EQ(watcher.ups, 2);
}

TEST_F(InputTest, PointerPhasesAndMouseButtonFollowThePresses) {
    // Without a pointer id the press shows up both as a touch and as mouse button 0.
    input.PointerDown({10, 20});
    world.Step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhaseKind::Began);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));

    world.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhaseKind::Stationary);
    EXPECT_FALSE(input.GetMouseButtonDown(0));

    input.PointerMove({15, 30});
    world.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhaseKind::Moved);
    // The delta is the move since the last frame: (15 - 10, 30 - 20).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{5, 10}));

    input.PointerUp();
    world.Step();
    // A released touch stays listed for one more frame so that its Ended phase can be seen; the
    // step after that removes it.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhaseKind::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{15, 30})) << "released where it was";
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    world.Step();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.mousePosition(), (Vector2{15, 30}));
}

TEST_F(InputTest, SecondFingerIsItsOwnTouchAndFrameEventsKeepOrder) {
    input.PointerDown({1, 1}, 0);
    input.PointerDown({2, 2}, 1);
    input.PointerUp({2, 2}, 1);
    input.PointerDown({3, 3}, 0);  // already down: ignored
    world.Step();
    // Pointer 1 went down and up within this frame but still counts as a touch until the next
    // step.
    EXPECT_EQ(input.touchCount(), 2);
    const auto& events = input.FramePointerEvents();
    // Four calls leave three events, because the repeated press of pointer 0 adds none.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].pointerId, 1);
    EXPECT_EQ(events[1].kind, PointerEventKind::Down);
    EXPECT_EQ(events[2].kind, PointerEventKind::Up);
    world.Step();
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_TRUE(input.FramePointerEvents().empty());
}

TEST_F(InputTest, TypedTextScrollAndOtherMouseButtonsLastOneFrame) {
    input.TypeText("ab");
    input.TypeText("c");
    input.Scroll({0, 2});
    input.PressMouseButton(1);
    world.Step();
    // Text typed in several calls before one step is joined in call order.
    EXPECT_EQ(input.inputString(), "abc");
    EXPECT_EQ(input.mouseScrollDelta(), (Vector2{0, 2}));
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_TRUE(input.anyKeyDown() || input.GetMouseButtonDown(1));
    world.Step();
    EXPECT_EQ(input.inputString(), "");
    EXPECT_EQ(input.mouseScrollDelta(), (Vector2{}));
    EXPECT_FALSE(input.GetMouseButtonDown(1));
    // The button was never released, so it stays held after its down flag has gone.
    EXPECT_TRUE(input.GetMouseButton(1));
}

} // namespace
