/*
 * Checks that a routine waiting on a `CallFlag` goes on when the callback has run, when an owner
 * is gone or when a time limit is up, whichever comes first. The fixture builds a world that steps
 * 0.1 s per frame, with a host that runs the routines and a sender that serves as the watched
 * owner. `WaitForCall` is the routine under test: it gives its callback out, waits, then writes
 * the frame and the flag's state into locals of the test through references. Those locals must
 * therefore outlive the routine, which decides when the host is destroyed.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/CallFlag.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace engine;

namespace {

class Host : public Behaviour {};
class Sender : public Behaviour {};

struct CallFlagTest : ::testing::Test {
    engine::testing::TestWorld world{0.1f};
    Scene* scene = nullptr;
    Host* host = nullptr;
    Sender* sender = nullptr;
    GameObject* senderObject = nullptr;
    void SetUp() override {
        SceneRegistry::Register("Empty", [](Scene&) {});
        scene = world.Scenes().LoadScene("Empty");
        MakeObjects();
    }
    // Called by `SetUp` and again for each table case, because a case destroys the host and may
    // destroy the sender. The pointers are overwritten, so they refer to the newest pair.
    void MakeObjects() {
        host = &scene->CreateObject("host").AddComponent<Host>();
        senderObject = &scene->CreateObject("sender");
        sender = &senderObject->AddComponent<Sender>();
    }
};

// Hands the flag's callback to `handOut` (which may keep it or run it at once), waits for it with the
// sender as a second owner, then records the frame it went on at and whether the callback had run.
Routine WaitForCall(std::function<void(std::function<void()>)> handOut, Ref<Sender> from, std::optional<double> limit,
                    long& wentOnAt, bool& called, const TimeState& time) {
    // The flag is a local of the coroutine, so it lives across the suspension and goes away with
    // the routine.
    CallFlag flag;
    // Must come before the wait: `handOut` may run the callback right here, and then the wait
    // finds the flag already raised.
    handOut(flag.Raise());
    if (limit) {
        auto wait = UntilCalledWithin(flag, *limit, from);
        co_await wait;
    } else {
        auto wait = UntilCalled(flag, from);
        co_await wait;
    }
    wentOnAt = time.frameCount;
    // Tells the reasons for going on apart: true if the callback ran, false if the sender went or
    // the time ran out.
    called = flag.IsSet();
}

} // namespace

TEST_F(CallFlagTest, GoesOnWhenTheCallbackRunsTheOwnerGoesOrTheTimeIsUp) {
    enum class Event { Call, DestroySender, None };
    struct Case {
        const char* name;
        std::optional<double> limit;
        Event event;
        // Frames are counted from 1 within a case, so 0 matches no frame and suits the cases
        // without an event.
        long eventFrame;  // happens just before that frame is stepped
        long wentOnAt;    // -1: still waiting after the frames stepped
        bool called;
    };
    // With steps of 0.1 s, a limit of 0.45 s is still open after frame 4 (0.4 s) and passed at
    // frame 5 (0.5 s), hence the 5. An event before frame n shows in frame n itself, since the
    // routine looks at its flag and owner during that step.
    const Case cases[] = {
        {"callback before frame 3", std::nullopt, Event::Call, 3, 3, true},
        {"sender destroyed before frame 2", std::nullopt, Event::DestroySender, 2, 2, false},
        {"nothing comes, no limit", std::nullopt, Event::None, 0, -1, false},
        {"nothing comes within 0.45 s", 0.45, Event::None, 0, 5, false},
        {"callback before the limit", 0.45, Event::Call, 2, 2, true},
        {"sender destroyed before the limit", 0.45, Event::DestroySender, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeObjects();
        std::function<void()> held;
        long wentOnAt = -1;
        bool called = false;
        // The world is shared by the cases and its frame count keeps growing, so results are
        // compared relative to this frame.
        const long start = world.Time().frameCount;
        // `StartRoutine` runs the body up to its first suspension, so `held` is already filled
        // when the loop below calls it.
        host->StartRoutine(WaitForCall([&held](std::function<void()> cb) { held = std::move(cb); }, Ref<Sender>(sender),
                                       c.limit, wentOnAt, called, world.Time()));
        for (long frame = 1; frame <= 8; ++frame) {
            if (frame == c.eventFrame && c.event == Event::Call) held();
            if (frame == c.eventFrame && c.event == Event::DestroySender) DestroyImmediate(senderObject);
            world.Step();
        }
        // -1 means the routine never went on and must stay -1; subtracting `start` from it would
        // give another number in each later case.
        EXPECT_EQ(wentOnAt < 0 ? -1 : wentOnAt - start, c.wentOnAt);
        EXPECT_EQ(called, c.called);
        DestroyImmediate(&host->gameObject());  // ends a routine still waiting before its locals go
    }
}

// With the flag raised before the wait there is nothing to suspend for, so the whole routine runs
// inside `StartRoutine`. No step is made here, and both results are already set.
TEST_F(CallFlagTest, ACallbackRunBeforeTheWaitGoesOnWithoutAFrame) {
    for (const bool limited : {false, true}) {
        SCOPED_TRACE(limited ? "with a limit" : "without a limit");
        long wentOnAt = -1;
        bool called = false;
        const auto limit = limited ? std::optional<double>(1.0) : std::nullopt;
        host->StartRoutine(WaitForCall([](std::function<void()> cb) { cb(); }, Ref<Sender>(sender), limit, wentOnAt,
                                       called, world.Time()));
        EXPECT_EQ(wentOnAt, world.Time().frameCount);
        EXPECT_TRUE(called);
    }
}

TEST_F(CallFlagTest, OwnersAreReadInOrderAndALateCallbackIsHarmless) {
    // The second owner is read only while the first lives, and the callback outliving the routine and the
    // flag still has the flag to raise.
    std::function<void()> held;
    // The lambda captures `held` by reference and is itself a coroutine, so the closure has to
    // stay alive while the body may use the capture; the named local `body` does that.
    auto body = [&held](Ref<Host> self, Ref<Sender> from, int& secondReads) -> Routine {
        // Stands in for an owner and counts how often it is tested. It holds pointers, so a copy
        // of it still counts into the same `secondReads`.
        struct CountingOwner {
            Ref<Sender>* from;
            int* reads;
            explicit operator bool() const { return ++*reads, static_cast<bool>(*from); }
        } second{&from, &secondReads};
        CallFlag flag;
        held = flag.Raise();
        auto wait = UntilCalled(flag, self, second);
        co_await wait;
    };
    int secondReads = 0;
    // Started on the world and not on the host, so destroying the host can end this routine only
    // through the owner check of the wait.
    auto handle = world.StartRoutine(body(Ref<Host>(host), Ref<Sender>(sender), secondReads));
    world.Step(2);
    EXPECT_TRUE(handle.IsRunning());
    const int readsWhileHostLived = secondReads;
    // Without at least one read here, the equality below would also hold for a wait that never
    // looks at its second owner.
    EXPECT_GT(readsWhileHostLived, 0);
    DestroyImmediate(&host->gameObject());
    world.Step(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(secondReads, readsWhileHostLived);
    // By now the routine has ended and its local flag with it; the call passes if it simply
    // returns.
    held();
}
