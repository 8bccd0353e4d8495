#pragma once
// The fight being prepared: which war kind and target, the player's side (commander, the preset ready
// for battle, its fleets) and the opposing side, plus the race-war battle bonuses. One record for the
// whole run; each prepared fight replaces its header and sides, and the battle scene asks it where to
// return afterwards.
#include "player/PlayerFleetPreset.h"
#include "player/PlayerWarBattle.h"

#include "core/EmpireSideKind.h"
#include "core/SceneKind.h"
#include "core/Singleton.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::Player {

struct PlayerCampaignNpcInfo;
struct PlayerRaidInfo;

// The race-war battle preview reply: both sides as the server will fight them and the player's bonuses.
struct ResponseWarPreviewFleet {
    std::int64_t fleetId = 0;
    int fleetGrade = 0, shipNumber = 0, shipMaxOutput = 0;
    int heroId = 0;
    std::string heroName;
    int heroImageId = 0;
    std::vector<int> heroSkillIds = {0, 0, 0};
    int weaponKind = 0, hitRatio = 0, damage = 0, range = 0, reloadCur = 0, reloadMax = 0, reloadFactor = 0, heal = 0;
    int resistRepeater = 0, resistBallista = 0, resistBeam = 0, resistRailgun = 0, shield = 0, dodge = 0;
    int dodgeRepeater = 0, dodgeBallista = 0, dodgeBeam = 0, dodgeRailgun = 0;
};
BOOST_DESCRIBE_STRUCT(ResponseWarPreviewFleet, (),
                      (fleetId, fleetGrade, shipNumber, shipMaxOutput, heroId, heroName, heroImageId, heroSkillIds, weaponKind, hitRatio,
                       damage, range, reloadCur, reloadMax, reloadFactor, heal, resistRepeater, resistBallista, resistBeam, resistRailgun,
                       shield, dodge, dodgeRepeater, dodgeBallista, dodgeBeam, dodgeRailgun))

struct ResponseWarPreviewBuff {
    int attack = 0, hp = 0, aim = 0, evasion = 0, score = 0;
};
BOOST_DESCRIBE_STRUCT(ResponseWarPreviewBuff, (), (attack, hp, aim, evasion, score))

struct ResponseWarPreview {
    using Fleet = ResponseWarPreviewFleet;
    using Buff = ResponseWarPreviewBuff;

    std::string my_empire_name;
    int my_formation = 0;
    int my_hero_image_id = 0;
    std::vector<std::optional<Fleet>> my_fleets;
    std::optional<Buff> my_buff;
    std::string enemy_empire_name;
    int enemy_formation = 0;
    int enemy_hero_image_id = 0;
    std::vector<std::optional<Fleet>> enemy_fleets;
};

class PlayerWarSituationHeader {
public:
    PlayerWarKind warKind = PlayerWarKind::Prologue;
    std::int64_t enemyId = 0;
    int tileId = 0;
    int campaignRoundId = 0;
    std::int64_t bountNpcId = 0;
    std::int64_t raidId = 0;
    int replayType = 0;    // 1 attack history, 2 defence history
    int replayIndex = 0;   // 0-based position in that history

    static PlayerWarSituationHeader CreateForRace(PlayerWarKind warKind, std::int64_t enemyId, int tileId);
    static PlayerWarSituationHeader CreateForCampaign(int roundId);
    static PlayerWarSituationHeader CreateForBounty(std::int64_t npcId);
    static PlayerWarSituationHeader CreateForRaid(std::int64_t raidId);
    static PlayerWarSituationHeader CreateForReplay(int eReplayType, int index);

private:
    explicit PlayerWarSituationHeader(PlayerWarKind kind) : warKind(kind) {}
};

struct PlayerWarSituationData {
    struct Commander {
        std::string name;
        int imageId = 0;
    };
    struct Fleet {
        std::int64_t fleetId = 0;
        int fleetGrade = 0;
        int shipNumber = 0;
        int shipMaxOutput = 0;
        int shipRange = 0;
        int weaponId = 0;
        std::int64_t heroId = 0;
        std::string heroName;
        int heroImageId = 0;
        std::vector<int> heroSkillIds = {0, 0, 0};
    };
    struct Buff {
        int attack = 0, hp = 0, aim = 0, evasion = 0, score = 0;
    };
    using FleetPtr = std::shared_ptr<Fleet>;

    // The formation every opponent falls back to when its own is not one of 6001..6009.
    static constexpr int kDefaultFormation = 6001;
    static int ClampFormation(int formation) { return formation >= 6001 && formation <= 6009 ? formation : kDefaultFormation; }
    // The NPC fleet table's weapon of a fleet id; 0 without a row.
    static int NpcWeaponId(std::int64_t fleetId);
};

// The player's side, a snapshot of the stores when built.
class PlayerWarSituationMy {
public:
    PlayerWarSituationMy() { LoadData(); }

