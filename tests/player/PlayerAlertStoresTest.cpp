/*
 * Runs the game's alert stores against the player data they watch, such as islands, friends,
 * inventory, mail, missions, recruit counts and the hero gallery. A typical test fills the data
 * singletons, calls a store's Refresh or SetOn, then checks the items, the posted messages and how
 * often evtStatusChanged fired. The stores differ in ways the tests pin down: whether switching
 * off keeps or removes the item, whether a refresh lights an off item again, and whether a change
 * raises an event or posts a message. Saved records are kept apart by the signed-in empire.
 */
#include "player/PlayerAlertStores.h"

#include "StoreTestSupport.h"

#include "core/GameConstant.h"
#include "data/InfoTermTable.h"
#include "data/ItemTables.h"
#include "data/MissionTables.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFriend.h"
#include "player/PlayerGiftBox.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerIsland.h"
#include "player/PlayerMissionDay.h"
#include "player/PlayerMissionMain.h"

#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Norvik;
using namespace Norvik::Player;

namespace {

constexpr auto On = PlayerAlertItemStatus::On;
constexpr auto Off = PlayerAlertItemStatus::Off;

// Returns ids in list order with repeats kept, so comparing the result also checks where items sit
// and whether an id is held twice.
template <class Store> std::vector<std::int64_t> ItemIds(const Store& store) {
    std::vector<std::int64_t> ids;
    for (const auto& item : store.GetData().items) ids.push_back(item.id);
    return ids;
}

struct PlayerAlertStoresTest : storetest::FreshStores {
    engine::testing::TestWorld world;
    std::unique_ptr<storetest::TempPrefs> prefs;
    std::vector<std::string> messages;
    engine::Subscription listening;

    void SetUp() override {
        storetest::FreshStores::SetUp();
        prefs = std::make_unique<storetest::TempPrefs>();
        engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
        world.Scenes().LoadScene("Empty");
        // Tests compare messages with these texts, for example "Win:done" for a mission titled
        // Win, so a term changed here changes their expectations.
        InfoTermTable::SetTerms({{"alert_new_alert", "New!"},
                                 {"popup_msg_hatch_end", "Hatched"},
                                 {"toast_island_discover", "Discovered"},
                                 {"alert_gain_resource_from_island", "Full"},
                                 {"title_mission_complete", "done"},
                                 {"button_recruit_free", "Free"},
                                 {"tab_hero_normal", "Normal"},
                                 {"tab_hero_adv", "Advanced"}});
        listening = PlayerAlertMessage::AddListener([this](const std::string& m) { messages.push_back(m); });
    }
    void TearDown() override {
        // The listener captures this fixture and is dropped before the stores are reset; the
        // preferences go last, after the stores that save into them.
        listening.Dispose();
        storetest::FreshStores::TearDown();
        prefs.reset();
    }

