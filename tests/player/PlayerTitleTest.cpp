/*
 * Checks the title store and its two display views against a small title table held in memory. The
 * fixture registers the table text as a document and runs the table's loading routine to its end.
 * The store and the views come after that, because they take ranks, names and chain lengths from
 * the loaded table. The store holds one record per title type, while the views turn a record or a
 * single rank into what is shown.
 */
#include "player/PlayerAlertStores.h"
#include "player/PlayerInfoJson.h"
#include "player/PlayerTitle.h"

#include "core/SingletonRegistry.h"
#include "data/LevelTables.h"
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
    {"id": 10, "type": 5, "grade": 2, "use": 1, "name1": "Cadet", "msg_result": "Reached 10", "value": 100, "effect_type": "gold", "effect_value": 3},
    {"id": 20, "type": 5, "grade": 3, "use": 1, "name1": "Captain", "msg_result": "Reached 20"},
    {"id": 40, "type": 5, "grade": 9, "use": 0, "name1": "Retired"},
    {"id": 70, "type": 7, "grade": 4, "use": 1, "name1": "Lonely", "msg_result": "Alone"},
    {"id": 101, "type": 3, "grade": 1, "use": 1, "name1": "Explorer", "msg_result": "Explored"}]}})";

// The set-up is done in the constructor, and the test world is a member so that it is ready before
// the constructor body starts a routine in it.
struct PlayerTitleTest : ::testing::Test {
    engine::testing::TestWorld world;

    PlayerTitleTest() {
        // Must come before the rest: a later reset would throw away the language, the document
        // source and the loaded table.
        SingletonRegistry::ResetAllForTests();
        auto memory = std::make_shared<MemoryTableDocumentSource>();
        // The "en" in the path belongs to the English language chosen on the next line; the two
        // have to agree for the table to be found.
        memory->Set("Table/en/title.json", kTitles);
        ResourceText::Instance().SetLanguage(ResourceText::kLanguageEnglish);
        ResourceText::Instance().SetDocumentSource(memory);
        Load(TitleTable::Instance());
    }
    ~PlayerTitleTest() override { SingletonRegistry::ResetAllForTests(); }

    // Runs a table's loader as a routine and drives the world until it has finished. ASSERT_TRUE
    // needs a function that returns void, so it cannot stand in the constructor itself. A failure
    // leaves this helper alone, and the test body still runs.
    void Load(ISingletonTableLoader& table) {
        bool done = false;
        // The table and the flag go in as parameters, not captures. Captures live in the lambda
        // object, a temporary that is gone while the routine may still be suspended, whereas its
        // parameters are kept in the coroutine frame.
        world.StartRoutine([](ISingletonTableLoader& t, bool& finished) -> engine::Routine {
            engine::Routine load = t.DoLoad(0, 100, {});
            co_await std::move(load);
            finished = true;
        }(table, done));
        ASSERT_TRUE(world.RunUntil([&] { return done; }, 100)) << table.GetLabel();
    }

    // Builds a record as the server would report it. Progress, goal and effect keep their
    // defaults.
    static PlayerTitle::Info Record(std::int64_t id, int type, std::string status) {
        PlayerTitle::Info info;
        info.title_id = id;
        info.type = type;
        info.status = std::move(status);
        return info;
    }
};

