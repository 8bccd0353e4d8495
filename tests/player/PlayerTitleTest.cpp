#include "player/PlayerMissionInfo.h"
#include "player/PlayerRewardUtil.h"
#include "player/PlayerTitle.h"

#include "core/SingletonRegistry.h"
#include "data/LevelTables.h"
#include "data/MissionTables.h"
#include "data/ResourceText.h"
#include "data/TableDocumentSource.h"

#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Norvik;
using Norvik::Player::PlayerTitle;
using Norvik::Player::PlayerTitleDtoInfo;

namespace {

// A chain of three ranks (grades 2, 3, 5; the row not in use is dropped), a chain of one and the default.
constexpr const char* kTitles = R"({"title_datas": {"title_data": [
    {"id": 30, "type": 5, "grade": 5, "use": 1, "name1": "Admiral", "msg_result": "Reached 30"},
    {"id": 10, "type": 5, "grade": 2, "use": 1, "name1": "Cadet", "msg_result": "Reached 10"},
    {"id": 20, "type": 5, "grade": 3, "use": 1, "name1": "Captain", "msg_result": "Reached 20"},
    {"id": 40, "type": 5, "grade": 9, "use": 0, "name1": "Retired"},
    {"id": 70, "type": 7, "grade": 4, "use": 1, "name1": "Lonely", "msg_result": "Alone"},
    {"id": 101, "type": 3, "grade": 1, "use": 1, "name1": "Explorer", "msg_result": "Explored"}]}})";

constexpr const char* kMissions = R"({"mission_list": {"mission_data": [
    {"id": 30, "title": "Daily login", "desc": "Log in today.", "use": 1, "category": 3, "type": 1, "num": 1}]}})";

struct PlayerTitleTest : ::testing::Test {
    engine::testing::TestWorld world;

    PlayerTitleTest() {
        SingletonRegistry::ResetAllForTests();
        auto memory = std::make_shared<MemoryTableDocumentSource>();
        memory->Set("Table/en/title.json", kTitles);
        memory->Set("Table/en/mission_data.json", kMissions);
        ResourceText::Instance().SetLanguage(ResourceText::kLanguageEnglish);
        ResourceText::Instance().SetDocumentSource(memory);
        Load(TitleTable::Instance());
        Load(MissionDataTable::Instance());
    }
    ~PlayerTitleTest() override { SingletonRegistry::ResetAllForTests(); }

    void Load(ISingletonTableLoader& table) {
        bool done = false;
        world.StartRoutine([](ISingletonTableLoader& t, bool& finished) -> engine::Routine {
            co_await t.DoLoad(0, 100, {});
            finished = true;
        }(table, done));
        ASSERT_TRUE(world.RunUntil([&] { return done; }, 100)) << table.GetLabel();
    }

    static PlayerTitle::Info Record(std::int64_t id, int type, std::string status) {
        PlayerTitle::Info info;
        info.title_id = id;
        info.type = type;
        info.status = std::move(status);
        return info;
    }
};

TEST_F(PlayerTitleTest, RecordViewShowsTheLastRankReachedAndItsFrame) {
    struct Case {
        const char* name;
        std::int64_t id;
        int type;
        const char* status;
        std::int64_t shown;
        bool unlocked, current, completed;
        int frame;
    };
    const Case cases[] = {
        // Grades shift up by the six ranks a chain of three lacks.
        {"nothing reached yet", 10, 5, "N", 10, false, true, false, 8},
        {"second rank in progress", 20, 5, "N", 10, true, true, true, 8},
        {"last rank in progress", 30, 5, "N", 20, true, true, true, 9},
        {"chain finished", 30, 5, "C", 30, true, false, true, 10},
        {"an id outside its chain counts as its first rank", 99, 5, "C", 10, false, true, false, 8},
        {"a chain of one finished: clamped at ten", 70, 7, "C", 70, true, false, true, 10},
        {"the default title keeps its own grade", 101, 3, "C", 101, true, false, true, 1},
        {"a type without rows shows an empty rank", 50, 9, "N", 0, false, true, false, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerTitleDtoInfo dto(Record(c.id, c.type, c.status));
        EXPECT_EQ(dto.GetSymboId(), c.shown);
        EXPECT_EQ(dto.Unlocked(), c.unlocked);
        EXPECT_EQ(dto.CurrentVisible(), c.current);
        EXPECT_EQ(dto.CompletedVisible(), c.completed);
        EXPECT_EQ(dto.GetFrameNumber(), c.frame);
        EXPECT_EQ(dto.GetTitleId(), c.id);
    }
    PlayerTitleDtoInfo second(Record(20, 5, "N"));
    EXPECT_EQ(second.GetTitleDesc(), "Reached 10");
    EXPECT_EQ(second.GetTitleName(), "Cadet");
    EXPECT_EQ(second.GetSymboImageId(), 10) << "the symbol is the chain's first rank";
    EXPECT_EQ(second.GetNickDataMax(), 3);
}

TEST_F(PlayerTitleTest, MissionViewReadsItsRowOrAnEmptyOne) {
    Player::PlayerMissionInfo known;
    known.mission_id = 30;
    known.cur = 1;
    EXPECT_EQ(Player::PlayerMissionInfoDto(known).GetDesc(), "Log in today.");
    EXPECT_EQ(Player::PlayerMissionInfoDto(known).GetTitle(), "Daily login");
    Player::PlayerMissionInfo unknown;
    unknown.mission_id = 9999;
    EXPECT_EQ(Player::PlayerMissionInfoDto(unknown).GetDesc(), "");
    EXPECT_EQ(Player::PlayerMissionInfoDto(unknown).GetId(), 9999);
}

} // namespace

TEST(PlayerRewardUtil, RewardIconsComeFromTheirAtlasByName) {
    struct Case {
        int id;
        bool common;
        const char* name;
    };
    const Case cases[] = {{1, false, "item_5001"}, {3, false, "item_4001"}, {8, false, "item_4001"},
                          {7, false, "item_7401"}, {11, true, "item_ap"},   {14, true, "icon_friendship"},
                          {511, false, "item_0511"}, {519, false, "item_0511"}, {520, false, "item_0520"},
                          {537, false, "item_0531"}, {540, false, "item_0540"}, {42, false, "item_0042"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto sprite = Norvik::Player::PlayerRewardUtil::GetSpriteNameByReward(c.id);
        EXPECT_EQ(sprite.common, c.common);
        EXPECT_EQ(sprite.name, c.name);
    }
}