    // Switches the current empire and with it the key prefix for saving and loading. The stores'
    // items stay as they are until PlayerAlertUtil::LoadAll or a store's own Load.
    void SignIn(const std::string& name) {
        auto info = std::make_shared<PlayerEmpire::Info>();
        info->name = name;
        PlayerEmpire::Instance()->UpdateInfo(info, true);
    }
    // Adds an island to the live PlayerIsland list, where the badge store's Refresh finds it.
    // remain matters for status E: 999 is treated as done and 1000 as still exploring.
    static std::shared_ptr<PlayerIslandInfo> Island(std::int64_t uid, const char* status, std::int64_t remain = 0) {
        auto island = std::make_shared<PlayerIslandInfo>();
        island->uid = uid;
        island->status = status;
        island->remain_time = remain;
        PlayerIsland::Instance().AddInfo(island);
        return island;
    }
};

TEST_F(PlayerAlertStoresTest, EachStoreSavesUnderItsOwnSuffixOfTheEmpire) {
    SignIn("Nordholm");
    const std::string prefix = PlayerEmpire::CurrentKeyPrefix() + "_player_alert_";
    struct Case {
        const char* suffix;
        std::function<void()> switchOnAndSave;
    };
    // The ids run 1, 2, 3 and so on in row order, because the loop counts up to find them. A new
    // row needs the next number at its place, or the later rows fail.
    const Case cases[] = {
        {"fleet_own", [] { PlayerAlertFleetOwn::Instance().SetOn(1, PlayerAlertItemKind::NewArrival, false); PlayerAlertFleetOwn::Instance().Save(); }},
        {"friend", [] { PlayerAlertFriend::Instance().SetOn(2, PlayerAlertItemKind::Friend_NewRecieve, false); PlayerAlertFriend::Instance().Save(); }},
        {"gremlin_own", [] { PlayerAlertGremlinOwn::Instance().SetOn(3, PlayerAlertItemKind::NewArrival, false); PlayerAlertGremlinOwn::Instance().Save(); }},
        {"gremlin_part", [] { PlayerAlertGremlinPart::Instance().SetOn(4, PlayerAlertItemKind::NewArrival, false); PlayerAlertGremlinPart::Instance().Save(); }},
        {"gremlin_pendant", [] { PlayerAlertGremlinPendant::Instance().SetOn(5, PlayerAlertItemKind::NewArrival, false); PlayerAlertGremlinPendant::Instance().Save(); }},
        {"hero_collection", [] { PlayerAlertHeroCollection::Instance().SetOn(6, PlayerAlertItemKind::NewArrival, false); PlayerAlertHeroCollection::Instance().Save(); }},
        {"hero_own", [] { PlayerAlertHeroOwn::Instance().SetOn(7, PlayerAlertItemKind::NewArrival, false); PlayerAlertHeroOwn::Instance().Save(); }},
        {"hero_ticket", [] { PlayerAlertHeroTicket::Instance().SetOn(8, PlayerAlertItemKind::NewArrival, false); PlayerAlertHeroTicket::Instance().Save(); }},
        {"inventory", [] { PlayerAlertInventory::Instance().SetOn(9, 4, PlayerAlertItemKind::NewArrival, false); PlayerAlertInventory::Instance().Save(); }},
        {"island", [] { PlayerAlertIsland::Instance().SetOn(10, PlayerAlertItemKind::NewArrival, false); PlayerAlertIsland::Instance().Save(); }},
        {"mail", [] { PlayerAlertMail::Instance().SetOn(11, PlayerAlertItemKind::Mail_NewManage, false); PlayerAlertMail::Instance().Save(); }},
        {"mission", [] { PlayerAlertMission::Instance().SetOn(12, 3, PlayerAlertItemKind::NewComplete, true); PlayerAlertMission::Instance().Save(); }},
        {"notice", [] { PlayerAlertNotice::Instance().SetOn(13, PlayerAlertItemKind::NewArrival, false); PlayerAlertNotice::Instance().Save(); }},
        {"title", [] { PlayerAlertTitle::Instance().SetOn(14, 2, PlayerAlertItemKind::NewComplete, true); PlayerAlertTitle::Instance().Save(); }},
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        c.switchOnAndSave();
        const std::string stored = engine::Prefs::Default().GetString(prefix + c.suffix);
        // The comma after the number is part of the search text: without it, id 1 would also be
        // found in a record holding id 10.
        EXPECT_NE(stored.find("\"id\":" + std::to_string(++id) + ","), std::string::npos) << stored;
    }
}

TEST_F(PlayerAlertStoresTest, SwitchingEmpireLoadsOnlyThatEmpiresBadges) {
    SignIn("Nordholm");
    PlayerAlertIsland::Instance().SetOn(5, PlayerAlertItemKind::Island_DoneExploring, false);
    PlayerAlertIsland::Instance().Save();
    PlayerAlertTitle::Instance().SetOn(301, 3, PlayerAlertItemKind::NewComplete, true);
    PlayerAlertTitle::Instance().Save();

    SignIn("Sudmark");
    // LoadAll replaces what the stores hold, and a store without a record for this empire ends up
    // empty. Without the call, Nordholm's badges would still be in memory.
    PlayerAlertUtil::LoadAll();
    EXPECT_TRUE(PlayerAlertIsland::Instance().GetData().items.empty()) << "nothing of the other empire";
    EXPECT_FALSE(PlayerAlertTitle::Instance().IsOnAny());
    PlayerAlertMail::Instance().SetOn(77, PlayerAlertItemKind::Mail_NewPurchase, false);
    PlayerAlertMail::Instance().Save();

    prefs->Restart();
    SignIn("Nordholm");
    PlayerAlertUtil::LoadAll();
    EXPECT_TRUE(PlayerAlertIsland::Instance().IsOn(5, PlayerAlertItemKind::Island_DoneExploring));
    EXPECT_TRUE(PlayerAlertTitle::Instance().IsOnCategory({3}));
    EXPECT_TRUE(PlayerAlertMail::Instance().GetData().items.empty());

    SignIn("Sudmark");
    PlayerAlertUtil::LoadAll();
    EXPECT_EQ(ItemIds(PlayerAlertMail::Instance()), (std::vector<std::int64_t>{77}));
    EXPECT_TRUE(PlayerAlertIsland::Instance().GetData().items.empty());
}

TEST_F(PlayerAlertStoresTest, FleetHeroAndMailItemsAreRemovedAndComeBackAtTheEnd) {
    auto& fleets = PlayerAlertFleetOwn::Instance();
    auto& heroes = PlayerAlertHeroOwn::Instance();
    auto& mails = PlayerAlertMail::Instance();
    int mailRedraws = 0;
    auto sub = mails.evtStatusChanged.Subscribe([&] { ++mailRedraws; });
    for (std::int64_t id : {1, 2, 3}) {
        fleets.SetOn(id, PlayerAlertItemKind::NewArrival, false);
        heroes.SetOn(id, PlayerAlertItemKind::NewArrival, false);
        mails.SetOn(id, id == 3 ? PlayerAlertItemKind::Mail_NewPurchase : PlayerAlertItemKind::Mail_NewManage, false);
    }
    EXPECT_EQ(mailRedraws, 3);
    // In these stores switching off removes the item, so switching on again appends a new one: 1,
    // 2, 3 becomes 2, 3 and then 2, 3, 1. A store that kept the off item would leave it in first
    // place.
    fleets.SetOff(1);
    heroes.SetOff(1);
    mails.SetOff(1);
    fleets.SetOn(1, PlayerAlertItemKind::NewArrival, false);
    heroes.SetOn(1, PlayerAlertItemKind::NewArrival, false);
    mails.SetOn(1, PlayerAlertItemKind::Mail_NewManage, false);
    EXPECT_EQ(ItemIds(fleets), (std::vector<std::int64_t>{2, 3, 1}));
    EXPECT_EQ(ItemIds(heroes), (std::vector<std::int64_t>{2, 3, 1}));
    EXPECT_EQ(ItemIds(mails), (std::vector<std::int64_t>{2, 3, 1}));
    mails.SetOff(PlayerAlertItemKind::Mail_NewManage);
    EXPECT_EQ(ItemIds(mails), (std::vector<std::int64_t>{3})) << "every item of the kind is taken away";
    // Three events came from the loop, one each from switching id 1 off and on, and one from
    // switching off the kind, although that took away two items.
    EXPECT_EQ(mailRedraws, 6);
    EXPECT_EQ(messages, std::vector<std::string>{}) << "these stores post nothing";
}

TEST_F(PlayerAlertStoresTest, IslandRefreshBadgesOnlyIslandsWithoutAnItem) {
    Island(1, "N");
    Island(2, "E", 1000);   // still exploring
    Island(3, "E", 999);    // done
    Island(4, "F");
    Island(5, "N");
    auto& badges = PlayerAlertIsland::Instance();
    badges.SetOn(5, PlayerAlertItemKind::NewArrival, false);
    badges.SetOff(5, PlayerAlertItemKind::NewArrival);
    int redraws = 0;
    auto sub = badges.evtStatusChanged.Subscribe([&] { ++redraws; });

    // Status N gives NewArrival and a finished E gives Island_DoneExploring; islands 2 and 4 get
    // no item. The two added items raise no event of their own.
    badges.Refresh();
    EXPECT_TRUE(badges.IsOn(1, PlayerAlertItemKind::NewArrival));
    EXPECT_FALSE(badges.Exists(2));
    EXPECT_TRUE(badges.IsOn(3, PlayerAlertItemKind::Island_DoneExploring));
    EXPECT_FALSE(badges.Exists(4));
    EXPECT_FALSE(badges.IsOn(5)) << "an island with any item is left alone";
    EXPECT_EQ(redraws, 1) << "the still-exploring island only redraws";

    // The done-exploring badge takes over the island's one item.
    badges.SetOn(1, PlayerAlertItemKind::Island_DoneExploring, false);
    EXPECT_EQ(badges.FindAll(1).size(), 1u);
    EXPECT_EQ(badges.Find(1)->kind, PlayerAlertItemKind::Island_DoneExploring);
    EXPECT_EQ(badges.MakeMessage(*badges.Find(1)), "Discovered");

    // Pruning keeps the owned and exploring islands.
    PlayerIsland::Instance().RemoveInfoById(1);
    badges.RemoveIfNotExistIds();
    EXPECT_EQ(ItemIds(badges), (std::vector<std::int64_t>{5, 3}));
}

TEST_F(PlayerAlertStoresTest, ReceivedFriendRequestsLightAgainOnEveryList) {
    auto& friends = PlayerFriend::Instance();
    for (const char* name : {"Ane", "Bo"}) {
        auto info = std::make_shared<PlayerFriendInfo>();
        info->name = name;
        friends.AddInfo(PlayerFriendListKind::Recieve, info);
    }
    auto& badges = PlayerAlertFriend::Instance();
    int redraws = 0;
    auto sub = badges.evtStatusChanged.Subscribe([&] { ++redraws; });
    badges.RefreshReceive();
    ASSERT_EQ(badges.GetData().items.size(), 2u);
    EXPECT_TRUE(badges.IsOn(PlayerAlertItemKind::Friend_NewRecieve));
    badges.SetOff(PlayerAlertItemKind::Friend_NewRecieve);
    EXPECT_FALSE(badges.IsOnAny());
    // A pending request lights its badge again even after it was switched off, unlike the island,
    // inventory and gallery stores, where an off item stays off. The two items are reused, so the
    // count remains 2.
    badges.RefreshReceive();
    EXPECT_TRUE(badges.IsOn(PlayerAlertItemKind::Friend_NewRecieve));
    EXPECT_EQ(badges.GetData().items.size(), 2u);
    badges.RefreshOwn();
    EXPECT_FALSE(badges.IsOn(PlayerAlertItemKind::Friend_NewOwn));
    // Three refreshes and one switch-off give 4 events; with two requests on the list, one event
    // per item would give more.
    EXPECT_EQ(redraws, 4);
}

TEST_F(PlayerAlertStoresTest, InventoryBadgesOwnedItemsOnceAndLightTheirTabs) {
    // The table comes first, as the counts and badge categories below refer to its ids and types:
    // item 506 of type 5 gets a badge of category 5.
    ASSERT_TRUE(ItemTable::Instance().ApplyDocument(storetest::TableDoc(R"({"item_list":{"item_data":[
        {"id": 103, "type": 4}, {"id": 506, "type": 5}, {"id": 603, "type": 6}, {"id": 10001, "type": 11},
        {"id": 11, "type": 9}, {"id": 98, "type": 9}, {"id": 250, "type": 9}, {"id": 3341, "type": 9},
        {"id": 1015, "type": 10}, {"id": 1121, "type": 10}]}})")));
    auto& inventory = PlayerInventory::Instance();
    for (int id : {103, 506, 98, 250, 1015}) inventory.GetInfoOrNull(id)->item_cnt = 2;
    auto& badges = PlayerAlertInventory::Instance();
    badges.Refresh();
    EXPECT_TRUE(badges.IsOn(103));
    EXPECT_FALSE(badges.Exists(603)) << "a count of 0 gets no badge";
    EXPECT_EQ(badges.Find(506)->category, 5);
    EXPECT_EQ(messages, std::vector<std::string>{}) << "added silently";
    EXPECT_EQ(badges.IsOnMain(), (std::pair<bool, bool>{true, true}));
    // Item 103 of type 4 and item 506 of type 5 light the first two tabs. Items 603 and 10001 have
    // a count of 0, and the other two tabs stay dark.
    EXPECT_EQ(badges.IsOnSubNormal(), (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(badges.IsOnSubBook(), (std::array<bool, 4>{false, true, false, false})) << "98 is out of range, 250 in";

    // Refresh adds a badge where an id has no item at all, so the off item kept for 103 is what
    // stops it from being badged again.
    badges.SetOff(103);
    badges.Refresh();
    EXPECT_FALSE(badges.IsOn(103)) << "an item once badged is not badged again";

    auto& parts = PlayerAlertGremlinPart::Instance();
    // The gremlin part store reads the same inventory: 1015 and 1121 are both of type 10, but 1121
    // has a count of 0.
    parts.Refresh();
    EXPECT_EQ(ItemIds(parts), (std::vector<std::int64_t>{1015})) << "only owned parts";
}

TEST_F(PlayerAlertStoresTest, BookSubTabsFollowTheirIdRanges) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> ids;
        std::array<bool, 4> expected;
    };
    // The ranges include both ends: 11 to 97, 211 to 297 and 3111 to 3341 light the first, second
    // and third tab. The fourth stays dark for these ids.
    const Case cases[] = {
        {"just outside every range", {10, 98, 210, 298, 3110, 3342}, {false, false, false, false}},
        {"lower bounds", {11, 211, 3111}, {true, true, true, false}},
        {"upper bounds", {97, 297, 3341}, {true, true, true, false}},
        {"one range", {3200}, {false, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the stores between cases, since badges lit by one case would otherwise light tabs
        // in the next. The store is fetched after this, not once before the loop.
        storetest::FreshStores::SetUp();
        auto& badges = PlayerAlertInventory::Instance();
        for (auto id : c.ids) badges.SetOn(id, 9, PlayerAlertItemKind::NewArrival, false);
        // Id 50 lies inside the first range, so the first and last cases would fail if the
        // category were ignored.
        badges.SetOn(50, 4, PlayerAlertItemKind::NewArrival, false);   // another category never counts
        EXPECT_EQ(badges.IsOnSubBook(), c.expected);
    }
}

TEST_F(PlayerAlertStoresTest, MailRefreshBadgesByContentTypeWithoutRedrawing) {
    auto& gifts = PlayerGiftBox::Instance();
    // The content type picks the kind: PURCHASE and SUB_ATTENDANCE become Mail_NewPurchase, USER
    // and RAID_REQUEST become Mail_NewManage.
    const std::pair<std::int64_t, int> mails[] = {{1, GameConstant::GIFTBOX_TYPE_PURCHASE},
                                                   {2, GameConstant::GIFTBOX_TYPE_SUB_ATTENDANCE},
                                                   {3, GameConstant::GIFTBOX_TYPE_USER},
                                                   {4, GameConstant::GIFTBOX_TYPE_RAID_REQUEST}};
    for (auto [uid, type] : mails) {
        auto info = std::make_shared<PlayerGiftBoxInfo>();
        info->uid = uid;
        info->cont_type = type;
        gifts.AddInfo(info);
    }
    auto& badges = PlayerAlertMail::Instance();
    int redraws = 0;
    auto sub = badges.evtStatusChanged.Subscribe([&] { ++redraws; });
    // Four items are added without an event, although SetOn on this store raises one per call, so
    // a listener does not hear of badges added by a refresh.
    badges.Refresh();
    EXPECT_TRUE(badges.IsOn(1, PlayerAlertItemKind::Mail_NewPurchase));
    EXPECT_TRUE(badges.IsOn(2, PlayerAlertItemKind::Mail_NewPurchase));
    EXPECT_TRUE(badges.IsOn(3, PlayerAlertItemKind::Mail_NewManage));
    EXPECT_TRUE(badges.IsOn(4, PlayerAlertItemKind::Mail_NewManage));
    EXPECT_EQ(redraws, 0);

    gifts.RemoveInfoById(2);
    badges.RemoveIfNotExistIds();
    EXPECT_EQ(ItemIds(badges), (std::vector<std::int64_t>{1, 3, 4}));
    EXPECT_EQ(redraws, 1);
}

TEST_F(PlayerAlertStoresTest, MissionsCompleteWithAToastAndRunningOnesGoOff) {
    // Mission 11 is reached through the daily list and 40 through the main list. Mission 41
    // follows 40 in category 2 but is not added to the main list, which makes it the one to prune.
    ASSERT_TRUE(MissionDataTable::Instance().ApplyDocument(storetest::TableDoc(R"({"mission_list": {"mission_data": [
        {"id": 11, "use": 1, "category": 3, "type": 1, "num": 3, "title": "Win"},
        {"id": 12, "use": 1, "category": 3, "type": 2, "num": 5, "title": "Build"},
        {"id": 40, "use": 1, "category": 2, "type": 7, "num": 1, "next_mission1": 41},
        {"id": 41, "use": 1, "category": 2, "type": 7, "num": 2, "prev_mission": 40}]}})")));
    auto& day = PlayerMissionDay::Instance();
    auto& badges = PlayerAlertMission::Instance();
    badges.UseAlertMessage = true;   // to see the message text
    int redraws = 0;
    auto sub = badges.evtStatusChanged.Subscribe([&] { ++redraws; });

    // Edits the live mission record in place; RefreshDay reads the status, where C lights the item
    // with a toast and R switches it off.
    day.GetInfoById(11)->status = "C";
    badges.RefreshDay();
    EXPECT_TRUE(badges.IsOn(11, PlayerAlertItemKind::NewComplete));
    EXPECT_EQ(badges.Find(11)->category, 3);
    EXPECT_EQ(badges.GetToastItems().second.size(), 1u);
    EXPECT_EQ(messages, (std::vector<std::string>{"Win:done"}));
    EXPECT_EQ(redraws, 0) << "completing raises nothing";

    // With the toast cleared, another refresh must not set it again, or the same completed mission
    // would ask for a toast after each refresh.
    badges.SetToast(11, false);
    badges.RefreshDay();
    EXPECT_FALSE(badges.Find(11)->isToast) << "an item already on keeps its toast flag";
    EXPECT_EQ(badges.IsOnTapCategory(), (std::array<bool, 4>{true, false, false, false}));

    day.GetInfoById(11)->status = "R";
    badges.RefreshDay();
    EXPECT_FALSE(badges.IsOn(11));
    EXPECT_EQ(redraws, 1);
    badges.RefreshDay();
    EXPECT_EQ(redraws, 1) << "raised only when an item was on";

    // Pruning drops main-mission items whose mission is not shown and keeps the other lists' items.
    PlayerMissionInfo shown;
    // Mission 40 alone goes into the main list, so RefreshMain gives it an item, while the item
    // for 41 set by hand has no shown mission behind it.
    shown.mission_id = 40;
    shown.status = "C";
    PlayerMissionMain::Instance().AddInfo(shown);
    badges.RefreshMain();
    badges.SetOn(41, 2, PlayerAlertItemKind::NewComplete, true);
    // Category 4 is not the main category, so this item is kept although the table has no mission
    // 99.
    badges.SetOn(99, 4, PlayerAlertItemKind::NewComplete, true);
    badges.RemoveIfNotExistIds();
    EXPECT_EQ(ItemIds(badges), (std::vector<std::int64_t>{11, 40, 99}));
}

TEST_F(PlayerAlertStoresTest, FreeRecruitBadgesFollowTheFreeCountsAndPostTheirMessage) {
    auto& badges = PlayerAlertHeroTicket::Instance();
    // A reference, not a copy: changing the counts here changes what the next Refresh reads.
    auto& record = *PlayerHeroRecruit::Instance()->GetInfo();
    record.normal_free_count = 1;
    badges.Refresh();
    EXPECT_TRUE(badges.IsOn(PlayerAlertHeroTicket::kNormalTicket));
    EXPECT_FALSE(badges.Exists(PlayerAlertHeroTicket::kAdvanceTicket));
    // This store posts without the test setting UseAlertMessage, unlike the mission and gremlin
    // tests, which turn it on first.
    EXPECT_EQ(messages, (std::vector<std::string>{"New!"}));
    badges.Refresh();
    EXPECT_EQ(messages.size(), 1u) << "an item already on posts nothing";
    record.normal_free_count = 0;
    record.adv_free_count = 2;
    badges.Refresh();
    EXPECT_FALSE(badges.IsOn(PlayerAlertHeroTicket::kNormalTicket));
    EXPECT_TRUE(badges.IsOn(PlayerAlertHeroTicket::kAdvanceTicket));
    EXPECT_EQ(PlayerAlertHeroTicket::GetMessage_GetNormalTicket(), "Free:Normal");
    EXPECT_EQ(PlayerAlertHeroTicket::GetMessage_GetAdvanceTicket(), "Free:Advanced");
}

TEST_F(PlayerAlertStoresTest, GalleryRefreshRelightsUnlockedEntriesUntilSwitchedOff) {
    auto& collection = PlayerHeroCollection::Instance();
    for (int id : {301012, 303013, 304014}) {
        auto entry = std::make_shared<PlayerHeroCollectionInfo>();
        entry->id = id;
        entry->unlocked = id != 304014;
        collection.AddInfo(entry);
    }
    auto& badges = PlayerAlertHeroCollection::Instance();
    badges.Refresh();
    EXPECT_EQ(ItemIds(badges), (std::vector<std::int64_t>{301012, 303013}));
    badges.SetOff(301012);
    badges.Refresh();
    EXPECT_FALSE(badges.IsOn(301012)) << "switched off stays off";
    EXPECT_TRUE(badges.IsOn(303013));
}

TEST_F(PlayerAlertStoresTest, GalleryRefreshHonoursEveryItemOfAnOlderRecord) {
    SignIn("Delta");
    auto& collection = PlayerHeroCollection::Instance();
    for (int id : {11, 12, 13, 14, 15}) {
        auto entry = std::make_shared<PlayerHeroCollectionInfo>();
        entry->id = id;
        entry->unlocked = true;
        collection.AddInfo(entry);
    }
    // 11 on with a toast, 12 completed, 13 held twice (on, then off), 14 not yet decided; 15 has no item.
    const std::string record =
        R"({"items":[{"id":11,"kind":1,"status":1,"isToast":true},{"id":12,"kind":2,"status":1},)"
        R"({"id":13,"kind":1,"status":1},{"id":13,"kind":1,"status":0},{"id":14,"kind":1,"status":99}]})";
    // The outcome must not depend on a listener being attached, so each of the two records runs
    // with and without one. The record text is compared later to tell which list to expect.
    const struct {
        const char* name;
        std::string record;
        bool listening;
    } cases[] = {
        {"an id held twice", record, false},
        {"an id held twice, with a listener", record, true},
        {"each id once, with a listener", R"({"items":[{"id":11,"kind":1,"status":1,"isToast":true},{"id":12,"kind":2,"status":1},{"id":14,"kind":1,"status":99}]})", true},
        {"each id once", R"({"items":[{"id":11,"kind":1,"status":1,"isToast":true},{"id":12,"kind":2,"status":1},{"id":14,"kind":1,"status":99}]})", false},
    };
    auto& badges = PlayerAlertHeroCollection::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::Default().SetString("RGVsdGE=_player_alert_hero_collection", c.record);
        badges.Load();
        int changes = 0;
        // Declared after changes, so it is destroyed before the counter its callback refers to.
        engine::Subscription sub;
        if (c.listening) sub = badges.evtStatusChanged.Subscribe([&] { ++changes; });
        const bool twice = c.record == record;
        badges.Refresh();
        // Every on item is a plain new arrival now; anything switched off stays off; ids without an item
        // are added at the end.
        EXPECT_EQ(ItemIds(badges), twice ? (std::vector<std::int64_t>{11, 12, 13, 13, 14, 15}) : (std::vector<std::int64_t>{11, 12, 14, 13, 15}));
        // Item 11 has lost its toast, 12 has gone from NewComplete to NewArrival, and 14 has gone
        // from status 99 to On.
        for (const auto& item : badges.GetData().items) {
            SCOPED_TRACE(item.id);
            if (twice && item.id == 13) {
                EXPECT_TRUE(badges.IsOff(13));
                continue;
            }
            EXPECT_EQ(item.status, On);
            EXPECT_EQ(item.kind, PlayerAlertItemKind::NewArrival);
            EXPECT_FALSE(item.isToast);
        }
        if (twice) {
            EXPECT_EQ(badges.GetData().items[2].status, On) << "13 has an off item, so it is left alone";
            EXPECT_EQ(badges.GetData().items[3].status, Off);
        }
        // One refresh raises one event, however many items it lit, changed or added.
        EXPECT_EQ(changes, c.listening ? 1 : 0);
    }
}

