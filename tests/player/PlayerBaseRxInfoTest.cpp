/*
 * Checks two per-player record stores through one small record type: one store hands out an
 * observable entry per record, the other raises plain events on add, update, remove and clear.
 * Both are reached through a shared singleton instance, so tests reset the registry before they
 * take the store and again when they finish, which keeps records from leaking into the next test.
 * Most checks compare pointers, because which object a store holds matters as much as its content.
 */
#include "player/PlayerBaseInfo.h"
#include "player/PlayerBaseRxInfo.h"

#include "core/SingletonRegistry.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

#include <string>

namespace Norvik::Player {

// The smallest record both stores can hold. GetId returns uid, and that is the number the by-id
// calls in the tests search for.
struct ShipInfo : Model::BaseInfo {
    std::int64_t uid = 0;
    std::string name;
    int level = 0;
    std::int64_t GetId() const override { return uid; }
};
// The described member names double as JSON keys, so renaming a member here changes which reply
// fields the mapping test can fill.
BOOST_DESCRIBE_STRUCT(ShipInfo, (), (uid, name, level))

class ShipStore : public PlayerBaseRxInfo<ShipStore, ShipInfo> {
    friend class SingletonPlayer<ShipStore>;
    ShipStore() = default;

public:
    using PlayerBaseRxInfo::jsonWriter;
};

class EventStore : public PlayerBaseInfo<EventStore, ShipInfo> {
    friend class SingletonPlayer<EventStore>;
    EventStore() = default;
};

} // namespace Norvik::Player

using namespace Norvik;
using namespace Norvik::Player;

namespace {

// Each call allocates a new object, so Ship(7, "Cog", 1) called twice gives two records with equal
// fields and different addresses. The update cases rely on that difference.
std::shared_ptr<ShipInfo> Ship(std::int64_t uid, std::string name = "ship", int level = 1) {
    auto s = std::make_shared<ShipInfo>();
    s->uid = uid;
    s->name = std::move(name);
    s->level = level;
    return s;
}

// The reset has to come before Instance(). In the other order the returned reference could belong
// to a store that the reset has just dropped.
ShipStore& FreshShipStore() {
    SingletonRegistry::ResetAllForTests();
    return ShipStore::Instance();
}

// GoogleTest constructs a new fixture for each test, so the member initializer gives each one an
// empty store before its body runs. The reference must not be used after TearDown.
struct StoreTest : ::testing::Test {
    ShipStore& store = FreshShipStore();
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }
};

} // namespace

