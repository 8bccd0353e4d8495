/*
 * Checks the technology tree: which nodes start as done, open or locked, how finishing one opens
 * the next, and what the views show of a node. The fixture loads research rows whose next1 and
 * next2 ids link them into chains, and the store turns these rows into nodes. ApplyDone and Clear
 * change node states in the store singleton, and the views wrap a single node and look up its
 * table row and its sprites. Separate cases cover the functions that derive picture names and
 * image ids from an id by its digits.
 */
#include "player/PlayerScienceTechnology.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerScienceInfoDto.h"

#include "AtlasFixture.h"
#include "TableFixture.h"

#include "core/SingletonRegistry.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;
using Norvik::Testing::LoadRows;
using State = ScienceTechnologyStateKind;

namespace {

class PlayerScienceTechnologyTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // Rows deliberately out of kind order: the store orders by kind, then by table order.
        LoadRows<TechResearchTable>(R"([
            {"id":2101,"name":"Repeater I","show":1,"next1":2102,"next2":0,"compares":{"data":["a","b"]}},
            {"id":2102,"show":1,"next1":2103},
            {"id":2103,"show":1},
            {"id":2201,"show":2,"next1":2202},
            {"id":2202,"show":2},
            {"id":1101,"name":"Cog","show":5,"next1":1102,"next2":1201},
            {"id":1102,"show":5,"next1":1103},
            {"id":1103,"show":5},
            {"id":1201,"show":5},
            {"id":3001,"show":6,"next1":3002},
            {"id":3002,"show":6},
            {"id":5001,"show":8,"next1":5002},
            {"id":5002,"show":8},
            {"id":6001,"show":9,"next1":6011},
            {"id":6011,"show":9},
            {"id":9999,"show":0}
        ])");
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    static PlayerScienceTechnology& Store() { return PlayerScienceTechnology::Instance(); }
    // Dereferences the lookup result directly, so the id must belong to a node of the tree.
    static State StateOf(std::int64_t id) { return Store().GetInfoOrNull(id)->state; }
};

} // namespace

TEST_F(PlayerScienceTechnologyTest, FreshTreeHasTheDefaultNodesDoneAndTheirFollowUpsOpen) {
    auto& store = Store();
    // The table has 16 rows and 9999 is the one with show 0, which leaves 15.
    EXPECT_EQ(store.Count(), 15);   // the row of kind 0 makes no node
    EXPECT_FALSE(store.ExistsInfoById(9999));
    EXPECT_EQ(store.GetInfoList().front()->item_id, 2101);
    // Three nodes of kind 1 and two of kind 2 come first, so the first node of kind 5 has index 5.
    EXPECT_EQ(store.GetInfoList()[5]->item_id, 1101);

    struct Case {
        std::int64_t id;
        State state;
    } cases[] = {{1101, State::Done}, {2101, State::Done}, {3001, State::Done}, {6001, State::Done},
                 {2201, State::Open}, {5001, State::Open}, {1102, State::Open}, {1201, State::Open},
                 {2102, State::Open}, {3002, State::Open}, {6011, State::Open}, {2103, State::Lock},
                 {1103, State::Lock}, {2202, State::Lock}, {5002, State::Lock}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(StateOf(c.id), c.state);
    }
    auto node = store.GetInfoOrNull(1102);
    EXPECT_EQ(node->kind, ScienceTechnologyKind::Ship);
    EXPECT_EQ(node->image_id, 1102);
    EXPECT_EQ(node->image_tier, 2);
    EXPECT_EQ(node->next_id_1, 1103);
}

TEST_F(PlayerScienceTechnologyTest, DoneNodesOpenTheirFollowUpsAndStayDone) {
    auto& store = Store();
    store.ApplyDone(424242);   // unknown: nothing happens
    EXPECT_EQ(store.Count(), 15);

    store.ApplyDone(1102);
    EXPECT_EQ(StateOf(1102), State::Done);
    EXPECT_EQ(StateOf(1103), State::Open);

    // Opening never takes a finished node back: 1101 is already done and keeps that state.
    store.SetStateOpen(1101);
    EXPECT_EQ(StateOf(1101), State::Done);
    EXPECT_FALSE(store.TryOpenNext(2103));   // locked, so it opens nothing
    EXPECT_FALSE(store.TryOpenNext(424242));

    store.ApplyDone(1201);
    // 1101 is done as well but isn't in the list; only 1102 and 1201 are returned.
    auto own = store.GetInfoListForShipOwn();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]->item_id, 1102);
    EXPECT_EQ(own[1]->item_id, 1201);

    store.Clear();
    // Clear restores the starting states rather than locking everything: 1102 is open again
    // because 1101 is done from the start, and 1103 is locked again.
    EXPECT_EQ(StateOf(1102), State::Open);
    EXPECT_EQ(StateOf(1103), State::Lock);
    EXPECT_EQ(store.GetInfoArray(ScienceTechnologyKind::Weapon_Repeater).size(), 3u);
}

