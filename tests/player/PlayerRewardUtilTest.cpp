/*
 * Checks how a reward reply turns into dialog tiles and how a reward id leads to a name, a sprite
 * id and a sprite name. Reply JSON is mapped onto a PlayerReward, turned into polymorphic tiles by
 * MakeRewardTiles and flattened by Describe into plain values that compare with ==. The fixture
 * resets the singletons and loads two item rows for the name lookups; the sprite name cases run
 * without it.
 */
#include "player/PlayerRewardUtil.h"

#include "PlayerTableDoc.h"

#include "core/SingletonRegistry.h"
#include "data/ItemTables.h"
#include "ui/DialogConfirmItem.h"

#include "engine/json/JsonMapping.h"

#include <gtest/gtest.h>

using namespace Norvik;
using Norvik::Player::PlayerRewardUtil;

namespace {

struct Tile {
    DialogRewardKind kind;
    int id, count;
    bool operator==(const Tile&) const = default;
};

// Tries the concrete tile types in turn. A tile of another type adds no entry, so it shows up as a
// shorter list. Heroes and gremlins get the count 0.
std::vector<Tile> Describe(const PlayerRewardUtil::Tiles& tiles) {
    std::vector<Tile> out;
    for (const auto& t : tiles) {
        if (auto* item = dynamic_cast<DialogConfirmItemRewardItem*>(t.get())) out.push_back({DialogRewardKind::Item, item->id, item->cnt});
        else if (auto* res = dynamic_cast<DialogConfirmItemRewardResource*>(t.get())) out.push_back({DialogRewardKind::Gold, res->id, res->cnt});
        else if (auto* hero = dynamic_cast<DialogConfirmItemRewardHero*>(t.get())) out.push_back({DialogRewardKind::Hero, hero->info.img_idx, 0});
        else if (auto* g = dynamic_cast<DialogConfirmItemRewardGremlin*>(t.get())) out.push_back({DialogRewardKind::Gremlin, g->info.species_id, 0});
    }
    return out;
}

struct PlayerRewardUtilTest : ::testing::Test {
    PlayerRewardUtilTest() {
        SingletonRegistry::ResetAllForTests();
        // A constructor can't use the ASSERT macros, because they return from the function, so a
        // failed load is recorded and the test body still runs.
        EXPECT_TRUE(ItemTable::Instance().ApplyDocument(fixture::TableDoc(R"({"item_list":{"item_data":[
            {"id":4001,"name":"Diamond"},{"id":506,"name":"Ticket"}]}})")));
    }
    ~PlayerRewardUtilTest() override { SingletonRegistry::ResetAllForTests(); }
};

TEST_F(PlayerRewardUtilTest, RepliedRewardBecomesGroupedTilesInOrder) {
    auto json = engine::json::Parse(R"({"status": 5001, "reward_list": {
        "item": [{"item_id": 506, "item_cnt": 1}, {"item_id": 9, "item_cnt": 4}, {"item_id": 506, "item_cnt": 2}],
        "resource": [{"res_id": 3, "res_cnt": 10}, {"res_id": 1, "res_cnt": null}, {"res_id": 3, "res_cnt": 5}],
        "hero": null}})");
    ASSERT_TRUE(json);
    Player::PlayerReward reward;
    ASSERT_TRUE(engine::json::MapTo(*json, reward));
    Player::PlayerHeroInfo hero;
    hero.img_idx = 301012;
    Player::PlayerGremlinInfo gremlin;
    gremlin.species_id = 12;
    // Repeated ids merge at their first position: item 506 gives 1 + 2 = 3 and resource 3 gives 10
    // + 5 = 15. The null count of resource 1 becomes 0, yet its tile stays.
    auto tiles = PlayerRewardUtil::MakeRewardTiles(reward, {hero}, {gremlin});
    EXPECT_EQ(Describe(tiles), (std::vector<Tile>{{DialogRewardKind::Item, 506, 3},
                                                  {DialogRewardKind::Item, 9, 4},
                                                  {DialogRewardKind::Gold, 3, 15},
                                                  {DialogRewardKind::Gold, 1, 0},
                                                  {DialogRewardKind::Hero, 301012, 0},
                                                  {DialogRewardKind::Gremlin, 12, 0}}));

    reward.status = 5002;
    EXPECT_TRUE(PlayerRewardUtil::MakeRewardTiles(reward, {hero}, {gremlin}).empty()) << "sent to the mailbox: nothing listed";
}

TEST_F(PlayerRewardUtilTest, NamesComeFromTheItemRowOfTheReward) {
    // Ids 3 and 8 both lead to item row 4001, while 506 is its own row. Id 9 has no row and gets
    // an empty name, but it still serves as its own sprite id.
    EXPECT_EQ(PlayerRewardUtil::GetNameByReward(3), "Diamond");
    EXPECT_EQ(PlayerRewardUtil::GetNameByReward(8), "Diamond");
    EXPECT_EQ(PlayerRewardUtil::GetNameByReward(506), "Ticket");
    EXPECT_EQ(PlayerRewardUtil::GetNameByReward(9), "");
    EXPECT_EQ(PlayerRewardUtil::GetSpriteIdByReward(9), 9);
}

} // namespace

TEST(PlayerRewardUtil, RewardIconsComeFromTheirAtlasByName) {
    struct Case {
        int id;
        bool common;
        const char* name;
    };
    // Plain ids are padded to four digits, so 42 gives item_0042. 511 and 519 share item_0511 and
    // 537 leads to item_0531, while 520 and 540 keep their own number.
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
