#pragma once
// Boosters of the empire record, merged per kind from `buff_list` and `system_buff_list`. Built on demand
// from the current record by whoever needs a booster; holds the record it was built from.
#include "player/PlayerEmpire.h"

#include <optional>
#include <vector>

namespace Norvik::Player {

// The `buff_type` of a buff (a wire value): the numeric boosters 101..161 and the empire-wide event
// boosters from 3001 up, which carry their own presentation.
enum class BoosterKind : int {
    Attack = 101,
    Durability = 102,
    Accureacy = 103,
    Evasive = 104,
    Contribution = 105,
    Gold = 111,
    Mineral = 112,
    Shied = 113,
    Experience = 114,
    ISLAND_DEVELOPMENT = 115,
    ISLAND_FIND_TIME = 117,
    TAKE_RESOURCES_EXP = 118,
    ISLAND_SELL = 119,
    RESEARCH_EFFECT = 120,
    TECHNOLOGY_UPGRADE = 126,
    SKILL_TRAINING_UP = 127,
    GREMLIN_INCUBATE_TIME = 128,
    GREMLIN_VALUE = 129,
    HERO_ATTACK = 131,
    HERO_DEFENCE = 132,
    HERO_GOVERN = 133,
    HEROLEADERSHIP = 134,
    FLEET_ATTACK = 141,
    FLEET_REPEATER_ATTACK = 142,
    FLEET_BALLISTA_ATTACK = 143,
    FLEET_BEAM_ATTACK = 144,
    FLEET_RAILGUN_ATTACK = 145,
    FLEET_HP = 146,
    FLEET_EVASION = 147,
    FLEET_CREATE = 151,
    FLEET_DISBAND_RESOURCES = 152,
    BUILDING_SHIP = 160,
    BUILDING_POWER = 161,
    ABS_BATTLE_AP = 3001,
    BUILDING_DEVLOPMENT_UP = 3101,
    ABS_HERO_EXP_BUILDING = 3201,
    ABS_HERO_EXP_TAKE_RESOURCE = 3202,
    ABS_HERO_EXP_BATTLE = 3203,
};

class PlayerEmpireBuff {
public:
    struct Booster {
        BoosterKind kind{};
        int ratio = 0;
        std::int64_t time = 0;       // milliseconds left, summed over the buffs of the kind
        engine::DateTime dateTime;   // end date; empty for system boosters
    };

    explicit PlayerEmpireBuff(PlayerEmpire::InfoPtr info);

    bool FindBooster(BoosterKind kind, std::optional<Booster>& booster) const;
    bool FindSystemBooster(BoosterKind kind, std::optional<Booster>& booster) const;
    int GetBoosterRatio(BoosterKind kind) const;
    int GetSystemBoosterRatio(BoosterKind kind) const;

    const std::vector<Booster>& GetBoosters() const { return m_boosters; }
    const std::vector<Booster>& GetSystemBoosters() const { return m_Systme_boosters; }

private:
    static std::vector<Booster> CreateBoosters(const std::vector<PlayerEmpire::Buff>& buffs, bool withDates);
    static const Booster* Find(const std::vector<Booster>& boosters, BoosterKind kind);

    PlayerEmpire::InfoPtr m_info;
    std::vector<Booster> m_boosters;
    std::vector<Booster> m_Systme_boosters;
};

} // namespace Norvik::Player
