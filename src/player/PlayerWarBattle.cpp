/*
 * Turns a battle reply into the current battle record and computes the small views over it, such
 * as ship losses, damage sums and reload share. A reply is first read member by member into a
 * staging record; if a required part does not read, that staging record is dropped and the current
 * battle stays as it was. Rewards and drops are read afterwards and cannot reject the battle. Then
 * the staged parts are moved into the store, the turn counter is published, and the drops are
 * added to the inventory. The battle type has to be read before the rest, since it decides where
 * the opponent's portrait and the rewards come from.
 */
#include "player/PlayerWarBattle.h"

#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireInfoDto.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerInventory.h"
#include "player/PlayerRewardEntry.h"
#include "player/PlayerWarSituation.h"

#include "core/GameKindUtil.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Norvik::Player {

// Takes the present shipNumber as the fleet's maximum, so it has to run while the fleet still has
// the ships it starts with: a fleet arriving with 120 ships gets local_ship_max 120, and a later
// call would record whatever is left by then.
void PlayerWarBattleFleet::SetupLocalData(int posIndex) {
    local_trigger_damage = false;
    local_trigger_miss = false;
    local_selected = false;
    local_trigger_destory_all = false;
    local_trigger_destory = false;
    local_trigger_revive = false;
    local_ship_max = shipNumber;
    local_pos_index = posIndex;
}

FleetWeaponFlag PlayerWarBattleFleet::GetWeaponKind() const { return FleetWeaponFlagUtil::ToEnumById(weaponKind); }

// Both numbers are cast before dividing, since 3 / 4 as integers would give 0 instead of 0.75. The
// early return avoids a division by zero, and the clamp turns an overfull 5 of 4 into 1.
float PlayerWarBattleFleet::GetReloadFactor() const {
    if (reloadMax <= 0) return 0.0f;
    return std::clamp(static_cast<float>(reloadCur) / static_cast<float>(reloadMax), 0.0f, 1.0f);
}

// The raid bosses are the computer-run portraits above 1300.
bool PlayerWarBattleFleet::IsRaid() const { return heroImageId > 1300 && PlayerHeroImageUtil::IsNpc(heroImageId); }

// Takes the buffs of the sub-action itself, not those nested in its targets or splash. Order is
// kept, and a fleet with two buffs is listed twice.
std::vector<std::int64_t> PlayerWarBattleTurnSubAction::GetBuffFleetIds() const {
    std::vector<std::int64_t> ids;
    ids.reserve(buff.size());
    for (const auto& b : buff) ids.push_back(b.fleetId);
    return ids;
}

// Losses are summed in whole upkeep units and divided once at the end. Fleets going from 100 to 60
// and from 50 to 50 give start 150, lost 40, remaining 110, and ratios of about 0.27 and 0.73.
PlayerWarBattleResultDto::ShipSum PlayerWarBattleResultDto::CalcShipSum(const std::vector<PlayerWarBattleResultFleet>& fleets) {
    int start = 0;
    int lost = 0;
    for (const auto& f : fleets) {
        start += f.start_upkeep;
        lost += f.start_upkeep - f.remain_upkeep;
    }
    const float lostRatio = start == 0 ? 0.0f : static_cast<float>(lost) / static_cast<float>(start);
    const float remainRatio = start == 0 ? 0.0f : 1.0f - lostRatio;
    return {start, lost, start - lost, lostRatio, remainRatio};
}

// Adds up in 64 bits like the fields it reads; an empty list gives two zeros.
std::pair<std::int64_t, std::int64_t> PlayerWarBattleResultDto::CalcDamageSum(const std::vector<PlayerWarBattleResultFleet>& fleets) {
    std::int64_t attack = 0;
    std::int64_t damage = 0;
    for (const auto& f : fleets) {
        attack += f.total_attack;
        damage += f.total_damage;
    }
    return {attack, damage};
}

namespace {
// MyFleets and EnemyFleets return references, so a report without a fleet part needs a list that
// outlives the call; a local empty vector would dangle.
const std::vector<PlayerWarBattleResultFleet>& NoFleets() {
    static const std::vector<PlayerWarBattleResultFleet> none;
    return none;
}
} // namespace

