/*
 * Drives two small test stores through the alert base classes: switching badges on and off,
 * querying them, refreshing them from an id list, and saving them as JSON text in a preferences
 * database. The fixture supplies reset singletons, a database in a temporary folder, a
 * controllable clock and a listener that collects posted messages. SignIn decides which key a save
 * or load uses, but the items held in memory change on Load, not on sign-in. Several tests compare
 * the whole saved text, so field order, stamps and number codes are pinned here.
 */
#include "player/PlayerAlertBase.h"
#include "player/PlayerEmpire.h"

#include "core/SingletonRegistry.h"
#include "data/InfoTermTable.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

namespace Norvik::Player {

// A store watching a list of ids, as the hero or island badge stores do.
class TestAlertIds : public PlayerAlertBaseId<TestAlertIds> {
    friend class Singleton<TestAlertIds>;
    TestAlertIds() = default;

public:
    // Tests assign this list directly. Refresh adds an item for an id here that has none, and
    // RemoveIfNotExistIds drops items whose id is absent, so an empty list clears the store.
    std::vector<std::int64_t> watched;
    std::vector<std::int64_t> GetIds() override { return watched; }
    std::string KeySuffix() const override { return "test_ids"; }
    // Writable access past SetOn and SetOff, used to read in hand-written JSON and to clear the
    // list.
    PlayerAlertItemData& Data() { return m_data; }
};

// Items here carry a category, passed as the second argument of SetOn. GetIds is not overridden,
// and Refresh and RemoveIfNotExistIds on this store log an error and leave the items alone.
class TestAlertCategory : public PlayerAlertBaseCategory<TestAlertCategory> {
    friend class Singleton<TestAlertCategory>;
    TestAlertCategory() = default;

public:
    std::string KeySuffix() const override { return "test_category"; }
    std::string MakeMessage(const PlayerAlertItem& item) override { return "done " + std::to_string(item.id); }
};

} // namespace Norvik::Player

using namespace Norvik;
using namespace Norvik::Player;

namespace {

struct PlayerAlertTest : ::testing::Test {
    std::filesystem::path folder;
    engine::testing::TestWorld world;
    std::vector<std::string> messages;
    engine::Subscription listening;

    void SetUp() override {
        // Singletons outlive a single test, so state left by an earlier one has to go before a
        // store is touched.
        SingletonRegistry::ResetAllForTests();
        folder = std::filesystem::temp_directory_path() / ("norvik-alert-" + std::to_string(std::random_device{}()));
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(folder / "prefs.sqlite"));
        engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
        world.Scenes().LoadScene("Empty");
        InfoTermTable::SetTerms({{"alert_new_alert", "New!"}});
        listening = PlayerAlertMessage::AddListener([this](const std::string& m) { messages.push_back(m); });
    }
    void TearDown() override {
        // The listener goes first because it captures this fixture. The database is released
        // before its folder is deleted, since some platforms refuse to delete an open file.
        listening.Dispose();
        engine::Prefs::InstallDefault(nullptr);
        SingletonRegistry::ResetAllForTests();
        std::filesystem::remove_all(folder);
    }

    // Makes name the current empire, whose key later saves and loads use. Stores keep their items:
    // a save without a Load first writes the previous empire's list under the new key.
    void SignIn(const std::string& name) {
        auto info = std::make_shared<PlayerEmpire::Info>();
        info->name = name;
        PlayerEmpire::Instance()->UpdateInfo(info, true);
    }
    // Reopens the database, as a restart would.
    void Restart() {
        // The argument of the next call is built before that call runs, so without this line two
        // handles would be open on one file. Stores are not reset and keep their items.
        engine::Prefs::InstallDefault(nullptr);
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(folder / "prefs.sqlite"));
    }
};

} // namespace

