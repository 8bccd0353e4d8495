/*
 * The fixture fills the inventory, hero, gremlin, pendant and empire stores with a small linked
 * set of records. The first test compares the request text of the calls, and the later ones run a
 * call with a canned reply and check what it wrote. Links run upward by uid: a pendant's assign_id
 * names its gremlin and a gremlin's assign_id names its hero, with 0 for unassigned. Many replies
 * are empty objects, so in those cases the change comes from the action's own arguments.
 * Notification counters are taken before a call and read after it.
 */
#include "network/actions/HttpActionGremlin.h"

#include "StoreCallFixture.h"

#include "data/ItemTables.h"
#include "data/LevelTables.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerPendant.h"
#include "player/PlayerSelect.h"
#include "player/TableFixture.h"
#include "player/PlayerSortData.h"
#include "popups/SortPopup.h"
#include "popups/SortPopupControls.h"

#include <gtest/gtest.h>

namespace nettest {

using namespace Norvik::Network;
using Norvik::Player::GremlinTypeKind;
using Norvik::Player::PlayerGremlin;
using Norvik::Player::PlayerHero;
using Norvik::Player::PlayerInventory;
using Norvik::Player::PlayerPendant;
using Norvik::Player::PlayerSelect;

namespace {
// Items 4444 and 9999, used in replies further down, are deliberately not in this table: they
// stand for items the inventory has no record of.
constexpr const char* kItems = R"({"item_list":{"item_data":[
    {"id": 1015, "type": 10, "name": "Egg"}, {"id": 1121, "type": 10, "name": "Tonic"},
    {"id": 1211, "type": 10, "name": "Tube"}, {"id": 1122, "type": 10, "name": "Tonic II"},
    {"id": 5001, "type": 1, "name": "Gold"}]}})";
} // namespace

// The uids are grouped by kind to keep the tests readable: 501 and up are heroes, 701 and up
// gremlins, 801 and up pendants. Tests that add their own records use uids from 900 on, apart from
// gremlin 705.
class GremlinCalls : public StoreCallTest {
protected:
    void SetUp() override {
        StoreCallTest::SetUp();
        ASSERT_TRUE(Norvik::ItemTable::Instance().ApplyDocument(Norvik::Testing::TableDoc(kItems)));
        // Three of each part, so that spending one (2), discarding all (0) and leaving alone (3)
        // give different counts.
        for (int id : {1015, 1121, 1211, 1122}) SetCount(id, 3);
        // Hero 501 wears battle gremlin 701 (with pendant 801) and support gremlin 702; hero 502 wears nothing.
        for (int64_t uid : {501, 502}) {
            auto hero = std::make_shared<PlayerHero::Info>();
            hero->uid = uid;
            hero->status = "N";
            PlayerHero::Instance().AddInfo(hero);
        }
        AddGremlin(701, 501, GremlinTypeKind::Battle);
        AddGremlin(702, 501, GremlinTypeKind::Support);
        // Gremlins 703 and 704 are unassigned. 703 has no pendant either, which suits the equip
        // test and the plain release test.
        AddGremlin(703, 0, GremlinTypeKind::Battle);
        AddGremlin(704, 0, GremlinTypeKind::Battle);
        AddPendant(801, 701);
        AddPendant(802, 0);
        // Pendant 803 starts on gremlin 704, so putting it on 701 exercises the move away from a
        // previous wearer as well as the replacement of 801.
        AddPendant(803, 704);
        Empire().credit = 300;
        Empire().gremlin_slot_max = 10;
    }
    // The inventory must already hold a record for the item, as the lookup result is used
    // directly; the same goes for CountOf.
    static void SetCount(int itemId, int count) { PlayerInventory::Instance().GetInfoOrNull(itemId)->item_cnt = count; }
    static int CountOf(int itemId) { return PlayerInventory::Instance().GetInfoOrNull(itemId)->item_cnt; }
    // A hero of 0 means unassigned. The status follows from it, H when worn and N when free, and
    // tests needing another status overwrite it afterwards.
    static void AddGremlin(int64_t uid, int64_t hero, GremlinTypeKind type) {
        auto g = std::make_shared<PlayerGremlin::Info>();
        g->uid = uid;
        g->status = hero ? "H" : "N";
        g->assign_id = hero;
        g->type = static_cast<int>(type);
        PlayerGremlin::Instance().AddInfo(g);
    }
    static void AddPendant(int64_t uid, int64_t gremlin) {
        auto p = std::make_shared<PlayerPendant::Info>();
        p->uid = uid;
        p->assign_id = gremlin;
        PlayerPendant::Instance().AddInfo(p);
    }
    // The result is null when the uid is not stored, and the tests use that as their check for
    // removal.
    static PlayerGremlin::InfoPtr Gremlin(int64_t uid) { return PlayerGremlin::Instance().GetInfoOrNull(uid); }
    static PlayerPendant::InfoPtr Pendant(int64_t uid) { return PlayerPendant::Instance().GetInfoOrNull(uid); }
    // The three counters return a reference to a running count. Bind the result to a const int&
    // before the call; a plain int would keep the value from before and never show the
    // notifications.
    const int& CountHero(int64_t uid) { return Count(*PlayerHero::Instance().GetRxInfoById(uid)); }
    const int& CountGremlin(int64_t uid) { return Count(*PlayerGremlin::Instance().GetRxInfoById(uid)); }
    const int& CountItem(int itemId) { return Count(*PlayerInventory::Instance().GetRxInfoById(itemId)); }
};

