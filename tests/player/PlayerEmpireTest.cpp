/*
 * Checks an empire record on its way from a server-shaped JSON reply, through MakeInfo and
 * UpdateInfo on the PlayerEmpire singleton, to the buff, info, level and booster views that read
 * it. Both fixtures reset the singleton registry before and after a test and load an empty scene
 * first, so a test starts from a fresh empire. Several tests parse the same reply constant, and
 * changing a value there shifts expectations in more than one of them. The portrait fixture also
 * writes a small content pack to disk and preloads its atlases before a view may ask for a sprite.
 */
#include "player/PlayerEmpire.h"
#include "player/PlayerDateTime.h"
#include "player/PlayerEmpireBuff.h"
#include "player/PlayerEmpireInfoDto.h"

#include "core/GameContentLocker.h"
#include "core/HelperCoroutine.h"
#include "core/HelperDateTime.h"
#include "core/ResourceAtlas.h"
#include "core/SingletonRegistry.h"
#include "data/UserLevelTable.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

using namespace Norvik;
using namespace Norvik::Player;

namespace {

// Shaped like the server's "empire" member: most keys, a few missing, some null, some the client does
// not know, a mistyped one.
constexpr const char* kEmpireReply = R"({
  "uid": 4401, "status": "N", "side": 2, "medal": 35, "name": "Blue Fleet", "descr": null, "rank": 12,
  "num_planet": 3, "max_planet": 8, "planet_point": 1, "worth": 5500, "level": 17, "exp": 23100,
  "gold": 125000, "mineral": 64000, "used_energy": 40, "max_energy": 120, "a_point": 77, "max_ap": 100,
  "credit": 450, "fleet_power": 9100, "element1": 11, "element2": 22, "element3": 33,
  "gold_time": "2026-01-01T07:30:00", "ap_time": null,
  "element_factor_obj": [{"type": 1, "ratio": 5}, {"type": 1, "ratio": 10}, {"type": 3, "ratio": 7}, {"type": 9, "ratio": 50}],
  "win_att": 3, "loss_att": 1, "win_def": 0, "loss_def": 0,
  "b_g_date": "2026-01-01T07:00:00Z", "b_m_date": "2026-01-01T09:00:00Z",
  "show_title": 2005, "dark_matter": 6, "max_hero": 30, "preset_slot": 2, "preset_max": 5,
  "server_number": 3, "gold_delta": 120, "mineral_delta": 80, "element1_delta": 1, "element2_delta": 2,
  "element3_delta": 3, "research_point": 14, "fleet_productivity": 230, "hero_img_id": 301015,
  "fleet_slot_max": 12, "gremlin_slot_max": 10, "vip": 1, "mileage_point": 90, "friend_point": "lots",
  "buff_list": [
    {"e_date": "2026-01-02T00:00:00Z", "remain_time": 60000, "buff_type": 111, "buff_ratio": 10},
    {"e_date": "2026-01-03T00:00:00Z", "remain_time": 30000, "buff_type": 111, "buff_ratio": 20},
    {"e_date": "2026-01-04T00:00:00Z", "remain_time": 5000, "buff_type": 101, "buff_ratio": 15}
  ],
  "system_buff_list": [{"e_date": "2026-01-05T00:00:00Z", "remain_time": 1000, "buff_type": 3001, "buff_ratio": 50}],
  "new_server_key": {"nested": true}, "league_sponsor": 7
})";

// The world is a member, so it outlives TearDown: the singletons are reset while the engine
// services still exist.
struct PlayerEmpireTest : ::testing::Test {
    engine::testing::TestWorld world;
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
        world.Scenes().LoadScene("Empty");
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    PlayerEmpire& Empire() { return *PlayerEmpire::Instance(); }
    // Builds a new record on each call and does not store it; a test that wants it current passes
    // it to UpdateInfo. EXPECT is used because gtest's ASSERT macros need a function that returns
    // void.
    PlayerEmpire::InfoPtr Reply() {
        auto parsed = engine::json::Parse(kEmpireReply);
        EXPECT_TRUE(parsed);
        return Empire().MakeInfo(*parsed);
    }
};

} // namespace

// The record is there before any reply arrives, so readers get a default record instead of null.
// Its empty name is what gives the prefix "none".
TEST_F(PlayerEmpireTest, StartsWithAnEmptyRecordAndTheNonePrefix) {
    auto& empire = Empire();
    ASSERT_NE(empire.GetInfo(), nullptr);
    EXPECT_EQ(empire.GetInfo()->uid, 0);
    EXPECT_TRUE(empire.GetInfo()->buff_list.empty());
    EXPECT_TRUE(empire.IsEmpty());
    EXPECT_EQ(empire.GetKeyPrefix(), "none");
    EXPECT_EQ(PlayerEmpire::CurrentKeyPrefix(), "none");
}