const std::vector<PlayerWarBattleResultFleet>& PlayerWarBattleResultDto::MyFleets() const {
    return m_result.fleet ? m_result.fleet->my_fleets : NoFleets();
}
const std::vector<PlayerWarBattleResultFleet>& PlayerWarBattleResultDto::EnemyFleets() const {
    return m_result.fleet ? m_result.fleet->enemy_fleets : NoFleets();
}

// The sprite comes from the player's empire record, not from the result report, so it can differ
// after the empire changes. Without that record there is no sprite; the number is 0 either way.
std::pair<std::optional<engine::Sprite>, int> PlayerWarBattleResultDto::GetRank() const {
    const auto& info = PlayerEmpire::Instance() ? PlayerEmpire::Instance()->GetInfo() : nullptr;
    if (!info) return {std::nullopt, 0};
    return {PlayerEmpireInfoDto(info).GetUserSprite(), 0};
}

// For the computer-run kinds `my` is not looked at. A battle_type outside the listed kinds takes
// the default branch and gets the opposing empire.
EmpireSideKind PlayerWarBattle::GetOtherEmpireSide(int my) const {
    switch (static_cast<PlayerWarKind>(battle_type)) {
    case PlayerWarKind::Campaign:
    case PlayerWarKind::Bounty:
    case PlayerWarKind::Raid: return EmpireSideKind::NPC;
    default: return static_cast<EmpireSideKind>(EmpireSideKindUtil::ToEnemy(my));
    }
}

// Returns the reactive holder rather than the fleet, so the caller can both change the fleet and
// reach its observers. Empty holders are skipped, and an unknown id gives null.
PlayerWarBattle::RxFleetPtr PlayerWarBattle::FindRxFleet(std::int64_t fleetId) const {
    for (const auto* list : {&m_myRxFleetList, &m_enemyRxFleetList}) {
        for (const auto& rx : *list) {
            if (rx && rx->Value() && rx->Value()->fleetId == fleetId) return rx;
        }
    }
    return nullptr;
}

PlayerWarBattle::RxFleetPtr PlayerWarBattle::CreateRxFleet(PlayerWarBattleFleet fleet) {
    return std::make_shared<RxFleet>(std::make_shared<PlayerWarBattleFleet>(std::move(fleet)));
}

