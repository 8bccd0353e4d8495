/*
 * Checks user levels, level bonuses, unlock rows, titles and tutorial rows. Most tables are filled
 * from a document and answer with null for an unknown key. The unlock table is different, as its
 * rows are built in and need no document. Titles are grouped by type at load time, and their
 * lookups by id, code and position work on those groups.
 */
#include "TableTestSupport.h"

#include "data/LevelTables.h"
#include "data/TutorialTables.h"

namespace Norvik {
namespace {

using testsupport::TableTest;

class LevelTables : public TableTest {};

TEST_F(LevelTables, UserLevelsAndBonusesByLevel) {
    Load(UserLevelTable::Instance());
    Load(LevelBonusTable::Instance());
    const auto* three = UserLevelTable::Instance().GetInfoByLevel(3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->exp, 300);
    EXPECT_EQ(three->GetMaxExp(), 600);
    EXPECT_EQ(three->effects.max_ap, 53);
    EXPECT_FALSE(UserLevelTable::Instance().ExistsInfoByLevel(99));
    const auto* five = LevelBonusTable::Instance().GetInfoByLevel(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->pack_data.item_datas.item_data.size(), 2u);
    EXPECT_EQ(five->pack_data.hero_data.image, 1011);
    EXPECT_EQ(five->pack_data.tron_data.op1_abil, 3);
    EXPECT_EQ(LevelBonusTable::Instance().GetInfoByLevel(6), nullptr);
}

TEST_F(LevelTables, UnlockRowsAreBuiltInAndReportOnlyTheUpperBound) {
    // No document is supplied after this switch, so whatever rows the load produces cannot come
    // from one.
    UseMemory();
    // 10 and 20 are the bounds of the progress range. A single report of 20 is expected, with no
    // steps in between.
    const auto reported = Load(UserLevelUnLockTable::Instance(), 10, 20);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0], 20.0f);
    auto& t = UserLevelUnLockTable::Instance();
    EXPECT_EQ(t.GetInfoArray().size(), 11u);
    const auto* ten = t.GetInfoByLevel(10);
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->info_term_keys, (std::vector<std::string>{"info_release_gremlin", "info_release_war", "info_release_reinforce"}));
    // The pointer starts at a valid row so that the next check can prove that a failed search
    // resets it to null instead of leaving the old row behind.
    const UserLevelUnLockTable::Info* info = ten;
    EXPECT_FALSE(t.FindInfoByLevel(15, info));
    EXPECT_EQ(info, nullptr);
    EXPECT_TRUE(t.FindInfoByLevel(110, info));
}

TEST_F(LevelTables, TitlesAreGroupedByTypeAndSortedById) {
    Load(TitleTable::Instance());
    auto& t = TitleTable::Instance();
    // Type 5 stands before type 3, so the types are not sorted by number, unlike the ids inside
    // each group.
    EXPECT_EQ(t.GetTypeList(), (std::vector<int>{5, 3}));
    const auto* five = t.GetInfoListByType(5);
    ASSERT_NE(five, nullptr);
    ASSERT_EQ(five->size(), 3u);   // the row not in use is dropped
    EXPECT_EQ((*five)[0].id, 10);
    EXPECT_EQ((*five)[2].id, 30);
    // Positions count from zero within the type: 30 is the third of the three ids, hence 2. The
    // dropped title 40 and the unknown type 7 both give -1.
    EXPECT_EQ(t.GetIndexByIdInGroupType(5, 30), 2);
    EXPECT_EQ(t.GetIndexByIdInGroupType(5, 40), -1);
    EXPECT_EQ(t.GetIndexByIdInGroupType(7, 10), -1);
    EXPECT_EQ(t.GetInfoById(40), nullptr);
    EXPECT_EQ(t.GetInfoById(101)->type, 3);
    EXPECT_TRUE(t.ExistsInfoByTypeAndId(3, 101));
    EXPECT_FALSE(t.ExistsInfoByTypeAndId(5, 101));
    EXPECT_EQ(t.GetIdByCode("CgkI_explorer"), 101);
    // 0 stands for a code that is not found, so it cannot be told apart from a title with id 0.
    EXPECT_EQ(t.GetIdByCode("nothing"), 0);
    EXPECT_FALSE(t.ExistsInfoListByType(4));
}

TEST_F(LevelTables, TitlesWithoutADocumentAnswerAsEmpty) {
    UseMemory();
    Load(TitleTable::Instance());
    EXPECT_TRUE(TitleTable::Instance().GetTypeList().empty());
    EXPECT_EQ(TitleTable::Instance().GetInfoListByType(5), nullptr);
    EXPECT_EQ(TitleTable::Instance().GetIdByCode(""), 0);
}

TEST_F(LevelTables, TutorialRowsByIdAndPosition) {
    Load(TutorialTable::Instance());
    Load(TutorialGuideTable::Instance());
    auto& t = TutorialTable::Instance();
    ASSERT_NE(t.GetInfoById(1001), nullptr);
    EXPECT_EQ(t.GetInfoById(1001)->title, "Appoint a governor");   // the first of two rows with that id
    EXPECT_EQ(t.GetInfoById(1), nullptr);
    EXPECT_FALSE(t.ExistsInfoById(1));
    // Index 2 is dereferenced below, so the test stops here if the table has fewer than three
    // rows.
    ASSERT_GT(t.CountOfInfo(), 2);
    EXPECT_EQ(t.GetInfoByIndex(2)->title, "Duplicate");   // the second 1001, third in the table
    // The count is one past the last valid index, and the table answers null there instead of
    // reading beyond its rows.
    EXPECT_EQ(t.GetInfoByIndex(t.CountOfInfo()), nullptr);
    EXPECT_EQ(TutorialGuideTable::Instance().GetInfoById(2)->text, "Pick a hull.");
}

} // namespace
} // namespace Norvik