TEST_F(PlayerScienceTechnologyTest, ViewsShowTiersExceptOnFirstNodesAndFormations) {
    struct Case {
        std::int64_t id;
        bool show;
        int tier;
    } cases[] = {{1101, true, 1}, {5001, true, 1}, {2101, false, 1}, {3001, false, 1},
                 {2102, true, 2}, {6011, false, 1}, {6001, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        PlayerScienceTechInfoDto dto(Store().GetInfoOrNull(c.id));
        EXPECT_EQ(dto.GetGrade(), std::make_pair(c.show, c.tier));
    }
    PlayerScienceTechInfoDto repeater(Store().GetInfoOrNull(2101));
    EXPECT_EQ(repeater.GetName(), "Repeater I");
    EXPECT_TRUE(repeater.IsDone());
    EXPECT_EQ(repeater.GetCompares(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(PlayerScienceTechInfoDto(Store().GetInfoOrNull(2103)).IsLocked());
    // A row without compares gives an empty list, whereas a node without a row gives no list at
    // all. Callers can tell the two apart.
    EXPECT_EQ(PlayerScienceTechInfoDto(Store().GetInfoOrNull(2103)).GetCompares(), std::vector<std::string>{});

    // No table row has the id 777, so the view has to answer from the node alone: an empty name,
    // no list and no sprite.
    auto orphan = std::make_shared<PlayerScienceTechnologyInfo>();
    orphan->item_id = 777;
    PlayerScienceTechInfoDto noRow(orphan);
    EXPECT_EQ(noRow.GetName(), "");
    EXPECT_FALSE(noRow.GetCompares().has_value());
    EXPECT_FALSE(noRow.GetIconSprite().has_value());
    EXPECT_FALSE(PlayerScienceTechInfoDto(Store().GetInfoOrNull(6001)).GetTierSprite().first);
}

TEST(PlayerScienceUtil, PictureNamesAndEquipmentImages) {
    struct Case {
        int id;
        // The id is split by its digits: 2311 becomes 2, 31 and 1, while 512 has no last part and
        // 7 only the first. The first two parts are padded to two digits, the last one isn't.
        const char* name;
    } names[] = {{2311, "science_02_31_1"}, {512, "science_05_12"}, {7, "science_07"}, {1101, "science_01_10_1"}};
    for (const auto& c : names) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PlayerScienceUtil::GetResId(c.id), c.name);
    }
    EXPECT_EQ(PlayerScienceUtil::GetResId(2, 31, 1), "science_02_31_1");
    // A negative argument leaves its part out of the name, which gives the same forms as the
    // shorter ids.
    EXPECT_EQ(PlayerScienceUtil::GetResId(5, 12, -1), "science_05_12");
    EXPECT_EQ(PlayerScienceUtil::GetResId(7, -1, -1), "science_07");

    struct Equip {
        int id, image;
    } equips[] = {{2136, 2136}, {2436, 2436}, {2135, 2131}, {3407, 3401}, {2137, 2131}};
    for (const auto& c : equips) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PlayerScienceTechShipUtil::GetTechEquipImageId(c.id), c.image);
    }
    // Keeps the hundreds and puts 08 behind them: 1199 still belongs to 1100 and gives 1108, while
    // 1200 already gives 1208.
    EXPECT_EQ(PlayerScienceTechShipUtil::GetTopTierBodyType(1199), 1108);
    EXPECT_EQ(PlayerScienceTechShipUtil::GetTopTierBodyType(1200), 1208);
    EXPECT_EQ(PlayerScienceTechShipUtil::GetTopTierBodyType(1399), 1308);
    EXPECT_EQ(PlayerScienceTechShipUtil::GetTopTierBodyType(1450), 1408);
}

TEST_F(PlayerScienceTechnologyTest, ReplyRecordsKeepDefaultsForMissingAndNullMembers) {
    // The null kind and the text in place of a number leave the defaults. The kind isn't filled in
    // from the table either, although row 2102 has one. State 2 arrives as Done.
    auto info = Store().MakeInfo(Norvik::Testing::ParseJson(R"({"empire_id":5,"item_id":2102,"state":2,"kind":null,"image_tier":"four"})"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->item_id, 2102);
    EXPECT_EQ(info->state, State::Done);
    EXPECT_EQ(info->kind, ScienceTechnologyKind::None);
    EXPECT_EQ(info->image_tier, 0);
    EXPECT_EQ(info->DeepCopy().item_id, 2102);
}

TEST_F(PlayerScienceTechnologyTest, NodeViewsAskForTheirKindsPictures) {
    // Declared before the pack, so it is destroyed after the pack that was loaded with it.
    engine::testing::TestWorld world;
    Norvik::Testing::AtlasPack pack;
    pack.Load(world, {{"fleet_small_arvon", {"fleet_1102"}}, {"fleet_long_arvon", {"fleet_1108"}}, {"tech_equipment", {"eq_2101"}},
                      {"tech_formation_small", {"form_6011"}}, {"common", {"grade_03_02"}}});
    using Norvik::Testing::AtlasPack;
    EXPECT_EQ(AtlasPack::NameOf(PlayerScienceTechInfoDto(Store().GetInfoOrNull(1102)).GetIconSprite()), "fleet_1102");
    // Equipment of a higher tier borrows the picture of the first: 2103 becomes 2101, as in
    // GetTechEquipImageId.
    EXPECT_EQ(AtlasPack::NameOf(PlayerScienceTechInfoDto(Store().GetInfoOrNull(2103)).GetIconSprite()), "eq_2101");
    EXPECT_EQ(AtlasPack::NameOf(PlayerScienceTechInfoDto(Store().GetInfoOrNull(6011)).GetIconSprite()), "form_6011");
    auto [shown, tier] = PlayerScienceTechInfoDto(Store().GetInfoOrNull(2102)).GetTierSprite();
    EXPECT_TRUE(shown);
    EXPECT_EQ(AtlasPack::NameOf(tier), "grade_03_02");
    PlayerScienceTechInfoDtoShip ship(Store().GetInfoOrNull(1102));
    // The long picture is that of the top tier body, so node 1102 leads to fleet_1108 and not to
    // its own number. With false as the second argument no sprite is found in this pack.
    EXPECT_EQ(AtlasPack::NameOf(ship.GetFleeSprite(1, true)), "fleet_1108");
    EXPECT_FALSE(ship.GetFleeSprite(1, false));
}