namespace {

engine::Log BattleLog() { return engine::Log("battle"); }

// One battle read from a reply, not yet the current one.
struct StagedBattle {
    int battle_type = 0;
    std::string my_empire_name;
    int my_hero_image_id = 0;
    int my_formation = 0;
    std::string enemy_empire_name;
    int enemy_formation = 0;
    // Stays empty when the reply's kind supplies no portrait, which the commit tells apart from a
    // portrait id of 0.
    std::optional<int> enemy_hero_image_id;
    std::vector<PlayerWarBattle::RxFleetPtr> myFleets;
    std::vector<PlayerWarBattle::RxFleetPtr> enemyFleets;
    PlayerWarBattleTurnInfo turnInfo;
    std::vector<PlayerWarBattleFieldBuff> fieldBuffs;
    std::vector<PlayerWarBattleTurn> turns;
    PlayerWarBattleResult result;
    PlayerWarBattleReward reward;
};

// The wire form of "reward_list": an object whose "item" member holds the dropped items.
struct DropList {
    std::vector<PlayerRewardItem> item;
};
BOOST_DESCRIBE_STRUCT(DropList, (), (item))

// What a null member means: the field's default (an empty list, say), or a broken reply.
enum class OnNull { Keep, Fail };

// Maps the member `key`: false, logged, when it is absent, of the wrong kind, or has a member of the wrong
// kind inside.
template <class T>
bool ReadMember(const engine::json::Object& payload, std::string_view key, T& out, OnNull onNull) {
    const auto it = payload.find(key);
    if (it == payload.end()) {
        BattleLog().Warn("battle reply lacks \"{}\"", key);
        return false;
    }
    const engine::json::Value& jv = it->value();
    if (jv.is_null()) {
        // With Keep, a null counts as read and `out` is left untouched, so the caller's initial
        // value stands. An absent member fails under either choice.
        if (onNull == OnNull::Fail) {
            BattleLog().Warn("battle reply has a null \"{}\"", key);
            return false;
        }
        return true;
    }
    engine::json::MapOptions options;
    options.rootPath = key;
    const auto mapped = engine::json::MapTo(jv, out, options);
    if (!mapped) {
        BattleLog().Warn("battle reply member \"{}\" does not read: {}", key, mapped.Summary());
        return false;
    }
    return true;
}

bool ReadFleets(const engine::json::Object& payload, std::string_view key, std::vector<PlayerWarBattle::RxFleetPtr>& out) {
    // The elements are optional so that a null slot can be told from a fleet. A list of A, null, B
    // yields two fleets, at positions 0 and 2.
    std::vector<std::optional<PlayerWarBattleFleet>> fleets;
    if (!ReadMember(payload, key, fleets, OnNull::Keep)) return false;
    // Positions count null elements too, so the formation slots keep their places.
    for (std::size_t i = 0; i < fleets.size(); ++i) {
        if (!fleets[i]) continue;
        // Must come before the move on the next line, which hands the fleet's contents to the
        // holder.
        fleets[i]->SetupLocalData(static_cast<int>(i));
        out.push_back(PlayerWarBattle::CreateRxFleet(std::move(*fleets[i])));
    }
    return true;
}

bool ReadHead(const engine::json::Object& payload, StagedBattle& b) {
    // Null is refused here, unlike in the other head members, because the switch below and the
    // reward reading both branch on this value.
    if (!ReadMember(payload, "battle_type", b.battle_type, OnNull::Fail)) return false;
    if (!ReadMember(payload, "my_empire_name", b.my_empire_name, OnNull::Keep)) return false;
    if (!ReadMember(payload, "my_empire_hero", b.my_hero_image_id, OnNull::Keep)) return false;
    if (!ReadMember(payload, "my_formation", b.my_formation, OnNull::Keep)) return false;
    if (!ReadMember(payload, "enemy_empire_name", b.enemy_empire_name, OnNull::Keep)) return false;
    if (!ReadMember(payload, "enemy_formation", b.enemy_formation, OnNull::Keep)) return false;
    switch (static_cast<PlayerWarKind>(b.battle_type)) {
    case PlayerWarKind::RaceTile: {
        int image = 0;
        if (!ReadMember(payload, "enemy_empire_hero", image, OnNull::Keep)) return false;
        b.enemy_hero_image_id = image;
        break;
    }
    case PlayerWarKind::RaceRevenge:
    case PlayerWarKind::Replay: {
        // The opponent's portrait comes with the reply when the server has one; the last battle's
        // opponent is never shown in its place.
        int image = 0;
        // ReadMember treats an absent key as a failure, so presence is tested first. An absent or
        // null portrait becomes 0, while one of the wrong kind still rejects the reply.
        if (payload.contains("enemy_empire_hero") && !ReadMember(payload, "enemy_empire_hero", image, OnNull::Keep)) return false;
        b.enemy_hero_image_id = image;
        break;
    }
    case PlayerWarKind::Campaign:
    case PlayerWarKind::Bounty:
    case PlayerWarKind::Raid:
        // The screen put the computer-run opponent into the war situation before the battle.
        if (const auto* commander = PlayerWarSituation::Instance().GetEnemyCommander()) b.enemy_hero_image_id = commander->imageId;
        break;
    default: break;
    }
    return true;
}

// The reward part recovers on its own: a reward that does not read leaves no resources.
void ReadReward(const engine::json::Object& payload, StagedBattle& b) {
    auto& reward = b.reward;
    switch (static_cast<PlayerWarKind>(b.battle_type)) {
    case PlayerWarKind::RaceTile:
    case PlayerWarKind::RaceRevenge: {
        PlayerWarBattleRewardWar war;
        if (!ReadMember(payload, "reward_war", war, OnNull::Fail)) {
            reward.resources.reset();
            return;
        }
        // Copied field by field because the wire form holds narrower integers than the reward
        // record. The score members exist in this form but not in the computer-run one.
        PlayerWarBattleRewardResources res;
        res.gold = war.gold;
        res.mineral = war.mineral;
        res.element1 = war.element1;
        res.element2 = war.element2;
        res.element3 = war.element3;
        res.attack_score = war.attack_score;
        res.enemy_score = war.enemy_score;
        reward.resources = res;
        return;
    }
    case PlayerWarKind::Campaign:
    case PlayerWarKind::Raid: {
        PlayerWarBattleRewardNpc npc;
        if (!ReadMember(payload, "reward_npc", npc, OnNull::Fail)) {
            reward.resources.reset();
            reward.item_list.clear();
            return;
        }
        // Resources not named here, such as the elements and scores, stay 0.
        reward.resources = PlayerWarBattleRewardResources{.gold = npc.resources.gold, .mineral = npc.resources.mineral, .exp = npc.resources.exp};
        reward.item_list = npc.item_list;
        return;
    }
    case PlayerWarKind::Bounty: {
        PlayerWarBattleRewardNpc npc;
        // The bounty has the same wire form under another key, and only its resources are taken
        // over.
        if (!ReadMember(payload, "reward", npc, OnNull::Fail)) {
            reward.resources.reset();
            return;
        }
        reward.resources = PlayerWarBattleRewardResources{.gold = npc.resources.gold, .mineral = npc.resources.mineral, .exp = npc.resources.exp};
        return;
    }
    default: return;
    }
}

// The drop part recovers on its own too: a drop list that does not read drops nothing.
void ReadDrops(const engine::json::Object& payload, StagedBattle& b) {
    // The staged reward began as a copy of the last battle's, so its drops have to go before
    // anything can fail; otherwise the old items would be credited to the inventory a second time.
    b.reward.drop_list.clear();
    DropList drops;
    if (!ReadMember(payload, "reward_list", drops, OnNull::Fail)) return;
    for (const auto& item : drops.item) b.reward.drop_list.push_back({item.item_id, item.item_cnt, false});
}

} // namespace

