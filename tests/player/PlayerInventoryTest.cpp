/*
 * Exercises the inventory store, its category and picture rules, and the view objects that read
 * one inventory record together with its item row. The store takes its records from the item
 * table, one for each row, so the table is loaded before a test first asks for the store. Tests
 * then raise counts through the store and read them back through lists, tickets and views. Both
 * the table and the store are singletons, which is why they are reset around each test.
 */
#include "player/PlayerAlertStores.h"
#include "player/PlayerInventory.h"
#include "player/PlayerInventoryInfoDto.h"
#include "player/PlayerInventoryUtil.h"

#include "PlayerTableDoc.h"

#include "core/SingletonRegistry.h"
#include "data/ItemTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Norvik;
using namespace Norvik::Player;

namespace {

// The raw string keeps both backslashes in the ticket text, so JSON parsing yields a backslash
// followed by an n. GetDesc is expected to return a real line break there, as the view test
// checks.
constexpr const char* kItems = R"({"item_list":{"item_data":[
    {"id": 103, "type": 4, "name": "Day point"},
    {"id": 250, "type": 9, "attribute": 2, "name": "Book"},
    {"id": 120, "type": 9, "attribute": 0, "name": "Skill book"},
    {"id": 3111, "type": 9, "attribute": 3, "name": "Leader book"},
    {"id": 506, "type": 5, "name": "Ticket", "desc": "Hire one\\nhero"},
    {"id": 507, "type": 5, "name": "Better ticket"},
    {"id": 603, "type": 6, "value": 7, "attribute": 1, "level": 2, "name": "Booster"},
    {"id": 1015, "type": 10, "name": "Egg"},
    {"id": 1121, "type": 10, "name": "Tonic"},
    {"id": 10001, "type": 11, "name": "Drop"},
    {"id": 10002, "type": 15, "name": "Drop stock"}]}})";

// Keeps the order of the list, so comparing the result checks the order of the records as well as
// which ones are present.
std::vector<int> Ids(const std::vector<PlayerInventory::InfoPtr>& infos) {
    std::vector<int> ids;
    for (const auto& info : infos) ids.push_back(info->item_id);
    return ids;
}

// Loads the table in the constructor, where only EXPECT macros can be used because ASSERT returns
// from the function. A failed load is therefore reported but the test body still runs.
struct PlayerInventoryTest : ::testing::Test {
    PlayerInventoryTest() {
        SingletonRegistry::ResetAllForTests();
        EXPECT_TRUE(ItemTable::Instance().ApplyDocument(fixture::TableDoc(kItems)));
    }
    ~PlayerInventoryTest() override { SingletonRegistry::ResetAllForTests(); }

    PlayerInventory& Store() { return PlayerInventory::Instance(); }
    // An unknown id fails the test but returns from this helper only; the calling test goes on
    // with its next line.
    void SetCount(int id, int count) {
        PlayerInventory::InfoPtr info;
        ASSERT_TRUE(Store().FindInfoById(id, info));
        info->item_cnt = count;
        Store().UpdateInfo(info, true);
    }
};

TEST_F(PlayerInventoryTest, StoreHoldsEveryItemRowAndClearKeepsThem) {
    auto& store = Store();
    ASSERT_EQ(store.Count(), 11);
    auto booster = store.GetInfoOrNull(603);
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->item_cnt, 0);
    EXPECT_EQ(booster->level, 2);
    EXPECT_EQ(store.GetInfoOrNull(1015)->gremlinPartsKind, GremlinPartsKind::Egg);
    SetCount(603, 4);
    EXPECT_EQ(store.GetNumberById(603), 4);
    EXPECT_EQ(store.GetLevelById(603), 2);
    EXPECT_EQ(store.GetNumberById(9999), 0);
    store.Clear();
    EXPECT_EQ(store.Count(), 11);
    EXPECT_EQ(store.GetNumberById(603), 0) << "a cleared store holds zero-count records, not absent ones";
}

TEST_F(PlayerInventoryTest, EmptyItemTableGivesAnEmptyStore) {
    // Undoes the table load made by the fixture constructor, so the store finds no rows. Ticket
    // counts must then read as three zeros rather than fail.
    SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(Store().Count(), 0);
    EXPECT_EQ(Store().GetHeroTickets(), std::make_tuple(0, 0, 0));
}