// Object identity decides whether subscribers hear of an update. Passing the object already stored
// is silent unless forced, while another object notifies even when its fields are equal.
TEST_F(StoreTest, UpdateNotifiesForAnotherObjectOrWhenForcedOnly) {
    struct Case {
        const char* name;
        bool sameObject;
        bool force;
        int expectedNotifications;
    };
    const Case cases[] = {
        {"same object changed in place, not forced", true, false, 0},
        {"same object changed in place, forced", true, true, 1},
        {"new equal object, not forced", false, false, 1},
        {"new equal object, forced", false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The four cases share one store. Without this, uid 7 would be present twice from the
        // second case on, and the count check of 1 would fail.
        store.Clear();
        auto stored = Ship(7, "Cog", 1);
        store.AddInfo(stored);
        auto entry = store.GetRxInfoById(7);
        ASSERT_NE(entry, nullptr);
        int notified = 0;
        std::shared_ptr<ShipInfo> seen;
        auto sub = entry->SubscribeChanges([&](const std::shared_ptr<ShipInfo>& v) {
            ++notified;
            seen = v;
        });
        int added = 0, removed = 0;
        // Subscribed after the record went in, so the setup does not count. Both counters staying
        // at 0 shows that an update swaps the value inside its entry instead of removing and
        // inserting it.
        auto addSub = store.RxInfoList->ObserveAdd([&](const auto&) { ++added; });
        auto removeSub = store.RxInfoList->ObserveRemove([&](const auto&) { ++removed; });

        std::shared_ptr<ShipInfo> update;
        if (c.sameObject) {
            // The store holds this same object, so the new level is already visible there before
            // UpdateInfo is called. The call only decides about notifying.
            stored->level = 2;
            update = stored;
        } else {
            update = Ship(7, "Cog", 1);
        }
        EXPECT_TRUE(store.UpdateInfo(update, c.force));
        EXPECT_EQ(notified, c.expectedNotifications);
        if (c.expectedNotifications > 0) {
            EXPECT_EQ(seen, update);
        }
        // Comparing shared pointers compares addresses, so this proves the store keeps the passed
        // object itself and not a copy.
        EXPECT_EQ(store.GetInfoOrNullById(7), update);
        EXPECT_EQ(store.Count(), 1);
        EXPECT_EQ(added, 0);
        EXPECT_EQ(removed, 0);
    }
}

TEST_F(StoreTest, UpdateOfAnAbsentIdAddsNothingAndUpsertAppends) {
    store.AddInfo(Ship(1));
    int added = 0;
    auto addSub = store.RxInfoList->ObserveAdd([&](const auto& e) {
        ++added;
        EXPECT_EQ(e.index, 1u);
    });
    auto absent = Ship(2);
    // Forcing affects notification only; it does not turn an update of a missing id into an
    // insert.
    EXPECT_FALSE(store.UpdateInfo(absent, true));
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(added, 0);

    store.UpdateInfoIfNotExitThenCreate(absent, false);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(store.GetIds(), (std::vector<std::int64_t>{1, 2}));

    auto replacement = Ship(2, "new");
    // Id 2 now exists, so the same call takes the update path: the record is replaced and the add
    // counter stays at 1.
    store.UpdateInfoIfNotExitThenCreate(replacement, false);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(store.GetInfoOrNull(2), replacement);
}

TEST_F(StoreTest, RemovesByIdAndActsOnTheFirstOfDuplicateIds) {
    auto first = Ship(5, "first");
    auto second = Ship(5, "second");
    store.AddInfo(Ship(4));
    store.AddInfo(first);
    store.AddInfo(second);
    EXPECT_EQ(store.GetInfoOrNullById(5), first);
    EXPECT_EQ(store.FindIndexInfoById(5), 1);

    std::vector<std::size_t> removedAt;
    auto sub = store.RxInfoList->ObserveRemove([&](const auto& e) { removedAt.push_back(e.index); });
    EXPECT_FALSE(store.RemoveInfoById(99));
    EXPECT_TRUE(removedAt.empty());
    // Ids 4, 5, 5 sit at indexes 0, 1, 2. Removal takes only index 1, after which the second
    // record becomes the match for id 5.
    EXPECT_TRUE(store.RemoveInfoById(5));
    EXPECT_EQ(removedAt, (std::vector<std::size_t>{1}));
    EXPECT_EQ(store.GetInfoOrNullById(5), second);

    // Id 6 is not in the store and is skipped without stopping the removal of the other two.
    store.RemoveInfoByIds({4, 5, 6});
    EXPECT_EQ(store.Count(), 0);
}

TEST_F(StoreTest, LooksUpByIdAndIndexWithinBounds) {
    store.AddInfo(Ship(10));
    store.AddInfo(Ship(20));
    store.AddInfo(Ship(30));
    EXPECT_EQ(store.GetInfoOrNullByIndex(-1), nullptr);
    EXPECT_EQ(store.GetInfoOrNullByIndex(store.Count()), nullptr);
    EXPECT_EQ(store.GetInfoOrNullByIndex(2)->uid, 30);
    EXPECT_EQ(store.GetRxInfoByIndex(3), nullptr);
    EXPECT_FALSE(store.UpdateInfoByIndex(3, Ship(40)));
    EXPECT_TRUE(store.ExistsInfoByIds({10, 30}));
    // An empty list of ids counts as present, since no id in it is missing.
    EXPECT_TRUE(store.ExistsInfoByIds({}));
    EXPECT_FALSE(store.ExistsInfoByIds({10, 40}));

    // The unknown id 99 is left out rather than returned as a null slot, so the result has two
    // elements for three arguments.
    auto infos = store.GetInfos({30, 10, 99});
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0]->uid, 10);   // store order, not argument order
    EXPECT_EQ(infos[1]->uid, 30);

    std::shared_ptr<ShipInfo> found;
    EXPECT_TRUE(store.FindInfoById(20, found));
    EXPECT_EQ(found->uid, 20);
    // A failed search overwrites the output with null, so the record found for 20 does not linger
    // in it.
    EXPECT_FALSE(store.FindInfoById(21, found));
    EXPECT_EQ(found, nullptr);

    int resets = 0;
    auto sub = store.RxInfoList->ObserveReset([&] { ++resets; });
    store.Clear();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(store.Count(), 0);
}

