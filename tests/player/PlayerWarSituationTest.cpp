/*
 * Checks how the war situation store puts together the two sides of a battle, its header and its
 * buffs. The own side is read from the empire's selected preset slot, the preset, its fleets and
 * the heroes assigned to them. The enemy side comes from a server preview or, for computer-run
 * enemies, from design table rows joined with the NPC fleet table. Both sides give fleets by
 * position, with null for an empty place, so indexes stay aligned with the formation.
 */
#include "player/PlayerWarSituation.h"

#include "player/PlayerCampaign.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerHero.h"
#include "player/PlayerRaid.h"

#include "TableFixture.h"

#include "core/SingletonRegistry.h"

#include "engine/testing/TestWorld.h"

#include "StoreTestSupport.h"

#include <gtest/gtest.h>

using namespace Norvik;
using namespace Norvik::Player;
using Norvik::Testing::LoadRows;

namespace {

struct PlayerWarSituationTest : ::testing::Test {
    engine::testing::TestWorld world;

    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // Slot 2 is the selected preset slot; the first test stores its preset for it and later
        // selects slot 3, which has none.
        storetest::SignInEmpire(world, [](PlayerEmpire::Info& e) {
            e.preset_slot = 2;
            e.side = 1;
        });
        // Id 7 is also used as a player's fleet id in the race preview test, so a mistaken lookup
        // there would show weapon 9 instead of 4.
        LoadRows<FleetNpcTable>(R"([{"id": 100234, "weapon_id": 3}, {"id": 7, "weapon_id": 9}])");
    }
    void TearDown() override { SingletonRegistry::ResetAllForTests(); }

    // A commander is a hero record of its own, tied to the fleet by assign_id. Its uid is 900 plus
    // the fleet's, so fleet 5 is led by hero 905.
    static void AddFleet(std::int64_t uid, int ships, int weapon, bool commanded) {
        auto fleet = std::make_shared<PlayerFleetInfo>();
        fleet->uid = uid;
        fleet->number = ships;
        fleet->max_output = 10;
        fleet->weapon1 = weapon;
        PlayerFleet::Instance().AddInfo(fleet);
        if (!commanded) return;
        auto hero = std::make_shared<PlayerHeroInfo>();
        hero->uid = 900 + uid;
        hero->status = "F";
        hero->assign_id = uid;
        hero->name = "Asta";
        hero->skill = 41;
        PlayerHero::Instance().AddInfo(hero);
    }
};

TEST_F(PlayerWarSituationTest, OwnSideComesFromTheReadyPresetAndItsCommanders) {
    AddFleet(5, 4, 2, true);
    AddFleet(7, 3, 1, false);
    auto preset = std::make_shared<PlayerFleetPresetInfo>(2);
    preset->formation = 6004;
    // Five places, with -1 for an empty one. Fleet 7 stands at index 2 but has no commander.
    preset->list = {5, -1, 7, -1, -1};
    PlayerFleetPreset::Instance().AddInfo(preset);

    auto& situation = PlayerWarSituation::Instance();
    situation.SetMy(std::make_shared<PlayerWarSituationMy>());
    ASSERT_NE(situation.GetMyCommander(), nullptr);
    EXPECT_EQ(situation.GetMyCommander()->name, "Nordholm");
    EXPECT_EQ(situation.GetMyPresetFormation(), 6004);
    // The id list still names fleet 7, while the fleet list below gives null for it: a place can
    // hold an id and yet field nothing.
    EXPECT_EQ(situation.GetMyFleetIdList(), (std::vector<std::int64_t>{5, -1, 7, -1, -1}));
    const auto fleets = situation.GetMyFleetList();
    ASSERT_EQ(fleets.size(), 5u);
    ASSERT_TRUE(fleets[0]);
    EXPECT_EQ(fleets[0]->shipNumber, 4);
    EXPECT_EQ(fleets[0]->weaponId, 2);
    EXPECT_EQ(fleets[0]->heroId, 905);
    // The hero's skill is expected at index 1, not 0; at() throws if the list is shorter, which
    // fails the test instead of reading past the end.
    EXPECT_EQ(fleets[0]->heroSkillIds.at(1), 41);
    for (int i : {1, 2, 3, 4}) EXPECT_EQ(fleets[i], nullptr) << i << ": empty, or a fleet without a commander";

    // The ready room switches to a slot without a preset: an empty side in the default formation.
    PlayerEmpire::Instance()->GetInfo()->preset_slot = 3;
    situation.ReloadMy();
    EXPECT_EQ(situation.GetMyPresetFormation(), 6001);
    EXPECT_EQ(situation.GetMyFleetIdList(), (std::vector<std::int64_t>(5, -1)));
    // The index is not the slot number: 0 finds the preset made for slot 2 even while slot 3 is
    // selected, and 1 gives null with one preset stored.
    EXPECT_EQ(situation.GetMyPresetInfo(0), preset);
    EXPECT_EQ(situation.GetMyPresetInfo(1), nullptr);
}

