/*
 * Exercises the campaign, bounty and raid stores of a signed-in empire, together with the wrapper
 * objects that derive display values from their records. The fixture first clears shared state,
 * then installs a preferences file, signs in an empire and loads the chapter and round rows, and
 * the tests read those rows back through the stores. Campaign progress is checked both in memory,
 * as flags on rounds and chapters, and on disk, as saved marks. The closing test needs none of
 * this state and only maps JSON replies onto records.
 */
#include "player/PlayerBounty.h"
#include "player/PlayerCampaign.h"
#include "player/PlayerCampaignDto.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerRaid.h"

#include "TableFixture.h"

#include "core/GameContentLocker.h"
#include "core/SingletonRegistry.h"

#include "engine/prefs/Prefs.h"
#include "engine/testing/TestWorld.h"

#include "StoreTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace Norvik;
using namespace Norvik::Player;
using Norvik::Testing::LoadRows;

namespace {

// Holds one temporary folder and one test world per test, so saved preferences from one test
// cannot be read by another.
struct PlayerCampaignTest : ::testing::Test {
    std::filesystem::path folder;
    engine::testing::TestWorld world;

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        GameContentLocker::ResetForTests();
        // The random suffix keeps test runs that overlap on one machine from sharing a preferences
        // file.
        folder = std::filesystem::temp_directory_path() / ("norvik-campaign-" + std::to_string(std::random_device{}()));
        engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(folder / "prefs.sqlite"));
        // Level 30 lies between the two chapter limits loaded below, 1 and 50, so chapter 1 is
        // within reach and chapter 2 is not. Changing it alters the expected unlock results.
        storetest::SignInEmpire(world, [](PlayerEmpire::Info& e) {
            e.level = 30;
        });
        LoadRows<CampaignChapterTable>(R"([{"zone_id": 1, "level_limit": 1}, {"zone_id": 2, "level_limit": 50}])");
        // Six rounds in chapter 1 and two in chapter 2 give the count of 8 that the round test
        // starts from.
        LoadRows<CampaignTable>(R"([{"id": 100, "chapter_id": 1}, {"id": 101, "chapter_id": 1}, {"id": 102, "chapter_id": 1},
                                   {"id": 103, "chapter_id": 1}, {"id": 104, "chapter_id": 1}, {"id": 105, "chapter_id": 1},
                                   {"id": 110, "chapter_id": 2}, {"id": 111, "chapter_id": 2}])");
    }
    void TearDown() override {
        // The preferences are released before the folder is deleted, so the file is not removed
        // while it is still in use.
        engine::Prefs::InstallDefault(nullptr);
        GameContentLocker::ResetForTests();
        SingletonRegistry::ResetAllForTests();
        std::filesystem::remove_all(folder);
    }
};

TEST_F(PlayerCampaignTest, RoundsUnlockUpToTheReportedRound) {
    auto& rounds = PlayerCampaignRound::Instance();
    ASSERT_EQ(rounds.Count(), 8);
    EXPECT_EQ(rounds.GetInfosByChapterId(1).size(), 6u);
    EXPECT_TRUE(rounds.GetInfosByChapterId(3).empty());
    // The tables have no chapter 3, so this id cannot come from a row. It continues the spacing of
    // the loaded rounds: chapter 1 starts at 100, chapter 2 at 110, chapter 3 at 120.
    EXPECT_EQ(PlayerCampaignRound::RoundIdByChapter(3), 120);

    // Reaching 103 with 102 as the second argument leaves 100 to 102 unlocked, completed and
    // viewed, marks 103 as unlocked and new, and keeps 104 locked.
    auto reached = rounds.UnlockedUntilId(103, 102);
    ASSERT_TRUE(reached);
    EXPECT_EQ(reached->id, 103);
    for (int id : {100, 101, 102}) {
        SCOPED_TRACE(id);
        const auto r = rounds.GetInfoOrNull(id);
        EXPECT_TRUE(r->unlocked && r->completed && r->viewDialog && !r->newRound);
    }
    EXPECT_TRUE(reached->unlocked && reached->newRound);
    EXPECT_FALSE(rounds.GetInfoOrNull(104)->unlocked);
    EXPECT_EQ(rounds.GetLastUnlockedChapterId(), 1);

    // The pointer from the first call is the store's own record, so the flags this second call
    // withdraws are seen through it without another lookup.
    rounds.UnlockedUntilId(103, -1);
    EXPECT_FALSE(reached->unlocked || reached->newRound);

    // Chapter 2 asks for level 50: the walk stops past its round 110, so the later rounds keep their flags.
    rounds.GetInfoOrNull(111)->unlocked = true;
    // No round 200 exists, yet the result is not null: the walk returns the round at which it
    // stopped.
    EXPECT_EQ(rounds.UnlockedUntilId(200, 0)->id, 110);
    EXPECT_TRUE(rounds.GetInfoOrNull(111)->unlocked);

    auto& chapters = PlayerCampaign::Instance();
    // Chapter 2 is returned and marked new although level 30 keeps it locked, so the two flags
    // have to be read separately.
    const auto chapter = chapters.UnlockedUntilId(2, -1);
    ASSERT_TRUE(chapter);
    EXPECT_TRUE(chapters.GetInfoOrNull(1)->unlocked);
    EXPECT_FALSE(chapter->unlocked);
    EXPECT_TRUE(chapter->newChapter);
}

