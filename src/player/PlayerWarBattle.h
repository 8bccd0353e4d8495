#pragma once
// One battle exactly as the server computed it: both sides, the turns with every action, the result and
// the rewards. One record for the whole run; each battle reply replaces it whole, and only once the
// reply has been read completely, so a broken reply never leaves half of one battle over another.
#include "core/EmpireSideKind.h"
#include "core/FleetFlags.h"
#include "core/Singleton.h"

#include "engine/json/Json.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Sprite.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Norvik::Player {

enum class PlayerWarKind : int {
    RaceTile = 1100,
    RaceRevenge = 1200,
    Campaign = 1300,
    Bounty = 1400,
    Raid = 1500,
    Replay = 1600,
    Prologue = 99999,
};

struct PlayerWarBattleTurnInfo {
    int distance = 0;
    int max = 0;
    int current = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleTurnInfo, (), (distance, max, current))

// One fleet of either side. The server's members come first; the `local_` members belong to the replay,
// which raises the one-shot triggers just before it forces a notification of the fleet's value.
struct PlayerWarBattleFleet {
    std::int64_t fleetId = 0;
    int fleetGrade = 0;
    int shipNumber = 0;
    std::int64_t heroId = 0;
    std::string heroName;
    int heroImageId = 0;
    std::vector<int> heroSkillIds = {0, 0, 0};
    int weaponKind = 0;
    int hitRatio = 0;
    std::int64_t damage = 0;
    int range = 0;
    int reloadCur = 0;
    int reloadMax = 0;
    int reloadFactor = 0;
    std::int64_t heal = 0;
    int resistRepeater = 0, resistBallista = 0, resistBeam = 0, resistRailgun = 0;
    int shield = 0;
    int dodge = 0;
    int dodgeRepeater = 0, dodgeBallista = 0, dodgeBeam = 0, dodgeRailgun = 0;
    bool selected = false;

    bool local_selected = false;
    bool local_trigger_destory_all = false;
    bool local_trigger_destory = false;
    bool local_trigger_revive = false;
    bool local_trigger_damage = false;
    bool local_trigger_miss = false;
    bool local_trigger_reload = false;
    bool local_trigger_buff = false;
    bool local_trigger_skill = false;
    int local_ship_max = 0;
    int local_pos_index = 0;
    bool local_buff_on = false;
    int local_buff_type = 0;
    std::vector<int> local_buff_type_list;
    int local_skill_id = 0;
    int local_skill_level = 0;

    void SetupLocalData(int posIndex);
    int GetHeroImageId() const { return heroImageId; }
    int GetWeaponId() const { return weaponKind; }
    FleetWeaponFlag GetWeaponKind() const;
    // The second of the hero's skills; 0 when the hero has fewer than two.
    int GetSkillId() const { return heroSkillIds.size() < 2 ? 0 : heroSkillIds[1]; }
    int GetShipTier() const { return fleetGrade % 10; }
    // Loaded share of the reload, 0..1; 0 without a reload length.
    float GetReloadFactor() const;
    bool IsRaid() const;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleFleet, (),
                      (fleetId, fleetGrade, shipNumber, heroId, heroName, heroImageId, heroSkillIds, weaponKind, hitRatio, damage, range,
                       reloadCur, reloadMax, reloadFactor, heal, resistRepeater, resistBallista, resistBeam, resistRailgun, shield, dodge,
                       dodgeRepeater, dodgeBallista, dodgeBeam, dodgeRailgun, selected))

// Side codes: 1 the player's side, 2 the opposing side, 3 either side.
struct PlayerWarBattleTurnBuff {
    int side = 0;
    std::int64_t fleetId = 0;
    bool buff_on = false;
    int type = 0;   // 71 is the shield
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleTurnBuff, (), (side, fleetId, buff_on, type))

// A fleet hit directly or by splash.
struct PlayerWarBattleTurnTarget {
    int side = 0;
    std::int64_t fleetId = 0;
    std::int64_t damage = 0;
    int destroy_count = 0;
    bool all_destroy = false;
    int heal = 0;
    std::vector<PlayerWarBattleTurnBuff> buff;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleTurnTarget, (), (side, fleetId, damage, destroy_count, all_destroy, heal, buff))