// With UseAlertMessage set, a message is posted when an item goes on or its kind changes. The
// count is 1 for the new item, stays 1 for the same kind again, then 2 after off and on, and 3
// when NewArrival becomes NewComplete.
TEST_F(PlayerAlertTest, SetOnSwitchesOnReplacesTheKindAndPostsOnlyForAChange) {
    auto& store = TestAlertIds::Instance();
    store.UseAlertMessage = true;

    auto* item = store.SetOn(5, PlayerAlertItemKind::NewArrival, false);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->status, PlayerAlertItemStatus::On);
    EXPECT_EQ(messages, (std::vector<std::string>{"New!"}));

    // Already on with that kind: no message, but the new toast flag is taken.
    item = store.SetOn(5, PlayerAlertItemKind::NewArrival, true);
    EXPECT_TRUE(item->isToast);
    EXPECT_EQ(messages.size(), 1u);

    store.SetOff(5);
    EXPECT_TRUE(store.IsOff(5));
    store.SetOn(5, PlayerAlertItemKind::NewArrival, false);
    EXPECT_EQ(messages.size(), 2u);
    store.SetOn(5, PlayerAlertItemKind::NewComplete, false);   // another kind replaces the item's kind
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_EQ(store.GetData().items.size(), 1u);
    EXPECT_TRUE(store.IsOn(5, PlayerAlertItemKind::NewComplete));
    EXPECT_FALSE(store.IsOn(5, PlayerAlertItemKind::NewArrival));

    store.UseAlertMessage = false;
    store.SetOn(6, PlayerAlertItemKind::NewArrival, false);
    EXPECT_EQ(messages.size(), 3u);
}

TEST_F(PlayerAlertTest, QueriesAndSwitchingOff) {
    auto& store = TestAlertCategory::Instance();
    store.SetOn(1, 10, PlayerAlertItemKind::NewComplete, true);
    store.SetOn(2, 10, PlayerAlertItemKind::NewArrival, false);
    store.SetOn(3, 20, PlayerAlertItemKind::NewComplete, false);
    EXPECT_TRUE(store.IsOnAny());
    // One matching category is enough: nothing has category 30, but item 3 is in 20. An empty list
    // matches nothing.
    EXPECT_TRUE(store.IsOnCategory({30, 20}));
    EXPECT_FALSE(store.IsOnCategory({}));
    EXPECT_EQ(store.FindAllOnCategory(10).size(), 2u);

    // The flag and the list answer different questions. Item 1 carries the sole toast; once that
    // is cleared, the list is empty while the flag stays true, with three items still on.
    auto [flag, toasts] = store.GetToastItems();
    EXPECT_TRUE(flag);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].id, 1);
    store.SetToast(1, false);
    store.SetToast(99, true);   // no item: nothing happens
    auto [flag2, none] = store.GetToastItems();
    EXPECT_TRUE(flag2);
    EXPECT_TRUE(none.empty());

    // Category 10 holds item 1 as NewComplete and item 2 as NewArrival, so the kind filter
    // switches off item 2 alone.
    store.SetOffCategory(10, PlayerAlertItemKind::NewArrival);
    EXPECT_FALSE(store.IsOn(2));
    EXPECT_TRUE(store.IsOn(1));
    // Without a category the kind is matched across the store: items 1 and 3 go off in categories
    // 10 and 20. Off items stay in the list.
    store.SetOff(PlayerAlertItemKind::NewComplete);
    EXPECT_FALSE(store.IsOnAny());
    EXPECT_TRUE(store.Exists(3));
    EXPECT_EQ(store.Find(3, PlayerAlertItemKind::NewArrival), nullptr);
}

TEST_F(PlayerAlertTest, SetOffByIdAndKindChangesOnlyTheFirstMatch) {
    auto& store = TestAlertIds::Instance();
    // The JSON read below replaces these two, which is why items[0] is then the first item with id
    // 4.
    store.SetOn(1, PlayerAlertItemKind::NewArrival, false);
    store.SetOn(2, PlayerAlertItemKind::NewArrival, false);
    // Stored badges can hold one id twice (an older record); the first one is switched off only.
    ASSERT_TRUE(PlayerAlertItemDataFromJson(
        R"({"items":[{"id":4,"kind":1,"status":1},{"id":4,"kind":1,"status":1},{"id":5,"kind":1,"status":1}]})",
        store.Data()));
    store.SetOff(4, PlayerAlertItemKind::NewArrival);
    EXPECT_EQ(store.GetData().items[0].status, PlayerAlertItemStatus::Off);
    EXPECT_EQ(store.GetData().items[1].status, PlayerAlertItemStatus::On);
    store.SetOff(4);
    EXPECT_EQ(store.GetData().items[1].status, PlayerAlertItemStatus::Off);
    EXPECT_EQ(store.FindAll(4).size(), 2u);
}