// Each row gives a factory, the request kind and the exact text. Three rows, incubation, tutorial
// hatch and pendant on, also give a tutorial id and the text expected with it. The argument name
// differs between them: Tutorial in two, TutorialID in the tutorial hatch.
TEST_F(GremlinCalls, EveryCallSendsItsKindAndText) {
    // A local copy lets the lambdas capture the screen by value without capturing the fixture.
    auto s = screen;
    // Some calls share a mutation and differ in one argument: hatching sends eBornType 101 and
    // hatching now 102, merging once sends eChangeType 121 and merging all 250. Unequipping takes
    // a hero uid but sends the gremlin's alone.
    CheckRequests({
        {"incubation", [s] { return std::make_shared<HttpAction_Gremlin_MakeStart>(s, 1015, 1121, 1211); },
         HttpRequestKind::Gremlin_Make_Start, R"(mutation{Gremlin_Incubation(ItemID1 : "1015" ItemID2 : "1121" ItemID3 : "1211")})", true,
         1131, R"(mutation{Gremlin_Incubation(ItemID1 : "1015" ItemID2 : "1121" ItemID3 : "1211" Tutorial : "1131")})"},
        {"hatch", [s] { return std::make_shared<HttpAction_Gremlin_MakeEnd>(s, 9); }, HttpRequestKind::Gremlin_Make_End,
         R"(mutation{Gremlin_Born(GremlinID : "9" eBornType : "101")})", true},
        {"hatch now", [s] { return std::make_shared<HttpAction_Gremlin_MakeQuick>(s, 9); }, HttpRequestKind::Gremlin_Make_Quick,
         R"(mutation{Gremlin_Born(GremlinID : "9" eBornType : "102")})", true},
        {"tutorial hatch", [s] { return std::make_shared<HttpAction_Tutorial_Gremlin_MakeEnd>(s, 9); },
         HttpRequestKind::Tutorial_Gremlin_Make_End, R"(mutation{Tutorial_Gremlin_Born(GremlinID : "9" eBornType : "102")})", true, 1132,
         R"(mutation{Tutorial_Gremlin_Born(GremlinID : "9" eBornType : "102" TutorialID : "1132")})"},
        {"cancel", [s] { return std::make_shared<HttpAction_Gremlin_MakeCancel>(s, 9); }, HttpRequestKind::Gremlin_Make_Cancel,
         R"({(GremlinID : "9")})", true},
        {"release", [s] { return std::make_shared<HttpAction_Gremlin_Release>(s, 9); }, HttpRequestKind::Gremlin_Release,
         R"(mutation{Gremlin_Release(GremlinID : "9")})", true},
        {"equip", [s] { return std::make_shared<HttpAction_Gremlin_AssignToHero>(s, 501, 9, GremlinTypeKind::Battle); },
         HttpRequestKind::Gremlin_AssignTo_Hero, R"(mutation{Gremlin_AssignToHero(GremlinID : "9" HeroID : "501")})", true},
        {"unequip", [s] { return std::make_shared<HttpAction_Gremlin_ReleaseFromHero>(s, 501, 9); },
         HttpRequestKind::Gremlin_ReleaseFrom_Hero, R"(mutation{Gremlin_ReleaseAssignedFromHero(GremlinID : "9")})", true},
        {"slot", [s] { return std::make_shared<HttpAction_Gremlin_IncreaseLimit>(s); }, HttpRequestKind::Gremlin_LimitExtend,
         "mutation{Gremlin_AddSlot }", false},
        {"merge once", [s] { return std::make_shared<HttpAction_Gremlin_MergeItem>(s, 1121, GremlinMergeKind::Once); },
         HttpRequestKind::Gremlin_MergeItem, R"(mutation{Gremlin_UpgradeItem(ItemID : "1121" eChangeType : "121")})", false},
        {"merge all", [s] { return std::make_shared<HttpAction_Gremlin_MergeItem>(s, 1121, GremlinMergeKind::All); },
         HttpRequestKind::Gremlin_MergeItem, R"(mutation{Gremlin_UpgradeItem(ItemID : "1121" eChangeType : "250")})", false},
        {"discard", [s] { return std::make_shared<HttpAction_Gremlin_DumpItem>(s, 1121); }, HttpRequestKind::Gremlin_Dumpitem,
         R"(mutation{Gremlin_DumpItem(ItemID : "1121")})", false},
        {"pendant on", [s] { return std::make_shared<HttpAction_Pendant_AssignToGremlin>(s, 9, 8); }, HttpRequestKind::Pendant_AssignTo_Gremlin,
         R"(mutation{Pendant_AssignToGremlin(GremlinID : "9" PendantID : "8")})", true, 1311,
         R"(mutation{Pendant_AssignToGremlin(GremlinID : "9" PendantID : "8" Tutorial : "1311")})"},
        {"pendant off", [s] { return std::make_shared<HttpAction_Pendant_ReleaseFromGremlin>(s, 9); },
         HttpRequestKind::Pendant_ReleaseFrom_Gremlin, R"(mutation{Pendant_ReleaseAssignedFromGremlin(GremlinID : "9")})", true},
        {"gremlin list", [s] { return std::make_shared<HttpAction_Gremlin_InfoList>(s); }, HttpRequestKind::Gremlin_List,
         "query{GremlinInfoList }", false},
        {"pendant list", [s] { return std::make_shared<HttpAction_Pendant_InfoList>(s); }, HttpRequestKind::Pendant_List,
         "query{PendantInfoList }", false},
        {"pendant detail", [s] { return std::make_shared<HttpAction_Pendant_Detail>(s, 8); }, HttpRequestKind::Pendant_Detail,
         R"(query{PendantInfo(PendantID : "8")})", false},
        {"pendant destroy", [s] { return std::make_shared<HttpAction_Pendant_Destory>(s, 8); }, HttpRequestKind::Pendant_Destroy,
         R"(mutation{Pendant_Destroy(PendantID : "8")})", true},
    });
}

