/*
 * Checks the view wrapped around one island record: governor, harvest readiness, clocks, exploring
 * progress, grade, wealth, costs, badges and pictures. The view reads the record it was given, so
 * tests change a field and ask the same view again. A governor is not part of the island record;
 * the link is the hero's assign_id, looked up in the hero store. Badges come from a store of their
 * own, keyed by island uid. Wealth and costs also need table rows, which their tests load before
 * asking.
 */
#include "player/PlayerIslandInfoDto.h"
#include "player/PlayerAlertStores.h"

#include "AtlasFixture.h"
#include "TableFixture.h"

#include "core/SingletonRegistry.h"
#include "data/IslandTables.h"
#include "player/PlayerHero.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;
using Norvik::Testing::LoadRows;

namespace {

// Islands, heroes, badges and table rows live in singletons, so a reset on both sides keeps one
// test's islands and governors out of the next.
class PlayerIslandInfoDtoTest : public ::testing::Test {
protected:
    void SetUp() override { SingletonRegistry::ResetAllForTests(); }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    // Returns the stored record itself, so a test can go on changing it after a view has been
    // built on it.
    static std::shared_ptr<PlayerIslandInfo> AddIsland(std::int64_t uid, const char* status) {
        auto island = std::make_shared<PlayerIslandInfo>();
        island->uid = uid;
        island->status = status;
        PlayerIsland::Instance().AddInfo(island);
        return island;
    }
    // Touches the hero store only. The island learns of its governor through the lookup by
    // assign_id, with nothing written to the island.
    static void Govern(std::int64_t heroUid, std::int64_t islandUid) {
        auto hero = std::make_shared<PlayerHeroInfo>();
        hero->uid = heroUid;
        hero->status = "I";
        hero->assign_id = islandUid;
        PlayerHero::Instance().AddInfo(hero);
    }
    static std::vector<std::int64_t> Uids(const std::vector<PlayerIsland::RxInfoPtr>& entries) {
        std::vector<std::int64_t> ids;
        for (const auto& e : entries) ids.push_back(e->Value()->uid);
        return ids;
    }
};

} // namespace

TEST_F(PlayerIslandInfoDtoTest, GovernorsComeFromTheHeroStoreAndMoveWithTheHero) {
    auto a = AddIsland(1, "N");
    AddIsland(2, "N");
    AddIsland(3, "N");
    AddIsland(4, "E");
    auto& store = PlayerIsland::Instance();
    // True as long as at least one colonised island lacks a governor. With heroes on 1 and 3,
    // island 2 still keeps it true; it turns false only when 1, 2 and 3 are all taken.
    EXPECT_TRUE(store.IsEmptyAssign());
    Govern(11, 1);
    Govern(13, 3);
    // Governed islands come before the others, so 2 is last although it was added before 3.
    EXPECT_EQ(Uids(store.GetRxInfoListWithHero({"N"})), (std::vector<std::int64_t>{3, 1, 2}));
    EXPECT_TRUE(store.IsEmptyAssign());

    PlayerIslandInfoDto dto(a);
    EXPECT_TRUE(dto.GetHero().first);
    EXPECT_EQ(dto.GetHero().second->uid, 11);
    EXPECT_TRUE(dto.CanHarvestMode());

    // The governor of island 1 moves to island 2: one hero per island, one island per hero.
    PlayerHero::Instance().AssignTo(11, "I", 2);
    // The view was built before the move and still sees it, because the governor is looked up on
    // each call and not kept from construction.
    EXPECT_FALSE(dto.GetHero().first);
    EXPECT_FALSE(dto.CanHarvestMode());
    EXPECT_EQ(PlayerIsland::FindGovernor(2)->uid, 11);
    // Island 2 now ranks ahead of 1, since the governor moved there; the two islands without one,
    // 1 and 4, close the list.
    EXPECT_EQ(Uids(store.GetRxInfoListWithHero({"N", "E"})), (std::vector<std::int64_t>{3, 2, 1, 4}));
    EXPECT_TRUE(store.IsEmptyAssign());
    Govern(14, 1);
    EXPECT_FALSE(store.IsEmptyAssign());   // the exploring island needs no governor
}