struct PlayerWarBattleTurnSubAction {
    int side = 0;
    std::int64_t fleetId = 0;
    std::int64_t total_damage = 0;
    std::vector<PlayerWarBattleTurnTarget> target;
    std::vector<PlayerWarBattleTurnTarget> splash;
    std::vector<PlayerWarBattleTurnBuff> buff;

    bool HaveTargets() const { return !target.empty(); }
    bool HaveSplashs() const { return !splash.empty(); }
    bool HaveBuffs() const { return !buff.empty(); }
    const PlayerWarBattleTurnTarget* GetFirstTarget() const { return target.empty() ? nullptr : &target.front(); }
    std::vector<std::int64_t> GetBuffFleetIds() const;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleTurnSubAction, (), (side, fleetId, total_damage, target, splash, buff))

// One action of a turn; the field buffs played before the first turn have the same shape.
struct PlayerWarBattleTurnAction {
    int action = 0;
    int side = 0;
    std::int64_t fleetId = 0;
    int skillId = 0;
    int skill_lvl = 0;
    bool same_time = false;
    std::vector<PlayerWarBattleTurnSubAction> sub_actions;

    bool HaveSubActions() const { return !sub_actions.empty(); }
    const PlayerWarBattleTurnTarget* GetFirstTargetOfNull() const {
        return sub_actions.empty() ? nullptr : sub_actions.front().GetFirstTarget();
    }
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleTurnAction, (), (action, side, fleetId, skillId, skill_lvl, same_time, sub_actions))

using PlayerWarBattleFieldBuff = PlayerWarBattleTurnAction;

struct PlayerWarBattleTurn {
    using Action = PlayerWarBattleTurnAction;
    using SubAction = PlayerWarBattleTurnSubAction;
    using Target = PlayerWarBattleTurnTarget;
    using Splash = PlayerWarBattleTurnTarget;
    using Buff = PlayerWarBattleTurnBuff;

    int turnCur = 0;
    int distance = 0;
    std::vector<Action> actions;

    bool HaveActions() const { return !actions.empty(); }
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleTurn, (), (turnCur, distance, actions))

struct PlayerWarBattleResultHero {
    std::int64_t uid = 0;
    int level = 0;
    std::int64_t exp = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleResultHero, (), (uid, level, exp))

struct PlayerWarBattleResultFleet {
    std::int64_t uid = 0;
    int start_fleet = 0;
    int destroy_fleet = 0;
    int disappear = 0;
    std::int64_t total_attack = 0;
    std::int64_t total_damage = 0;
    int start_upkeep = 0;
    int remain_upkeep = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleResultFleet, (),
                      (uid, start_fleet, destroy_fleet, disappear, total_attack, total_damage, start_upkeep, remain_upkeep))

struct PlayerWarBattleResultFleets {
    std::vector<PlayerWarBattleResultFleet> my_fleets;
    std::vector<PlayerWarBattleResultFleet> enemy_fleets;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleResultFleets, (), (my_fleets, enemy_fleets))

struct PlayerWarBattleResultEmpire {
    int gold = 0, mineral = 0, element1 = 0, element2 = 0, element3 = 0, a_point = 0, max_planet = 0, level = 0, exp = 0,
        max_ap = 0, credit = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleResultEmpire, (),
                      (gold, mineral, element1, element2, element3, a_point, max_planet, level, exp, max_ap, credit))

struct PlayerWarBattleResultRaid {
    std::int64_t raid_id = 0;
    std::string name;
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleResultRaid, (), (raid_id, name, level))

struct PlayerWarBattleResult {
    using Hero = PlayerWarBattleResultHero;
    using ResultFleets = PlayerWarBattleResultFleets;
    using Fleet = PlayerWarBattleResultFleet;
    using Empire = PlayerWarBattleResultEmpire;
    using Raid = PlayerWarBattleResultRaid;

    int win = 0;
    std::int64_t empire_exp = 0;
    std::int64_t hero_exp = 0;
    std::int64_t score = 0;
    std::optional<std::vector<Hero>> hero;
    std::optional<ResultFleets> fleet;
    std::optional<Empire> empire;
    std::optional<Raid> raid;

