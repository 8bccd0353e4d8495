/*
 * Checks the item, drop event, shop and mission tables. Items and shop rows are looked up by id or
 * gathered into lists by type, attribute or category. The shop table also keeps English names
 * beside the rows of the current language, and the mission table builds ordered id lists per kind
 * of mission at load time. Most expectations compare whole id lists, so the order of rows is
 * tested together with their selection.
 */
#include "TableTestSupport.h"

#include "data/ItemTables.h"
#include "data/MissionTables.h"

namespace Norvik {
namespace {

using testsupport::TableTest;

class ItemTables : public TableTest {};

// Reduces rows to their ids so that a list can be compared in order, with readable failures. Every
// pointer is dereferenced, so the input must not contain null.
std::vector<int> Ids(const std::vector<const ItemInfo*>& rows) {
    std::vector<int> ids;
    for (const auto* r : rows) ids.push_back(r->id);
    return ids;
}

TEST_F(ItemTables, ItemsByTypeAttributeAndTrainingGrade) {
    Load(ItemTable::Instance());
    auto& t = ItemTable::Instance();
    EXPECT_EQ(Ids(t.GetHeroTrainingBookList(1)), (std::vector<int>{1, 97}));
    EXPECT_EQ(Ids(t.GetHeroTrainingBookList(2)), (std::vector<int>{3111, 3341}));
    EXPECT_EQ(Ids(t.GetHeroTrainingBookList(3)), (std::vector<int>{200, 297}));
    // Grade 0 yields the same books as grade 3, so an unusual grade does not give an empty list.
    EXPECT_EQ(Ids(t.GetHeroTrainingBookList(0)), (std::vector<int>{200, 297}));
    // The ids are not in ascending order; the expected sequence is part of the check.
    EXPECT_EQ(Ids(t.GetGremlinIncubatorMaterialList()), (std::vector<int>{1011, 1111, 1031, 1131, 1231, 1034, 1134, 1234, 1311, 1312, 1321, 1322, 1421, 1425, 1431, 1435}));
    EXPECT_TRUE(t.ExistsIdAndType(101, 6));
    EXPECT_FALSE(t.ExistsIdAndType(101, 9));
    EXPECT_TRUE(t.ExistsIdAndAttribute(101, 2));
    EXPECT_TRUE(t.GetInfoById(101)->IsClickable());
    EXPECT_FALSE(t.GetInfoById(1)->IsClickable());
    EXPECT_EQ(t.GetInfoById(1)->updatedAt.ToIsoString(), "2024-01-01T00:00:00");
    EXPECT_TRUE(t.GetInfoListBy(77).empty());
}

TEST_F(ItemTables, ItemViewsAreNullSafe) {
    Load(ItemTable::Instance());
    // A view over a null row answers with fixed texts and zeros, so callers can show it without
    // testing the lookup result first.
    ItemTableInfoDto none(nullptr);
    EXPECT_EQ(none.GetName(), "Unknown Name");
    EXPECT_EQ(none.GetDesc(), "Unknown Desc");
    EXPECT_EQ(none.GetId(), 0);
    EXPECT_EQ(none.GetValue(), 0);
    ItemTableInfoDto booster(ItemTable::Instance().GetInfoById(101));
    EXPECT_EQ(booster.GetName(), "Gold booster");
    EXPECT_EQ(booster.GetValue(), 10);
    // Row 97 exists but has no description, and it gets the same fallback text as a null row.
    EXPECT_EQ(ItemTableInfoDto(ItemTable::Instance().GetInfoById(97)).GetDesc(), "Unknown Desc");
}

TEST_F(ItemTables, DropEventStepsSkipEmptyEntries) {
    Load(DropEventTable::Instance());
    auto& t = DropEventTable::Instance();
    EXPECT_EQ(t.CountOfInfo(), 4);
    EXPECT_EQ(t.GetInfoByCategory(4)->rank, 1);
    // Category 4 holds ranks 1 to 3: the plain lookup gives the first row and this one the last. A
    // category without rows gives null.
    EXPECT_EQ(t.GetLastInfoByCategory(4)->rank, 3);
    EXPECT_EQ(t.GetInfoByCategoryAndRank(4, 2)->hero_id, 1);
    EXPECT_EQ(t.GetInfoByCategoryAndRank(4, 9), nullptr);
    EXPECT_EQ(t.GetInfoListByCategory(4).size(), 3u);
    EXPECT_EQ(t.GetLastInfoByCategory(6), nullptr);
    EXPECT_EQ(DropEventNeedItemUtil::GetSpriteName(7), "item_7");
}

TEST_F(ItemTables, ShopKeepsAnEnglishCopy) {
    UseContent("ko");
    Load(ShopTable::Instance());
    auto& t = ShopTable::Instance();
    EXPECT_EQ(t.GetInfoOrNullById(1001)->name, "행동력 팩");
    // The current language is Korean, yet this name comes from the separately kept English rows
    // with the same id.
    EXPECT_EQ(t.GetEnNameById(1001), "AP pack");
    EXPECT_EQ(t.GetEnNameById(2999), "");   // only in the Korean rows
    auto minerals = t.GetInfoListByCategory(3);
    ASSERT_EQ(minerals.size(), 2u);
    EXPECT_EQ(minerals[1]->id, 1003);
    // The returned list is the caller's own, so emptying it must not change what the table answers
    // next time.
    minerals.clear();
    EXPECT_EQ(t.GetInfoListByCategory(3).size(), 2u);
}

TEST_F(ItemTables, ShopWithoutTheEnglishCopyHasNoEnglishNames) {
    auto& memory = UseMemory();
    ResourceText::Instance().SetLanguage(ResourceText::kLanguageKorean);
    // Only the Korean path is filled, so the English rows cannot be found. The load must still
    // succeed for the main rows and leave English names empty.
    memory.Set("Table/ko/shop.json", R"({"shop":{"shopdata":[{"id":1001,"name":"팩"}]}})");
    Load(ShopTable::Instance());
    EXPECT_EQ(ShopTable::Instance().CountOfInfo(), 1);
    EXPECT_EQ(ShopTable::Instance().GetEnNameById(1001), "");
}

TEST_F(ItemTables, MissionIndexesKeepFirstAppearanceOrder) {
    Load(MissionDataTable::Instance());
    Load(MissionDailyBounsTable::Instance());
    auto& m = MissionDataTable::Instance();
    // Ids stand in the order in which they first appear, not sorted by number, and missions that
    // are not in use are left out.
    EXPECT_EQ(m.GetDayIds(), (std::vector<long long>{30, 10, 20, 31, 32, 91, 92, 93}));
    EXPECT_NE(m.GetInfoOrNullById(40), nullptr);   // not in use, still found by id
    EXPECT_EQ(m.GetWeeklyIds(), (std::vector<long long>{611, 601}));
    EXPECT_EQ(m.GetCommanderIds(), (std::vector<long long>{702, 701}));
    EXPECT_EQ(m.GetMainTypes(), (std::vector<long long>{7, 3}));
    const auto* seven = m.GetMainListByType(7);
    ASSERT_NE(seven, nullptr);
    ASSERT_EQ(seven->size(), 2u);
    EXPECT_EQ((*seven)[0]->id, 501);
    EXPECT_EQ((*seven)[1]->id, 503);
    // Mission 801 belongs to category 6, so the daily index does not know it although the lookup
    // by id does.
    EXPECT_EQ(m.GetDayInfo(801), nullptr);
    EXPECT_EQ(m.GetInfoOrNullById(801)->category, 6);
    EXPECT_EQ(MissionDailyBounsTable::Instance().GetInfoByDay(2)->item, 102);
    EXPECT_FALSE(MissionDailyBounsTable::Instance().ExistsInfoByDay(3));
}

TEST_F(ItemTables, ARepeatedMissionIdKeepsItsPlaceAndTheLaterRow) {
    UseMemory();
    // Id 5 comes twice. It keeps its first place in the daily list, and the daily index holds the
    // later row "b", while the general lookup by id stops at the earlier row "a".
    Doc("mission_data", R"({"mission_list":{"mission_data":[
        {"id":5,"use":1,"category":3,"title":"a"},{"id":6,"use":1,"category":3},{"id":5,"use":1,"category":3,"title":"b"}]}})");
    Load(MissionDataTable::Instance());
    EXPECT_EQ(MissionDataTable::Instance().GetDayIds(), (std::vector<long long>{5, 6}));
    EXPECT_EQ(MissionDataTable::Instance().GetDayInfo(5)->title, "b");
    EXPECT_EQ(MissionDataTable::Instance().GetInfoOrNullById(5)->title, "a");
}

} // namespace
} // namespace Norvik
