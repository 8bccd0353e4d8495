/*
 * Checks the hero roster, the hero gallery, the sorting helper and the recruit timers. Roster
 * tests fill the shared PlayerHero store through the Hero helper; a hero's place is its status,
 * "I" for an island or "F" for a fleet, together with assign_id. Gallery tests first fill the name
 * table, from which the collection takes its entries, and then follow a recruited hero from the
 * roster to its unlocked entry and its alert badges. Recruit tests copy a reply into one held
 * record and count it down. Many checks count notifications, since several updates change a record
 * without telling subscribers.
 */
#include "player/PlayerHero.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerHeroInfoDto.h"

#include "StoreTestSupport.h"

#include "core/SingletonRegistry.h"
#include "data/HeroTables.h"

#include "engine/json/Json.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace Norvik;
using namespace Norvik::Player;
using storetest::Json;

namespace {

// The defaults describe a free hero: status "N" with assign_id 0. Callers that pass "I" or "F"
// should pass the island or fleet id as well.
std::shared_ptr<PlayerHeroInfo> Hero(std::int64_t uid, std::string status = "N", std::int64_t assign = 0, int grade = 1,
                                     int img = 0) {
    auto h = std::make_shared<PlayerHeroInfo>();
    h->uid = uid;
    h->status = std::move(status);
    h->assign_id = assign;
    h->grade = grade;
    h->img_idx = img;
    return h;
}

struct PlayerHeroTest : storetest::FreshStores {
    PlayerHero& Heroes() { return PlayerHero::Instance(); }

    // Every island and fleet has at most one hero, and every hero sits in at most one place.
    void ExpectOneHeroPerPlace() {
        // The key is status plus id, so island 501 and fleet 501 would be two places. insert
        // reports false for a pair already present, which means two heroes share a place. Heroes
        // with another status must have assign_id 0.
        std::set<std::pair<std::string, std::int64_t>> places;
        for (const auto& h : Heroes().GetInfoList()) {
            if (h->status == "I" || h->status == "F") {
                EXPECT_TRUE(places.insert({h->status, h->assign_id}).second) << "two heroes on " << h->status << h->assign_id;
            } else {
                EXPECT_EQ(h->assign_id, 0) << "hero " << h->uid;
            }
        }
    }
    // An unknown uid gives {"?", -1}, which matches no real place, so a vanished hero fails the
    // comparison instead of crashing the test.
    std::pair<std::string, std::int64_t> PlaceOf(std::int64_t uid) {
        auto h = Heroes().GetInfoOrNull(uid);
        return h ? std::pair{h->status, h->assign_id} : std::pair{std::string("?"), std::int64_t{-1}};
    }
};

} // namespace

TEST_F(PlayerHeroTest, MapsARealShapedReplyKeepingDefaultsForMissingNullAndMistypedKeys) {
    // exp is above the 32-bit range, new_key is an extra key to be ignored, the second hero mixes
    // a null, a mistyped and several absent keys, and the last element is no object.
    const auto reply = Json(R"([
      {"uid": 90011, "img_idx": 301012, "name": "Ilsa", "status": "I", "assign_id": 5001, "level": 12,
       "exp": 5000000000, "job": 302, "effect": 2, "effect_val": 15, "grade": 2, "hero_type": 1,
       "attack": 100, "defence": 80, "govern": 250, "leadership": 60, "ability": 7, "ability_lvl": 2,
       "ability_val": 1500, "skill": 41, "skill_lvl": 3, "leader_id": 9, "leader_lvl": 1, "locked_sell": 1,
       "new_key": [1, 2]},
      {"uid": 90012, "name": null, "status": "N", "attack": "strong", "defence": 40},
      "not a hero"
    ])");
    auto heroes = Heroes().MakeInfoList(reply);
    // The string element is skipped without losing the heroes before it. ASSERT is used because
    // the lines below index the list.
    ASSERT_EQ(heroes.size(), 2u);
    const auto& a = *heroes[0];
    EXPECT_EQ(a.uid, 90011);
    EXPECT_EQ(a.img_idx, 301012);
    EXPECT_EQ(a.status, "I");
    EXPECT_EQ(a.assign_id, 5001);
    EXPECT_EQ(a.exp, 5000000000LL);
    EXPECT_EQ(a.ability_val, 1500);
    EXPECT_EQ(a.leader_lvl, 1);
    EXPECT_EQ(a.locked_sell, 1);
    const auto& b = *heroes[1];
    // A null name, a text where attack expects a number and an absent level leave the defaults,
    // and the valid defence beside them is still read.
    EXPECT_EQ(b.name, "");
    EXPECT_EQ(b.attack, 0);
    EXPECT_EQ(b.defence, 40);
    EXPECT_EQ(b.level, 0);
    // A single hero must be an object; an array gives null.
    EXPECT_EQ(Heroes().MakeInfo(Json("[]")), nullptr);
}