TEST_F(PlayerAlertTest, RefreshAddsNewIdsAndRemovalDropsVanishedOnes) {
    auto& store = TestAlertIds::Instance();
    int changed = 0;
    auto sub = store.evtStatusChanged.Subscribe([&] { ++changed; });
    store.watched = {1, 2, 3};
    // Leaves item 2 present but off, the state Refresh must not undo: otherwise a dismissed badge
    // would light again.
    store.SetOn(2, PlayerAlertItemKind::NewComplete, false);
    store.SetOff(2);
    store.Refresh();
    ASSERT_EQ(store.GetData().items.size(), 3u);
    EXPECT_TRUE(store.IsOff(2));   // an existing item, even off, is left alone
    EXPECT_TRUE(store.IsOn(3, PlayerAlertItemKind::NewArrival));
    EXPECT_EQ(changed, 0);

    store.watched = {3};
    store.RemoveIfNotExistIds();
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(store.GetData().items.size(), 1u);
    EXPECT_EQ(store.GetData().items[0].id, 3);
    store.watched = {};
    store.RemoveIfNotExistIds();
    EXPECT_TRUE(store.GetData().items.empty());
}

TEST_F(PlayerAlertTest, SavesAndLoadsPerEmpireWithTheExactText) {
    SignIn("Blue Fleet");
    auto& store = TestAlertIds::Instance();
    // Id 301012 is added first and switched off last, showing that the saved order is the order of
    // adding, not of id.
    store.SetOn(301012, PlayerAlertItemKind::NewArrival, false);
    store.SetOn(8, PlayerAlertItemKind::NewComplete, true);
    store.SetOff(301012);
    store.Save();

    const std::string key = "Qmx1ZSBGbGVldA==_player_alert_test_ids";
    // In the text NewArrival is kind 1 and NewComplete kind 2, off is status 0 and on is 1.
    // Category is 0 because this store's SetOn takes none.
    EXPECT_EQ(engine::Prefs::Default().GetString(key),
              R"({"lastDateTime":"2026-01-01T08:00:00Z","items":[)"
              R"({"id":301012,"category":0,"kind":1,"status":0,"isToast":false},)"
              R"({"id":8,"category":0,"kind":2,"status":1,"isToast":true}]})");

    // Each save stamps standard time again; fractions show only when there are some.
    world.clock().Advance(1.25);
    store.Save();
    EXPECT_EQ(store.GetData().lastDateTime.ToIsoString(), "2026-01-01T08:00:01.25Z");

    Restart();
    SingletonRegistry::ResetAllForTests();   // a new run: fresh stores, same database
    world.Scenes().LoadScene("Empty");
    listening = PlayerAlertMessage::AddListener([this](const std::string& m) { messages.push_back(m); });
    SignIn("Blue Fleet");
    auto& reloaded = TestAlertIds::Instance();
    EXPECT_TRUE(reloaded.GetData().items.empty());
    reloaded.Load();
    ASSERT_EQ(reloaded.GetData().items.size(), 2u);
    EXPECT_TRUE(reloaded.IsOff(301012));
    EXPECT_TRUE(reloaded.IsOn(8, PlayerAlertItemKind::NewComplete));
    EXPECT_TRUE(reloaded.GetData().items[1].isToast);
    EXPECT_EQ(reloaded.GetData().lastDateTime.ToIsoString(), "2026-01-01T08:00:01.25Z");
}

TEST_F(PlayerAlertTest, EachSaveWritesTheItemsAsTheyAreNowUnderANewStamp) {
    SignIn("Blue Fleet");
    const std::string key = "Qmx1ZSBGbGVldA==_player_alert_test_ids";
    auto& store = TestAlertIds::Instance();
    store.SetOn(1, PlayerAlertItemKind::NewArrival, false);
    store.SetOn(2, PlayerAlertItemKind::NewArrival, false);
    const std::string one = R"({"id":1,"category":0,"kind":1,"status":1,"isToast":false})";
    struct Step {
        const char* what;
        std::function<void()> change;
        std::string items;
    };
    // The steps run in order on one store, each starting from what the last one left: the kind
    // change, for example, also turns item 2 back on after the step that switched it off.
    const std::vector<Step> steps = {
        {"first save", [] {}, "[" + one + R"(,{"id":2,"category":0,"kind":1,"status":1,"isToast":false}])"},
        {"nothing changed", [] {}, "[" + one + R"(,{"id":2,"category":0,"kind":1,"status":1,"isToast":false}])"},
        {"an item switched off in place", [&] { store.SetOff(2); }, "[" + one + R"(,{"id":2,"category":0,"kind":1,"status":0,"isToast":false}])"},
        {"an item's kind and toast changed", [&] { store.SetOn(2, PlayerAlertItemKind::NewComplete, true); },
         "[" + one + R"(,{"id":2,"category":0,"kind":2,"status":1,"isToast":true}])"},
        {"an item removed", [&] { store.watched = {1}; store.RemoveIfNotExistIds(); }, "[" + one + "]"},
        {"every item removed", [&] { store.Data().items.clear(); }, "[]"},
    };
    // Moves in step with the clock, giving stamps 08:00:00 to 08:00:05 for the six steps. A single
    // digit is appended to fixed text, so this works for ten steps at most.
    int second = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // An unchanged store is written as well: the second step expects the same items under a
        // stamp one second later.
        store.Save();
        const std::string stamp = "2026-01-01T08:00:0" + std::to_string(second) + "Z";
        EXPECT_EQ(engine::Prefs::Default().GetString(key), R"({"lastDateTime":")" + stamp + R"(","items":)" + step.items + "}");
        world.clock().Advance(1);
        ++second;
    }
}

