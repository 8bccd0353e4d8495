/*
 * Checks how values and events reach their subscribers: properties that send on change, events,
 * collections that report each kind of edit, and streams built from chained operators. Most tests
 * append what a callback receives to a local list and compare the whole list, so order and number
 * of deliveries both count. A `Subscription` stands for one callback and ends it when disposed or,
 * through `AddTo`, together with its holder. The delay and throttle tests also need a `TestWorld`,
 * because stepping it is what moves their time.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

namespace {
class Screen : public Behaviour {};
} // namespace

// `Subscribe` delivers the current 1 at once. Setting 1 again sends nothing, 2 is a change, and
// the forced 2 is sent although equal. The 3 comes after `Dispose` and is not seen.
TEST(ReactiveProperty, SendsCurrentValueThenOnlyChanges) {
    ReactiveProperty<int> p(1);
    std::vector<int> seen;
    auto sub = p.Subscribe([&](const int& v) { seen.push_back(v); });
    p.SetValue(1);
    p.SetValue(2);
    p.SetValueAndForceNotify(2);
    sub.Dispose();
    p.SetValue(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2}));
}

TEST(ReactiveProperty, SharedPointersNotifyOnIdentityNotContent) {
    ReactiveProperty<std::shared_ptr<int>> p;
    int calls = 0;
    // `SubscribeChanges` skips the current value, here a null pointer, so the count starts at 0.
    auto sub = p.SubscribeChanges([&](const std::shared_ptr<int>&) { ++calls; });
    auto a = std::make_shared<int>(5);
    p.SetValue(a);
    p.SetValue(a);
    // A second pointer to an equal 5 counts as a change, while setting `a` again does not: null to
    // `a` and `a` to this one make 2.
    p.SetValue(std::make_shared<int>(5));
    EXPECT_EQ(calls, 2);
}

TEST(ReactiveProperty, UnwatchedChangesAreKeptAndStreamsMadeEarlyStillDeliver) {
    ReactiveProperty<int> p(1);
    p.SetValue(2);
    p.SetValueAndForceNotify(3);
    EXPECT_EQ(p.ObserverCount(), 0u);
    auto stream = p.AsObservable();   // made before anyone watches
    p.SetValue(4);
    std::vector<int> seen;
    // The stream reads the property when subscribed to and not when made, so the first value is 4,
    // not 3.
    auto sub = stream.Subscribe([&](const int& v) { seen.push_back(v); });
    p.SetValue(5);
    EXPECT_EQ(seen, (std::vector<int>{4, 5}));
    EXPECT_EQ(p.ObserverCount(), 1u);

    // Held in an `optional` so that the property can be destroyed while a stream made from it
    // lives on. Subscribing to that stream then calls nothing and gives an inactive subscription.
    std::optional<ReactiveProperty<int>> gone(7);
    auto orphan = gone->AsObservable();
    gone.reset();
    bool called = false;
    auto late = orphan.Subscribe([&](const int&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(late.IsActive());
}

TEST(Event, AnEventNeverSubscribedToFiresAndClearsAsAnEmptyOne) {
    Event<int> e;
    // Firing and clearing before the first `Subscribe` have to work on an event that has no
    // subscribers yet.
    e.Invoke(1);
    e.Clear();
    EXPECT_EQ(e.Count(), 0u);
    std::vector<int> seen;
    auto sub = e.Subscribe([&](const int& v) { seen.push_back(v); });
    e.Invoke(2);
    // Moving the event takes its subscribers along.
    Event<int> moved = std::move(e);
    moved.Invoke(3);
    EXPECT_EQ(moved.Count(), 1u);
    // The subscription was made on `e`, yet it must end the callback in `moved`: it follows the
    // subscribers and not the event object.
    sub.Dispose();
    moved.Invoke(4);
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));
    EXPECT_EQ(moved.Count(), 0u);
}

TEST(Event, CallbacksMayUnsubscribeThemselvesAndOthersWhileFiring) {
    Event<int> e;
    std::vector<std::string> seen;
    // Declared before the first callback, which captures it by reference and disposes it; the real
    // subscription is assigned further down, before anything fires.
    Subscription second;
    Subscription first = e.Subscribe([&](const int&) {
        seen.push_back("first");
        // The callback ends its own subscription while it is running, and the code after this line
        // still has to work with its captures.
        first.Dispose();
        second.Dispose();
    });
    second = e.Subscribe([&](const int&) { seen.push_back("second"); });
    Subscription added;
    auto third = e.Subscribe([&](const int&) {
        seen.push_back("third");
        // Subscribes while the event is firing. The new callback must wait for the next firing,
        // and the `IsActive` test keeps a second firing from adding another one.
        if (!added.IsActive()) added = e.Subscribe([&](const int&) { seen.push_back("added"); });
    });
    e.Invoke(1);
    // "second" is missing because the first callback disposed it earlier in the same firing,
    // before its turn came.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third"}));
    seen.clear();
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"third", "added"}));
}

TEST(Event, SubscriptionOutlivingTheEventIsHarmless) {
    Subscription sub;
    {
        Event<> e;
        sub = e.Subscribe([] {});
    }
    // The event is already destroyed, so the subscription must not reach into it when it is
    // disposed.
    EXPECT_NO_FATAL_FAILURE(sub.Dispose());
}

TEST(ReactiveCollection, ReportsEachKindOfChange) {
    ReactiveCollection<int> c;
    std::vector<std::string> seen;
    // Declared after the collection and the list, so it is destroyed first and no callback
    // outlives what it writes to.
    SubscriptionBag bag;
    c.ObserveAdd([&](auto& e) { seen.push_back("add " + std::to_string(e.index) + ":" + std::to_string(e.value)); }).AddTo(bag);
    c.ObserveRemove([&](auto& e) { seen.push_back("remove " + std::to_string(e.value)); }).AddTo(bag);
    c.ObserveReplace([&](auto& e) { seen.push_back("replace " + std::to_string(e.oldValue) + ">" + std::to_string(e.newValue)); }).AddTo(bag);
    c.ObserveMove([&](auto& e) { seen.push_back("move " + std::to_string(e.oldIndex) + ">" + std::to_string(e.newIndex)); }).AddTo(bag);
    c.ObserveReset([&] { seen.push_back("reset"); }).AddTo(bag);
    c.ObserveCountChanged([&](const size_t& n) { seen.push_back("count " + std::to_string(n)); }).AddTo(bag);
    c.Add(1);
    c.Add(2);
    // The list goes from 1, 2 to 5, 2, and the move makes it 2, 5. Neither changes the size, so no
    // "count" entry follows them.
    c.Replace(0, 5);
    c.Move(0, 1);
    EXPECT_TRUE(c.Remove(5));
    // One item is left, but clearing reports a single reset and no removal, followed by the new
    // count.
    c.Clear();
    EXPECT_EQ(seen, (std::vector<std::string>{"add 0:1", "count 1", "add 1:2", "count 2", "replace 1>5", "move 0>1",
                                              "remove 5", "count 1", "reset", "count 0"}));
}

TEST(Subscription, EndsWithItsBehaviour) {
    engine::testing::TestWorld world;
    SceneRegistry::Register("Empty", [](Scene&) {});
    auto* scene = world.Scenes().LoadScene("Empty");
    auto& go = scene->CreateObject("screen");
    auto& screen = go.AddComponent<Screen>();
    ReactiveProperty<int> value(0);
    int calls = 0;
    // Ties the subscription to the behaviour; no local variable keeps it, so destroying the object
    // is what ends it.
    value.SubscribeChanges([&](const int&) { ++calls; }).AddTo(screen);
    value.SetValue(1);
    Destroy(&go);
    // Needed before the next change, because `Destroy` takes effect only when a frame is stepped.
    world.Step();
    value.SetValue(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(value.ObserverCount(), 0u);
}

TEST(Observable, BackKeyStreamThrottlesThenDelays) {
    // One press per frame for a second, let through at most every 0.25 s and delivered 0.125 s later.
    engine::testing::TestWorld world(1.0f / 32);
    bool held = true;
    std::vector<double> deliveredAt;
    // Order matters: `Where` comes first, so unpressed frames never reach the throttle, and the
    // delay applies only to what got through. With 1/32 s frames, 0.25 s is 8 frames and 0.125 s
    // is 4. Presses pass in frames 1, 9, 17 and 25 and arrive in frames 5, 13, 21 and 29.
    auto sub = EveryUpdate()
                   .Where([&](const long&) { return held; })
                   .ThrottleFirst(0.25)
                   .Delay(0.125)
                   .Subscribe([&](const long&) { deliveredAt.push_back(world.Time().time); });
    world.Advance(1.0);
    // Letting go here keeps frame 33 from passing a fifth press.
    held = false;
    world.Advance(0.5);
    ASSERT_EQ(deliveredAt.size(), 4u);
    // Exact comparison works because 1/32, 0.125 and 0.25 are powers of two and add up without
    // rounding.
    EXPECT_DOUBLE_EQ(deliveredAt[0], 1.0 / 32 + 0.125);
    for (size_t i = 1; i < deliveredAt.size(); ++i) EXPECT_DOUBLE_EQ(deliveredAt[i] - deliveredAt[i - 1], 0.25);
}

TEST(Observable, DisposingCancelsPendingDelays) {
    engine::testing::TestWorld world(0.1f);
    Subject<int> s;
    int calls = 0;
    auto sub = s.AsObservable().Delay(0.5).Subscribe([&](const int&) { ++calls; });
    s.OnNext(1);
    // 0.2 s of the 0.5 s delay have passed, so the value is still on its way when the subscription
    // ends.
    world.Step(2);
    sub.Dispose();
    world.Step(10);
    EXPECT_EQ(calls, 0);
}

TEST(Observable, SkipAndSelectCompose) {
    Subject<int> s;
    std::vector<std::string> seen;
    // `Skip` drops the 1, then `Select` turns 2 and 3 into the strings "4" and "6", so the
    // subscriber takes strings though the subject sends ints.
    auto sub = s.AsObservable().Skip(1).Select([](const int& v) { return std::to_string(v * 2); }).Subscribe([&](const std::string& v) {
        seen.push_back(v);
    });
    s.OnNext(1);
    s.OnNext(2);
    s.OnNext(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"4", "6"}));
}