TEST_F(PlayerInventoryTest, CategoriesFollowTheirListRules) {
    struct Case {
        const char* name;
        InventoryCategoryKind kind;
        std::vector<int> ids;
    };
    // Expected ids stand in table order, not sorted by id, hence 250 before 120. Book 250 is in
    // both the ability and the skill list, because the skill rule goes by id up to 300. A kind
    // outside the enum, such as 42, gives an empty list.
    const Case cases[] = {
        {"consumable", InventoryCategoryKind::Consumable, {103}},
        {"hire ticket", InventoryCategoryKind::HireTicket, {506, 507}},
        {"booster", InventoryCategoryKind::Booster, {603}},
        {"event lists type 15", InventoryCategoryKind::Event, {10002}},
        {"ability book", InventoryCategoryKind::BookAbiliby, {250}},
        {"skill book takes ids up to 300", InventoryCategoryKind::BookSkill, {250, 120}},
        {"leader book", InventoryCategoryKind::BookLeader, {3111}},
        {"none", InventoryCategoryKind::None, {}},
        {"unknown", static_cast<InventoryCategoryKind>(42), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ids(Store().GetInfosByCategory(c.kind)), c.ids);
    }
    EXPECT_EQ(Ids(Store().GetInfoListForInventoryWindow()), (std::vector<int>{103, 250, 120, 3111, 506, 507, 603, 10001}))
        << "the window lists type 11, not type 15";
    // Classifying one item is a separate rule from listing a category. Item 10001 of type 11
    // classifies as Event although the Event list above holds just the type 15 row, and book 250,
    // found in two lists, gets the single answer BookAbiliby.
    EXPECT_EQ(PlayerInventoryUtil::ToCategory(Store().GetInfoOrNull(10001).get()), InventoryCategoryKind::Event);
    EXPECT_EQ(PlayerInventoryUtil::ToCategory(Store().GetInfoOrNull(250).get()), InventoryCategoryKind::BookAbiliby);
    EXPECT_EQ(PlayerInventoryUtil::ToCategory(Store().GetInfoOrNull(120).get()), InventoryCategoryKind::BookSkill);
    EXPECT_EQ(PlayerInventoryUtil::ToCategory(nullptr), InventoryCategoryKind::None);
    SetCount(506, 2);
    SetCount(507, 5);
    EXPECT_EQ(PlayerInventory::GetItemCountFrom(Store().GetInfosByCategory(InventoryCategoryKind::HireTicket)), 7);
}

TEST_F(PlayerInventoryTest, GremlinPartsAndTickets) {
    auto& store = Store();
    EXPECT_EQ(store.GetGremlinPartsRxInfoList().size(), 2u) << "counts of 0 included";
    // This list leaves out parts with a count of 0, so it stays empty until a tonic is added
    // below, while the list above already has both type 10 rows.
    EXPECT_TRUE(store.GetGremlinPartsInfoList().empty());
    SetCount(1121, 3);
    EXPECT_EQ(Ids(store.GetGremlinPartsInfoList()), (std::vector<int>{1121}));
    EXPECT_EQ(Ids(store.GetGremlinPartsInfoList(GremlinPartsKind::Tonic)), (std::vector<int>{1121}));
    EXPECT_TRUE(store.GetGremlinPartsInfoList(GremlinPartsKind::Egg).empty());
    EXPECT_EQ(store.GetGremlinPartsIds(), (std::vector<std::int64_t>{1121}));
    EXPECT_EQ(store.ExitsGremlinParts(), std::make_tuple(true, true, false));

    SetCount(506, 2);
    SetCount(507, 1);
    EXPECT_EQ(store.GetHeroTickets(), std::make_tuple(2, 1, 0)) << "no row for 508 counts 0";
    // No value and an empty value are different answers: 4 gives the first, 3 the second. The
    // assert on 3 comes first because the next line dereferences the result.
    EXPECT_FALSE(store.GetHeroInviteTiket(4).has_value());
    ASSERT_TRUE(store.GetHeroInviteTiket(3).has_value());
    EXPECT_TRUE(store.GetHeroInviteTiket(3)->empty());
}