// The member may be a single record or a list, and both forms are stored. The parts are spent
// whatever the reply holds, as long as the call succeeds.
TEST_F(GremlinCalls, IncubationSpendsThePartsAndStoresTheGremlin) {
    struct Case {
        const char* name;
        std::string data;
        int gremlins;
    };
    // Four gremlins are seeded, so the expected totals are 4 + 1 = 5 for the single record, 4 + 2
    // = 6 for the list of two, and 4 when nothing usable arrives.
    const std::vector<Case> cases = {
        {"one record", R"({"gremlin":{"uid":900,"status":"I","remain_time":3600000,"used_item":[1015,1121,1211]}})", 5},
        {"a list", R"({"gremlin":[{"uid":900,"status":"I"},{"uid":901,"status":"I"}]})", 6},
        {"an empty list", R"({"gremlin":[]})", 4},
        {"no member", R"({"other":1})", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int id : {1015, 1121, 1211}) SetCount(id, 3);
        // Takes out what the previous round stored so that each total starts from four. In the
        // first round neither uid is present.
        PlayerGremlin::Instance().RemoveInfoByIds({900, 901});
        auto out = Run(std::make_shared<HttpAction_Gremlin_MakeStart>(screen, 1015, 1121, 1211), 100, c.data);
        EXPECT_EQ(out.status, 100);
        // One of each part is spent, 3 - 1 = 2. The ids come from the action's arguments:
        // used_item appears in just one of the replies, yet all four rounds spend the parts.
        for (int id : {1015, 1121, 1211}) EXPECT_EQ(CountOf(id), 2) << id;
        EXPECT_EQ(PlayerGremlin::Instance().Count(), c.gremlins);
    }
    EXPECT_EQ(CountOf(1122), 3);
}