    const std::vector<Hero>* GetHerosOrNull() const { return hero ? &*hero : nullptr; }
    const ResultFleets* GetResultFleetsOrNull() const { return fleet ? &*fleet : nullptr; }
    const Empire* GetEmpireOrNull() const { return empire ? &*empire : nullptr; }
    const Raid* GetRaidOrNull() const { return raid ? &*raid : nullptr; }
    bool HaveEmpire() const { return empire.has_value(); }
    bool HaveHerosExp() const { return fleet.has_value() && hero.has_value(); }
    bool HaveRaidInfo() const { return raid.has_value(); }
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleResult, (), (win, empire_exp, hero_exp, score, hero, fleet, empire, raid))

struct PlayerWarBattleRewardResources {
    std::int64_t gold = 0, mineral = 0, exp = 0, element1 = 0, element2 = 0, element3 = 0, attack_score = 0, enemy_score = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleRewardResources, (), (gold, mineral, exp, element1, element2, element3, attack_score, enemy_score))

struct PlayerWarBattleRewardItem {
    int item_id = 0;
    int item_cnt = 0;
    bool gain = false;   // the card the player actually received
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleRewardItem, (), (item_id, item_cnt, gain))

// The client's reward record of the last battle.
struct PlayerWarBattleReward {
    using Resources = PlayerWarBattleRewardResources;
    using Item = PlayerWarBattleRewardItem;

    std::optional<Resources> resources = Resources{};   // none after a failed reward read
    std::vector<Item> item_list;                        // the campaign or raid item cards
    std::vector<Item> drop_list;                        // items dropped into the inventory
    bool raid = false;

    const std::vector<Item>& GetRewardItemsOrNull() const { return item_list; }
    const Resources* GetResourcesOrNull() const { return resources ? &*resources : nullptr; }
    bool HaveItems() const { return !item_list.empty(); }
};

// Wire forms of the rewards.
struct PlayerWarBattleRewardWar {
    int gold = 0, mineral = 0;
    std::int64_t exp = 0;
    int element1 = 0, element2 = 0, element3 = 0;
    std::int64_t attack_score = 0, enemy_score = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleRewardWar, (), (gold, mineral, exp, element1, element2, element3, attack_score, enemy_score))

struct PlayerWarBattleRewardNpcResources {
    std::int64_t gold = 0, mineral = 0, exp = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleRewardNpcResources, (), (gold, mineral, exp))

struct PlayerWarBattleRewardNpc {
    PlayerWarBattleRewardNpcResources resources;
    std::vector<PlayerWarBattleRewardItem> item_list;
    bool raid = false;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleRewardNpc, (), (resources, item_list, raid))

struct PlayerWarBattleRewardMoreEmpire {
    std::int64_t uid = 0;
    int credit = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleRewardMoreEmpire, (), (uid, credit))

// The extra item cards bought after a campaign win, and the empire's diamonds after the purchase.
struct PlayerWarBattleRewardMore {
    using Empire = PlayerWarBattleRewardMoreEmpire;
    Empire empire;
    std::vector<PlayerWarBattleRewardItem> item_list;
};
BOOST_DESCRIBE_STRUCT(PlayerWarBattleRewardMore, (), (empire, item_list))

// A read-only view of one result report.
class PlayerWarBattleResultDto {
public:
    // (start, lost, remaining, lost ratio, remaining ratio) in upkeep units.
    using ShipSum = std::tuple<int, int, int, float, float>;

    explicit PlayerWarBattleResultDto(const PlayerWarBattleResult& result) : m_result(result) {}

    bool IsWin() const { return m_result.win > 0; }
    ShipSum GetMyShipTotal() const { return CalcShipSum(MyFleets()); }
    ShipSum GetEnemyShipTotal() const { return CalcShipSum(EnemyFleets()); }
    std::pair<std::int64_t, std::int64_t> GetMyFleetTotal() const { return CalcDamageSum(MyFleets()); }
    std::pair<std::int64_t, std::int64_t> GetEnemyDamageTotal() const { return CalcDamageSum(EnemyFleets()); }
    std::int64_t GetMyTotalDamage() const { return CalcDamageSum(MyFleets()).second; }
    std::int64_t GetEnemyTotalDamage() const { return CalcDamageSum(EnemyFleets()).second; }
    std::pair<std::optional<engine::Sprite>, int> GetRank() const;
    int GetMedal() const { return 0; }

