/*
 * Runs hero calls against canned JSON replies and checks what each one sends and what it writes
 * into the player stores. The stores are singletons, so the fixture first fills them with a known
 * roster, islands, fleets and empire values, and a test then builds a call, hands it to Complete
 * with a reply and reads the stores back. Many replies are just "{}", which shows that the new
 * places of heroes are worked out from the stores and not from the reply. Results meant for the
 * screen travel separately, in the extra of the call's response.
 */
#include "network/actions/HttpActionHero.h"

#include "CallFixture.h"
#include "FullStateReply.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerIsland.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "NetworkFixture.h"
#include "data/InfoTermTable.h"
#include "player/PlayerAlertStores.h"

namespace nettest {

using namespace Norvik::Network;
namespace P = Norvik::Player;

// Base state for the hero tests. Expected values in the tests are differences from what SetUp
// stores, so changing a uid, a place or a starting amount here changes what the swap and empire
// checks must expect.
class HeroCallTest : public CallTest {
protected:
    void SetUp() override {
        CallTest::SetUp();
        fullstate::LoadTables(fullstate::Size{});
        auto empire = std::make_shared<P::PlayerEmpire::Info>();
        // Replies carry new totals for the empire, not differences. The starting amounts therefore
        // show which members a call wrote: after a reply with gold 900, gold reads 900 while
        // mineral, if not named, still reads 500.
        empire->gold = 1000;
        empire->mineral = 500;
        empire->credit = 80;
        empire->mileage_point = 4;
        empire->friend_point = 9;
        P::PlayerEmpire::Instance()->UpdateInfo(empire, true);
        // Heroes 1 free, 2 and 3 govern islands 21 and 22, 4 and 5 command fleets 31 and 32.
        Hero(1, "N", 0);
        Hero(2, "I", 21);
        Hero(3, "I", 22);
        Hero(4, "F", 31);
        Hero(5, "F", 32);
        // Island 23 gets no governor, which gives the swap test an empty target.
        for (long long uid : {21, 22, 23}) {
            auto island = std::make_shared<P::PlayerIsland::Info>();
            island->uid = uid;
            P::PlayerIsland::Instance().AddInfo(island);
        }
        for (long long uid : {31, 32}) {
            auto fleet = std::make_shared<P::PlayerFleet::Info>();
            fleet->uid = uid;
            // The ship count before any reply. The fleet assignment test expects it back as the
            // previous count, 10.
            fleet->number = 10;
            P::PlayerFleet::Instance().AddInfo(fleet);
        }
    }
    // The place of a hero is the pair of status and assign_id, and the two must agree: "N" goes
    // with 0, "I" with an island uid and "F" with a fleet uid. A swap hands this pair from one
    // hero to another.
    static void Hero(long long uid, const char* status, long long assign) {
        auto hero = std::make_shared<P::PlayerHero::Info>();
        hero->uid = uid;
        hero->status = status;
        hero->assign_id = assign;
        hero->img_idx = fullstate::HeroNameId(static_cast<int>(uid));
        P::PlayerHero::Instance().AddInfo(hero);
    }
    // Reads the place as one pair, so that a single comparison covers status and target together.
    // A hero missing from the roster gives {"gone", 0}, which makes a check fail with a readable
    // value where a null pointer would crash the test.
    static std::pair<std::string, long long> PlaceOf(long long uid) {
        auto hero = P::PlayerHero::Instance().GetInfoOrNull(uid);
        if (!hero) return {"gone", 0};
        return {hero->status, static_cast<long long>(hero->assign_id)};
    }
    // Asks the store again on each use, so a check sees the record that the store holds after the
    // latest reply. The store must have a record, which SetUp provides.
    static const P::PlayerEmpire::Info& Empire() { return *P::PlayerEmpire::Instance()->GetInfo(); }
};

// Table test of the request side only: no reply is delivered. Every row is built several times
// under different tutorial states, and its graph text must change just when the row's own step is
// the running one.
TEST_F(HeroCallTest, EveryCallNamesItsKindMethodArgumentsAndTutorialStep) {
    struct Case {
        const char* name;
        // A factory and not a finished call, because the dirty flag and the tutorial state are set
        // per row and have to be in place before the call is constructed.
        std::function<std::shared_ptr<HttpAction>()> make;
        HttpRequestKind kind;
        std::string text;        // without a tutorial step
        bool dirty;
        long long tutorialId;    // 0: the call adds no step
        std::string withStep;    // the text while that step runs
    };
    // Three different numbers, so that swapped arguments would show up in the text. The lambdas
    // capture them by reference, which holds because they run inside this function.
    const int64_t hero = 5, island = 7, fleet = 8;
    const Case cases[] = {
        {"list", [&] { return std::make_shared<HttpAction_Hero_InfoList>(screen); }, HttpRequestKind::Hero_InfoList, "query{HeroInfoList }", false, 0, ""},
        {"info", [&] { return std::make_shared<HttpAction_Hero_Info>(screen, hero); }, HttpRequestKind::Hero_Info, R"(query{HeroInfo(HeroID : "5")})", false, 0, ""},
        {"invite", [&] { return std::make_shared<HttpAction_Hero_Invite>(screen, 1, 15, 21); }, HttpRequestKind::Hero_Invite,
         R"(mutation{Hero_Scout(eInviteType : "1" ePaymentType : "15" eNumType : "21")})", true, 1031,
         R"(mutation{Hero_Scout(eInviteType : "1" ePaymentType : "15" eNumType : "21" Tutorial : "1031")})"},
        {"dismiss island", [&] { return std::make_shared<HttpAction_Hero_DismissFromIsland>(screen, island); }, HttpRequestKind::Hero_DismissFrom_Island,
         R"(mutation{Island_ReleaseAssignedHero(IslandID : "7")})", true, 0, ""},
        {"dismiss fleet", [&] { return std::make_shared<HttpAction_Hero_DismissFromFleet>(screen, fleet); }, HttpRequestKind::Hero_DismissFrom_Fleet,
         R"(mutation{Fleet_ReleaseAssignedHero(FleetID : "8")})", true, 0, ""},
        {"assign island", [&] { return std::make_shared<HttpAction_Hero_AssignToIsland>(screen, island, hero); }, HttpRequestKind::Hero_AssignTo_Island,
         R"(mutation{Island_AssignHero(IslandID : "7" HeroID : "5")})", true, 1001, R"(mutation{Island_AssignHero(IslandID : "7" HeroID : "5" Tutorial : "1001")})"},
        {"assign fleet", [&] { return std::make_shared<HttpAction_Hero_AssignToFleet>(screen, fleet, hero); }, HttpRequestKind::Hero_AssignTo_Fleet,
         R"(mutation{Fleet_AssignHeroTo(FleetID : "8" HeroID : "5")})", true, 1000, R"(mutation{Fleet_AssignHeroTo(FleetID : "8" HeroID : "5" Tutorial : "1000")})"},
        {"fire", [&] { return std::make_shared<HttpAction_Hero_Fire>(screen, hero); }, HttpRequestKind::Hero_Fire, R"(mutation{Hero_Fire(HeroID : "5")})", true, 0, ""},
        {"fire list", [&] { return std::make_shared<HttpAction_Hero_FireList>(screen, std::vector<int64_t>{101, 102}); }, HttpRequestKind::Hero_FireList,
         R"(mutation{Hero_FireList(HeroIDList : "[101,102]")})", true, 0, ""},
        {"free scout", [&] { return std::make_shared<HttpAction_Hero_FreeScoutInfo>(screen); }, HttpRequestKind::Hero_Recruit_FreeInfo,
         "mutation{Hero_GetFreeScoutInfo }", false, 0, ""},
        {"ability", [&] { return std::make_shared<HttpAction_Hero_AbilityUpgrade>(screen, hero); }, HttpRequestKind::Hero_Ability_Upgrade,
         R"(mutation{Hero_Ability_Upgrade(HeroID : "5")})", true, 0, ""},
        {"tutorial ability", [&] { return std::make_shared<HttpAction_Tutorial_Hero_AbilityUpgrade>(screen, hero); },
         HttpRequestKind::Tutorial_Hero_Ability_Upgrade, R"(mutation{Tutorial_Hero_Ability_Upgrade(HeroID : "5")})", true, 1121,
         R"(mutation{Tutorial_Hero_Ability_Upgrade(HeroID : "5" TutorialID : "1121")})"},
        {"skill", [&] { return std::make_shared<HttpAction_Hero_SkillUpgrade>(screen, hero); }, HttpRequestKind::Hero_Skill_Upgrade,
         R"(mutation{Hero_Skill_Upgrade(HeroID : "5")})", true, 0, ""},
        {"skill adv", [&] { return std::make_shared<HttpAction_Hero_SkillChangeToAdv>(screen, hero); }, HttpRequestKind::Hero_Skill_ChangeToAdv,
         R"(mutation{Hero_Skill_ChangeToAdv(HeroID : "5")})", true, 0, ""},
        {"slots", [&] { return std::make_shared<HttpAction_Hero_IncreaseLimit>(screen); }, HttpRequestKind::Hero_IncreaseLimit, "mutation{Hero_AddSlot }", false, 0, ""},
        {"collection", [&] { return std::make_shared<HttpAction_Hero_CollectionList>(screen); }, HttpRequestKind::Hero_CollectionList, "query{CollectionInfo }", false, 0, ""},
        {"cost skill", [&] { return std::make_shared<HttpAction_Hero_CostSkillUpgrade>(screen, hero); }, HttpRequestKind::Hero_Cost_SkillUpgrade,
         R"(query{HeroCost_SkillUpgrade(HeroID : "5")})", false, 0, ""},
        {"cost ability", [&] { return std::make_shared<HttpAction_Hero_CostAbilityUpgrade>(screen, hero); }, HttpRequestKind::Hero_Cost_AbilityUpgrade,
         R"(query{HeroCost_AbilityUpgrade(HeroID : "5")})", false, 0, ""},
        {"cost adv", [&] { return std::make_shared<HttpAction_Hero_CostChangeToAdv>(screen, hero); }, HttpRequestKind::Hero_Cost_ChangeToAdv,
         R"(query{HeroCost_ChangeToAdv(HeroID : "5")})", false, 0, ""},
        {"lock", [&] { return std::make_shared<HttpAction_Hero_LockedSelll>(screen, hero, 1); }, HttpRequestKind::Hero_Locked_Selll,
         R"(mutation{Hero_Lock(HeroID : "5" eLock : "1")})", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is static and keeps its value from one call to the next. Without this reset, a
        // row that expects false would fail after a row that set it.
        HttpAction::s_IsDirtyMultiQuery = false;
        tutorial.active = false;
        auto call = c.make();
        EXPECT_EQ(call->Kind(), c.kind);
        EXPECT_EQ(call->GetDataParams().MakeToGraph(), c.text);
        // Being a mutation does not decide this flag. Free scout, slots and lock are sent as
        // mutations and still leave it false, while invite or fire set it.
        EXPECT_EQ(HttpAction::s_IsDirtyMultiQuery, c.dirty);
        // Another step running, or the step's id while the tutorial root is hidden, adds nothing.
        tutorial.active = true;
        // 1999 is not the step of any row, so a running tutorial alone must not add an argument.
        tutorial.activeId = 1999;
        EXPECT_EQ(c.make()->GetDataParams().MakeToGraph(), c.text);
        // A row with id 0 has no step of its own, and its withStep text is empty, so the remaining
        // checks do not apply to it.
        if (c.tutorialId == 0) continue;
        tutorial.activeId = c.tutorialId;
        // The step is appended as the last argument. Most calls name it Tutorial, but the tutorial
        // ability upgrade names it TutorialID, which is why each row spells out the whole text.
        EXPECT_EQ(c.make()->GetDataParams().MakeToGraph(), c.withStep);
        tutorial.active = false;
        EXPECT_EQ(c.make()->GetDataParams().MakeToGraph(), c.text);
    }
}

// The hero who loses the island takes over the place that the new governor came from. With hero 3
// moving from island 22 to 21, hero 2 goes from 21 to 22; with the free hero 1 moving in, hero 2
// becomes free.
TEST_F(HeroCallTest, AnIslandAssignmentSwapsWithTheGovernor) {
    struct Case {
        const char* name;
        long long hero, island;
        std::pair<std::string, long long> heroAfter, otherAfter;
        long long other;
    };
    const Case cases[] = {
        {"free hero onto a governed island", 1, 21, {"I", 21}, {"N", 0}, 2},
        {"governor of another island", 3, 21, {"I", 21}, {"I", 22}, 2},
        {"fleet commander", 4, 21, {"I", 21}, {"F", 31}, 2},
        {"onto an empty island", 1, 23, {"I", 23}, {"I", 21}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs the untouched roster. After the first row hero 2 is free, yet the second
        // row counts on it governing island 21. The matching TearDown closes the loop body.
        SetUp();
        auto target = P::PlayerIsland::Instance().GetRxInfoById(c.island);
        int targetNotes = 0;
        auto sub = target->SubscribeChanges([&](const auto&) { ++targetNotes; });
        // The reply is empty, so both new places come from the heroes' stored status and
        // assign_id.
        ASSERT_TRUE(Complete(std::make_shared<HttpAction_Hero_AssignToIsland>(screen, c.island, c.hero), "{}"));
        EXPECT_EQ(PlaceOf(c.hero), c.heroAfter);
        EXPECT_EQ(PlaceOf(c.other), c.otherAfter);
        // The island must be announced once per assignment, even when two heroes change places.
        EXPECT_EQ(targetNotes, 1);
        TearDown();
    }
    // The loop ended with a TearDown, so the stores are filled again for the last check and for
    // the TearDown that gtest runs after the test.
    SetUp();
    // The call still completes for an unknown hero, but it must not push out the present governor.
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Hero_AssignToIsland>(screen, 21, 99), "{}"));   // not in the roster
    EXPECT_EQ(PlaceOf(2), (std::pair<std::string, long long>{"I", 21}));
}

// Three assignments in a row on the same stores, so each one starts from the places and ship
// counts the previous one left.
TEST_F(HeroCallTest, AFleetAssignmentSwapsCommandersAndReportsTheShipChange) {
    auto call = std::make_shared<HttpAction_Hero_AssignToFleet>(screen, 32, 4);
    ASSERT_TRUE(Complete(call, R"({"ship":{"uid":32,"number":30,"body_type":1101},"empire":{"gold":900},"empire_gain":{"gold":5,"mineral":6}})"));
    EXPECT_EQ(PlaceOf(4), (std::pair<std::string, long long>{"F", 32}));
    EXPECT_EQ(PlaceOf(5), (std::pair<std::string, long long>{"F", 31}));   // B's commander moves to A
    auto fleet32 = P::PlayerFleet::Instance().GetInfoOrNull(32);
    EXPECT_EQ(fleet32->number, 30);
    // The fleet keeps its own copy of the commander's uid, and after a swap it has to be right on
    // both fleets: 4 on fleet 32 and 5 on fleet 31.
    EXPECT_EQ(fleet32->LocalAssignId, 4);
    EXPECT_EQ(P::PlayerFleet::Instance().GetInfoOrNull(31)->LocalAssignId, 5);
    // Moving a commander also has to mark the fleet presets as dirty.
    EXPECT_TRUE(P::PlayerFleetPreset::Instance().Dirty());
    // The total comes from the "empire" member alone. The gain of 5 is only reported in the extra,
    // so gold is 900 and not 905.
    EXPECT_EQ(Empire().gold, 900);
    EXPECT_EQ(Empire().mineral, 500);   // not named, kept
    const auto* extra = std::any_cast<HttpAction_Hero_AssignToFleet::Extra>(&call->Response()->extra);
    // The pointer form of any_cast gives null for an empty extra or another type, so this must
    // stop the test before the members are read.
    ASSERT_NE(extra, nullptr);
    // The previous count has to be taken before the reply is written to the fleet; read
    // afterwards, it would be 30 as well.
    EXPECT_EQ(extra->fleetCountPrev, 10);
    EXPECT_EQ(extra->fleetCountCur, 30);
    EXPECT_EQ(extra->gold, 5);
    EXPECT_EQ(extra->mineral, 6);

    // A governor onto an occupied fleet: the commander takes the island. No gain, no extra; no ship, 0.
    auto second = std::make_shared<HttpAction_Hero_AssignToFleet>(screen, 31, 2);
    ASSERT_TRUE(Complete(second, "{}"));
    EXPECT_EQ(PlaceOf(2), (std::pair<std::string, long long>{"F", 31}));
    // Hero 5 came to fleet 31 through the first swap. It now gets island 21, the place that hero 2
    // left.
    EXPECT_EQ(PlaceOf(5), (std::pair<std::string, long long>{"I", 21}));
    EXPECT_FALSE(second->Response()->extra.has_value());
    auto third = std::make_shared<HttpAction_Hero_AssignToFleet>(screen, 32, 1);
    ASSERT_TRUE(Complete(third, R"({"empire_gain":{"gold":1}})"));
    const auto* noShip = std::any_cast<HttpAction_Hero_AssignToFleet::Extra>(&third->Response()->extra);
    ASSERT_NE(noShip, nullptr);
    // Fleet 32 has had 30 ships since the first reply. This reply has no ship, so the current
    // count is 0 while the stored fleet still supplies the previous one.
    EXPECT_EQ(noShip->fleetCountPrev, 30);
    EXPECT_EQ(noShip->fleetCountCur, 0);
}

// A recruitment reply touches four stores: inventory, empire, roster and collection. The new
// heroes are also handed to the screen in the extra.
TEST_F(HeroCallTest, RecruitmentCountsTicketsPaysAndAddsTheNewHeroes) {
    const int ticket = fullstate::ItemId(1);
    auto call = std::make_shared<HttpAction_Hero_Invite>(screen, 1, 15, 21);
    // Hero 600 has a picture id and a status, hero 601 only a uid. Both must come out in the
    // extra, in the order of the reply.
    ASSERT_TRUE(Complete(call, "{\"inven\":{\"item_id\":" + std::to_string(ticket) + ",\"item_cnt\":2},\"empire\":{\"credit\":70},"
                               "\"hero\":[{\"uid\":600,\"img_idx\":" + std::to_string(fullstate::HeroNameId(0)) + ",\"status\":\"N\"},{\"uid\":601}]}"));
    EXPECT_EQ(P::PlayerInventory::Instance().GetNumberById(ticket), 2);
    EXPECT_EQ(Empire().credit, 70);
    EXPECT_EQ(Empire().mileage_point, 4);   // only the named values change
    EXPECT_EQ(Empire().friend_point, 9);
    EXPECT_TRUE(P::PlayerHero::Instance().ExistsInfoById(600));
    // The collection is keyed by picture id, not by hero uid, so the lookup uses the img_idx sent
    // for hero 600.
    EXPECT_TRUE(P::PlayerHeroCollection::Instance().GetInfoOrNull(fullstate::HeroNameId(0))->unlocked);
    const auto* received = std::any_cast<HttpAction_Hero_Invite::Extra>(&call->Response()->extra);
    ASSERT_NE(received, nullptr);
    ASSERT_EQ(received->size(), 2u);
    EXPECT_EQ((*received)[1]->uid, 601);

    // Slots full: the stores stay as they were.
    auto refused = std::make_shared<HttpAction_Hero_Invite>(screen, 1, 15, 21);
    // The reply carries data besides the failing status 602, which proves that the status is what
    // keeps the data out: credit stays 70 and hero 700 is not added.
    EXPECT_FALSE(Complete(refused, R"({"empire":{"credit":1},"hero":[{"uid":700}]})", 602));
    // The whole list is compared, so a second event next to the failure would also fail the test.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"fail:602"}));
    EXPECT_EQ(Empire().credit, 70);
    EXPECT_FALSE(P::PlayerHero::Instance().ExistsInfoById(700));
}

// Removing or dismissing a hero must clear references held elsewhere: the gremlin's assign_id and
// the fleet's LocalAssignId. All replies are empty, so the calls find these links in the stores.
TEST_F(HeroCallTest, FiringAndDismissingFreeWhatTheHeroHeld) {
    auto gremlin = std::make_shared<P::PlayerGremlin::Info>();
    gremlin->uid = 41;
    // Ties the gremlin to hero 3, which is fired next. Left as it was, the id would point at a
    // hero who no longer exists.
    gremlin->assign_id = 3;
    P::PlayerGremlin::Instance().AddInfo(gremlin);
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Hero_Fire>(screen, 3), "{}"));
    EXPECT_FALSE(P::PlayerHero::Instance().ExistsInfoById(3));
    EXPECT_EQ(P::PlayerGremlin::Instance().GetInfoOrNull(41)->assign_id, 0);

    // Hero 99 is not in the roster. An unknown uid in the list must not stop the known one from
    // being removed.
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Hero_FireList>(screen, std::vector<int64_t>{1, 99}), "{}"));
    EXPECT_FALSE(P::PlayerHero::Instance().ExistsInfoById(1));
    // Five heroes at the start, minus hero 3 and hero 1.
    EXPECT_EQ(P::PlayerHero::Instance().Count(), 3);

    auto governor = P::PlayerHero::Instance().GetRxInfoById(2);
    int notes = 0;
    auto sub = governor->SubscribeChanges([&](const auto&) { ++notes; });
    // The call knows only the island, so the governor has to be found through the hero whose place
    // is {"I", 21}.
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Hero_DismissFromIsland>(screen, 21), "{}"));
    EXPECT_EQ(PlaceOf(2), (std::pair<std::string, long long>{"N", 0}));
    // Status and assign_id both change, but subscribers hear about it once.
    EXPECT_EQ(notes, 1);
    // SetUp fills in only the hero's side of this link. The fleet's side is set by hand, so that
    // the check for 0 below shows it being cleared.
    P::PlayerFleet::Instance().GetInfoOrNull(31)->LocalAssignId = 4;
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Hero_DismissFromFleet>(screen, 31), "{}"));
    EXPECT_EQ(PlaceOf(4), (std::pair<std::string, long long>{"N", 0}));
    EXPECT_EQ(P::PlayerFleet::Instance().GetInfoOrNull(31)->LocalAssignId, 0);
}