TEST_F(GremlinCalls, HatchingMakesTheGremlinNormal) {
    AddGremlin(900, 0, GremlinTypeKind::Battle);
    Gremlin(900)->status = "I";
    Run(std::make_shared<HttpAction_Gremlin_MakeQuick>(screen, 900), 100, "{}");
    EXPECT_EQ(Gremlin(900)->status, "N");
    auto out = Run(std::make_shared<HttpAction_Gremlin_MakeEnd>(screen, 12345), 100, "{}");
    EXPECT_EQ(out.status, 100) << "an unknown gremlin is skipped";
}

// Release goes by the uid of the action: the gremlin, the pendant it wears and its badge all go,
// while the unassigned pendant 802 stays. The reply's items then update the inventory and replace
// the reward list.
TEST_F(GremlinCalls, ReleaseRemovesGremlinAndPendantAndListsEveryRewardItem) {
    const int& tonic = CountItem(1121);
    // A leftover entry that has to vanish: two items in the reply must give a list of two, not
    // three.
    PlayerSelect::Instance().GremlinRewardItems = {{1, 1}};
    auto& badges = Norvik::Player::PlayerAlertGremlinOwn::Instance();
    badges.SetOn(701, Norvik::Player::PlayerAlertItemKind::NewArrival, false);
    Run(std::make_shared<HttpAction_Gremlin_Release>(screen, 701), 100,
        R"({"item":[{"item_id":1121,"item_cnt":9},{"item_id":4444,"item_cnt":2}]})");
    EXPECT_FALSE(Gremlin(701));
    EXPECT_FALSE(Pendant(801));
    EXPECT_TRUE(Pendant(802));
    EXPECT_FALSE(badges.IsOn(701));
    // item_cnt is the total now held, so the count goes from 3 to 9 and not to 12.
    EXPECT_EQ(CountOf(1121), 9);
    EXPECT_EQ(tonic, 1);
    const auto& rewards = PlayerSelect::Instance().GremlinRewardItems;
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1].item_id, 4444) << "an item the inventory lacks is still listed";
    EXPECT_EQ(rewards[1].item_cnt, 2);
}

// The reward list is replaced when the reply has items; without them the older list of one entry
// is still there, although the gremlin itself is removed.
TEST_F(GremlinCalls, ReleaseWithoutItemsKeepsTheLastRewardList) {
    PlayerSelect::Instance().GremlinRewardItems = {{1121, 1}};
    Run(std::make_shared<HttpAction_Gremlin_Release>(screen, 703), 100, "{}");
    EXPECT_FALSE(Gremlin(703));
    EXPECT_EQ(PlayerSelect::Instance().GremlinRewardItems.size(), 1u);
}