bool PlayerWarBattle::ApplyBattleReply(const engine::json::Value& payload) {
    const auto* obj = payload.if_object();
    if (!obj) {
        BattleLog().Warn("battle reply is not an object");
        return false;
    }
    StagedBattle b;
    b.reward = m_reward;   // kinds without rewards keep the last ones
    TurnInfoPtr turnInfo = std::make_shared<PlayerWarBattleTurnInfo>();
    // The chain stops at the first part that fails. ReadHead stands first because it fills in the
    // battle type.
    if (!ReadHead(*obj, b) || !ReadFleets(*obj, "my_fleets", b.myFleets) || !ReadFleets(*obj, "enemy_fleets", b.enemyFleets) ||
        !ReadMember(*obj, "turn_info", *turnInfo, OnNull::Fail) ||
        !ReadMember(*obj, "field_buff", b.fieldBuffs, OnNull::Keep) || !ReadMember(*obj, "turn_datas", b.turns, OnNull::Keep) ||
        !ReadMember(*obj, "result", b.result, OnNull::Fail)) {
        return false;
    }
    ReadReward(*obj, b);
    ReadDrops(*obj, b);

    // From here on no step can reject the reply, which is what keeps the stored battle from ending
    // up half replaced.
    battle_type = b.battle_type;
    my_empire_name = std::move(b.my_empire_name);
    my_hero_image_id = b.my_hero_image_id;
    my_formation = b.my_formation;
    enemy_empire_name = std::move(b.enemy_empire_name);
    enemy_formation = b.enemy_formation;
    // A kind that supplied no portrait leaves the stored one as it is.
    if (b.enemy_hero_image_id) enemy_hero_image_id = *b.enemy_hero_image_id;
    m_myRxFleetList = std::move(b.myFleets);
    m_enemyRxFleetList = std::move(b.enemyFleets);
    m_fieldBuffList = std::move(b.fieldBuffs);
    m_turnDataList = std::move(b.turns);
    m_resultReport = std::move(b.result);
    m_reward = std::move(b.reward);
    // Set after the other members, so an observer that reacts to the new turn counter already
    // finds this battle's fleets, turns, result and reward.
    m_rxTurnInfo.SetValue(std::move(turnInfo));
    // Reads m_reward, so it has to follow the commit. It runs on each successful call, so applying
    // the same reply twice credits its drops twice.
    CreditDropsToInventory();
    return true;
}

// Dropped items raise the count of a held item in place; an item the stock does not hold yet stays out
// of it until the next inventory reply lists it.
void PlayerWarBattle::CreditDropsToInventory() {
    auto& inventory = PlayerInventory::Instance();
    for (const auto& drop : m_reward.drop_list) {
        PlayerInventory::InfoPtr held;
        // An item the inventory does not hold is skipped without ending the loop, so later drops
        // still count.
        if (!inventory.FindInfoById(drop.item_id, held)) continue;
        held->item_cnt += drop.item_cnt;
        inventory.UpdateInfo(held, false);
    }
}

} // namespace Norvik::Player
