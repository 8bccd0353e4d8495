/*
 * Checks the event bus, which hands a triggered value to the handlers registered for its type.
 * Each handler appends a line to one shared list, so a single comparison shows who ran, who did
 * not and in which order. Handlers are removed by id, by owner and from inside a running trigger.
 */
#include "core/EventSystemManager.h"

#include "core/SingletonRegistry.h"

#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Norvik;

namespace {

// Two types with the same layout: only the type itself can keep their handlers apart.
struct Damage { int amount = 0; };
struct Heal { int amount = 0; };

struct EventSystemManagerTest : ::testing::Test {
    engine::testing::TestWorld world;
    EventSystemManager* bus = nullptr;
    std::vector<std::string> calls;
    // Only the addresses matter; they serve as owner keys and the values are not read.
    int ownerA = 0, ownerB = 0;  // listener targets

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        bus = EventSystemManager::Instance();
        ASSERT_NE(bus, nullptr);
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }
};

TEST_F(EventSystemManagerTest, TriggerReachesOnlyHandlersOfTheType) {
    bus->registerListener<Damage>(&ownerA, [this](const Damage& d) { calls.push_back("damage " + std::to_string(d.amount)); });
    bus->registerListener<Damage>(&ownerB, [this] { calls.push_back("damage plain"); });
    bus->registerListener<Heal>(&ownerA, [this](const Heal& h) { calls.push_back("heal " + std::to_string(h.amount)); });
    bus->registerListener<Heal>(&ownerA, [this] { calls.push_back("heal plain"); });

    bus->trigger(Damage{7});
    // Handlers run in the order they were registered, and the one without a parameter runs for a
    // value too.
    EXPECT_EQ(calls, (std::vector<std::string>{"damage 7", "damage plain"}));

    calls.clear();
    bus->trigger<Heal>();  // no value: only the plain handler can run
    EXPECT_EQ(calls, (std::vector<std::string>{"heal plain"}));

    calls.clear();
    bus->trigger<int>();  // a type nobody listens to
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventSystemManagerTest, UnregisterRemovesOneHandlerAndReportsUnknownOnes) {
    auto first = bus->registerListener<Damage>(&ownerA, [this](const Damage&) { calls.push_back("first"); });
    bus->registerListener<Damage>(&ownerA, [this](const Damage&) { calls.push_back("second"); });

    EXPECT_TRUE(bus->unregisterListener(first));
    // Capturing starts after the successful removal, so the error can only come from the two
    // failing ones.
    engine::LogCapture log;
    EXPECT_FALSE(bus->unregisterListener(first));
    EXPECT_FALSE(bus->unregisterListener(EventListenerId{12345}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No listener: "));

    bus->trigger(Damage{1});
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(EventSystemManagerTest, UnregisterAllDropsEveryHandlerOfTheTarget) {
    bus->registerListener<Damage>(&ownerA, [this](const Damage&) { calls.push_back("a damage"); });
    bus->registerListener<Heal>(&ownerA, [this] { calls.push_back("a heal"); });
    bus->registerListener<Damage>(&ownerB, [this](const Damage&) { calls.push_back("b damage"); });

    bus->unregisterListenerAll(&ownerA);
    // Both of ownerA's handlers are gone although their event types differ; the one left belongs
    // to ownerB.
    EXPECT_EQ(bus->ListenerCount(), 1u);
    bus->trigger(Damage{});
    bus->trigger(Heal{});
    EXPECT_EQ(calls, (std::vector<std::string>{"b damage"}));
}

TEST_F(EventSystemManagerTest, HandlerRemovedDuringTriggerIsNotCalled) {
    // Declared first and captured by reference, because the id is known only after the handler
    // that uses it has been registered.
    EventListenerId second;
    bus->registerListener<Damage>(&ownerA, [this, &second] {
        calls.push_back("first");
        bus->unregisterListener(second);
    });
    second = bus->registerListener<Damage>(&ownerB, [this] { calls.push_back("second"); });
    bus->trigger<Damage>();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

} // namespace