TEST_F(PlayerAlertTest, ASaveBatchWritesEachRecordOnceWhenTheOutermostCloses) {
    SignIn("Blue Fleet");
    const std::string key = "Qmx1ZSBGbGVldA==_player_alert_test_ids";
    const std::string categoryKey = "Qmx1ZSBGbGVldA==_player_alert_test_category";
    auto& store = TestAlertIds::Instance();
    auto& other = TestAlertCategory::Instance();
    // Restart replaces the installed object, so the checks after it ask for Default() again
    // instead of using this reference.
    auto& prefs = engine::Prefs::Default();
    {
        PlayerAlertSaveBatch outer;
        store.SetOn(1, PlayerAlertItemKind::NewArrival, false);
        store.Save();
        {
            PlayerAlertSaveBatch inner;
            other.SetOn(7, 3, PlayerAlertItemKind::NewComplete, true);
            other.Save();
        }
        EXPECT_FALSE(prefs.HasKey(key)) << "noted, not written, while a batch is open";
        EXPECT_FALSE(prefs.HasKey(categoryKey));
        // Separates saving from writing. The category store was saved at 08:00:00 yet gets the
        // stamp 08:00:02, which shows that the stamp is taken when the outer batch closes.
        world.clock().Advance(2);
        store.SetOn(2, PlayerAlertItemKind::NewComplete, true);
        store.Save();
    }
    // The last state of each store, stamped when the batch closed, as the last immediate save would be.
    EXPECT_EQ(prefs.GetString(key), R"({"lastDateTime":"2026-01-01T08:00:02Z","items":[)"
                                    R"({"id":1,"category":0,"kind":1,"status":1,"isToast":false},)"
                                    R"({"id":2,"category":0,"kind":2,"status":1,"isToast":true}]})");
    EXPECT_EQ(prefs.GetString(categoryKey),
              R"({"lastDateTime":"2026-01-01T08:00:02Z","items":[{"id":7,"category":3,"kind":2,"status":1,"isToast":true}]})");
    Restart();   // committed: a new database handle reads them
    EXPECT_TRUE(engine::Prefs::Default().HasKey(key));
    EXPECT_TRUE(engine::Prefs::Default().HasKey(categoryKey));
}

TEST_F(PlayerAlertTest, ASaveBatchKeepsEachEmpiresRecordApart) {
    auto& store = TestAlertIds::Instance();
    auto& prefs = engine::Prefs::Default();
    {
        PlayerAlertSaveBatch batch;
        SignIn("Alpha");
        store.SetOn(1, PlayerAlertItemKind::NewArrival, false);
        store.Save();
        // Another empire: the load writes what was noted first, so Alpha's record is not lost.
        SignIn("Beta");
        store.Load();
        EXPECT_TRUE(prefs.HasKey("QWxwaGE=_player_alert_test_ids"));
        store.SetOn(2, PlayerAlertItemKind::NewArrival, false);
        store.Save();
        // Saved under a third empire without loading: the list goes to both keys, as two saves would.
        SignIn("Gamma");
        store.Save();
    }
    // Both keys must hold the list with item 2: Beta's save was still pending when Gamma's was
    // noted, and neither may replace the other.
    for (const char* key : {"QmV0YQ==_player_alert_test_ids", "R2FtbWE=_player_alert_test_ids"}) {
        SCOPED_TRACE(key);
        PlayerAlertItemData read;
        ASSERT_TRUE(PlayerAlertItemDataFromJson(prefs.GetString(key), read));
        ASSERT_EQ(read.items.size(), 1u);
        EXPECT_EQ(read.items[0].id, 2);
    }
    SignIn("Alpha");
    store.Load();
    ASSERT_EQ(store.GetData().items.size(), 1u);
    EXPECT_EQ(store.GetData().items[0].id, 1);
}