TEST_F(PlayerEmpireTest, MapsARealShapedReply) {
    // The capture has to exist before Reply runs, because the mistyped key is logged during
    // parsing.
    engine::LogCapture capture;
    auto info = Reply();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->uid, 4401);
    EXPECT_EQ(info->side, 2);
    EXPECT_EQ(info->name, "Blue Fleet");
    EXPECT_EQ(info->descr, "");   // null keeps the default
    EXPECT_EQ(info->level, 17);
    EXPECT_EQ(info->credit, 450);
    // The reply gives this time without a Z and it prints back without one, while the buff dates
    // keep theirs.
    EXPECT_EQ(info->gold_time.ToIsoString(), "2026-01-01T07:30:00");
    EXPECT_TRUE(info->ap_time.IsZero());
    EXPECT_TRUE(info->def_time.IsZero());   // missing
    EXPECT_EQ(info->racewar_id, 0);         // missing
    EXPECT_EQ(info->friend_point, 0);       // mistyped: default kept and logged
    EXPECT_TRUE(capture.Contains("friend_point"));
    EXPECT_EQ(info->mileage_point, 90);     // later keys still map
    // ASSERT stops the test here, since the lines below index into the list.
    ASSERT_EQ(info->buff_list.size(), 3u);
    EXPECT_EQ(info->buff_list[1].remain_time, 30000);
    EXPECT_EQ(info->buff_list[1].e_date.ToIsoString(), "2026-01-03T00:00:00Z");
    ASSERT_EQ(info->system_buff_list.size(), 1u);
    EXPECT_EQ(info->system_buff_list[0].buff_type, 3001);
    // Parsing keeps the raw entries, including the repeated type 1 and the type 9; summing them is
    // left to the info view.
    EXPECT_EQ(info->element_factor_obj.size(), 4u);

    // Written back, the record keeps the server's key order and drops nothing it knows.
    const std::string text = Empire().ToJsonText(*info);
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
    EXPECT_EQ(text.rfind(R"({"uid":4401,"status":"N","side":2,"medal":35,"name":"Blue Fleet",)", 0), 0u);
    // The closing brace in the pattern shows that system_buff_list is the last key written.
    EXPECT_NE(text.find(R"("system_buff_list":[{"e_date":"2026-01-05T00:00:00Z","remain_time":1000,"buff_type":3001,"buff_ratio":50}]})"),
              std::string::npos);
    EXPECT_EQ(text.find("new_server_key"), std::string::npos);

    // Valid JSON of the wrong shape gives null, not a record full of defaults.
    engine::json::Value notObject = engine::json::Array{};
    EXPECT_EQ(Empire().MakeInfo(notObject), nullptr);
}

// A record counts as new when its pointer differs from the stored one. An edit made in place
// therefore stays silent until a caller forces the update, and null is ignored even when forced,
// leaving the stored record as it was.
TEST_F(PlayerEmpireTest, UpdateNotifiesForANewRecordOrWhenForced) {
    auto& empire = Empire();
    int notified = 0;
    auto sub = empire.RxInfo().SubscribeChanges([&](const PlayerEmpire::InfoPtr&) { ++notified; });

    auto current = empire.GetInfo();
    current->gold = 10;
    empire.UpdateInfo(current, false);
    EXPECT_EQ(notified, 0);
    empire.UpdateInfo(current, true);
    EXPECT_EQ(notified, 1);
    empire.UpdateInfo(nullptr, true);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(empire.GetInfo(), current);

    auto next = Reply();
    empire.UpdateInfo(next, false);
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(empire.GetInfo(), next);
}

