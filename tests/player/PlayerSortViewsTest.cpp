/*
 * Fills the player stores with hand-made records and checks the order in which the sort views hand
 * them back. The views take no arguments and read the singleton stores, so records go in first
 * through the helpers of the fixture. Lists are reduced to their ids for comparison. Insertion
 * order matters throughout, because many ties are settled by it. Composition order also depends on
 * hero records, whose status and assign_id tie them to a fleet or an island.
 */
#include "player/PlayerSortViews.h"

#include "StoreTestSupport.h"

#include "player/PlayerFleetPreset.h"
#include "player/PlayerGremlin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace Norvik::Player;

namespace {

// Does for reactive lists what storetest::Ids does for plain ones. It reads the present value of
// each entry and dereferences it unchecked, so neither the entry nor its record may be null.
template <class T> std::vector<std::int64_t> RxIds(const std::vector<std::shared_ptr<engine::ReactiveProperty<std::shared_ptr<T>>>>& list) {
    std::vector<std::int64_t> ids;
    for (const auto& entry : list) ids.push_back(entry->Value()->GetId());
    return ids;
}

// The helpers add to the stores in the order they are called, and that order becomes the store
// order that ties fall back on.
struct PlayerSortViewsTest : storetest::FreshStores {
    // To put a hero in charge, pass status "F" with a fleet's uid, or "I" with an island's uid, as
    // assign. The defaults leave the hero unassigned.
    static std::shared_ptr<PlayerHeroInfo> Hero(std::int64_t uid, int grade, int img, int attack = 0, const char* status = "N",
                                                std::int64_t assign = 0) {
        auto hero = std::make_shared<PlayerHeroInfo>();
        hero->uid = uid;
        hero->grade = grade;
        hero->img_idx = img;
        hero->attack = attack;
        hero->status = status;
        hero->assign_id = assign;
        PlayerHero::Instance().AddInfo(hero);
        return hero;
    }
    // The default number is above zero so that a fleet with a commander counts as ready.
    static void Fleet(std::int64_t uid, int body, int number = 10) {
        auto fleet = std::make_shared<PlayerFleetInfo>();
        fleet->uid = uid;
        fleet->body_type = body;
        fleet->number = number;
        PlayerFleet::Instance().AddInfo(fleet);
    }
    static void Island(std::int64_t uid, const char* status, int degree, int env) {
        auto island = std::make_shared<PlayerIslandInfo>();
        island->uid = uid;
        island->status = status;
        island->degree = degree;
        island->env = env;
        PlayerIsland::Instance().AddInfo(island);
    }
};

TEST_F(PlayerSortViewsTest, HeroSortsAreStableAndFollowTheDirectionWithTheirTieBreak) {
    // Grades and attacks are chosen to tie: heroes 2 and 4 share grade 5, heroes 1 and 3 share
    // grade 3 and also attack 50.
    Hero(1, 3, 30, 50);
    Hero(2, 5, 10, 70);
    Hero(3, 3, 20, 50);
    Hero(4, 5, 40, 10);
    PlayerSortHero view;
    EXPECT_EQ(storetest::Ids(view.GetInfoListByGrade(false)), (std::vector<std::int64_t>{4, 2, 1, 3})) << "equal grades by image, downwards";
    // Turning the direction also turns the image tie-break, so this is the exact reverse of the
    // list above: grade 3 with images 20 and 30, then grade 5 with images 10 and 40.
    EXPECT_EQ(storetest::Ids(view.GetInfoListByGrade(true)), (std::vector<std::int64_t>{3, 1, 2, 4}));
    EXPECT_EQ(storetest::Ids(view.GetInfoListByAttack(false)), (std::vector<std::int64_t>{2, 1, 3, 4})) << "equal attacks keep store order";
    // Not the reverse of the downward list: 1 still precedes 3 at attack 50. Sorting downwards and
    // then reversing the result would break this.
    EXPECT_EQ(storetest::Ids(view.GetInfoListByAttack(true)), (std::vector<std::int64_t>{4, 1, 3, 2}));
    // The day order follows the uid, the highest first when not ascending.
    EXPECT_EQ(storetest::Ids(view.GetInfoListByDay(false)), (std::vector<std::int64_t>{4, 3, 2, 1}));
    EXPECT_EQ(storetest::Ids(PlayerHero::Instance().GetInfoList()), (std::vector<std::int64_t>{1, 2, 3, 4})) << "the store keeps its order";
    EXPECT_TRUE(view.GetInfoListByEnv(true).empty()) << "a key the view lacks gives nothing";
}

TEST_F(PlayerSortViewsTest, OtherViewsOrderDownwardsWhateverTheyAreAsked) {
    // Bodies 300, 100, 300 give a tie between fleets 1 and 3 for the type order.
    for (auto [uid, body] : {std::pair{1, 300}, {2, 100}, {3, 300}}) Fleet(uid, body);
    PlayerSortFleet fleets;
    // Both directions must give the same lists, since this view ignores the argument.
    for (bool ascend : {false, true}) {
        SCOPED_TRACE(ascend);
        EXPECT_EQ(storetest::Ids(fleets.GetInfoListByDay(ascend)), (std::vector<std::int64_t>{3, 2, 1}));
        EXPECT_EQ(storetest::Ids(fleets.GetInfoListByType(ascend)), (std::vector<std::int64_t>{1, 3, 2})) << "equal bodies keep store order";
    }

    auto& collection = PlayerHeroCollection::Instance();
    // Each tuple is id, job and grade. Entries 101, 102 and 104 share grade 3, and the jobs split
    // the four into pairs.
    for (auto [id, job, grade] : {std::tuple{101, 2, 3}, {102, 1, 3}, {103, 2, 4}, {104, 1, 3}}) {
        auto entry = std::make_shared<PlayerHeroCollectionInfo>();
        entry->id = id;
        entry->jobId = job;
        entry->grade = grade;
        collection.AddInfo(entry);
    }
    PlayerSortCollection gallery;
    // Grade 4 leads, and the three entries of grade 3 follow by id downwards, against their store
    // order.
    EXPECT_EQ(storetest::Ids(gallery.GetInfoListByGrade(true)), (std::vector<std::int64_t>{103, 104, 102, 101}));
    // Job 2 comes before job 1. Within job 2 the higher grade leads, so 103 passes 101 although it
    // was stored later; 102 and 104 tie on both and keep store order.
    EXPECT_EQ(storetest::Ids(gallery.GetInfoListByType(true)), (std::vector<std::int64_t>{103, 101, 102, 104}));

    auto& inventory = PlayerInventory::Instance();
    // All four parts get the same type and count, so the item id alone can tell them apart.
    for (int id : {1013, 1121, 1015, 1001}) {
        auto part = std::make_shared<PlayerInventoryInfo>();
        part->item_id = id;
        part->type = 10;
        part->item_cnt = 1;
        inventory.AddInfo(part);
    }
    PlayerSortInventory parts;
    const auto byGrade = storetest::Ids(parts.GetInfoListByGrade(true));
    const auto byType = storetest::Ids(parts.GetInfoListByType(true));
    EXPECT_EQ(byGrade, (std::vector<std::int64_t>{1015, 1013, 1121, 1001})) << "by the last digit";
    // Here the whole id counts, downwards: 1121 leads, although its last digit put it third by
    // grade.
    EXPECT_EQ(byType, (std::vector<std::int64_t>{1121, 1015, 1013, 1001}));
}

TEST_F(PlayerSortViewsTest, ComposedFleetsAndIslandsComeFirstInReverseOrder) {
    Fleet(1, 100);
    Fleet(2, 100);
    Fleet(3, 100);
    Fleet(4, 100, 0);   // commanded but without ships: not ready
    // Fleets 1, 3 and 4 get a commander and fleet 2 gets none. The heroes and fleet bodies are
    // alike, so those keys cannot disturb the order.
    Hero(11, 1, 1, 0, "F", 1);
    Hero(13, 1, 1, 0, "F", 3);
    Hero(14, 1, 1, 0, "F", 4);
    PlayerSortFleet fleets;
    // The commanded fleets 4, 3, 1 lead in reverse store order and fleet 2 ends the list. Fleet 4
    // is included although it has no ships.
    EXPECT_EQ(storetest::Ids(fleets.GetInfoListByComposition(false)), (std::vector<std::int64_t>{4, 3, 1, 2}));
    // The reactive lists hold ready fleets: 2 is missing for want of a commander and 4 for want of
    // ships.
    EXPECT_EQ(RxIds(fleets.GetRxInfoListByGrade(false)), (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(RxIds(fleets.GetRxInfoListByDay(true)), (std::vector<std::int64_t>{3, 1}));

    // Preset 70 names fleet 3 alone, so CompareByUid can be asked about a member, a non-member and
    // a preset that does not exist.
    auto preset = std::make_shared<PlayerFleetPresetInfo>();
    preset->index = 70;
    preset->list = PlayerFleetPresetFleetList{3};
    PlayerFleetPreset::Instance().AddInfo(preset);
    EXPECT_TRUE(PlayerSortFleet::CompareByUid(70, *PlayerFleet::Instance().GetInfoOrNull(3)));
    EXPECT_FALSE(PlayerSortFleet::CompareByUid(70, *PlayerFleet::Instance().GetInfoOrNull(1)));
    EXPECT_FALSE(PlayerSortFleet::CompareByUid(71, *PlayerFleet::Instance().GetInfoOrNull(3))) << "no such preset";
    // Fleet 3 leads as the member of preset 70. The ready fleet 1 follows, so the preset orders
    // the list and does not filter it.
    EXPECT_EQ(RxIds(fleets.GetRxInfoListByComposition(70, false)), (std::vector<std::int64_t>{3, 1}));

    Island(1, "N", 2, 1);
    Island(2, "O", 4, 3);
    Island(3, "E", 5, 5);   // exploring: not listed
    Island(4, "N", 4, 2);
    Hero(21, 1, 1, 0, "I", 1);
    Hero(24, 1, 1, 0, "I", 4);
    PlayerSortIsland islands;
    // The unsorted reactive list is empty even with islands in the store; the calls that name a
    // key deliver them.
    EXPECT_TRUE(islands.GetRxInfoList().empty());
    // Islands 4 and 1 have a hero and lead in reverse store order, then comes 2 without one.
    EXPECT_EQ(RxIds(islands.GetRxInfoListByComposition(true)), (std::vector<std::int64_t>{4, 1, 2}));
    // Islands 2 and 4 tie at degree 4 and stand in store order, ahead of degree 2.
    EXPECT_EQ(RxIds(islands.GetRxInfoListByGrade(true)), (std::vector<std::int64_t>{2, 4, 1}));
    EXPECT_EQ(RxIds(islands.GetRxInfoListByEnv(true)), (std::vector<std::int64_t>{2, 4, 1}));
    EXPECT_EQ(RxIds(islands.GetRxInfoListByDay(true)), (std::vector<std::int64_t>{4, 2, 1}));
}

TEST_F(PlayerSortViewsTest, GremlinAndPendantViewsSortEveryRecordByTheirKeys) {
    auto& gremlins = PlayerGremlin::Instance();
    // Each tuple is uid, grade, option and assign_id. No heroes are added, so the composition
    // order has to come from the gremlin's own assign_id.
    for (auto [uid, grade, option, assign] : {std::tuple{1, 2, 7, 0}, {2, 4, 3, 9}, {3, 2, 9, 5}}) {
        auto g = std::make_shared<PlayerGremlinInfo>();
        g->uid = uid;
        g->grade = grade;
        g->option_type1 = option;
        g->assign_id = assign;
        gremlins.AddInfo(g);
    }
    PlayerSortGremlin gremlinView;
    EXPECT_EQ(storetest::Ids(gremlinView.GetInfoListByGrade(true)), (std::vector<std::int64_t>{2, 1, 3}));
    EXPECT_EQ(storetest::Ids(gremlinView.GetInfoListByType(true)), (std::vector<std::int64_t>{3, 1, 2}));
    // Gremlins 2 and 3 are assigned and precede 1, whose assign_id is 0.
    EXPECT_EQ(storetest::Ids(gremlinView.GetInfoListByComposition(true)), (std::vector<std::int64_t>{2, 3, 1}));
    EXPECT_EQ(storetest::Ids(gremlinView.GetInfoListByDay(true)), (std::vector<std::int64_t>{3, 2, 1}));

    auto& pendants = PlayerPendant::Instance();
    // Pendants 5 and 7 tie on grade, 5 and 6 on type.
    for (auto [uid, grade, type] : {std::tuple{5, 1, 2}, {6, 2, 2}, {7, 1, 4}}) {
        auto p = std::make_shared<PlayerPendantInfo>();
        p->uid = uid;
        p->grade = grade;
        p->main_type = type;
        pendants.AddInfo(p);
    }
    PlayerSortPendant pendantView;
    EXPECT_EQ(storetest::Ids(pendantView.GetInfoListByGrade(true)), (std::vector<std::int64_t>{6, 5, 7}));
    // Within type 2 the order is 5, 6 although 6 has the higher grade: a tie falls back on store
    // order, not on the other key.
    EXPECT_EQ(storetest::Ids(pendantView.GetInfoListByType(true)), (std::vector<std::int64_t>{7, 5, 6}));
}

} // namespace