TEST_F(PlayerCampaignTest, SavedMarksPerEmpire) {
    auto& chapters = PlayerCampaign::Instance();
    auto& rounds = PlayerCampaignRound::Instance();
    // With nothing saved, both stores answer -1, and the chapter store adds the step None.
    EXPECT_EQ(chapters.Load(), (std::pair{-1, CutSceneStep::None}));
    EXPECT_EQ(rounds.Load(), -1);

    // The key is spelled out here instead of being taken from KeySavedData(). Load finds the text
    // only if the store builds exactly this key, so a change to the key format shows up as a
    // failure.
    engine::Prefs::Default().SetString("Tm9yZGhvbG0=_player_campaign", R"({"chapterId": 2, "step": 2})");
    // Steps are saved as numbers: 2 reads back as Ending, and Openning is written as 1 further
    // down. Renumbering the enumerators would change the meaning of marks already saved.
    EXPECT_EQ(chapters.Load(), (std::pair{2, CutSceneStep::Ending}));
    rounds.Save(104);
    chapters.Save(1, CutSceneStep::Openning);
    // Dropping the preferences and opening the same file again makes the following reads come from
    // disk and not from memory.
    engine::Prefs::InstallDefault(nullptr);
    engine::Prefs::InstallDefault(std::make_unique<engine::Prefs>(folder / "prefs.sqlite"));
    EXPECT_EQ(rounds.Load(), 104);
    EXPECT_EQ(engine::Prefs::Default().GetString(PlayerCampaign::KeySavedData()), R"({"chapterId":1,"step":1})");

    // An array, a cut-off object and a text where a number belongs each load as -1, the same
    // answer as no saved mark. The 104 saved earlier does not survive as a fallback.
    for (const char* text : {"[1]", "{", R"({"roundId": "soon"})"}) {
        SCOPED_TRACE(text);
        engine::Prefs::Default().SetString(PlayerCampaignRound::KeySavedData(), text);
        EXPECT_EQ(rounds.Load(), -1);
    }
    chapters.DeleteSavedData();
    EXPECT_FALSE(engine::Prefs::Default().HasKey(PlayerCampaign::KeySavedData()));
}

TEST_F(PlayerCampaignTest, DigitListsAndDialogueHeroes) {
    EXPECT_EQ(PlayerNpcDtoUtil::ToDigitList(1203, 4), (std::vector<int>{1, 2, 3}));
    // The second argument limits how many low digits are read: three digits of 1203 are 203, and
    // dropping the zero leaves 2 and 3.
    EXPECT_EQ(PlayerNpcDtoUtil::ToDigitList(1203, 3), (std::vector<int>{2, 3}));
    EXPECT_TRUE(PlayerNpcDtoUtil::ToDigitList(0, 4).empty());

    std::vector<CampaignDialogueLine> lines(2);
    lines[0].img_1 = 7;
    lines[0].img_2 = 0;
    lines[0].img_3 = 9;
    lines[1].img_1 = 9;
    lines[1].img_2 = 3;
    // Ids come out in the order first seen: 7, then 9 with the 0 between them skipped, then 3,
    // because the 9 opening the second line is a repeat.
    EXPECT_EQ(PlayerNpcDtoUtil::GetHeroIdsInDialogue(&lines), (std::vector<int>{7, 9, 3}));
    EXPECT_TRUE(PlayerNpcDtoUtil::GetHeroIdsInDialogue(nullptr).empty());
}

TEST_F(PlayerCampaignTest, BountyStepsAndResults) {
    struct Case {
        const char* status;
        int degree;
        bool finalResult, finalStep;
    };
    // A win is final at degree 11, while at 10 it is still the final step. A loss is final already
    // at degree 3, and "P" at 10 is a final step without a result.
    const Case cases[] = {{"W", 11, true, false}, {"W", 10, false, true}, {"L", 3, true, false}, {"P", 10, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + std::to_string(c.degree));
        auto info = std::make_shared<PlayerBountyInfo>();
        info->status = c.status;
        info->degree = c.degree;
        const PlayerBountyInfoDto dto(info);
        EXPECT_EQ(dto.IsStatusFinalResult(), c.finalResult);
        EXPECT_EQ(dto.IsFinalStep(), c.finalStep);
    }

    auto& bounty = PlayerBounty::Instance();
    auto kept = std::make_shared<PlayerPendantInfo>();
    kept->uid = 41;
    bounty.PendantInfoList->push_back(kept);
    // The bounty names its pendant by uid, so 41 leads to the pendant pushed above, and the same
    // object is returned.
    bounty.BountyInfo->pendant_id1 = 41;
    EXPECT_EQ(bounty.GetCapteredPendand(), kept);
    // This removes the list itself, not just its elements. The lookup has to cope with a null list
    // even though pendant_id1 still says 41.
    bounty.PendantInfoList.reset();
    EXPECT_EQ(bounty.GetCapteredPendand(), nullptr);
}