TEST_F(PlayerIslandInfoDtoTest, HarvestWaitsForEveryRunningClock) {
    // Ready needs a city hall and a mine, each with its clock at the minimum of 100, so 99 gold
    // blocks. An element clock counts only when there is a refinery and the clock has started: 5
    // of 50 blocks, 0 does not, and 50 is enough.
    struct Case {
        const char* name;
        int hall, mine, refinery;
        std::int64_t goldCur, mineralCur, elementCur;
        bool ready;
    } cases[] = {
        {"gold and mineral at their minimum", 1, 1, 0, 100, 100, 0, true},
        {"an element below its minimum without a refinery", 1, 1, 0, 100, 100, 5, true},
        {"an element below its minimum with a refinery", 1, 1, 2, 100, 100, 5, false},
        {"an idle element clock does not block", 1, 1, 2, 100, 100, 0, true},
        {"an element at its minimum", 1, 1, 2, 100, 100, 50, true},
        {"gold below its minimum", 1, 1, 0, 99, 100, 0, false},
        {"no city hall", 0, 1, 0, 100, 100, 0, false},
        {"no mine", 1, 0, 0, 100, 100, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This island is not added to the store, so readiness has to come from the record alone.
        auto island = std::make_shared<PlayerIslandInfo>();
        island->status = "N";
        island->b_0 = c.hall;
        island->b_1 = c.mine;
        island->b_5 = c.refinery;
        island->b_0_take_min = island->b_1_take_min = 100;
        island->b_0_take_cur = c.goldCur;
        island->b_1_take_cur = c.mineralCur;
        island->b_7_take_min = 50;
        island->b_7_take_cur = c.elementCur;
        EXPECT_EQ(PlayerIslandInfoDto(island).CanTakeHarvestItems(), c.ready);
    }
}

TEST_F(PlayerIslandInfoDtoTest, ClocksExploringGradesAndColours) {
    auto island = AddIsland(7, "N");
    island->b_6_take_min = 10;
    island->b_6_take_max = 100;
    island->b_6_take_cur = 100;
    PlayerIslandInfoDto dto(island);
    EXPECT_EQ(dto.GetTakeHarvestItemInfo(6), std::make_tuple(0, 0, 0));   // the gold clock has no maximum
    island->b_0_take_max = 500;
    island->b_0_take_cur = 20;
    // The tuple reads minimum, maximum, current. Clock 6 has not changed since the first call; it
    // answers now because the gold clock has been given a maximum.
    EXPECT_EQ(dto.GetTakeHarvestItemInfo(6), std::make_tuple(10, 100, 100));
    EXPECT_EQ(dto.GetTakeHarvestItemInfo(0), std::make_tuple(0, 500, 20));
    EXPECT_EQ(dto.GetTakeHarvestItemInfo(2), std::make_tuple(0, 0, 0));

    // remain is in milliseconds and is cut to whole seconds, so 999 counts as finished and 1000 as
    // one second left. The factor is 1 minus the seconds left over 14400: 7200 gives 0.5, and
    // 20000 is held at 0 instead of going negative.
    struct Explore {
        std::int64_t remain;
        bool exploring;
        std::int64_t left;
        float factor;
    } explores[] = {{999, false, 0, 1.0f}, {1000, true, 1, 14399.0f / 14400.0f}, {7200000, true, 7200, 0.5f}, {20000000, true, 20000, 0.0f}};
    for (const auto& c : explores) {
        SCOPED_TRACE(c.remain);
        island->remain_time = c.remain;
        EXPECT_EQ(dto.IsExploring(), c.exploring);
        EXPECT_EQ(dto.GetExploreLeftSec(), c.left);
        EXPECT_FLOAT_EQ(dto.GetExploreFactor(), c.factor);
    }

    // With status N, O or F the image is the degree minus one, held between 0 and 5: 9 gives 5, 3
    // gives 2, 0 gives 0. With E or D it is 999 whatever the degree. The grey depends on the
    // status alone, and alpha stays 1.
    struct Grade {
        const char* status;
        int degree, image;
        float grey;
    } grades[] = {{"N", 9, 5, 1.0f}, {"N", 0, 0, 1.0f}, {"O", 3, 2, 128 / 255.0f}, {"F", 1, 0, 64 / 255.0f},
                  {"E", 9, 999, 73 / 255.0f}, {"D", 2, 999, 1.0f}};
    for (const auto& c : grades) {
        SCOPED_TRACE(c.status);
        island->status = c.status;
        island->degree = c.degree;
        EXPECT_EQ(dto.GetGradeImageId(), c.image);
        EXPECT_FLOAT_EQ(dto.GetSpineColor().r, c.grey);
        EXPECT_FLOAT_EQ(dto.GetSpineColor().a, 1.0f);
    }
    const float speed = dto.GetSpineTimeScale();
    EXPECT_GE(speed, 0.6f);
    EXPECT_LE(speed, 1.6f);
    island->env = 5;
    island->env_rate = 12;
    EXPECT_EQ(dto.GetEnvName(), "paradise");
    EXPECT_EQ(dto.GetEnviormentBonus().second, "12%");
}

TEST_F(PlayerIslandInfoDtoTest, WealthAddsTheBasePointsPerLevel) {
    // Row ids are one above the level fields: row 1 prices b_0, row 2 b_1 and row 6 b_5. The step
    // per level is cut to a whole number before it is multiplied. For the mine that is 7 + 3 x 2 =
    // 13, where cutting at the end would give 14.
    LoadRows<IslandBuildingTable>(R"([{"id":1,"point":10,"point_factor":1.5,"point_plus":2},{"id":2,"point":7,"point_factor":0.33,"point_plus":0.1},
                                      {"id":3,"point":1},{"id":4},{"id":5},{"id":6,"point":100,"point_factor":0.5}])");
    auto island = AddIsland(1, "N");
    island->b_0 = 3;   // 10 + 2 x trunc(17) = 44
    island->b_1 = 4;   // 7 + 3 x trunc(2.41) = 13
    island->b_2 = 0;
    island->b_5 = 1;   // the base points only
    PlayerIslandInfoDto dto(island);
    EXPECT_EQ(dto.BuildingWealth(BuildingKind::CITYHALL), 44);
    EXPECT_EQ(dto.BuildingWealth(BuildingKind::MINE), 13);
    // Level 0 earns nothing, not even the base points, so the power plant adds 0 to the sum.
    EXPECT_EQ(dto.BuildingWealth(BuildingKind::POWERPLANT), 0);
    EXPECT_EQ(dto.BuildingWealth(BuildingKind::COUNCIL), 0);
    EXPECT_EQ(dto.GetIslandWealth(), 44 + 13 + 100);
    EXPECT_EQ(dto.GetPoint(), dto.GetIslandWealth());

    PlayerBuildingInfoDto mine(BuildingKind::MINE, island);
    EXPECT_EQ(mine.GetLevel(), 4);
    EXPECT_EQ(PlayerBuildingInfoDto(BuildingKind::COUNCIL, island).GetLevel(), 0);
}

