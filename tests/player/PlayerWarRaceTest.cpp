/*
 * Exercises the war race store and the small views built on its records: tile shares, the win
 * counter, the mark of the last defence report shown, and what a clear leaves behind. The stores
 * are singletons that outlive a test, so the fixture resets them before and after, and gives the
 * preferences a database in a temporary folder. It then signs in an empire named "Nordholm", the
 * name that decides whether a battle record counts as an attack or a defence.
 */
#include "player/PlayerWarRace.h"
#include "player/PlayerEmpire.h"

#include "TableFixture.h"

#include "core/SingletonRegistry.h"

#include "engine/prefs/Prefs.h"
#include "engine/testing/TestWorld.h"

#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace Norvik;
using namespace Norvik::Player;
static constexpr auto& Json = Norvik::Testing::ParseJson;

namespace {

PlayerWarRaceTile Tile(const char* status, int s1, int s2, int side = 0) {
    PlayerWarRaceTile tile;
    tile.status = status;
    tile.score_side1 = s1;
    tile.score_side2 = s2;
    tile.side = side;
    return tile;
}

struct PlayerWarRaceTest : ::testing::Test {
    std::filesystem::path folder;
    engine::testing::TestWorld world;

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        folder = std::filesystem::temp_directory_path() / ("norvik-race-" + std::to_string(std::random_device{}()));
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(folder / "prefs.sqlite"));
        storetest::SignInEmpire(world);
    }
    void TearDown() override {
        // The store is uninstalled before its folder goes, which closes the database; some
        // platforms refuse to delete a file that is still open.
        engine::Prefs::InstallDefault(nullptr);
        SingletonRegistry::ResetAllForTests();
        std::filesystem::remove_all(folder);
    }
};

TEST_F(PlayerWarRaceTest, TileShares) {
    struct Case {
        const char* name;
        PlayerWarRaceTile tile;
        std::pair<int, int> expected;
    };
    // The first share is truncated and the second is the remainder to 100: 1:2 gives 33 and 67,
    // though 66.67 would truncate to 66. An occupied tile ignores its scores. The last case sums
    // to 4,000,000,000, past the 2,147,483,647 a signed 32-bit int holds, so the sum needs a wider
    // type.
    const Case cases[] = {
        {"battle 30:10", Tile("B", 30, 10), {75, 25}},
        {"no scores", Tile("B", 0, 0), {50, 50}},
        {"1:2 truncates", Tile("W", 1, 2), {33, 67}},
        {"occupied by side 2", Tile("O", 90, 0, 2), {0, 100}},
        {"occupied by side 1", Tile("O", 0, 90, 1), {100, 0}},
        {"scores near the 32-bit limit", Tile("B", 2'000'000'000, 2'000'000'000), {50, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerWarRaceTileDto(c.tile).GetSharePrecent(), c.expected);
    }
    const auto [f1, f2] = PlayerWarRaceTileDto(Tile("B", 30, 10)).GetShareFactor();
    EXPECT_FLOAT_EQ(f1, 0.75f);
    EXPECT_FLOAT_EQ(f2, 0.25f);
}

TEST_F(PlayerWarRaceTest, WinCounterCountsHeldAndContestedTiles) {
    // "B" tiles go to the Winning counts by score, "O" tiles to the Wined counts by their side,
    // and the "T" tile counts nowhere despite its 9:0.
    const PlayerWarRaceWinCounter counter({Tile("B", 5, 5), Tile("B", 6, 2), Tile("O", 0, 0, 1), Tile("O", 0, 0, 2), Tile("T", 9, 0)});
    EXPECT_EQ(counter.WinningArvon, 1);
    EXPECT_EQ(counter.WinningTessal, 1) << "a tie counts for the second side";
    EXPECT_EQ(counter.WinedArvon, 1);
    EXPECT_EQ(counter.WinedTessal, 1);
}

TEST_F(PlayerWarRaceTest, DefenceReportMarkShowsEachNewReportOnce) {
    auto& race = PlayerWarRace::Instance();
    // The question also moves the saved mark, so asking twice gives true, then false.
    EXPECT_TRUE(race.IsRecentlyDate()) << "nothing shown yet";
    EXPECT_FALSE(race.IsRecentlyDate());

    PlayerWarRaceBattleRecord report;
    EXPECT_TRUE(engine::json::MapTo(Json(R"({"uid": 4, "date": "2026-03-05T10:00:00Z", "attacker_name": "Südmark"})"), report).Ok());
    race.OfflineReportList().push_back(report);
    EXPECT_TRUE(race.IsRecentlyDate());
    EXPECT_FALSE(race.IsRecentlyDate());

    // The next call replaces the bad mark with the report's date. Reading that back under the
    // literal key pins the key, since marks saved under another one would be lost.
    engine::Prefs::Default().SetString(PlayerWarRace::KeySavedData(), "yesterday");
    EXPECT_TRUE(race.IsRecentlyDate()) << "an unreadable mark counts as nothing shown";
    EXPECT_EQ(engine::Prefs::Default().GetString("Tm9yZGhvbG0=_recently_date_by_defence"), "2026-03-05T10:00:00Z");
}

TEST_F(PlayerWarRaceTest, RecordsAndViews) {
    PlayerWarRaceBattleRecord defence;
    defence.attack_id = 11;
    defence.enemy_id = 22;
    defence.attacker_name = "Südmark";
    EXPECT_EQ(defence.GetRevengeId(), 11) << "attacked: revenge on the attacker";
    // With the own empire as attacker, the opponent is enemy_id.
    defence.attacker_name = "Nordholm";
    EXPECT_EQ(defence.GetRevengeId(), 22);

    auto schedule = std::make_shared<PlayerWarRaceInfoSchedule>();
    // A factor of 0.5 for 43,200,000 means a full span of 86,400,000 in status "T". The null
    // my_score must not fail the mapping.
    EXPECT_TRUE(engine::json::MapTo(Json(R"({"round": 3, "status": "T", "remain_time": 43200000, "my_score": null})"), *schedule).Ok());
    EXPECT_FLOAT_EQ(PlayerWarRaceScheduleDto(schedule).GetLeftTimeFactor(), 0.5f);

    auto& race = PlayerWarRace::Instance();
    ASSERT_TRUE(race.RxInfoSchedule().Value());
    race.RxInfoElement().Value()->element1 = 4;
    race.TileList().push_back(Tile("B", 1, 1));
    race.SideBuffList().push_back({101, 5});
    race.Clear();
    // Clear leaves a zeroed element in place rather than null, so readers can go on dereferencing
    // it.
    EXPECT_EQ(race.RxInfoElement().Value()->element1, 0);
    EXPECT_TRUE(race.TileList().empty());
    EXPECT_EQ(race.SideBuffList().size(), 1u) << "side bonuses stay";
    ASSERT_TRUE(PlayerWarRaceResult::Instance().RxInfoElement().Value());
}

} // namespace