// A hero wears one gremlin of each type, so equipping first takes off the one of the same type.
// The reply is empty, and the links are worked out from the stores.
TEST_F(GremlinCalls, EquippingReplacesTheSameTypeAndMovesBetweenHeroes) {
    // Battle gremlin 703 onto hero 501: the old battle gremlin 701 comes off, the support gremlin stays.
    const int& hero501 = CountHero(501);
    Run(std::make_shared<HttpAction_Gremlin_AssignToHero>(screen, 501, 703, GremlinTypeKind::Battle), 100, "{}");
    EXPECT_EQ(Gremlin(703)->assign_id, 501);
    EXPECT_EQ(Gremlin(701)->assign_id, 0);
    EXPECT_EQ(Gremlin(702)->assign_id, 501);
    // Two gremlins changed, 701 off and 703 on, but the hero is notified once.
    EXPECT_EQ(hero501, 1);

    // Then from hero 501 to hero 502: both heroes redraw.
    const int& hero502 = CountHero(502);
    const int& moved = CountGremlin(703);
    Run(std::make_shared<HttpAction_Gremlin_AssignToHero>(screen, 502, 703, GremlinTypeKind::Battle), 100, "{}");
    EXPECT_EQ(Gremlin(703)->assign_id, 502);
    // The counter has been running since before the first call, so 2 means one more notification,
    // this time for losing 703.
    EXPECT_EQ(hero501, 2);
    EXPECT_EQ(hero502, 1);
    EXPECT_EQ(moved, 2) << "off the old hero, then onto the new one";
    EXPECT_EQ(Gremlin(703)->status, "N") << "the status letters come with the refresh";
}

// The link is cleared on the gremlin, but the hero's observers are told as well, since what the
// hero wears has changed.
TEST_F(GremlinCalls, UnequippingClearsTheGremlinAndRedrawsTheHero) {
    const int& hero = CountHero(501);
    Run(std::make_shared<HttpAction_Gremlin_ReleaseFromHero>(screen, 501, 702), 100, "{}");
    EXPECT_EQ(Gremlin(702)->assign_id, 0);
    EXPECT_EQ(hero, 1);
}

// The call copies credit and gremlin_slot_max, each one if present. Gold is in the first reply and
// is still not copied.
TEST_F(GremlinCalls, SlotPurchaseCopiesOnlyWhatTheReplyCarries) {
    Run(std::make_shared<HttpAction_Gremlin_IncreaseLimit>(screen), 100, R"({"empire":{"credit":250,"gremlin_slot_max":11,"gold":5}})");
    EXPECT_EQ(Empire().credit, 250);
    EXPECT_EQ(Empire().gremlin_slot_max, 11);
    EXPECT_EQ(Empire().gold, 0);
    Run(std::make_shared<HttpAction_Gremlin_IncreaseLimit>(screen), 100, R"({"empire":{"gremlin_slot_max":12}})");
    EXPECT_EQ(Empire().credit, 250) << "a missing member leaves the diamonds";
    EXPECT_EQ(Empire().gremlin_slot_max, 12);
}

// The counts in the reply are totals, not differences: item 1121 goes from 3 to 0 and item 1122
// from 3 to 4. An item without an inventory record is skipped, not created, unlike in the reward
// list of a release.
TEST_F(GremlinCalls, MergingSetsHeldCountsAndDiscardingKeepsTheRecord) {
    const int& tonic = CountItem(1121);
    Run(std::make_shared<HttpAction_Gremlin_MergeItem>(screen, 1121, GremlinMergeKind::All), 100,
        R"({"item":[{"item_id":1121,"item_cnt":0},{"item_id":1122,"item_cnt":4},{"item_id":9999,"item_cnt":1}]})");
    EXPECT_EQ(CountOf(1121), 0);
    EXPECT_EQ(CountOf(1122), 4);
    EXPECT_EQ(tonic, 1);
    EXPECT_FALSE(PlayerInventory::Instance().GetInfoOrNull(9999));

    const int& egg = CountItem(1015);
    Run(std::make_shared<HttpAction_Gremlin_DumpItem>(screen, 1015), 100, "{}");
    // The record must survive with a count of 0. This is asserted first because CountOf uses the
    // record directly.
    ASSERT_TRUE(PlayerInventory::Instance().GetInfoOrNull(1015));
    EXPECT_EQ(CountOf(1015), 0);
    EXPECT_EQ(egg, 1);
}