TEST_F(PlayerWarSituationTest, RaceEnemyFromThePreview) {
    ResponseWarPreview preview;
    preview.enemy_empire_name = "Südmark";
    preview.enemy_hero_image_id = 402031;
    preview.enemy_formation = 6010;
    ResponseWarPreview::Fleet fleet;
    fleet.fleetId = 7;
    fleet.weaponKind = 4;
    fleet.range = 3;
    fleet.heroSkillIds = {1, 2, 3};
    // The second place is empty. It must stay in the list as null, with an id of 0 or less, rather
    // than be dropped and shift later fleets forward.
    preview.enemy_fleets = {fleet, std::nullopt};

    auto& situation = PlayerWarSituation::Instance();
    situation.SetEnemy(std::make_shared<PlayerWarSituationEnemyRace>(EmpireSideKind::Tessal, preview));
    EXPECT_EQ(situation.GetEnemySideKind(), EmpireSideKind::Tessal);
    EXPECT_EQ(situation.GetEnemyCommander()->imageId, 402031);
    EXPECT_EQ(situation.GetEnemyPresetFormation(), 6001) << "6010 is no formation";
    const auto fleets = situation.GetEnemyFleetList();
    ASSERT_EQ(fleets.size(), 2u);
    EXPECT_EQ(fleets[0]->weaponId, 4) << "another empire's fleet fights with its own weapon, not an NPC row's";
    EXPECT_EQ(fleets[0]->shipRange, 3);
    EXPECT_EQ(fleets[1], nullptr);
    EXPECT_LE(situation.GetEnemyFleetIdList()[1], 0);
}

TEST_F(PlayerWarSituationTest, ComputerRunEnemiesFromTheirTables) {
    // Each NPC row names its fleets by npc_fleet_id; the weapon is not in these rows but in the
    // fleet table loaded by SetUp.
    LoadRows<CampaignNpcTable>(R"([{"id": 11, "name": "Warden", "image": 801,
        "fleetdatas": {"fleetdata": [{"npc_fleet_id": 7, "skill_id": 44, "ship_num": 5}]}}])");
    LoadRows<RaidNpcTable>(R"([{"id": 3, "name": "Kraken", "image": 1301,
        "fleetdatas": {"fleetdata": [{"npc_fleet_id": 100234, "skill_id": 0, "ship_num": 4}, null]}}])");
    LoadRows<BountyNpcTable>(R"([{"id": 21, "name": "Corsair", "image": 851, "fleetdatas": {"fleetdata": [{"npc_fleet_id": 7, "ship_num": 2}]}}])");

    auto npc = std::make_shared<PlayerCampaignNpcInfo>();
    npc->id = 11;
    const PlayerWarSituationEnemyCampaign campaign(npc);
    EXPECT_EQ(campaign.GetEmpireSideKind(), EmpireSideKind::NPC);
    EXPECT_EQ(campaign.GetEnemyCommander()->name, "Warden");
    ASSERT_EQ(campaign.GetEnemyFleets().size(), 1u);
    const auto& f = *campaign.GetEnemyFleets()[0];
    // Weapon 9 comes from fleet row 7 and the maximum output from ship_num 5, so this fleet draws
    // on two tables.
    EXPECT_EQ(f.weaponId, 9);
    EXPECT_EQ(f.shipMaxOutput, 5);
    EXPECT_EQ(f.heroImageId, 7);
    EXPECT_EQ(f.heroSkillIds, (std::vector<int>{44}));
    EXPECT_EQ(campaign.GetEnemyPresetFormation(), 6001);

    auto raidInfo = std::make_shared<PlayerRaidInfo>();
    raidInfo->raid_id = 3;
    const PlayerWarSituationEnemyRaid raid(raidInfo);
    ASSERT_EQ(raid.GetEnemyFleets().size(), 2u);
    // The hero image id is derived from the fleet id, not from the NPC's own image: 100234 gives
    // 10027, while 7 stays 7 for the campaign and bounty fleets.
    EXPECT_EQ(raid.GetEnemyFleets()[0]->heroImageId, 10027);
    EXPECT_EQ(raid.GetEnemyFleets()[0]->weaponId, 3);
    EXPECT_EQ(raid.GetEnemyFleets()[1], nullptr) << "a null row is an empty place";
    EXPECT_EQ(raid.GetEnemyPresetFormation(), 6001) << "the raid's formation 0 reads as the default";
    // A missing raid record must give an enemy with side kind 0 and no commander instead of a
    // crash.
    const PlayerWarSituationEnemyRaid noRaid(nullptr);
    EXPECT_EQ(static_cast<int>(noRaid.GetEmpireSideKind()), 0);
    EXPECT_FALSE(noRaid.GetEnemyCommander());

    // A bounty enemy is built straight from its table id, where the campaign and raid ones start
    // from a player's record.
    const PlayerWarSituationEnemyBounty bounty(21);
    EXPECT_EQ(bounty.GetEnemyCommander()->imageId, 851);
    EXPECT_EQ(bounty.GetEnemyFleets()[0]->heroImageId, 7);
}