TEST_F(PlayerCampaignTest, RaidOrderAndTheJoinedRaid) {
    const auto raid = [](std::int64_t uid, bool mine) {
        auto r = std::make_shared<PlayerRaidInfo>();
        r->uid = uid;
        r->mine = mine;
        return r;
    };
    const auto ids = [](const std::vector<PlayerRaid::InfoPtr>& list) {
        std::vector<std::int64_t> out;
        for (const auto& r : list) out.push_back(r->uid);
        return out;
    };
    // The player's own raid moves to the front and the others keep their relative order, so 1, 2,
    // 3 becomes 2, 1, 3.
    EXPECT_EQ(ids(PlayerRaid::GetInfoListByMine({raid(1, false), raid(2, true), raid(3, false)})), (std::vector<std::int64_t>{2, 1, 3}));
    EXPECT_EQ(ids(PlayerRaid::GetInfoListByMine({raid(1, false), raid(3, false)})), (std::vector<std::int64_t>{1, 3}));
    std::vector<PlayerRaid::InfoPtr> none;
    EXPECT_EQ(PlayerRaid::GetInfoByMine(none), nullptr);

    // A joined raid is stored even into an empty store, and again replaces its own record.
    auto& store = PlayerRaid::Instance();
    int notified = 0;
    store.StoreJoined(raid(5, false));
    ASSERT_EQ(store.Count(), 1);
    // Subscribing needs the entry to exist, so it follows the first StoreJoined. The single
    // notification therefore belongs to the replacement, and it arrives through the entry obtained
    // before it.
    auto sub = store.GetRxInfoById(5)->SubscribeChanges([&](const PlayerRaid::InfoPtr&) { ++notified; });
    store.StoreJoined(raid(5, true));
    EXPECT_EQ(store.Count(), 1);
    EXPECT_TRUE(store.GetInfoOrNull(5)->mine);
    EXPECT_EQ(notified, 1);

    LoadRows<RaidNpcTable>(R"([{"id": 3, "name": "Kraken", "fleet_type": 120,
        "fleetdatas": {"fleetdata": [{"npc_fleet_id": 100234, "skill_id": 0, "ship_num": 4}, {"npc_fleet_id": 1, "skill_id": 41, "ship_num": 2},
                                     {"npc_fleet_id": 2, "skill_id": 0}, {"npc_fleet_id": 3, "skill_id": 12}]}}])");
    auto joined = raid(6, false);
    // The raid finds its table row through raid_id, so it must equal the id loaded above.
    joined->raid_id = 3;
    const PlayerRaidNpcDto dto(joined);
    // Skill ids of 0 are skipped: 0, 41, 0, 12 becomes 41, 12.
    EXPECT_EQ(dto.GetSkillIdArray(), (std::vector<int>{41, 12}));
    // Two fleets give no ship_num and add nothing, so the total is 4 + 2 = 6.
    EXPECT_EQ(dto.GetTotalShipNumber(), 6);
    EXPECT_EQ(dto.GetShipImageIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(dto.GetFleetDatas()[0].heroImageId(), 10027);
}

} // namespace

namespace {

TEST(PlayerCampaignRecords, BountyAndRaidRecordsMapFromRealShapedReplies) {
    PlayerBountyInfo bounty;
    const auto mappedBounty = engine::json::MapTo(Norvik::Testing::ParseJson(R"({"uid": 77, "empire_id": 5, "status": "P", "degree": 3,
        "pendant_id1": 41, "pendant_id2": null, "target_id1": 21, "target_id2": 22, "free_count": 1,
        "s_date": "2026-03-05T10:00:00Z", "m_date": null})"),
                                                   bounty);
    EXPECT_TRUE(mappedBounty.Ok()) << mappedBounty.Summary();
    // The null pendant_id2 and the absent target_id3 both end as 0, and neither counts as a
    // mapping error.
    EXPECT_EQ(bounty.pendant_id2, 0);
    EXPECT_EQ(bounty.target_id3, 0) << "missing";
    EXPECT_TRUE(bounty.m_date.IsZero());
    // The array has a fixed size of three, so the missing third target stays in place as 0 instead
    // of being dropped.
    EXPECT_EQ(PlayerBountyInfoDto(std::make_shared<PlayerBountyInfo>(bounty)).GetNpcIds(), (std::array<std::int64_t, 3>{21, 22, 0}));

    // Optional elements let a null in the reply array keep its position as an empty slot, which is
    // why two elements are read.
    std::vector<std::optional<PlayerRaidInfo>> read;
    const auto mappedRaids = engine::json::MapTo(Norvik::Testing::ParseJson(R"([{"uid": 9, "raid_id": 3, "finder": "Südmark",
        "remain_time": 5000, "remain_num": 40, "total_num": 100, "mine": false, "request_time": null, "request": true, "status": "R"}, null])"),
                                                 read);
    EXPECT_TRUE(mappedRaids.Ok()) << mappedRaids.Summary();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->GetId(), 9);
    EXPECT_TRUE(read[0]->request);
    EXPECT_FALSE(read[1].has_value());
}

} // namespace