TEST_F(PlayerTitleTest, RecordViewShowsTheLastRankReachedAndItsFrame) {
    // The id, type and status are the input; the members from shown onwards are what the view must
    // make of them.
    struct Case {
        const char* name;
        std::int64_t id;
        int type;
        const char* status;
        std::int64_t shown;
        bool unlocked, current, completed;
        int frame;
    };
    // With status "N" the record's rank is still being worked on, so the rank before it is shown:
    // 20 shows 10, and 30 shows 20. The first rank has none before it and shows itself, locked.
    // With "C" the rank itself is shown. The id 99 is treated as an unreached first rank in spite
    // of its "C".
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
        // Outside the default title, the rows follow grade plus nine minus the chain length, at
        // most ten. In the chain of three, grade 2 gives 8, grade 3 gives 9, and grade 5 gives 11,
        // cut to 10. The chain of one has 4+8=12, also cut to 10. Without rows it is 0+9=9.
        EXPECT_EQ(dto.GetFrameNumber(), c.frame);
        // The record's own id comes back unchanged, even where another rank is shown or the id is
        // unknown.
        EXPECT_EQ(dto.GetTitleId(), c.id);
    }
    // Rank 20 is in progress, so the name and the description both come from rank 10.
    PlayerTitleDtoInfo second(Record(20, 5, "N"));
    EXPECT_EQ(second.GetTitleDesc(), "Reached 10");
    EXPECT_EQ(second.GetTitleName(), "Cadet");
    EXPECT_EQ(second.GetSymboImageId(), 10) << "the symbol is the chain's first rank";
    // The length of the chain in use; the row with use 0 is not counted.
    EXPECT_EQ(second.GetNickDataMax(), 3);
}

TEST_F(PlayerTitleTest, FreshStoreHoldsTheFirstRankOfEveryType) {
    auto& store = PlayerTitle::Instance();
    auto infos = store.GetInfoList();
    // The types 5, 7 and 3 have a row in use, and each of them gets one record.
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(store.GetIds(), (std::vector<std::int64_t>{10, 70, 101})) << "types in table order, each at its lowest id";
    EXPECT_EQ(infos[0]->type, 5);
    // The goal comes from the row's value, and the effect from effect_type and effect_value. Rank
    // 10 supplies them although rank 30 stands first in the table.
    EXPECT_EQ(infos[0]->goal, 100);
    EXPECT_EQ(infos[0]->effect_Type, "gold");
    EXPECT_EQ(infos[0]->effect_value, 3);
    EXPECT_EQ(infos[0]->cur, 0);
    // A seeded record has an empty status, not "N", so it can be told apart from one the server
    // has reported.
    EXPECT_EQ(infos[0]->status, "");

    PlayerTitle::InfoPtr found;
    EXPECT_TRUE(store.FindInfoByTypeFromId(30, found)) << "any rank of the chain finds the type's record";
    EXPECT_EQ(found->title_id, 10);
    // A failed search also clears the output pointer, which still held the record from the search
    // above.
    EXPECT_FALSE(store.FindInfoByTypeFromId(40, found)) << "a row not in use is not in the table";
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(store.GetInfoByTypeFromId(999), nullptr);
}

TEST_F(PlayerTitleTest, MergeKeepsTheHighestRankOfEachType) {
    auto& store = PlayerTitle::Instance();
    PlayerTitle::RxInfoPtr entry;
    ASSERT_TRUE(store.FindRxInfoByType(5, entry));
    int notified = 0;
    // The counter starts at zero and reads 1 after the first update, so subscribing does not
    // itself deliver the current value.
    auto sub = entry->SubscribeChanges([&](const auto&) { ++notified; });
    // Kept to tell an update inside the stored object from its replacement by a new one.
    const auto seeded = entry->Value();

    // The id equals the stored one, so status and progress are copied into the existing object and
    // observers are told once.
    auto same = std::make_shared<PlayerTitle::Info>(Record(10, 5, "C"));
    same->cur = 100;
    same->goal = 100;
    EXPECT_TRUE(store.UpdateInfo(same, false));
    EXPECT_EQ(entry->Value(), seeded) << "the same rank keeps the stored object";
    EXPECT_EQ(seeded->status, "C");
    EXPECT_EQ(seeded->cur, 100);
    EXPECT_EQ(notified, 1);

    // The store takes over this very object, so pointers to the earlier record no longer show the
    // current state.
    auto higher = std::make_shared<PlayerTitle::Info>(Record(20, 5, "N"));
    store.UpdateInfo(higher, false);
    EXPECT_EQ(entry->Value(), higher) << "a higher rank replaces the record";
    EXPECT_EQ(notified, 2);

    auto lower = std::make_shared<PlayerTitle::Info>(Record(10, 5, "R"));
    store.UpdateInfo(lower, false);
    EXPECT_EQ(entry->Value(), higher);
    EXPECT_EQ(higher->status, "N");
    EXPECT_EQ(notified, 2) << "a lower rank changes nothing";
    // The second argument forces a notification, not a change: the lower rank is still refused.
    store.UpdateInfo(lower, true);
    EXPECT_EQ(entry->Value(), higher);
    EXPECT_EQ(notified, 3) << "forced, observers hear of the unchanged record";

    store.UpdateInfoList({std::make_shared<PlayerTitle::Info>(Record(500, 42, "C"))}, false);
    EXPECT_EQ(store.GetInfoList().size(), 3u) << "an unseeded type is ignored";

    // Clearing brings back the first ranks from the table and does not leave the store empty. The
    // rank 20 reached above is gone.
    store.Clear();
    EXPECT_EQ(store.GetIds(), (std::vector<std::int64_t>{10, 70, 101}));
}