TEST_F(PlayerIslandInfoDtoTest, CostEstimatesScaleByGradeAndIslandCount) {
    // The island count picks the row, and each amount is multiplied by the scale and then cut: at
    // count 3 and grade 4, 333 x 1.6 = 532.8 gives 532 mineral.
    LoadRows<IslandDataTable>(R"([{"island_num":0,"gold":100,"mineral":10},{"island_num":1,"gold":100,"mineral":10,"element2":3},
                                  {"island_num":3,"gold":1000,"mineral":333,"element1":7}])");
    auto island = std::make_shared<PlayerIslandInfo>();
    // Half of this size enters the abandon scales below, which is why a single island already
    // costs double its row.
    island->cur_size = 4;
    struct Case {
        const char* name;
        PlayerIslandCost::Kind kind;
        int count, degree;
        float scale;
        int gold, mineral, element1;
    } cases[] = {
        {"develop, grade 7", PlayerIslandCost::Kind::DevelopUp, 3, 7, 2.0f, 2000, 666, 14},
        {"develop, grade 4", PlayerIslandCost::Kind::DevelopUp, 3, 4, 1.6f, 1600, 532, 11},
        {"develop, grade 3", PlayerIslandCost::Kind::DevelopUp, 3, 3, 1.3f, 1300, 432, 9},
        {"develop, grade 0", PlayerIslandCost::Kind::DevelopUp, 3, 0, 1.0f, 1000, 333, 7},
        {"abandon of the only island", PlayerIslandCost::Kind::DevelopAbandon, 1, 0, 2.0f, 200, 20, 0},   // 1 x 4 x 0.5
        {"abandon without islands", PlayerIslandCost::Kind::DevelopAbandon, 0, 0, 0.0f, 0, 0, 0},
        {"abandon of one of three", PlayerIslandCost::Kind::DevelopAbandon, 3, 5, 8.0f, 8000, 2664, 56},  // 2 x 4 x 0.5 x 2
        {"sell one of three", PlayerIslandCost::Kind::Sell, 3, 0, 10.0f, 10000, 3330, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        island->degree = c.degree;
        auto cost = PlayerIslandCost::Factory(c.kind, c.count, island);
        // An unknown kind yields an empty pointer, as checked after the loop, so the result must
        // be tested before use.
        ASSERT_TRUE(cost);
        EXPECT_FLOAT_EQ(cost->GetFinalScale(), c.scale);
        EXPECT_EQ(cost->GetGold(), c.gold);
        EXPECT_EQ(cost->GetMineral(), c.mineral);
        EXPECT_EQ(cost->GetElement(1), c.element1);
        EXPECT_EQ(cost->GetElement(4), 0);
        // Stays 15 in each case, even where the scale is 0, so it does not follow the scale as the
        // other amounts do.
        EXPECT_EQ(cost->GetAP(), 15);
    }
    EXPECT_FALSE(PlayerIslandCost::Factory(static_cast<PlayerIslandCost::Kind>(7), 1, island));
    // No cost row for the count: every amount is 0.
    EXPECT_EQ(PlayerIslandCost::Factory(PlayerIslandCost::Kind::Sell, 9, island)->GetGold(), 0);
}