TEST_F(StoreTest, MapsRecordsFromReplyJsonByServerKeys) {
    auto parsed = engine::json::Parse(R"({"uid":9,"name":null,"unknown":[1,2],"level":"high"})");
    ASSERT_TRUE(parsed);
    ShipInfo info;
    // These values differ from the member defaults, so the test can tell a member left alone from
    // one reset to empty or 0.
    info.name = "kept";
    info.level = 3;
    auto result = store.jsonWriter.Populate(*parsed, info);
    EXPECT_EQ(info.uid, 9);
    EXPECT_EQ(info.name, "kept");   // null keeps the default
    EXPECT_EQ(info.level, 3);       // a mistyped member keeps it too, and is reported
    // Only the mistyped level counts as an error. The null name and the unknown key pass silently.
    ASSERT_EQ(result.ErrorCount(), 1u);
    EXPECT_EQ(result.Errors()[0].path, "level");
}

// Runs without the fixture, so it resets the registry by hand at both ends.
TEST(PlayerBaseInfo, RaisesItsFourEvents) {
    SingletonRegistry::ResetAllForTests();
    auto& store = EventStore::Instance();
    std::vector<std::string> events;
    auto s1 = store.Evt_Clear.Subscribe([&] { events.push_back("clear"); });
    auto s2 = store.Evt_AddInfo.Subscribe([&](const auto& i) { events.push_back("add " + std::to_string(i->uid)); });
    auto s3 = store.Evt_RemoveInfo.Subscribe([&](const auto& i) { events.push_back("remove " + std::to_string(i->uid)); });
    auto s4 = store.Evt_UpdateInfo.Subscribe([&](const auto& i) { events.push_back("update " + i->name); });
    // Throws on each add. Both adds must still be stored and still reach the recording listener.
    auto s5 = store.Evt_AddInfo.Subscribe([&](const auto&) { throw std::runtime_error("listener broke"); });

    engine::LogCapture capture;
    auto a = Ship(1, "a");
    store.AddInfo(a);
    store.AddInfo(Ship(2, "b"));
    EXPECT_EQ(store.Count(), 2);   // a failing listener does not undo the add
    a->name = "a2";
    // This overload takes only an id: the record was already changed in place and the call merely
    // announces it, which is why the listener reads "a2".
    EXPECT_TRUE(store.UpdateInfo(1));
    EXPECT_FALSE(store.UpdateInfo(3));
    EXPECT_FALSE(store.RemoveInfoById(3));
    EXPECT_TRUE(store.RemoveInfoById(2));
    // Equal addresses show that the getter returns the store's own list and not a copy.
    EXPECT_EQ(&store.GetInfoList(), &store.InfoList);
    EXPECT_EQ(store.GetInfoByIndex(1), nullptr);
    EXPECT_FALSE(store.IsEmpty());
    store.Clear();
    EXPECT_TRUE(store.IsEmpty());
    // The failed calls for id 3 leave no entry, and clearing reports one "clear" with no "remove
    // 1" for the record still held.
    EXPECT_EQ(events, (std::vector<std::string>{"add 1", "add 2", "update a2", "remove 2", "clear"}));
    SingletonRegistry::ResetAllForTests();
}