TEST_F(PlayerTitleTest, TitleListMapsWithMissingAndNullMembers) {
    // The first entry has an explicit null and the second lacks its title_id. Both must map to
    // defaults without losing the entry.
    auto json = engine::json::Parse(R"([{"title_id": 20, "type": 5, "effect_Type": null, "cur": 7, "goal": 20, "status": "N"},
                                        {"type": 7, "status": "C"}])");
    ASSERT_TRUE(json);
    auto infos = Player::MakeInfoListFromJson<PlayerTitle::Info>(*json, "title");
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0]->effect_Type, "");
    EXPECT_EQ(infos[1]->title_id, 0);
    auto& store = PlayerTitle::Instance();
    // Rank 20 replaces the seeded 10 for type 5. The second entry has id 0, below the stored 70,
    // so its status "C" is dropped with it.
    store.UpdateInfoList(infos, false);
    PlayerTitle::InfoPtr info;
    ASSERT_TRUE(store.FindInfoByType(5, info));
    EXPECT_EQ(info->title_id, 20);
    EXPECT_EQ(info->cur, 7);
    ASSERT_TRUE(store.FindInfoByType(7, info));
    EXPECT_EQ(info->title_id, 70) << "an id below the stored rank changes nothing";
    EXPECT_EQ(info->status, "");
}

TEST_F(PlayerTitleTest, ShowTitleViewShowsTheGivenRank) {
    // This view is given a rank, not a record with progress, so 20 shows Captain itself where a
    // record in progress at 20 would show Cadet. The frame is 3+6=9.
    Player::PlayerTitleDtoShowTitle dto(20);
    EXPECT_EQ(dto.GetTitleName(), "Captain");
    EXPECT_EQ(dto.GetSymboImageId(), 10);
    EXPECT_EQ(dto.GetNickDataMax(), 3);
    EXPECT_EQ(dto.GetFrameNumber(), 9);
    // An id that is not in the table gives an empty name but is still returned as the title id.
    Player::PlayerTitleDtoShowTitle unknown(999);
    EXPECT_EQ(unknown.GetTitleName(), "");
    EXPECT_EQ(unknown.GetTitleId(), 999);
}

TEST_F(PlayerTitleTest, NewArrivalBadgeIsAskedByTheRecordsType) {
    PlayerTitleDtoInfo dto(Record(20, 5, "N"));
    EXPECT_FALSE(dto.IsAlertNewArrival()) << "no badge, no light";
    auto& badges = Player::PlayerAlertTitle::Instance();
    // The badge is set for title 21, which the table does not have, under type 5. The light can
    // therefore come from the type alone.
    badges.SetOn(21, 5, Player::PlayerAlertItemKind::NewComplete, true);
    EXPECT_TRUE(dto.IsAlertNewArrival()) << "a badge of the same type, whatever its title";
    EXPECT_FALSE(PlayerTitleDtoInfo(Record(70, 7, "N")).IsAlertNewArrival());
    // Turns off the badges of type 5. The same view object answers differently before and after,
    // so it asks the badge store at every call and keeps no copy.
    badges.SetOffCategory(5, Player::PlayerAlertItemKind::NewComplete);
    EXPECT_FALSE(dto.IsAlertNewArrival());
}

} // namespace