TEST_F(PlayerIslandInfoDtoTest, BadgesReadTheIslandBadgeStoreOnceItIsThere) {
    auto island = AddIsland(5, "F");
    PlayerIslandInfoDto dto(island);
    EXPECT_FALSE(dto.IsAlertNewArrival());
    PlayerAlertIsland::Instance().SetOn(5, PlayerAlertItemKind::Island_DoneExploring, false);
    // A badge on island 6 must not show on island 5, and the explored badge on 5 must not pass for
    // a new arrival: both uid and kind have to match.
    PlayerAlertIsland::Instance().SetOn(6, PlayerAlertItemKind::NewArrival, false);
    EXPECT_FALSE(dto.IsAlertNewArrival());
    EXPECT_TRUE(dto.IsAlertExplored());
    EXPECT_FALSE(dto.IsAlertFullResources());
}

TEST_F(PlayerIslandInfoDtoTest, ViewsAskForTheIslandAndGradePictures) {
    // Declared before the pack that loads into it, so the world is destroyed last.
    engine::testing::TestWorld world;
    Norvik::Testing::AtlasPack pack;
    pack.Load(world, {{"island_small", {"island_04"}}, {"island_long", {"island_04", "island_06"}}, {"common", {"grade_01_02"}}});
    auto island = AddIsland(3, "N");
    island->env = 4;
    island->degree = 3;
    PlayerIslandInfoDto dto(island);
    EXPECT_EQ(Norvik::Testing::AtlasPack::NameOf(dto.GetSpriteSmall()), "island_04");
    EXPECT_EQ(Norvik::Testing::AtlasPack::NameOf(dto.GetSpriteLong()), "island_04");
    // The develop picture is island_06, not the island's own env picture, so both names are in the
    // long atlas.
    EXPECT_EQ(Norvik::Testing::AtlasPack::NameOf(dto.GetSpriteDevelop()), "island_06");
    // Degree 3 asks for the frame ending in 02, in line with the grade image id of degree minus
    // one.
    EXPECT_EQ(Norvik::Testing::AtlasPack::NameOf(dto.GetSpriteGrade()), "grade_01_02");
    EXPECT_FALSE(dto.GetSpriteHero());   // no governor
}