TEST_F(PlayerAlertTest, SwitchingEmpiresNeverCarriesBadgesOver) {
    auto& store = TestAlertIds::Instance();
    SignIn("Alpha");
    store.SetOn(1, PlayerAlertItemKind::NewArrival, false);
    store.Save();

    SignIn("Beta");
    // A missing record empties the store; keeping the old items would let the next save write
    // Alpha's badge into Beta's record.
    store.Load();   // nothing stored for this empire
    EXPECT_TRUE(store.GetData().items.empty());
    store.SetOn(2, PlayerAlertItemKind::NewArrival, false);
    store.Save();

    SignIn("Alpha");
    store.Load();
    ASSERT_EQ(store.GetData().items.size(), 1u);
    EXPECT_EQ(store.GetData().items[0].id, 1);

    SignIn("");   // no empire yet: the "none" keys
    // Loading stores nothing, so a load with no empire leaves no record behind, as the last check
    // confirms.
    store.Load();
    EXPECT_TRUE(store.GetData().items.empty());
    EXPECT_TRUE(engine::Prefs::Default().HasKey("QWxwaGE=_player_alert_test_ids"));
    EXPECT_TRUE(engine::Prefs::Default().HasKey("QmV0YQ==_player_alert_test_ids"));
    EXPECT_FALSE(engine::Prefs::Default().HasKey("none_player_alert_test_ids"));
}

TEST_F(PlayerAlertTest, ReadsStoredRecordsLeniently) {
    SignIn("Gamma");
    auto& store = TestAlertCategory::Instance();
    const std::string key = "R2FtbWE=_player_alert_test_category";
    struct Case {
        const char* name;
        const char* stored;
        std::size_t items;
    };
    // cases[0] is used again after the loop, so the element without status must stay first. It
    // also has an unknown field and no category, and is still accepted.
    const Case cases[] = {
        {"an element without status", R"({"lastDateTime":"2026-01-01T08:00:00Z","items":[{"id":3,"kind":2,"extra":1}]})", 1},
        {"not JSON", "{broken", 0},
        {"not a record", "[1,2]", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Item 99 shows that Load discards old items even when the stored text cannot be parsed.
        store.SetOn(99, 1, PlayerAlertItemKind::NewComplete, false);   // whatever the store held before
        engine::Prefs::Default().SetString(key, c.stored);
        store.Load();
        EXPECT_EQ(store.GetData().items.size(), c.items);
        EXPECT_FALSE(store.Exists(99));
    }
    // The first case again: status 99 counts neither as on nor as off.
    engine::Prefs::Default().SetString(key, cases[0].stored);
    store.Load();
    // A missing status reads as None, so IsOn and IsOff both answer false for this item.
    EXPECT_EQ(store.GetData().items[0].status, PlayerAlertItemStatus::None);
    EXPECT_FALSE(store.IsOn(3));
    EXPECT_FALSE(store.IsOff(3));
    EXPECT_FALSE(store.IsOnAny());
}

TEST_F(PlayerAlertTest, AnOperationAStoreLacksIsALoggedErrorInEveryBuild) {
    engine::LogCapture log;
    auto& store = TestAlertCategory::Instance();
    store.SetOn(7, 1, PlayerAlertItemKind::NewArrival, false);
    store.Refresh();
    store.RemoveIfNotExistIds();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Refresh is not implemented by the test_category alert store"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RemoveIfNotExistIds is not implemented"));
    EXPECT_TRUE(store.IsOn(7)) << "the store is left as it was";
}

TEST_F(PlayerAlertTest, MessageChannelReachesListenersInOrderUntilRemoved) {
    std::vector<std::string> second;
    // Removed between the two messages, this listener is left with "2:a" alone, while the
    // fixture's own listener receives both.
    auto sub = PlayerAlertMessage::AddListener([&](const std::string& m) { second.push_back("2:" + m); });
    PlayerAlertMessage::Put("a");
    PlayerAlertMessage::RemoveListener(sub);
    PlayerAlertMessage::Put("b");
    EXPECT_EQ(messages, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(second, (std::vector<std::string>{"2:a"}));

    auto& store = TestAlertCategory::Instance();
    store.UseAlertMessage = true;
    store.SetOn(12, 4, PlayerAlertItemKind::NewComplete, true);
    EXPECT_EQ(messages.back(), "done 12");   // the store's own message
    EXPECT_EQ(store.Find(12)->category, 4);
}