// The pendant worn before is deleted from the store, not set free, and both the new and the
// previous wearer are notified.
TEST_F(GremlinCalls, APendantReplacesTheWornOneAndLeavesItsPreviousWearer) {
    // Pendant 803 moves from gremlin 704 to gremlin 701, whose pendant 801 is used up.
    const int& target = CountGremlin(701);
    const int& previous = CountGremlin(704);
    Run(std::make_shared<HttpAction_Pendant_AssignToGremlin>(screen, 701, 803), 100, "{}");
    EXPECT_FALSE(Pendant(801));
    EXPECT_EQ(Pendant(803)->assign_id, 701);
    EXPECT_EQ(target, 1);
    EXPECT_EQ(previous, 1);

    // Here the pendant being put on is also the one found on the gremlin. Deleting the worn
    // pendant without comparing the uids would destroy 803 itself.
    Run(std::make_shared<HttpAction_Pendant_AssignToGremlin>(screen, 701, 803), 100, "{}");
    EXPECT_TRUE(Pendant(803)) << "putting on the pendant already worn keeps it";
}

// Taking a pendant off keeps it in the store with an assign_id of 0, in contrast to replacing it,
// which deletes it.
TEST_F(GremlinCalls, TakingOffAPendantFreesItAndCopiesTheDiamonds) {
    const int& gremlin = CountGremlin(701);
    Run(std::make_shared<HttpAction_Pendant_ReleaseFromGremlin>(screen, 701), 100, R"({"empire":{"credit":280}})");
    EXPECT_EQ(Pendant(801)->assign_id, 0);
    EXPECT_EQ(Empire().credit, 280);
    EXPECT_EQ(gremlin, 2) << "once for the pendant coming off, once for the gremlin";

    // The gremlin wears nothing now, so the notification for the pendant falls away and just the
    // one for the gremlin remains: 2 + 1 = 3. With no empire in the reply the credit stays at 280.
    Run(std::make_shared<HttpAction_Pendant_ReleaseFromGremlin>(screen, 701), 100, "{}");
    EXPECT_EQ(Empire().credit, 280);
    EXPECT_EQ(gremlin, 3);
}

// The steps build on each other: the list call stores gremlin 950 for the cancel at the end, and
// the detail call stores pendant 961 for the destroy.
TEST_F(GremlinCalls, ListDetailAndDestroyCallsWriteTheStores) {
    // One reply covers both paths: 701 is already stored and takes the new level, 950 is unknown
    // and is added.
    Run(std::make_shared<HttpAction_Gremlin_InfoList>(screen), 100, R"({"gremlin":[{"uid":701,"level":7},{"uid":950,"status":"N"}]})");
    EXPECT_EQ(Gremlin(701)->level, 7);
    EXPECT_TRUE(Gremlin(950));
    Run(std::make_shared<HttpAction_Pendant_InfoList>(screen), 100, R"({"pendant":[{"uid":960,"main_type":2}]})");
    EXPECT_EQ(Pendant(960)->main_type, 2);
    // The detail reply is the bare record, without the "pendant" member that wraps the list.
    Run(std::make_shared<HttpAction_Pendant_Detail>(screen, 961), 100, R"({"uid":961,"grade":2})");
    EXPECT_EQ(Pendant(961)->grade, 2);
    Run(std::make_shared<HttpAction_Pendant_Destory>(screen, 961), 100, "{}");
    EXPECT_FALSE(Pendant(961));
    Run(std::make_shared<HttpAction_Gremlin_MakeCancel>(screen, 950), 100, "{}");
    EXPECT_FALSE(Gremlin(950));
}

