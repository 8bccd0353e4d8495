/*
 * Checks when routines start, suspend, resume and end, and what stops them. Small coroutines write
 * to a log or set a bool held by the test, and the tests step a world of 0.1 s per frame and
 * compare what was written after each stretch. The first part of a routine runs inside
 * `StartRoutine`; later parts run inside `world.Step`. The coroutines take their log, flags and
 * time by reference, so these must outlive the routine that uses them.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Host : public Behaviour {};

struct RoutineTest : ::testing::Test {
    engine::testing::TestWorld world{0.1f};
    Host* host = nullptr;
    GameObject* go = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        SceneRegistry::Register("Empty", [](Scene&) {});
        auto* scene = world.Scenes().LoadScene("Empty");
        go = &scene->CreateObject("host");
        host = &go->AddComponent<Host>();
    }
    long Frame() const { return world.Time().frameCount; }
};

// Covers both frame waits: `NextFrame` moves to the following frame, while `EndOfFrame` goes on
// later within the same one. Each entry carries the frame count at the moment of resuming.
Routine Frames(std::vector<std::string>& log, const TimeState& t) {
    log.push_back("start " + std::to_string(t.frameCount));
    co_await NextFrame();
    log.push_back("next " + std::to_string(t.frameCount));
    co_await EndOfFrame();
    log.push_back("end " + std::to_string(t.frameCount));
}

// `done` is set only after the wait, so a test can tell a finished wait from one that is pending
// or was stopped.
Routine Wait(bool scaled, double seconds, bool& done) {
    if (scaled)
        co_await Seconds(seconds);
    else
        co_await RealSeconds(seconds);
    done = true;
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child in");
    // At 0.1 s per frame this ends in the third frame: 0.2 s is too short, 0.3 s is enough.
    co_await Seconds(0.25);
    log.push_back("child out");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent in");
    Routine child = Child(log);
    // Awaiting a routine runs it as a child and hands its ownership over, hence the move. The
    // parent goes on when the child has ended.
    co_await std::move(child);
    log.push_back("parent out");
}

Routine Instant(std::vector<std::string>& log) {
    log.push_back("instant");
    // Makes the function a coroutine although it never suspends.
    co_return;
}

Routine ParentOfInstant(std::vector<std::string>& log) {
    Routine instant = Instant(log);
    co_await std::move(instant);
    log.push_back("after instant");
}

// Starts `Frames` from its own `Update` (and from `LateUpdate`), once each, on the frame `startFrame`.
class UpdateStarter : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::vector<std::string>* lateLog = nullptr;
    const TimeState* time = nullptr;
    // Compared for equality, so each of the two routines starts once although `Update` and
    // `LateUpdate` run every frame.
    long startFrame = 2;

protected:
    void Update() override {
        if (time->frameCount == startFrame) StartRoutine(Frames(*log, *time));
    }
    void LateUpdate() override {
        if (time->frameCount == startFrame) StartRoutine(Frames(*lateLog, *time));
    }
};

} // namespace

TEST_F(RoutineTest, RunsToFirstSuspensionAtOnceThenFrameByFrame) {
    host->StartRoutine(Frames(log, world.Time()));
    EXPECT_EQ(log, std::vector<std::string>{"start 0"});
    world.Step();
    // One step gives both entries, because the end of frame 1 belongs to the same step as the
    // resume after `NextFrame`.
    EXPECT_EQ(log, (std::vector<std::string>{"start 0", "next 1", "end 1"}));
}

TEST_F(RoutineTest, ARoutineStartedFromUpdateResumesFromTheNextFrameNotTheSameOne) {
    std::vector<std::string> lateLog;
    auto& starter = go->AddComponent<UpdateStarter>();
    starter.log = &log;
    starter.lateLog = &lateLog;
    // The pointers have to be set before the first step, since `Update` reads the time and the
    // start frame through them without a check.
    starter.time = &world.Time();
    while (Frame() < starter.startFrame - 1) world.Step();
    EXPECT_TRUE(log.empty());
    world.Step();   // frame 2: Update and LateUpdate start their routines, which must not resume yet
    EXPECT_EQ(log, std::vector<std::string>{"start 2"});
    EXPECT_EQ(lateLog, std::vector<std::string>{"start 2"});
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"start 2", "next 3", "end 3"}));
    EXPECT_EQ(lateLog, (std::vector<std::string>{"start 2", "next 3", "end 3"}));
}

// Both waits last 0.5 s and start together, but only the scaled one depends on `timeScale`. Six
// steps at scale 0 add 0.6 s of real time and no scaled time.
TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroWhileRealWaitGoesOn) {
    bool scaled = false, real = false;
    host->StartRoutine(Wait(true, 0.5, scaled));
    host->StartRoutine(Wait(false, 0.5, real));
    world.Time().timeScale = 0;
    world.Step(6);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    world.Time().timeScale = 1;
    // Scaled time begins to count only now: four steps make 0.4 s, still short of 0.5 s, and the
    // fifth one reaches it.
    world.Step(4);
    EXPECT_FALSE(scaled);
    world.Step(1);
    EXPECT_TRUE(scaled);
}

// A wait of zero seconds is not skipped: the routine suspends, and the next step resumes it.
TEST_F(RoutineTest, ZeroSecondsStillWaitsOneFrame) {
    bool done = false;
    host->StartRoutine(Wait(true, 0, done));
    EXPECT_FALSE(done);
    world.Step();
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, NestedRoutineResumesParentWhenDone) {
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent in", "child in"}));
    // Two steps are 0.2 s of the child's 0.25 s, so the log still has its two opening entries.
    world.Step(2);
    EXPECT_EQ(log.size(), 2u);
    world.Step(1);
    // The parent's last entry appears in the same step as the child's; finishing a child costs the
    // parent no extra frame.
    EXPECT_EQ(log, (std::vector<std::string>{"parent in", "child in", "child out", "parent out"}));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, NestedRoutineThatEndsAtOnceDoesNotSuspendTheParent) {
    host->StartRoutine(ParentOfInstant(log));
    // No step is made: the child ends while it is being awaited, so the parent runs to its end
    // inside `StartRoutine`.
    EXPECT_EQ(log, (std::vector<std::string>{"instant", "after instant"}));
}

TEST_F(RoutineTest, StoppingTheParentStopsTheChild) {
    auto h = host->StartRoutine(Parent(log));
    // A nested routine counts as a running one of its own, so parent and child make 2.
    EXPECT_EQ(world.Routines().RunningCount(), 2u);
    // Stopping the parent's handle must take the child along; a child left behind would log "child
    // out" in the third of the steps below.
    h.Stop();
    EXPECT_FALSE(h.IsRunning());
    world.Step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"parent in", "child in"}));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

// `SetEnabled(false)` on the behaviour leaves its routine running, whereas `SetActive(false)` on
// the object ends it. Starting on an inactive object gives a handle that is not running.
TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    bool a = false, b = false;
    host->StartRoutine(Wait(true, 0.3, a));
    host->SetEnabled(false);
    world.Step(4);
    EXPECT_TRUE(a) << "a disabled behaviour keeps its routines";
    host->SetEnabled(true);
    host->StartRoutine(Wait(true, 0.3, b));
    go->SetActive(false);
    world.Step(5);
    EXPECT_FALSE(b);
    EXPECT_FALSE(host->StartRoutine(Wait(true, 0.1, b)).IsRunning()) << "inactive objects start no routine";
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    bool done = false;
    host->StartRoutine(Wait(true, 0.3, done));
    Destroy(go);
    // The object goes at the end of the first of these steps, well before the 0.3 s are over.
    world.Step(5);
    EXPECT_FALSE(done);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopItsOwnOwnerRoutines) {
    // Captures nothing and takes all it needs as parameters, so the coroutine does not depend on
    // the closure object after its first suspension.
    auto body = [](Host& h, std::vector<std::string>& log) -> Routine {
        log.push_back("a");
        co_await NextFrame();
        // Stops the very routine that makes the call. A coroutine can't be cut off in the middle
        // of running code, so the next line still executes and the routine ends at its next
        // `co_await`.
        h.StopAllRoutines();
        log.push_back("still running until it suspends");
        co_await NextFrame();
        log.push_back("never");
    };
    host->StartRoutine(body(*host, log));
    world.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "still running until it suspends"}));
}

TEST_F(RoutineTest, UntilAndWhileCheckOncePerFrame) {
    int counter = 0;
    auto body = [](int& c, std::vector<std::string>& log) -> Routine {
        auto until = Until([&c] { return c >= 3; });
        co_await until;
        log.push_back("until");
        auto whileWait = While([&c] { return c < 5; });
        co_await whileWait;
        log.push_back("while");
    };
    host->StartRoutine(body(counter, log));
    // The counter goes up before each step, so step n sees the value n. `Until` is met in step 3;
    // `While` then still holds at 3 and 4 and lets go in step 5.
    for (int i = 0; i < 6; ++i) {
        ++counter;
        world.Step();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"until", "while"}));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    auto body = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("bad data");
    };
    host->StartRoutine(body());
    // The exception is thrown during the first step. It must not leave `Step`, and the routine
    // that threw must no longer be counted.
    EXPECT_NO_THROW(world.Step(2));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, InvokeRepeatingKeepsItsCadenceAndStopsWithCancelOrOwner) {
    int ticks = 0, once = 0;
    host->InvokeRepeating("Tick", [&] { ++ticks; }, 1.0f, 1.0f);
    host->Invoke("Once", [&] { ++once; }, 0.5f);
    EXPECT_TRUE(host->IsInvoking("Tick"));
    // Ticks fall at 1, 2 and 3 s. The extra 0.05 s keeps the third one clear of rounding in the
    // summed frame times.
    world.Advance(3.05);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(host->IsInvoking("Once"));
    host->CancelInvoke("Tick");
    world.Advance(2);
    EXPECT_EQ(ticks, 3);
    // A first delay of 0 fires in the next step. The following tick would be due a second later,
    // and destroying the object prevents it.
    host->InvokeRepeating("Tick", [&] { ++ticks; }, 0, 1.0f);
    world.Step();
    EXPECT_EQ(ticks, 4);
    Destroy(go);
    world.Advance(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(RoutineTest, WorldRoutinesRunWithoutOwner) {
    bool done = false;
    // Started on the world, so destroying `go` has no bearing on it.
    world.StartRoutine(Wait(false, 0.2, done));
    Destroy(go);
    world.Step(3);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, ConditionsCapturingSharedStateSurviveSuspension) {
    // Conditions that own shared state, built before they are awaited, release it exactly once.
    auto flag = std::make_shared<bool>(false);
    auto body = [](std::shared_ptr<bool> f, std::vector<std::string>& log) -> Routine {
        auto local = std::make_shared<int>(7);
        // Each condition copies both shared pointers, and the three conditions are locals of the
        // coroutine that live until its end.
        auto first = Until([f, local] { return *f && *local == 7; });
        co_await first;
        log.push_back("until");
        auto second = While([f, local] { return *f && *local == 8; });
        co_await second;
        log.push_back("while");
        auto third = Until([f, local] { return *f; });
        co_await third;
        log.push_back("ready at once");
    };
    host->StartRoutine(body(flag, log));
    world.Step(2);
    *flag = true;
    // Once the flag is true the first of these steps does it all: `Until` is met, `While` fails at
    // once because `*local` is 7 and not 8, and the last `Until` already holds.
    world.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"until", "while", "ready at once"}));
    // The routine's parameter and the copies in its conditions are gone, which leaves the test's
    // own pointer. A higher count would mean a leaked copy; releasing one twice would break the
    // count as well.
    EXPECT_EQ(flag.use_count(), 1);
}