    void LoadData();
    const std::optional<PlayerWarSituationData::Commander>& GetCommander() const { return m_commander; }
    const std::vector<PlayerWarSituationData::FleetPtr>& GetFleetList() const { return m_fleets; }
    const std::vector<std::int64_t>& GetFleetIdList() const { return m_fleetIds; }
    int GetPresetFormation() const { return m_presetFormation; }
    int GetPresetSlot() const { return m_presetSlot; }
    // Every preset of the preset store; the one at a store position, none out of range.
    std::vector<PlayerFleetPreset::InfoPtr> GetPresetInfoList() const;
    PlayerFleetPreset::InfoPtr GetPresetInfo(int index) const;
    // The ready preset's record; none when the slot has no preset.
    const PlayerFleetPreset::InfoPtr& GetPresetRecord() const { return m_presetInfo; }

private:
    std::optional<PlayerWarSituationData::Commander> m_commander;
    int m_presetFormation = PlayerWarSituationData::kDefaultFormation;
    std::vector<std::int64_t> m_fleetIds;
    std::vector<PlayerWarSituationData::FleetPtr> m_fleets;
    int m_presetSlot = 0;
    PlayerFleetPreset::InfoPtr m_presetInfo;
};

// The opposing side; the four variants fill it from their sources when built.
class PlayerWarSituationEnemy {
public:
    virtual ~PlayerWarSituationEnemy() = default;

    EmpireSideKind GetEmpireSideKind() const { return m_empireSideKind; }
    const std::optional<PlayerWarSituationData::Commander>& GetEnemyCommander() const { return m_enemyCommander; }
    const std::vector<std::int64_t>& GetEnemyFleetIds() const { return m_enemyFleetIds; }
    const std::vector<PlayerWarSituationData::FleetPtr>& GetEnemyFleets() const { return m_enemyFleets; }
    int GetEnemyPresetFormation() const { return PlayerWarSituationData::ClampFormation(m_enemyPresetFormation); }

protected:
    PlayerWarSituationEnemy() = default;
    // Appends one fleet entry, or a null entry with a placeholder id that the formation view never places.
    void AddFleet(PlayerWarSituationData::FleetPtr fleet);

    EmpireSideKind m_empireSideKind = static_cast<EmpireSideKind>(0);
    std::optional<PlayerWarSituationData::Commander> m_enemyCommander;
    int m_enemyPresetFormation = 0;
    std::vector<std::int64_t> m_enemyFleetIds;
    std::vector<PlayerWarSituationData::FleetPtr> m_enemyFleets;
};

class PlayerWarSituationEnemyRace final : public PlayerWarSituationEnemy {
public:
    PlayerWarSituationEnemyRace(EmpireSideKind side, const ResponseWarPreview& preview);
};

class PlayerWarSituationEnemyCampaign final : public PlayerWarSituationEnemy {
public:
    explicit PlayerWarSituationEnemyCampaign(std::shared_ptr<PlayerCampaignNpcInfo> info);

private:
    std::shared_ptr<PlayerCampaignNpcInfo> m_info;
};

class PlayerWarSituationEnemyBounty final : public PlayerWarSituationEnemy {
public:
    explicit PlayerWarSituationEnemyBounty(std::int64_t npcId);
};

class PlayerWarSituationEnemyRaid final : public PlayerWarSituationEnemy {
public:
    explicit PlayerWarSituationEnemyRaid(std::shared_ptr<PlayerRaidInfo> info);
};

class PlayerWarSituation : public SingletonPlayer<PlayerWarSituation> {
    friend class SingletonPlayer<PlayerWarSituation>;
    PlayerWarSituation() = default;

public:
    void SetHeader(PlayerWarSituationHeader header) { m_header = header; }
    void SetMy(std::shared_ptr<PlayerWarSituationMy> my) { m_my = std::move(my); }
    void SetEnemy(std::shared_ptr<PlayerWarSituationEnemy> enemy) { m_enemy = std::move(enemy); }
    const std::optional<PlayerWarSituationHeader>& Header() const { return m_header; }

    // All five bonuses 0 when given none.
    void SetBuff(const std::optional<ResponseWarPreview::Buff>& buffOrNull);
    PlayerWarSituationData::Buff GetBuff() const { return m_buff.value_or(PlayerWarSituationData::Buff{}); }
    // The bonus of the booster kinds 101..105; 0 for every other kind.
    int GetBuffRatioByBoosterKind(int boosterKind) const;

    const PlayerWarSituationData::Commander* GetMyCommander() const;
    std::vector<PlayerWarSituationData::FleetPtr> GetMyFleetList() const;
    std::vector<std::int64_t> GetMyFleetIdList() const;
    int GetMyPresetFormation() const;
    std::vector<PlayerFleetPreset::InfoPtr> GetMyPresetInfoList() const;
    PlayerFleetPreset::InfoPtr GetMyPresetInfo(int index) const;
    void ReloadMy();

    const PlayerWarSituationData::Commander* GetEnemyCommander() const;
    std::vector<PlayerWarSituationData::FleetPtr> GetEnemyFleetList() const;
    std::vector<std::int64_t> GetEnemyFleetIdList() const;
    EmpireSideKind GetEnemySideKind() const;
    int GetEnemyPresetFormation() const;

    // `Prologue` without a header: the opening tutorial battle.
    PlayerWarKind GetWarKind() const { return m_header ? m_header->warKind : PlayerWarKind::Prologue; }
    SceneKind GetScene() const;

private:
    std::optional<PlayerWarSituationHeader> m_header;
    std::shared_ptr<PlayerWarSituationMy> m_my;
    std::shared_ptr<PlayerWarSituationEnemy> m_enemy;
    std::optional<PlayerWarSituationData::Buff> m_buff;
};

} // namespace Norvik::Player