// Partial replies: members that are present overwrite, members that are absent keep their value.
// The tests run on one hero and one empire without a reset, so later checks also show what earlier
// replies left.
TEST_F(HeroCallTest, UpgradesAndSmallRepliesWriteOnlyWhatTheyName) {
    const int book = fullstate::ItemId(0);
    // The hero object in the reply has no uid, so the values go to hero 5, the one named in the
    // call.
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Hero_AbilityUpgrade>(screen, 5),
                         "{\"empire\":{\"gold\":800},\"hero\":{\"ability_lvl\":3,\"ability_val\":150},\"inven\":{\"item_id\":" +
                             std::to_string(book) + ",\"item_cnt\":1}}"));
    // This pointer is used again after the next replies. The checks through it pass only if the
    // upgrades write into the stored record and do not put a new one in its place.
    auto hero = P::PlayerHero::Instance().GetInfoOrNull(5);
    EXPECT_EQ(hero->ability_lvl, 3);
    EXPECT_EQ(hero->ability_val, 150);
    EXPECT_EQ(Empire().gold, 800);
    EXPECT_EQ(P::PlayerInventory::Instance().GetNumberById(book), 1);
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Tutorial_Hero_AbilityUpgrade>(screen, 5), R"({"hero":{"ability_lvl":4}})"));
    EXPECT_EQ(hero->ability_lvl, 4);
    // The second reply names only the level, so 150 from the first reply must survive.
    EXPECT_EQ(hero->ability_val, 150);
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Hero_SkillUpgrade>(screen, 5), R"({"hero":{"skill_lvl":2}})"));
    EXPECT_EQ(hero->skill_lvl, 2);
    // The skill reply has no "empire" member, so the 800 from the ability upgrade stands.
    EXPECT_EQ(Empire().gold, 800);

    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Hero_IncreaseLimit>(screen), R"({"empire":{"max_hero":60,"credit":50}})"));
    EXPECT_EQ(Empire().max_hero, 60);
    EXPECT_EQ(Empire().credit, 50);

    // The lock reply is a list with uids. Entry 404 is unknown and must be skipped, not added as a
    // new hero.
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Hero_LockedSelll>(screen, 5, 1), R"({"hero":[{"uid":5,"locked_sell":1},{"uid":404,"locked_sell":1}]})"));
    EXPECT_EQ(hero->locked_sell, 1);
    EXPECT_FALSE(P::PlayerHero::Instance().ExistsInfoById(404));

    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Hero_Info>(screen, 5), R"({"hero":{"uid":5,"name":"Renamed","status":"F","assign_id":32}})"));
    // Read from the store again and not through the earlier pointer, so the check holds whether
    // the call updates the record or replaces it.
    EXPECT_EQ(P::PlayerHero::Instance().GetInfoOrNull(5)->name, "Renamed");
    // An info reply refreshes known heroes only. Unlike a recruitment, it must not add hero 77 to
    // the roster.
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Hero_Info>(screen, 77), R"({"hero":{"uid":77}})"));
    EXPECT_FALSE(P::PlayerHero::Instance().ExistsInfoById(77));

    // The list holds bare picture ids, not objects, and each one unlocks its collection entry.
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Hero_CollectionList>(screen), "{\"collection\":[" + std::to_string(fullstate::HeroNameId(3)) + "]}"));
    EXPECT_TRUE(P::PlayerHeroCollection::Instance().GetInfoOrNull(fullstate::HeroNameId(3))->unlocked);

    // These values sit at the top level of the reply, without an object around them.
    ASSERT_TRUE(Complete(std::make_shared<HttpAction_Hero_FreeScoutInfo>(screen), R"({"normal_free_count":1,"adv_remain_time":5000})"));
    EXPECT_EQ(P::PlayerHeroRecruit::Instance()->GetInfo()->normal_free_count, 1);
    EXPECT_EQ(P::PlayerHeroRecruit::Instance()->GetInfo()->adv_remain_time, 5000);
}

// A price is shown only when it is complete. A reply with the cost but no item still succeeds, yet
// carries no extra, so a screen has to test for the extra and not just for success.
TEST_F(HeroCallTest, AQuotationNeedsBothItsCostAndItsItem) {
    auto quote = std::make_shared<HttpAction_Hero_CostSkillUpgrade>(screen, 5);
    ASSERT_TRUE(Complete(quote, R"({"cost":{"gold":300},"cost_item":{"item_id":120,"item_cnt":2}})"));
    const auto* extra = std::any_cast<HttpAction_Hero_CostSkillUpgrade::Extra>(&quote->Response()->extra);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->cost.gold, 300);
    EXPECT_EQ(extra->cost_item.item_cnt, 2);
    auto half = std::make_shared<HttpAction_Hero_CostAbilityUpgrade>(screen, 5);
    ASSERT_TRUE(Complete(half, R"({"cost":{"gold":300}})"));
    EXPECT_FALSE(half->Response()->extra.has_value());
}

} // namespace nettest
