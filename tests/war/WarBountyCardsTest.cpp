// The wanted cards made from a hunt's three targets, over bounty tables of the test's own.
#include "data/TableTestSupport.h"

#include "war/WarTargetEnemyWindow.h"

#include "data/NpcTables.h"
#include "player/PlayerBounty.h"

namespace wartest {
namespace {

using Norvik::War::WarTargetEnemyOneInfo;

// Feeds CreateByBounty a hunt with three target ids and checks the cards it returns, field by
// field and in target order. The rows are put in memory with Doc before Load fills the shared
// BountyNpcTable, which has to be loaded by the time the cards are made.
class WarBountyCardsTest : public Norvik::testsupport::TableTest {};

TEST_F(WarBountyCardsTest, ATargetTheTableHoldsFillsItsCardEvenWithoutNameOrScale) {
    UseMemory();
    Doc("bounty_npc", R"({"bounty_data":{"bounty_npcs":[
        {"id":8100,"image":851},
        {"id":8001,"image":852,"scale":2,"name":"Dread Corsair"}]}})");
    Load(Norvik::BountyNpcTable::Instance());
    Norvik::Player::PlayerBountyInfo bounty;
    bounty.target_id1 = 8100;
    bounty.target_id2 = 8001;
    bounty.target_id3 = 4242;
    const auto cards = WarTargetEnemyOneInfo::CreateByBounty(bounty);
    // The loop below indexes all three cards, so a missing one must stop the test here.
    ASSERT_EQ(cards.size(), 3u);
    struct Case {
        const char* what;
        std::int64_t npcId;
        int image, scale;
        const char* name;
    };
    const Case cases[] = {
        {"a row without name or scale", 8100, 851, 0, ""},
        {"a full row", 8001, 852, 2, "Dread Corsair"},
        {"a target missing from the table", 0, 0, 0, ""},
    };
    // Id 4242 is in no row, so its card reports NpcId 0 instead of the id asked for.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(cards[i].NpcId, cases[i].npcId);
        EXPECT_EQ(cards[i].SingleImageId, cases[i].image);
        EXPECT_EQ(cards[i].ShipScale, cases[i].scale);
        EXPECT_EQ(cards[i].NpcName, cases[i].name);
    }
}

} // namespace
} // namespace wartest