TEST_F(PlayerEmpireTest, KeyPrefixIsTheBase64OfTheName) {
    struct Case {
        const char* name;
        const char* prefix;
    };
    const Case cases[] = {
        {"", "none"},
        {"   \t", "none"},
        {"Blue Fleet", "Qmx1ZSBGbGVldA=="},
        {"Ab", "QWI="},
        {"\xED\x95\x9C\xEA\xB8\x80", "7ZWc6riA"},   // two Hangul letters, UTF-8
        {"?>?", "Pz4/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = std::make_shared<PlayerEmpire::Info>();
        info->name = c.name;
        // Each pass replaces the stored record, so the prefix must follow the current name and not
        // stay at the first one computed.
        Empire().UpdateInfo(info, true);
        EXPECT_EQ(Empire().GetKeyPrefix(), c.prefix);
        EXPECT_EQ(PlayerEmpire::CurrentKeyPrefix(), c.prefix);
    }
}

// The two gold entries (type 111) become one booster: the times add up to 60000 + 30000 = 90000,
// while the ratio is 20, not the sum 30, and the date is the later one. With the attack entry
// (type 101) that leaves two boosters from three entries. A kind with no entry reads as ratio 0.
TEST_F(PlayerEmpireTest, MergesBoostersPerKind) {
    auto info = Reply();
    PlayerEmpireBuff buff(info);
    std::optional<PlayerEmpireBuff::Booster> gold;
    ASSERT_TRUE(buff.FindBooster(BoosterKind::Gold, gold));
    EXPECT_EQ(gold->ratio, 20);
    EXPECT_EQ(gold->time, 90000);
    EXPECT_EQ(gold->dateTime.ToIsoString(), "2026-01-03T00:00:00Z");
    EXPECT_EQ(buff.GetBoosters().size(), 2u);
    EXPECT_EQ(buff.GetBoosterRatio(BoosterKind::Attack), 15);
    EXPECT_EQ(buff.GetBoosterRatio(BoosterKind::Mineral), 0);

    std::optional<PlayerEmpireBuff::Booster> ap;
    ASSERT_TRUE(buff.FindSystemBooster(BoosterKind::ABS_BATTLE_AP, ap));
    EXPECT_TRUE(ap->dateTime.IsZero());   // system boosters carry no end date
    EXPECT_EQ(buff.GetSystemBoosterRatio(BoosterKind::ABS_BATTLE_AP), 50);
    // Gold is present in the ordinary list, but the system lookup does not see it. The miss also
    // empties the result, which still held the booster found above, so a caller cannot read a
    // stale one.
    EXPECT_FALSE(buff.FindSystemBooster(BoosterKind::Gold, ap));
    EXPECT_FALSE(ap.has_value());

    PlayerEmpireBuff none(std::make_shared<PlayerEmpire::Info>());
    EXPECT_FALSE(none.FindBooster(BoosterKind::Gold, gold));
    // A null record is accepted and behaves like one without buffs.
    EXPECT_EQ(PlayerEmpireBuff(nullptr).GetBoosterRatio(BoosterKind::Gold), 0);
}

TEST_F(PlayerEmpireTest, InfoViewReadsTheRecordItWasBuiltWith) {
    auto info = Reply();
    PlayerEmpireInfoDto dto(info);
    EXPECT_EQ(dto.GetUserName(), "Blue Fleet");
    EXPECT_EQ(dto.GetTitle(), 2005);
    // Capacity is what is left: 120 maximum minus 40 used.
    EXPECT_EQ(dto.GetEnergyCapacity(), 80);
    EXPECT_EQ(dto.GetIslandSlotMax(), 8);
    // Three wins out of four attacks give 75 percent. With no defences fought the rating is 0, so
    // the division by zero fights has to be avoided.
    EXPECT_EQ(dto.GetAttakerRating(), 75);
    EXPECT_EQ(dto.GetDefenderRating(), 0);
    // Ratios are summed per type for types 1 to 3: 5 + 10 = 15, none, and 7. The type 9 entry is
    // left out.
    EXPECT_EQ(dto.GetResFactorObj(), std::make_tuple(15, 0, 7));
    info->gold = 5;   // shared by reference: later in-place changes show
    EXPECT_EQ(dto.GetResGold(), 5);
}

TEST_F(PlayerEmpireTest, LevelViewClampsTheLevelAndFindsTheCap) {
    std::vector<UserLevelTable::Info> rows;
    // Level n starts at (n - 1) * 100 experience and is 100 wide, so row 17 covers 1600 to 1699
    // and 1650 reads as 50 of 100.
    for (int level = 1; level <= 120; ++level) rows.push_back({level, (level - 1) * 100, 100});
    UserLevelTable::Instance().SetInfoArray(rows);
    GameContentLocker::PLAYER_LEVEL = 40;

    auto at = [](int level, int exp) {
        auto info = std::make_shared<PlayerEmpire::Info>();
        info->level = level;
        info->exp = exp;
        return PlayerEmpireLevelDto(info);
    };
    EXPECT_EQ(at(17, 1650).GetExp(), std::make_tuple(50, 100, 0.5f));
    EXPECT_EQ(at(17, 1000).GetExp(), std::make_tuple(0, 100, 0.0f));   // below the row's start counts as 0
    // The cap needs both the exact level and the last point of its row: 3900 + 100 - 1 = 3999. One
    // point less fails, a full level 39 fails, and so does level 41, because the level is compared
    // for equality.
    EXPECT_TRUE(at(40, 3999).IsMax());
    EXPECT_FALSE(at(40, 3998).IsMax());
    EXPECT_FALSE(at(39, 3899).IsMax());
    EXPECT_FALSE(at(41, 4099).IsMax());
    // 0 and 500 look up rows 1 and 120.
    EXPECT_EQ(at(0, 50).GetExp(), std::make_tuple(50, 100, 0.5f));
    EXPECT_EQ(at(500, 11950).GetExp(), std::make_tuple(50, 100, 0.5f));
    EXPECT_EQ(PlayerEmpireLevelDto(nullptr).GetLevel(), 1);

    // Without rows there is nothing to measure against: progress is all zeros, and the level and
    // experience that were the maximum above no longer are.
    UserLevelTable::Instance().SetInfoArray({});
    EXPECT_EQ(at(17, 1650).GetExp(), std::make_tuple(0, 0, 0.0f));
    EXPECT_FALSE(at(40, 3999).IsMax());
}

TEST_F(PlayerEmpireTest, BoosterViewComparesDatesWithStandardTime) {
    // The manual clock reads 12:00 UTC; standard time is four hours behind.
    ASSERT_EQ(StdNowDateTime().ToIsoString(), "2026-01-01T08:00:00Z");
    auto info = Reply();
    PlayerEmpireBoosterDto dto(info);
    EXPECT_TRUE(dto.HaveGold());       // 07:00, before standard time
    // Measured against the 12:00 UTC clock this date would already be past; it is the 08:00
    // standard time that keeps the answer false.
    EXPECT_FALSE(dto.HaveMineral());   // 09:00, after it
    EXPECT_TRUE(dto.HaveResearch());   // the empty date is long past
    EXPECT_EQ(dto.GetMineralBooster().ToIsoString(), "2026-01-01T09:00:00Z");
    // Two hours move standard time to 10:00, past 09:00. The same view changes its answer, so it
    // reads the clock on each call and must not cache the result.
    world.clock().Advance(2 * 3600);
    EXPECT_TRUE(dto.HaveMineral());
}

namespace {

// A content pack whose hero atlas holds the default portrait, one ordinary portrait and one aide, and
// whose NPC atlas holds one computer-run hero.
struct EmpirePortraitTest : ::testing::Test {
    // The random suffix keeps runs that share a temp directory from writing into each other's
    // pack.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("norvik-portrait-" + std::to_string(std::random_device{}()));
    engine::testing::TestWorld world;

    // An output stream does not create directories, so the parents are made first. The temporary
    // stream closes at the end of its statement, which leaves the file complete for the reader.
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        Write("atlas/hero.json", R"({"sprites": [{"name": "hero_301_01_2", "width": 8, "height": 8},)"
                                 R"({"name": "hero_301_01_5", "width": 8, "height": 8},)"
                                 R"({"name": "hero_701_1", "width": 8, "height": 8}]})");
        Write("atlas/npc.json", R"({"sprites": [{"name": "npc_801", "width": 8, "height": 8}]})");
        Write("catalog.json", R"({"assets": [{"address": "atlas/hero", "file": "atlas/hero.json", "kind": "atlas"},)"
                              R"({"address": "atlas/npc", "file": "atlas/npc.json", "kind": "atlas"}]})");
        engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
        world.Scenes().LoadScene("Empty");
        // A fatal failure in SetUp makes gtest skip the test body, so no portrait is looked up in
        // a pack that did not load.
        ASSERT_TRUE(world.Service<engine::AssetSystem>().Configure({root, root / "cache", "", {}}));
        // The preload is a coroutine and needs the world to run before it can finish.
        auto run = HelperCoroutine::Start(ResourceAtlas::Instance()->DoPreload([](float) {}));
        ASSERT_TRUE(world.RunUntil([&] { return !run.IsRunning(); }, 200));
    }
    void TearDown() override {
        SingletonRegistry::ResetAllForTests();
        // The error_code overload reports a failed delete without throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

} // namespace

TEST_F(EmpirePortraitTest, InfoViewFallsBackToTheDefaultPortrait) {
    struct Case {
        int heroImageId;
        int shownId;
        const char* sprite;   // empty: no picture
    };
    // The id and the sprite are resolved separately, so they need not agree: 702 reports the
    // default id but has no picture, and 801 reports the default id while its sprite comes from
    // the NPC atlas.
    const Case cases[] = {
        {301015, 301015, "hero_301_01_5"},
        {405023, 301012, "hero_301_01_2"},   // no such portrait
        {0, 301012, "hero_301_01_2"},
        {701, 701, "hero_701_1"},            // an aide keeps its own picture
        {702, 301012, ""},                   // an aide without one shows none
        {801, 301012, "npc_801"},            // computer-run heroes come from their own atlas
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroImageId);
        auto info = std::make_shared<PlayerEmpire::Info>();
        info->hero_img_id = c.heroImageId;
        PlayerEmpireInfoDto dto(info);
        EXPECT_EQ(dto.GetHeroImageId(), c.shownId);
        auto sprite = dto.GetUserSprite();
        // A missing sprite is turned into an empty string, which is how the table marks "no
        // picture".
        EXPECT_EQ(sprite ? sprite->name : std::string(), c.sprite);
    }
}
