/*
 * Assembles the two sides of a fight about to start and answers questions about them. A header
 * names the war kind and its target, the player's side is copied from the empire, preset, fleet
 * and hero stores, and each opponent variant converts its own source into the same commander,
 * formation and fleet list. The situation object holds the header, the sides and the bonuses, and
 * its getters fall back to empty or default values while a side is not set. Both fleet lists keep
 * null entries for empty places, so a position in the list stays a position in the formation.
 */
#include "player/PlayerWarSituation.h"

#include "player/PlayerCampaign.h"
#include "player/PlayerCampaignDto.h"
#include "player/PlayerBounty.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireInfoDto.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetInfoDto.h"
#include "player/PlayerHero.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerRaid.h"

#include "data/NpcTables.h"

namespace Norvik::Player {

// The constructor is private, so a header comes from one of these factories or as a copy of one.
// Each sets only the fields its war kind needs and leaves the others at 0, so read warKind before
// trusting an id. This factory takes the kind from the caller; the others fix their own.
PlayerWarSituationHeader PlayerWarSituationHeader::CreateForRace(PlayerWarKind warKind, std::int64_t enemyId, int tileId) {
    PlayerWarSituationHeader header(warKind);
    header.enemyId = enemyId;
    header.tileId = tileId;
    return header;
}

PlayerWarSituationHeader PlayerWarSituationHeader::CreateForCampaign(int roundId) {
    PlayerWarSituationHeader header(PlayerWarKind::Campaign);
    header.campaignRoundId = roundId;
    return header;
}

PlayerWarSituationHeader PlayerWarSituationHeader::CreateForBounty(std::int64_t npcId) {
    PlayerWarSituationHeader header(PlayerWarKind::Bounty);
    header.bountNpcId = npcId;
    return header;
}

PlayerWarSituationHeader PlayerWarSituationHeader::CreateForRaid(std::int64_t raidId) {
    PlayerWarSituationHeader header(PlayerWarKind::Raid);
    header.raidId = raidId;
    return header;
}

PlayerWarSituationHeader PlayerWarSituationHeader::CreateForReplay(int eReplayType, int index) {
    PlayerWarSituationHeader header(PlayerWarKind::Replay);
    header.replayType = eReplayType;
    header.replayIndex = index;
    return header;
}

int PlayerWarSituationData::NpcWeaponId(std::int64_t fleetId) {
    const auto* row = FleetNpcTable::Instance().GetInfoById(fleetId);
    return row ? row->weapon_id : 0;
}

void PlayerWarSituationEnemy::AddFleet(PlayerWarSituationData::FleetPtr fleet) {
    // The formation view places only ids above 0, so an empty place gets the id 0.
    m_enemyFleetIds.push_back(fleet ? fleet->fleetId : 0);
    // The id has to be read before this move, which leaves the pointer null. Each call adds one
    // entry to both lists, so the same index means the same place in each.
    m_enemyFleets.push_back(std::move(fleet));
}

namespace {

// An opponent fleet from a fleet row of its design table; the hero's image id rule differs per mode.
// A null place among the table's fleet rows reads as a row of id 0, which stays an empty place.
template <class Row>
PlayerWarSituationData::FleetPtr NpcFleet(const Row& row, int heroImageId) {
    // AddFleet turns this null into an empty place, so the rows after it keep their positions.
    if (row.npc_fleet_id == 0) return nullptr;
    auto fleet = std::make_shared<PlayerWarSituationData::Fleet>();
    fleet->fleetId = row.npc_fleet_id;
    fleet->heroId = row.npc_fleet_id;
    fleet->fleetGrade = 0;
    // An opponent from a design table starts at full strength: a ship_num of 50 gives 50 ships out
    // of 50.
    fleet->shipNumber = row.ship_num;
    fleet->shipMaxOutput = row.ship_num;
    fleet->shipRange = 0;
    fleet->weaponId = PlayerWarSituationData::NpcWeaponId(row.npc_fleet_id);
    fleet->heroImageId = heroImageId;
    fleet->heroSkillIds = {row.skill_id};
    return fleet;
}

} // namespace

PlayerWarSituationEnemyRace::PlayerWarSituationEnemyRace(EmpireSideKind side, const ResponseWarPreview& preview) {
    m_empireSideKind = side;
    m_enemyCommander = PlayerWarSituationData::Commander{preview.enemy_empire_name, preview.enemy_hero_image_id};
    m_enemyPresetFormation = preview.enemy_formation;
    for (const auto& entry : preview.enemy_fleets) {
        if (!entry) {
            // Skipping the entry instead would move every later fleet one place forward.
            AddFleet(nullptr);
            continue;
        }
        auto fleet = std::make_shared<PlayerWarSituationData::Fleet>();
        fleet->fleetId = entry->fleetId;
        fleet->fleetGrade = entry->fleetGrade;
        fleet->shipNumber = entry->shipNumber;
        fleet->shipMaxOutput = entry->shipMaxOutput;
        fleet->shipRange = entry->range;
        // Another empire's fleets are players' fleets, not NPC table rows: their own weapon is the one
        // they fight with.
        fleet->weaponId = entry->weaponKind;
        fleet->heroId = entry->heroId;
        fleet->heroName = entry->heroName;
        fleet->heroImageId = entry->heroImageId;
        fleet->heroSkillIds = entry->heroSkillIds;
        AddFleet(std::move(fleet));
    }
}

// The side kind is set before the null check, so a campaign opponent without info still reports
// NPC, with no commander and no fleets. Its formation then stays 0, which GetEnemyPresetFormation
// reads as 6001. The info is copied into the view, not moved, because m_info keeps it for the life
// of the object.
PlayerWarSituationEnemyCampaign::PlayerWarSituationEnemyCampaign(std::shared_ptr<PlayerCampaignNpcInfo> info) : m_info(std::move(info)) {
    m_empireSideKind = EmpireSideKind::NPC;
    if (!m_info) return;
    const PlayerCampaignNpcDto dto(m_info);
    m_enemyCommander = PlayerWarSituationData::Commander{dto.GetName(), dto.GetImageId()};
    m_enemyPresetFormation = dto.GetPresetFormation();
    for (const auto& row : dto.GetFleetDatas()) AddFleet(NpcFleet(row, row.npc_fleet_id));
}

PlayerWarSituationEnemyBounty::PlayerWarSituationEnemyBounty(std::int64_t npcId) {
    m_empireSideKind = EmpireSideKind::NPC;
    const PlayerBountyNpcDto dto(npcId);
    m_enemyCommander = PlayerWarSituationData::Commander{dto.GetName(), dto.GetImageId()};
    m_enemyPresetFormation = dto.GetPresetFormation();
    for (const auto& row : dto.GetFleetDatas()) AddFleet(NpcFleet(row, row.HeroImageId()));
}

PlayerWarSituationEnemyRaid::PlayerWarSituationEnemyRaid(std::shared_ptr<PlayerRaidInfo> info) {
    // Without raid info nothing is filled, not even the side kind, which stays at the value 0 from
    // the base class.
    if (!info) return;
    m_empireSideKind = EmpireSideKind::NPC;
    const PlayerRaidNpcDto dto(std::move(info));
    m_enemyCommander = PlayerWarSituationData::Commander{dto.GetApostleName(), dto.GetImageId()};
    m_enemyPresetFormation = dto.GetPresetFormation();
    for (const auto& row : dto.GetFleetDatas()) AddFleet(NpcFleet(row, row.heroImageId()));
}

// The reply's bonus type and the stored one are separate structs, so the values are copied field
// by field. Passing none overwrites the bonuses of an earlier fight with zeros. A bonus added to
// one struct needs a line here too.
void PlayerWarSituation::SetBuff(const std::optional<ResponseWarPreview::Buff>& buffOrNull) {
    if (!m_buff) m_buff.emplace();
    const ResponseWarPreview::Buff b = buffOrNull.value_or(ResponseWarPreview::Buff{});
    m_buff->attack = b.attack;
    m_buff->hp = b.hp;
    m_buff->aim = b.aim;
    m_buff->evasion = b.evasion;
    m_buff->score = b.score;
}

int PlayerWarSituation::GetBuffRatioByBoosterKind(int boosterKind) const {
    // GetBuff returns zeros until SetBuff has run, so this is valid before any preview. With an
    // aim bonus of 7, kind 103 gives 7 and kind 106 gives 0.
    const auto b = GetBuff();
    switch (boosterKind) {
    case 101: return b.attack;
    case 102: return b.hp;
    case 103: return b.aim;
    case 104: return b.evasion;
    case 105: return b.score;
    default: return 0;
    }
}

namespace {
// Named empty lists give both branches of the conditional the same type. The getters return by
// value, so a caller receives its own list, though the fleet entries in it are still shared.
const std::vector<PlayerWarSituationData::FleetPtr> kNoFleets;
const std::vector<std::int64_t> kNoIds;
} // namespace

// The pointer leads into the side object, so it must not be kept across SetMy or ReloadMy.
const PlayerWarSituationData::Commander* PlayerWarSituation::GetMyCommander() const {
    return m_my && m_my->GetCommander() ? &*m_my->GetCommander() : nullptr;
}
std::vector<PlayerWarSituationData::FleetPtr> PlayerWarSituation::GetMyFleetList() const { return m_my ? m_my->GetFleetList() : kNoFleets; }
std::vector<std::int64_t> PlayerWarSituation::GetMyFleetIdList() const { return m_my ? m_my->GetFleetIdList() : kNoIds; }
int PlayerWarSituation::GetMyPresetFormation() const {
    return m_my ? m_my->GetPresetFormation() : PlayerWarSituationData::kDefaultFormation;
}
// Reads the stores again into the same side object, for when the preset or its fleets have
// changed; does nothing without a side.
void PlayerWarSituation::ReloadMy() {
    if (m_my) m_my->LoadData();
}

const PlayerWarSituationData::Commander* PlayerWarSituation::GetEnemyCommander() const {
    return m_enemy && m_enemy->GetEnemyCommander() ? &*m_enemy->GetEnemyCommander() : nullptr;
}
std::vector<PlayerWarSituationData::FleetPtr> PlayerWarSituation::GetEnemyFleetList() const {
    return m_enemy ? m_enemy->GetEnemyFleets() : kNoFleets;
}
std::vector<std::int64_t> PlayerWarSituation::GetEnemyFleetIdList() const { return m_enemy ? m_enemy->GetEnemyFleetIds() : kNoIds; }
EmpireSideKind PlayerWarSituation::GetEnemySideKind() const {
    return m_enemy ? m_enemy->GetEmpireSideKind() : static_cast<EmpireSideKind>(0);
}
int PlayerWarSituation::GetEnemyPresetFormation() const {
    // The opponent's formation has been clamped to 6001..6009 by its getter, while the player's is
    // passed on as the preset holds it.
    return m_enemy ? m_enemy->GetEnemyPresetFormation() : PlayerWarSituationData::kDefaultFormation;
}

SceneKind PlayerWarSituation::GetScene() const {
    switch (GetWarKind()) {
    case PlayerWarKind::RaceTile: return SceneKind::WarRace;
    case PlayerWarKind::Campaign: return SceneKind::WarCampaign;
    case PlayerWarKind::Bounty: return SceneKind::WarBounty;
    case PlayerWarKind::Raid: return SceneKind::WarRaid;
    // Replay and Prologue end here, and so does a situation without a header, because GetWarKind
    // then reports Prologue.
    default: return SceneKind::WarSelect;
    }
}

// Also runs on a side that is already filled, so the commander and slot are reset first; otherwise
// a missing empire would leave the old ones in place. Without empire info the slot is 0 and the
// preset of slot 0 is looked up.
void PlayerWarSituationMy::LoadData() {
    m_commander.reset();
    m_presetSlot = 0;
    const auto* empire = PlayerEmpire::Instance();
    const auto info = empire ? empire->GetInfo() : nullptr;
    if (info) {
        const PlayerEmpireInfoDto dto(info);
        m_commander = PlayerWarSituationData::Commander{dto.GetUserName(), dto.GetHeroImageId()};
        m_presetSlot = dto.GetFleetPresetSlotCur();
    }
    // A ready slot without a preset record is an empty side in the default formation.
    m_presetInfo = PlayerFleetPreset::Instance().GetInfoOrNull(m_presetSlot);
    const PlayerFleetPresetInfo preset = m_presetInfo ? *m_presetInfo : PlayerFleetPresetInfo(m_presetSlot);
    m_presetFormation = preset.formation;
    m_fleetIds = preset.GetFleets();
    m_fleets.clear();
    for (auto id : m_fleetIds) {
        const auto fleet = id > 0 ? PlayerFleet::Instance().GetInfoOrNull(id) : nullptr;
        const auto hero = fleet ? PlayerHero::Instance().GetInfoByAssignId("F", id) : nullptr;
        // A fleet needs its hero to be listed. The null keeps m_fleets in step with m_fleetIds,
        // but the id list still holds the preset's own id, so an id above 0 may stand beside a
        // null fleet.
        if (!fleet || !hero) {
            m_fleets.push_back(nullptr);
            continue;
        }
        const PlayerFleetInfoDto fleetView(fleet);
        const PlayerHeroInfoDto heroView(hero);
        auto entry = std::make_shared<PlayerWarSituationData::Fleet>();
        entry->fleetId = fleet->uid;
        entry->fleetGrade = fleetView.GetGrade();
        entry->shipNumber = fleetView.GetShipNumber();
        entry->shipMaxOutput = fleetView.GetShipNumberMax();
        entry->shipRange = fleetView.GetRange();
        entry->weaponId = fleet->weapon1;
        entry->heroId = heroView.GetId();
        entry->heroName = heroView.GetName();
        entry->heroImageId = heroView.GetImageId();
        const auto skills = heroView.GetSkills();
        // Replaces the three default zeros, so the list is as long as the hero's skill list.
        entry->heroSkillIds.assign(skills.begin(), skills.end());
        m_fleets.push_back(std::move(entry));
    }
}

std::vector<PlayerFleetPreset::InfoPtr> PlayerWarSituationMy::GetPresetInfoList() const { return PlayerFleetPreset::Instance().GetInfoList(); }

PlayerFleetPreset::InfoPtr PlayerWarSituationMy::GetPresetInfo(int index) const {
    return PlayerFleetPreset::Instance().GetInfoOrNullByIndex(index);
}

// Reads the preset store directly, so it works without a player side and shows the store's current
// presets, not the snapshot taken by LoadData.
std::vector<PlayerFleetPreset::InfoPtr> PlayerWarSituation::GetMyPresetInfoList() const { return PlayerFleetPreset::Instance().GetInfoList(); }

PlayerFleetPreset::InfoPtr PlayerWarSituation::GetMyPresetInfo(int index) const {
    return PlayerFleetPreset::Instance().GetInfoOrNullByIndex(index);
}

} // namespace Norvik::Player
