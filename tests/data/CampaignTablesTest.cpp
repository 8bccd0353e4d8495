/*
 * Checks the NPC fleet, bounty, campaign, raid and chapter tables through their singleton
 * instances. Tests fill a table with the fixture's Load, either from prepared documents or, after
 * UseMemory, from JSON text given to Doc, and then query Instance(). The instances are shared
 * across the process, so a test must not count on rows that another test loaded. Within a test the
 * order is UseMemory, Doc, Load, then the lookups.
 */
#include "TableTestSupport.h"

#include "data/CampaignTables.h"
#include "data/NpcTables.h"

namespace Norvik {
namespace {

using testsupport::TableTest;

class CampaignTables : public TableTest {};

TEST_F(CampaignTables, NpcFleetsAndTheirHeroImages) {
    Load(FleetNpcTable::Instance());
    Load(BountyNpcTable::Instance());
    Load(CampaignNpcTable::Instance());
    Load(RaidNpcTable::Instance());
    // The id is 2^32 + 2, so the lookup must keep all 64 bits; cut to 32 bits it would ask for row
    // 2.
    EXPECT_EQ(FleetNpcTable::Instance().GetInfoById(4294967298)->weapon_id, 2402);
    const auto* bounty = BountyNpcTable::Instance().GetInfoById(8001);
    ASSERT_NE(bounty, nullptr);
    // This value is above the 32-bit integer range, so exp has to be read and stored as a 64-bit
    // number.
    EXPECT_EQ(bounty->exp, 6000000000);
    const auto& fleets = bounty->fleetdatas->fleetdata;
    EXPECT_EQ(fleets[0].HeroImageId(), 2);   // computed, the document's member is ignored
    EXPECT_EQ(fleets[1].HeroImageId(), 501);
    EXPECT_EQ(CampaignNpcTable::Instance().GetInfoById(7001)->fleetdatas->fleetdata[0].npc_fleet_id, 1234);
    auto& raid = RaidNpcTable::Instance();
    // Cut to 32 bits this id becomes 7, a row that exists, so null shows that the key is compared
    // at full width.
    EXPECT_EQ(raid.GetInfoById((1LL << 32) + 7), nullptr);
    const auto& raidFleets = raid.GetInfoById(7)->fleetdatas->fleetdata;
    EXPECT_EQ(raidFleets[0].heroImageId(), 127);
    EXPECT_EQ(raidFleets[1].heroImageId(), 1);
    EXPECT_EQ(raidFleets[2].heroImageId(), 0);
    // A fleet id below zero gives a negative image id; the computed value is not raised to 0.
    RaidFleetData negative;
    negative.npc_fleet_id = -15;
    EXPECT_EQ(negative.heroImageId(), -6);
    EXPECT_EQ(raid.GetInfoList().size(), 1u);
}

TEST_F(CampaignTables, RaidTableIsEmptyBeforeItsDocument) {
    EXPECT_EQ(RaidNpcTable::Instance().CountOfInfo(), 0);
    EXPECT_TRUE(RaidNpcTable::Instance().GetInfoList().empty());
}

TEST_F(CampaignTables, ABountyDocumentWithoutItsRootKeepsTheRows) {
    UseMemory();
    Doc("bounty_npc", R"({"bounty_data":{"bounty_npcs":[{"id":1}]}})");
    Load(BountyNpcTable::Instance());
    // This document parses but lacks the bounty_data root, and loading it leaves the one earlier
    // row in place.
    Doc("bounty_npc", R"({"other":{}})");
    Load(BountyNpcTable::Instance());
    EXPECT_EQ(BountyNpcTable::Instance().CountOfInfo(), 1);
}

TEST_F(CampaignTables, ChaptersRoundsAndDialogues) {
    Load(CampaignChapterTable::Instance());
    Load(CampaignTable::Instance());
    auto& chapters = CampaignChapterTable::Instance();
    EXPECT_EQ(chapters.ZoneIdMax(), 100);
    EXPECT_EQ(chapters.ZoneCount(), 3);
    EXPECT_EQ(CampaignTable::Instance().MaxPointID(), 3);
    EXPECT_EQ(CampaignTable::Instance().GetInfoById(101)->npcs.npc.id, 7001);
    EXPECT_EQ(CampaignTable::Instance().GetInfoById(100)->rounds_dialogue_2.rounds.round.dialogue[0].id, 11);

    const auto* row = chapters.GetInfoById(100);
    struct Case {
        int side;
        bool opening;
        int firstLineId;
    } cases[] = {{1, true, 1}, {1, false, 3}, {2, true, 5}, {3, true, 5}, {2, false, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.opening);
        const auto* lines = CampaignChapterTableUtil::GetDialogueList(row, c.side, c.opening);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ((*lines)[0].id, c.firstLineId);
    }
    // These checks compare pointers, not contents: equal arguments must return the same stored
    // list, and the enum overload must reach the lists of the integer one.
    EXPECT_EQ(CampaignChapterTableUtil::GetDialogueList(100, 1, true), CampaignChapterTableUtil::GetDialogueList(100, 1, true));
    EXPECT_EQ(CampaignChapterTableUtil::GetDialogueList(100, EmpireSideKind::NPC, false), CampaignChapterTableUtil::GetDialogueList(100, 2, false));
    EXPECT_NE(CampaignChapterTableUtil::GetDialogueList(100, EmpireSideKind::Arvon, false), CampaignChapterTableUtil::GetDialogueList(100, 2, false));
    EXPECT_NE(CampaignChapterTableUtil::GetDialogueList(1, 1, true), nullptr);   // the first chapter opens with its talk
    EXPECT_EQ(CampaignChapterTableUtil::GetDialogueList(4242, 1, true), nullptr);
}

TEST_F(CampaignTables, ChapterValuesCountDuplicatesAndTakeTheEarlierRow) {
    UseMemory();
    // Zone 3 appears twice. The count is 3 because rows are counted rather than distinct ids, the
    // maximum is 10, and the lookup stops at the first row, "a".
    Doc("campaign_chapter", R"({"campaign_chapter":{"chapter_info":[{"zone_id":3,"name":"a"},{"zone_id":10},{"zone_id":3,"name":"b"}]}})");
    Load(CampaignChapterTable::Instance());
    EXPECT_EQ(CampaignChapterTable::Instance().ZoneIdMax(), 10);
    EXPECT_EQ(CampaignChapterTable::Instance().ZoneCount(), 3);
    EXPECT_EQ(CampaignChapterTable::Instance().GetInfoById(3)->name, "a");
}

} // namespace
} // namespace Norvik