TEST_F(GremlinCalls, AStatSortAfterTheGremlinListCountsWhatEachHeroWears) {
    // The shown title raises no stat; hero 502 is stronger bare, and the list reply puts an attack
    // gremlin on hero 501.
    ASSERT_TRUE(Norvik::TitleTable::Instance().ApplyDocument(Norvik::Testing::TableDoc(
        R"({"title_datas":{"title_data":[{"id":2006,"type":2,"use":1,"effect_type":"[999]","effect_value":50}]}})")));
    Empire().show_title = 2006;
    for (auto [uid, attack] : {std::pair<int64_t, int>{501, 100}, {502, 110}}) {
        // Works on a copy of the stored record and hands it back through UpdateInfo, so the store
        // gets the grade and attack together.
        auto hero = std::make_shared<PlayerHero::Info>(*PlayerHero::Instance().GetInfoOrNull(uid));
        hero->grade = 5;
        hero->attack = attack;
        PlayerHero::Instance().UpdateInfo(hero, false);
    }
    // Removes the seeded gremlins, leaving 705 from the reply as the sole one that can add to a
    // hero's stats.
    PlayerGremlin::Instance().Clear();
    Run(std::make_shared<HttpAction_Gremlin_InfoList>(screen), 100,
        R"({"gremlin":[{"uid":705,"status":"H","assign_id":501,"type":1,"option_type1":22,"option_val1":30}]})");
    // Read before any sort has run, so the list call itself must have refreshed the totals: 100 +
    // 30 from the gremlin's option for hero 501, and the bare 110 for hero 502.
    EXPECT_EQ(PlayerHero::Instance().GetInfoOrNull(501)->LocalTotalAttack, 130);
    EXPECT_EQ(PlayerHero::Instance().GetInfoOrNull(502)->LocalTotalAttack, 110);

    auto& canvas = scene->CreateUIObject("Canvas");
    Norvik::Popups::SortPopupHero control(Norvik::Popups::SortPopup::Create(canvas));
    control.Init();
    using Norvik::Player::PlayerSortDataHero;
    // The sort settings are static and shared with whatever runs afterwards, so they are saved
    // here and put back at the end. The checks in between are EXPECTs, which do not return early
    // and skip the restore.
    const auto saved = std::tuple(PlayerSortDataHero::Group1, PlayerSortDataHero::OrderBy, PlayerSortDataHero::GradeFlag);
    PlayerSortDataHero::Group1 = Norvik::Player::SortData::Group1::Attack;
    // With this set to false the larger total comes first: 130 before 110.
    PlayerSortDataHero::OrderBy = false;
    PlayerSortDataHero::GradeFlag = static_cast<Norvik::Player::SortData::GradeFlag>(31);
    std::vector<int64_t> order;
    for (const auto& hero : control.LoadInfoList()) order.push_back(hero->uid);
    EXPECT_EQ(order, (std::vector<int64_t>{501, 502}));

    // A gremlin taken off after the list is seen by the next sort as well.
    PlayerGremlin::Instance().GetInfoOrNull(705)->assign_id = 0;
    order.clear();
    for (const auto& hero : control.LoadInfoList()) order.push_back(hero->uid);
    EXPECT_EQ(order, (std::vector<int64_t>{502, 501}));
    std::tie(PlayerSortDataHero::Group1, PlayerSortDataHero::OrderBy, PlayerSortDataHero::GradeFlag) = saved;
}

// The refusal comes with a body that would set item 1121 to 9. The count staying at 3 shows that
// the body is ignored, along with the removal of the gremlin and its pendant.
TEST_F(GremlinCalls, ARefusalLeavesTheStores) {
    auto out = Run(std::make_shared<HttpAction_Gremlin_Release>(screen, 701), 1101, R"({"item":[{"item_id":1121,"item_cnt":9}]})");
    EXPECT_EQ(out.status, 1101);
    EXPECT_TRUE(Gremlin(701));
    EXPECT_TRUE(Pendant(801));
    EXPECT_EQ(CountOf(1121), 3);
    out = Run(std::make_shared<HttpAction_Gremlin_MakeStart>(screen, 1015, 1121, 1211), 1105, "{}");
    EXPECT_EQ(CountOf(1015), 3) << "the parts are spent only on success";
}

} // namespace nettest