TEST_F(PlayerWarSituationTest, HeaderScenesAndBuffs) {
    auto& situation = PlayerWarSituation::Instance();
    // These are the values before a header is set, so a scene can ask for them at once.
    EXPECT_EQ(situation.GetWarKind(), PlayerWarKind::Prologue);
    EXPECT_EQ(situation.GetScene(), SceneKind::WarSelect);
    struct Case {
        PlayerWarSituationHeader header;
        SceneKind scene;
    };
    // The scene follows the war kind, not the factory that made the header: both race headers come
    // from CreateForRace, yet the tile opens WarRace and the revenge WarSelect.
    const Case cases[] = {
        {PlayerWarSituationHeader::CreateForRace(PlayerWarKind::RaceTile, 4, 12), SceneKind::WarRace},
        {PlayerWarSituationHeader::CreateForRace(PlayerWarKind::RaceRevenge, 4, 0), SceneKind::WarSelect},
        {PlayerWarSituationHeader::CreateForCampaign(103), SceneKind::WarCampaign},
        {PlayerWarSituationHeader::CreateForBounty(21), SceneKind::WarBounty},
        {PlayerWarSituationHeader::CreateForRaid(5), SceneKind::WarRaid},
        {PlayerWarSituationHeader::CreateForReplay(2, 0), SceneKind::WarSelect},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.header.warKind));
        situation.SetHeader(c.header);
        EXPECT_EQ(situation.GetScene(), c.scene);
    }
    // The store still holds the last header of the loop, the replay one made from 2 and 0.
    EXPECT_EQ(situation.Header()->replayType, 2);
    EXPECT_EQ(situation.Header()->enemyId, 0);

    // The five buff values answer to kinds 101 to 105 in order, so 101 reads 10 and 105 reads 50.
    // A kind outside them, such as 114, gives 0, as does a situation without buffs. After the
    // reset, 103 would still read 30 if the old values were kept.
    EXPECT_EQ(situation.GetBuffRatioByBoosterKind(101), 0);
    situation.SetBuff(ResponseWarPreview::Buff{10, 20, 30, 40, 50});
    EXPECT_EQ(situation.GetBuffRatioByBoosterKind(101), 10);
    EXPECT_EQ(situation.GetBuffRatioByBoosterKind(105), 50);
    EXPECT_EQ(situation.GetBuffRatioByBoosterKind(114), 0);
    situation.SetBuff(std::nullopt);
    EXPECT_EQ(situation.GetBuffRatioByBoosterKind(103), 0);

    // Out-of-range values fall back to the default 6001 instead of the nearest bound: 6010 becomes
    // 6001, not 6009.
    for (auto [formation, expected] : {std::pair{6009, 6009}, {6010, 6001}, {6000, 6001}, {0, 6001}}) {
        EXPECT_EQ(PlayerWarSituationData::ClampFormation(formation), expected);
    }
}

} // namespace