TEST_F(PlayerInventoryTest, ItemPicturesByIdRange) {
    struct Case {
        int id;
        const char* name;
    };
    // Ids in a block share the picture of its first id: 511 to 519 use 0511, 537 uses 0531 and
    // 1837 uses 1831, while 1010 lies just before a block and keeps its own. 611 and 616 fall back
    // by ten to 0601 and 0606. Numbers are padded to four digits, so 42 gives item_0042, and id 0
    // has no picture.
    const Case cases[] = {{0, ""},           {511, "item_0511"},         {519, "item_0511"},          {520, "item_0520"},
                          {537, "item_0531"}, {608, "item_0607"},         {611, "item_0601"},          {616, "item_0606"},
                          {1011, "item_1011"}, {1019, "item_1011"},       {1837, "item_1831"},         {1010, "item_1010"},
                          {10001, "item_drop_normal"}, {10003, "item_drop_special"}, {10004, "item_10004"}, {10030, "item_10030"},
                          {42, "item_0042"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PlayerInventoryUtil::GetSpriteName(c.id), c.name);
    }
}

TEST_F(PlayerInventoryTest, ItemViewReadsTheRecordAndItsRow) {
    struct Case {
        int id;
        int imageId, gradeId;
        PlayerInventoryTier tier;
    };
    // For the view an id ending in 0 closes a block: 520 still shows image 511 and 540 shows 531,
    // while 541 starts anew with its own. The tiers turn at the same kind of edge, 1130 being Adv
    // and 1131 Rare.
    const Case cases[] = {{520, 511, 0, PlayerInventoryTier::Normal},
                          {540, 531, 0, PlayerInventoryTier::Rare},
                          {541, 541, 0, PlayerInventoryTier::Rare},
                          {515, 511, 5, PlayerInventoryTier::Normal},
                          {1121, 1121, 0, PlayerInventoryTier::Adv},
                          {1130, 1130, 0, PlayerInventoryTier::Adv},
                          {1131, 1131, 0, PlayerInventoryTier::Rare}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Most of these ids have no row in kItems, so image, tier and upgrade id must come from
        // the id alone.
        auto info = std::make_shared<PlayerInventoryInfo>();
        info->item_id = c.id;
        PlayerInventoryInfoDto dto(info);
        EXPECT_EQ(dto.GetImageId(), c.imageId);
        EXPECT_EQ(dto.GetTier(), c.tier);
        EXPECT_EQ(dto.GetUpgradeId(), c.id + 10);
    }
    EXPECT_EQ(PlayerInventoryInfoDto(Store().GetInfoOrNull(603)).GetTimeId(), 7);
    EXPECT_TRUE(PlayerInventoryInfoDto(Store().GetInfoOrNull(603)).IsClickable());
    auto ticket = Store().GetInfoOrNull(506);
    PlayerInventoryInfoDto dto(ticket);
    EXPECT_EQ(dto.GetDesc(), "Hire one\nhero");
    EXPECT_EQ(dto.GetName(), "Ticket");
    // The view holds this same record, so a new count shows without building the view again. Five
    // pieces are enough for an upgrade, four are not.
    ticket->item_cnt = 4;
    EXPECT_FALSE(dto.HaveEnoughAmountToUpgrade());
    ticket->item_cnt = 5;
    EXPECT_TRUE(dto.HaveEnoughAmountToUpgrade());

    EXPECT_FALSE(dto.IsAlertNewArrival());
    PlayerAlertInventory::Instance().SetOn(506, ticket->type, PlayerAlertItemKind::NewArrival, false);
    EXPECT_TRUE(dto.IsAlertNewArrival());
    EXPECT_FALSE(PlayerInventoryInfoDto(Store().GetInfoOrNull(1015)).IsAlertNewArrival());

    auto unknown = std::make_shared<PlayerInventoryInfo>();
    // No row exists for 1234. The plain view then answers with an empty name, the gremlin parts
    // view with the text "none".
    unknown->item_id = 1234;
    EXPECT_EQ(PlayerInventoryInfoDto(unknown).GetName(), "");
    EXPECT_EQ(PlayerInventoryInfoGremlinPartsDto(unknown).GetName(), "none");
    EXPECT_EQ(PlayerInventoryInfoGremlinPartsDto(Store().GetInfoOrNull(1015)).GetName(), "Egg");
    EXPECT_EQ(PlayerInventoryInfoGremlinPartsDto(Store().GetInfoOrNull(1015)).GetGradeImageId(), 5);
}

} // namespace