    // A start of 0 gives both ratios 0 rather than not-a-number.
    static ShipSum CalcShipSum(const std::vector<PlayerWarBattleResultFleet>& fleets);
    // (dealt, taken).
    static std::pair<std::int64_t, std::int64_t> CalcDamageSum(const std::vector<PlayerWarBattleResultFleet>& fleets);

private:
    const std::vector<PlayerWarBattleResultFleet>& MyFleets() const;
    const std::vector<PlayerWarBattleResultFleet>& EnemyFleets() const;

    PlayerWarBattleResult m_result;
};

class PlayerWarBattle : public SingletonPlayer<PlayerWarBattle> {
    friend class SingletonPlayer<PlayerWarBattle>;
    PlayerWarBattle() = default;

public:
    using FleetPtr = std::shared_ptr<PlayerWarBattleFleet>;
    using RxFleet = engine::ReactiveProperty<FleetPtr>;
    using RxFleetPtr = std::shared_ptr<RxFleet>;
    using TurnInfoPtr = std::shared_ptr<PlayerWarBattleTurnInfo>;

    std::string my_empire_name;
    std::string enemy_empire_name;
    int my_formation = 0;
    int enemy_formation = 0;
    int my_hero_image_id = 0;
    int enemy_hero_image_id = 0;
    int battle_type = 0;

    engine::ReactiveProperty<TurnInfoPtr>& RxTurnInfo() { return m_rxTurnInfo; }
    std::vector<RxFleetPtr>& MyRxFleetList() { return m_myRxFleetList; }
    std::vector<RxFleetPtr>& EnemyRxFleetList() { return m_enemyRxFleetList; }
    std::vector<PlayerWarBattleTurn>& TurnDataList() { return m_turnDataList; }
    std::vector<PlayerWarBattleFieldBuff>& FieldBuffList() { return m_fieldBuffList; }
    PlayerWarBattleResult& ResultReport() { return m_resultReport; }
    PlayerWarBattleReward& Reward() { return m_reward; }
    PlayerWarBattleRewardMore& RewardMore() { return m_rewardMore; }
    void SetTurnDataList(std::vector<PlayerWarBattleTurn> turns) { m_turnDataList = std::move(turns); }
    void SetFieldBuffList(std::vector<PlayerWarBattleFieldBuff> buffs) { m_fieldBuffList = std::move(buffs); }
    void SetResultReport(PlayerWarBattleResult result) { m_resultReport = std::move(result); }
    void SetReward(PlayerWarBattleReward reward) { m_reward = std::move(reward); }
    void SetRewardMore(PlayerWarBattleRewardMore more) { m_rewardMore = std::move(more); }

    void MyRxFleetList_Clear() { m_myRxFleetList.clear(); }
    void EnemyRxFleetList_Clear() { m_enemyRxFleetList.clear(); }

    // Computer-run opponents for the campaign, bounty and raid; the other empire side otherwise.
    EmpireSideKind GetOtherEmpireSide(int my) const;
    // The player's fleet first, then the opponent's.
    RxFleetPtr FindRxFleet(std::int64_t fleetId) const;
    static RxFleetPtr CreateRxFleet(PlayerWarBattleFleet fleet);

    // Reads a battle reply (or the opening battle's asset of the same form) into a fresh record and makes
    // it the current battle only when the head, both sides, the turn counter, the field buffs, the turns
    // and the result all read; otherwise the previous battle stays whole and the answer is false, which
    // the battle calls report as a failed reply. The reward and drop parts recover on their own as the
    // reply format allows. Dropped items are credited to the inventory after the commit.
    bool ApplyBattleReply(const engine::json::Value& payload);

    // Where dropped items go once a battle is committed: the inventory store raises the count of an item
    // it holds. Until that store is wired in, nothing is credited.
    static inline std::function<void(int itemId, int count)> InventoryDropSeam;

private:
    engine::ReactiveProperty<TurnInfoPtr> m_rxTurnInfo;
    std::vector<RxFleetPtr> m_myRxFleetList;
    std::vector<RxFleetPtr> m_enemyRxFleetList;
    std::vector<PlayerWarBattleFieldBuff> m_fieldBuffList;
    std::vector<PlayerWarBattleTurn> m_turnDataList;
    PlayerWarBattleResult m_resultReport;
    PlayerWarBattleReward m_reward;
    PlayerWarBattleRewardMore m_rewardMore;
};

} // namespace Norvik::Player