TEST_F(PlayerAlertStoresTest, GremlinBadgesAreRemovedAndSayTheyHatched) {
    auto& badges = PlayerAlertGremlinOwn::Instance();
    badges.UseAlertMessage = true;
    int redraws = 0;
    auto sub = badges.evtStatusChanged.Subscribe([&] { ++redraws; });
    // The kind picks the text: Gremlin_DoneIncubating uses the popup_msg_hatch_end term,
    // NewArrival the general one.
    badges.SetOn(41, PlayerAlertItemKind::Gremlin_DoneIncubating, false);
    badges.SetOn(42, PlayerAlertItemKind::NewArrival, false);
    EXPECT_EQ(messages, (std::vector<std::string>{"Hatched", "New!"}));
    // The kind is compared before anything is removed: item 42 is a NewArrival, so this call
    // leaves it, and the later call without a kind takes it away.
    badges.SetOff(42, PlayerAlertItemKind::Gremlin_DoneIncubating);
    EXPECT_TRUE(badges.Exists(42)) << "another kind is not removed";
    badges.SetOff(41, PlayerAlertItemKind::Gremlin_DoneIncubating);
    badges.SetOff(42);
    EXPECT_TRUE(badges.GetData().items.empty());
    EXPECT_EQ(redraws, 3);
}

} // namespace