TEST_F(PlayerHeroTest, LookUpsByStatusAndAssignment) {
    Heroes().AddInfo(Hero(1, "N"));
    Heroes().AddInfo(Hero(2, "V"));
    Heroes().AddInfo(Hero(3, "I", 501, 3, 301013));
    Heroes().AddInfo(Hero(4, "F", 701, 3));
    Heroes().AddInfo(Hero(5, "D"));
    Heroes().AddInfo(Hero(6, "F", 702, 2));

    struct Case {
        const char* name;
        PlayerHero::Status excluded;
        std::vector<std::int64_t> expected;
    };
    // The statuses listed are left out, and the rest keep the order in which they were added.
    const Case cases[] = {
        {"none", {}, {1, 2, 3, 4, 5, 6}},
        {"island popup", {"F"}, {1, 2, 3, 5}},
        {"fleet popup", {"I"}, {1, 2, 4, 5, 6}},
        {"two", {"I", "F"}, {1, 2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(storetest::Ids(Heroes().GetInfoList(c.excluded)), c.expected);
    }
    // Heroes 3 and 4 both have grade 3, and excluding "I" removes hero 3.
    EXPECT_EQ(storetest::Ids(Heroes().GetInfoLIstByHeroGrade(3, {"I"})), (std::vector<std::int64_t>{4}));

    // Id 0 and an empty status mean "no place" and find nobody. Status and id must match together:
    // 501 is held by an "I" hero, so asking for "F" 501 finds none.
    EXPECT_EQ(Heroes().GetInfoByAssignId("F", 0), nullptr);
    EXPECT_EQ(Heroes().GetInfoByAssignId("", 501), nullptr);
    EXPECT_EQ(Heroes().GetInfoByAssignId("I", 501)->uid, 3);
    EXPECT_EQ(Heroes().GetInfoByAssignId("F", 501), nullptr);
    PlayerHero::InfoPtr found;
    EXPECT_TRUE(Heroes().FindInfoByAssignId("F", 702, found));
    EXPECT_EQ(found->uid, 6);
    EXPECT_FALSE(Heroes().ExitsInfoByAssignId("I", 702));
    EXPECT_EQ(Heroes().GetInfoByImgId(301013)->uid, 3);
    EXPECT_EQ(storetest::Ids(Heroes().GetInfoListByStatus("F")), (std::vector<std::int64_t>{4, 6}));
    EXPECT_TRUE(Heroes().ExitsInfoByStatus("V"));
    EXPECT_FALSE(Heroes().ExitsInfoByStatus(""));
    // The map goes from assign_id to hero uid, so fleet 701 leads to hero 4.
    EXPECT_EQ(Heroes().GetDictionaryByStatus("F"), (std::map<std::int64_t, std::int64_t>{{701, 4}, {702, 6}}));
    EXPECT_TRUE(Heroes().IsEmptyAssign());
}

// True means that at least one hero is free to be assigned, not that the roster is empty: a lone
// governor gives false, and adding a free hero turns it true.
TEST_F(PlayerHeroTest, IsEmptyAssignNeedsAHeroWithoutPlace) {
    Heroes().AddInfo(Hero(3, "I", 501));
    EXPECT_FALSE(Heroes().IsEmptyAssign());
    Heroes().AddInfo(Hero(4, "N"));
    EXPECT_TRUE(Heroes().IsEmptyAssign());
}

TEST_F(PlayerHeroTest, AssignmentSwapsKeepOneHeroPerPlace) {
    struct Case {
        const char* name;
        std::int64_t hero;
        const char* status;
        std::int64_t target;
        std::pair<std::string, std::int64_t> heroAfter;
        std::int64_t occupant;   // 0: none
        std::pair<std::string, std::int64_t> occupantAfter;
    };
    // Heroes: 1 free, 2 governs island 501, 3 governs island 502, 4 commands fleet 701, 5 commands 702.
    const Case cases[] = {
        {"free hero to an empty island", 1, "I", 503, {"I", 503}, 0, {}},
        {"free hero to a governed island frees the governor", 1, "I", 501, {"I", 501}, 2, {"N", 0}},
        {"governor to another governed island swaps the islands", 2, "I", 502, {"I", 502}, 3, {"I", 501}},
        {"commander to another commanded fleet swaps the fleets", 4, "F", 702, {"F", 702}, 5, {"F", 701}},
        {"governor to a commanded fleet sends the commander to the island", 2, "F", 701, {"F", 701}, 4, {"I", 501}},
        {"commander to a governed island sends the governor to the fleet", 4, "I", 501, {"I", 501}, 2, {"F", 701}},
        {"commander to an empty fleet leaves the old fleet empty", 4, "F", 709, {"F", 709}, 0, {}},
        {"a hero already there stays", 2, "I", 501, {"I", 501}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assignments change the records, so the stores are rebuilt for each case.
        SingletonRegistry::ResetAllForTests();
        Heroes().AddInfo(Hero(1, "N"));
        Heroes().AddInfo(Hero(2, "I", 501));
        Heroes().AddInfo(Hero(3, "I", 502));
        Heroes().AddInfo(Hero(4, "F", 701));
        Heroes().AddInfo(Hero(5, "F", 702));
        // Taken before the call because AssignTo changes the stored hero; the result's previous
        // status and id must equal this place.
        const auto before = PlaceOf(c.hero);

        const auto result = Heroes().AssignTo(c.hero, c.status, c.target);

        ASSERT_NE(result.hero, nullptr);
        EXPECT_EQ(std::pair(result.prevStatus, result.prevAssignId), before);
        EXPECT_EQ(PlaceOf(c.hero), c.heroAfter);
        if (c.occupant) {
            ASSERT_NE(result.occupant, nullptr);
            EXPECT_EQ(result.occupant->uid, c.occupant);
            EXPECT_EQ(PlaceOf(c.occupant), c.occupantAfter);
        } else {
            EXPECT_EQ(result.occupant, nullptr);
        }
        // The checks above look at the two heroes involved; this one covers the whole roster, so a
        // bystander left on a doubled place is found too.
        ExpectOneHeroPerPlace();
    }
}

TEST_F(PlayerHeroTest, AssignmentOfAnUnknownHeroChangesNothingAndDismissFrees) {
    Heroes().AddInfo(Hero(2, "I", 501));
    int notified = 0;
    auto sub = Heroes().GetRxInfoById(2)->SubscribeChanges([&](const auto&) { ++notified; });
    // The unknown hero is rejected before anything moves, so governor 2 is not driven off island
    // 501.
    EXPECT_EQ(Heroes().AssignTo(99, "I", 501).hero, nullptr);
    EXPECT_EQ(PlaceOf(2), (std::pair<std::string, std::int64_t>{"I", 501}));

    EXPECT_EQ(Heroes().DismissByAssignId("I", 501)->uid, 2);
    EXPECT_EQ(PlaceOf(2), (std::pair<std::string, std::int64_t>{"N", 0}));
    EXPECT_EQ(notified, 0) << "assignments update without forced notification";
    EXPECT_FALSE(Heroes().Dismiss(99));
    // The first dismissal emptied island 501, so a second one finds nobody and returns null.
    EXPECT_EQ(Heroes().DismissByAssignId("I", 501), nullptr);
}

TEST_F(PlayerHeroTest, UpdateOfAnAbsentHeroAddsNothing) {
    Heroes().AddInfo(Hero(1));
    // UpdateInfo reports false for a uid it does not hold, even when forced; adding an absent hero
    // takes the create variant below.
    EXPECT_FALSE(Heroes().UpdateInfo(Hero(2), true));
    EXPECT_EQ(Heroes().Count(), 1);
    Heroes().UpdateInfoIfNotExitThenCreate(Hero(2), false);
    EXPECT_EQ(Heroes().Count(), 2);
}

struct PlayerHeroCollectionTest : PlayerHeroTest {
    void SetUp() override {
        // The base SetUp runs first and the table is filled before the collection is first used,
        // because the collection's entries come from its rows. Row 302013 has use 0 and must stay
        // out.
        PlayerHeroTest::SetUp();
        ASSERT_TRUE(HeroNameTable::Instance().ApplyDocument(storetest::TableDoc(R"({"heronametable":{"hero_data":[
            {"heroId":301012,"herograde":2,"heroname":"Ilsa","jobid":301,"use":1},
            {"heroId":302013,"herograde":3,"heroname":"Oren","jobid":302,"use":0},
            {"heroId":303013,"herograde":3,"heroname":"Mara","jobid":303,"use":1},
            {"heroId":304014,"herograde":4,"heroname":"Tove","jobid":304,"use":1}]}})")));
    }
};

TEST_F(PlayerHeroCollectionTest, SeedsRowsInUseAndReseedsOnClear) {
    auto& collection = PlayerHeroCollection::Instance();
    EXPECT_EQ(collection.GetIds(), (std::vector<std::int64_t>{301012, 303013, 304014}));
    auto entry = collection.GetInfoOrNull(303013);
    EXPECT_EQ(entry->jobId, 303);
    EXPECT_EQ(entry->grade, 3);
    EXPECT_FALSE(entry->unlocked);
    EXPECT_EQ(storetest::Ids(collection.GetInfoLIstByGrade(3)), (std::vector<std::int64_t>{303013}));

    // 304014 is unlocked and the unknown 999 is passed over. Clear then rebuilds the three entries
    // from the table with their locks back on, rather than leaving an empty collection.
    collection.UpdateUnlockedInfo(std::vector<int>{304014, 999}, false);
    collection.Clear();
    EXPECT_EQ(collection.Count(), 3);
    EXPECT_FALSE(collection.GetInfoOrNull(304014)->unlocked);
}

TEST_F(PlayerHeroCollectionTest, UnlockNotifiesOnlyWhenForcedAndPutsTheFirstFirst) {
    auto& collection = PlayerHeroCollection::Instance();
    int notified = 0;
    auto sub = collection.GetRxInfoById(303013)->SubscribeChanges([&](const auto&) { ++notified; });
    // The second argument forces the notification. Without it the entry is unlocked silently, and
    // the forced call notifies even though the entry is unlocked by then.
    collection.UpdateUnlockedInfo(303013, false);
    EXPECT_EQ(notified, 0);
    collection.UpdateUnlockedInfo(303013, true);
    EXPECT_EQ(notified, 1);
    collection.UpdateUnlockedInfo(301012, false);
    collection.UpdateUnlockedInfo(304014, false);

    // The given id moves to the front and the rest follow in collection order, not in the order of
    // unlocking: 303013 was unlocked before 301012. An id without an entry, such as 302013, leaves
    // the order as it is.
    EXPECT_EQ(storetest::Ids(collection.GetUnlockedInfoList(304014)), (std::vector<std::int64_t>{304014, 301012, 303013}));
    EXPECT_EQ(storetest::Ids(collection.GetUnlockedInfoList(302013)), (std::vector<std::int64_t>{301012, 303013, 304014}));
}

TEST_F(PlayerHeroCollectionTest, RecruitedHeroIsAddedOnceAndUnlocksItsEntry) {
    // Created before the alert stores are touched, because unlocking an entry saves its badge
    // through engine::Prefs, as checked below.
    storetest::TempPrefs prefs;
    auto& collection = PlayerHeroCollection::Instance();
    auto& own = PlayerAlertHeroOwn::Instance();
    auto& gallery = PlayerAlertHeroCollection::Instance();
    int galleryRedraws = 0;
    auto sub = gallery.evtStatusChanged.Subscribe([&] { ++galleryRedraws; });
    // The repeated uid 11 must not add a second hero, badge or redraw. Uid 0 is refused outright,
    // so entry 304014 stays locked as well.
    PlayerNewHeroUtil::Add(Hero(11, "N", 0, 3, 303013));
    PlayerNewHeroUtil::Add(Hero(11, "N", 0, 3, 303013));
    PlayerNewHeroUtil::Add(Hero(0, "N", 0, 3, 304014));
    PlayerNewHeroUtil::Add(Hero(12, "N", 0, 1, 555551));   // no gallery entry
    EXPECT_EQ(storetest::Ids(Heroes().GetInfoList()), (std::vector<std::int64_t>{11, 12}));
    EXPECT_TRUE(collection.GetInfoOrNull(303013)->unlocked);
    EXPECT_FALSE(collection.GetInfoOrNull(304014)->unlocked);
    // Hero 12 joins the roster and gets its own badge, but its image has no gallery entry and none
    // is created for it.
    EXPECT_EQ(collection.Count(), 3);
    EXPECT_TRUE(PlayerHeroInfoDto(Heroes().GetInfoOrNull(11)).IsAlertNewArraval());
    EXPECT_TRUE(own.IsOn(12, PlayerAlertItemKind::NewArrival));
    EXPECT_EQ(own.GetData().items.size(), 2u);
    EXPECT_TRUE(gallery.IsOn(303013)) << "the unlocked entry is badged";
    EXPECT_FALSE(gallery.Exists(304014));
    EXPECT_EQ(galleryRedraws, 1);
    EXPECT_NE(engine::Prefs::Default().GetString("none_player_alert_hero_collection").find("303013"), std::string::npos) << "saved";

    // An entry already unlocked is left alone.
    PlayerNewHeroUtil::Add(Hero(13, "N", 0, 3, 303013));
    // A new hero with a known image still gets its own badge, while the gallery stays at one
    // redraw.
    EXPECT_TRUE(own.IsOn(13));
    EXPECT_EQ(galleryRedraws, 1);
}

TEST(PlayerHeroSort, GradeSortsOrMovesOneHeroToTheFront) {
    std::vector<std::shared_ptr<PlayerHeroInfo>> list{Hero(1, "N", 0, 2), Hero(2, "N", 0, 5), Hero(3, "N", 0, 3)};
    // The calls work on the same list, so each starts from the order the last one left. Argument 3
    // moves hero 3 to the front and keeps 1 and 2 in order, although 2 has the higher grade. 99
    // matches nobody and changes nothing. -1 sorts by grade from high to low: 5, 3, 2 gives heroes
    // 2, 3, 1.
    PlayerHeroSort::Grade(list, 3);
    EXPECT_EQ(storetest::Ids(list), (std::vector<std::int64_t>{3, 1, 2}));
    PlayerHeroSort::Grade(list, 99);
    EXPECT_EQ(storetest::Ids(list), (std::vector<std::int64_t>{3, 1, 2}));
    PlayerHeroSort::Grade(list, -1);
    EXPECT_EQ(storetest::Ids(list), (std::vector<std::int64_t>{2, 3, 1}));
}

TEST(PlayerHeroRecruitDto, TicketsReadCountsAndClockTexts) {
    PlayerHeroRecruitInfo info;
    info.normal_free_count = 1;
    // Remaining times are in milliseconds: 3723000 is 3723 s, or 1 h, 2 min and 3 s, shown as
    // 01:02:03.
    info.normal_remain_time = 3723000;
    info.adv_free_count = 0;
    info.adv_remain_time = 59000;
    PlayerHeroRecruitDto dto(info);
    EXPECT_EQ(dto.GetTicketCount(), (std::tuple<int, int>{1, 0}));
    EXPECT_EQ(std::get<1>(dto.GetNormalTicket()), "01:02:03");
    EXPECT_EQ(std::get<0>(dto.GetAdvanceTicket()), 0);
    EXPECT_EQ(std::get<1>(dto.GetAdvanceTicket()), "00:00:59");
}

namespace {
struct PlayerHeroRecruitTest : storetest::FreshStores {
    engine::testing::TestWorld world;
    void SetUp() override {
        // The base fixture's set-up has to be called explicitly, since this override hides it.
        storetest::FreshStores::SetUp();
        engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
        world.Scenes().LoadScene("Empty");
    }
};
} // namespace

TEST_F(PlayerHeroRecruitTest, StartsAtZeroCopiesValuesAndCountsDown) {
    auto& recruit = *PlayerHeroRecruit::Instance();
    // Kept to prove that later updates write into this same record; it exists, with zero counts,
    // before a reply has come.
    const auto current = recruit.GetInfo();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->normal_free_count, 0);
    int notified = 0;
    auto sub = recruit.RxInfo().SubscribeChanges([&](const auto&) { ++notified; });

    // The null adv_free_count must not make the whole reply unusable.
    auto reply = recruit.MakeInfo(storetest::Json(
        R"({"normal_free_count": 1, "normal_remain_time": 1500, "adv_free_count": null, "adv_remain_time": 2000})"));
    ASSERT_NE(reply, nullptr);
    recruit.UpdateInfo(*reply, false);
    EXPECT_EQ(notified, 0);
    recruit.UpdateInfo(*reply, true);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(recruit.GetInfo(), current) << "the values are copied into the held record";
    EXPECT_EQ(current->normal_free_count, 1);

    // A tick takes off 1000 ms: 1500 becomes 500 and 2000 becomes 1000, so neither timer is due
    // yet.
    auto due = recruit.TickSecond();
    EXPECT_FALSE(due.normal || due.advance);
    EXPECT_EQ(current->normal_remain_time, 500);
    // 500 - 1000 stops at 0 instead of going negative, and the other timer reaches 0 exactly; both
    // count as due.
    due = recruit.TickSecond();
    EXPECT_TRUE(due.normal && due.advance) << "both reached 0";
    EXPECT_EQ(current->normal_remain_time, 0);
    EXPECT_EQ(current->adv_remain_time, 0);
    // A timer is reported due on the tick that brings it to 0 and not again while it rests there,
    // so a caller can react to it once.
    due = recruit.TickSecond();
    EXPECT_FALSE(due.normal || due.advance);
    EXPECT_EQ(notified, 1) << "the countdown does not notify";
}
