/*
 * Checks the frame timer's counting, its clamping of settings, and its delayed removal by adding
 * timers and stepping the world by quarter seconds, which binary floats hold exactly.
 */
#include "EffectsFixture.h"

namespace battletest {
namespace {

using F2DTimeTest = EffectsFixture;

TEST_F(F2DTimeTest, OneTickTimerRunsOnceAndIsGoneAtTheStartOfTheNextFrame) {
    int calls = 0;
    const int id = Timer().AddTimer(0.5f, 1, [&] { ++calls; }, effects->GetComponent<F2DTime>());
    world.StepBy(0.25f);
    EXPECT_EQ(calls, 0);
    world.StepBy(0.25f);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(Timer().FindTimer(id), nullptr) << "kept until the next frame begins";
    // A finished timer is first marked inactive and stays findable; the next frame's start drops
    // it.
    EXPECT_FALSE(Timer().FindTimer(id)->isActive);
    world.StepBy(0.25f);
    EXPECT_EQ(Timer().FindTimer(id), nullptr);
    world.StepBy(2.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(F2DTimeTest, RepeatsCountIdsAndClampBadSettings) {
    auto* owner = effects->GetComponent<F2DTime>();
    int forever = 0, three = 0, everyFrame = 0;
    const int a = Timer().AddTimer(0.5f, [&] { ++forever; }, owner);
    const int b = Timer().AddTimer(0.25f, 3, [&] { ++three; }, owner);
    // A negative rate becomes 0, which fires every frame, and a negative tick count becomes 0,
    // which means no limit.
    const int c = Timer().AddTimer(-1.0f, -4, [&] { ++everyFrame; }, owner);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(Timer().FindTimer(c)->rate, 0.0f);
    EXPECT_EQ(Timer().FindTimer(c)->ticks, 0);
    // 12 steps of 0.25 s are 3 s: 6 calls at 0.5 s, 3 calls before the limit, and 12 for the timer
    // without a rate.
    for (int i = 0; i < 12; ++i) world.StepBy(0.25f);
    EXPECT_EQ(forever, 6);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(everyFrame, 12);
}

TEST_F(F2DTimeTest, RemovalWaitsForTheNextFrameAndADestroyedOwnerSilencesItsTimer) {
    auto& ownerObject = scene->CreateObject("owner");
    auto& owner = ownerObject.AddComponent<F2DDespawn>();
    int removed = 0, orphan = 0;
    const int r = Timer().AddTimer(0.25f, [&] { ++removed; }, effects->GetComponent<F2DTime>());
    const int o = Timer().AddTimer(0.25f, [&] { ++orphan; }, &owner);
    world.StepBy(0.25f);
    EXPECT_EQ(removed, 1);
    Timer().RemoveTimer(r);
    Timer().RemoveTimer(999);  // no such timer: nothing happens
    EXPECT_NE(Timer().FindTimer(r), nullptr);
    // The owner dies after one call; two more ticks pass silently, giving 3 counted.
    engine::DestroyImmediate(&ownerObject);
    world.StepBy(0.25f);
    world.StepBy(0.25f);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(Timer().FindTimer(r), nullptr);
    EXPECT_EQ(orphan, 1) << "no callback once the owner is gone";
    EXPECT_EQ(Timer().FindTimer(o)->ticksElapsed, 3) << "but the calls are still counted";
}

} // namespace
} // namespace battletest
