#pragma once
// One hero of the player's roster as the server sends it, plus the client's cached stat totals and
// marks. The link to an island or fleet lives here only: `status` "I" or "F" with `assign_id`.
#include "player/BaseInfo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Norvik::Player {

// The `status` codes of a hero.
struct PlayerHeroStatus {
    static constexpr std::string_view Normal = "N";   // free
    static constexpr std::string_view Visit = "V";
    static constexpr std::string_view Island = "I";   // governs the island `assign_id`
    static constexpr std::string_view Fleet = "F";    // commands the fleet `assign_id`
    static constexpr std::string_view Fire = "D";
};

struct PlayerHeroInfo : Model::BaseInfo {
    std::int64_t uid = 0;
    int img_idx = 0;                 // hero image id, also the id of the hero's collection entry
    std::string name;
    std::string status;              // a `PlayerHeroStatus` code
    std::int64_t assign_id = 0;      // island uid for "I", fleet uid for "F", 0 when unassigned
    int level = 0;
    std::int64_t exp = 0;            // cumulative experience
    int job = 0;
    int effect = 0;                  // stat of the special bonus: 1 leadership, 2 attack, 3 defence, 4 govern
    int effect_val = 0;
    int grade = 0;
    int hero_type = 0;
    int attack = 0;
    int defence = 0;
    int govern = 0;
    int leadership = 0;
    int ability = 0;
    int ability_lvl = 0;
    int ability_val = 0;             // hundredths
    int skill = 0;
    int skill_lvl = 0;
    int leader_id = 0;
    int leader_lvl = 0;
    int locked_sell = 0;             // above 0: locked against firing
    // The client's own; the server never sends them.
    int LocaSortVal = 0;
    bool isFired = false;
    int LocalTotalAttack = 0;
    int LocalTotalDefence = 0;
    int LocalTotalGovern = 0;
    int LocalTotalLeadership = 0;

    std::int64_t GetId() const override { return uid; }
};
BOOST_DESCRIBE_STRUCT(PlayerHeroInfo, (),
                      (uid, img_idx, name, status, assign_id, level, exp, job, effect, effect_val, grade, hero_type, attack,
                       defence, govern, leadership, ability, ability_lvl, ability_val, skill, skill_lvl, leader_id, leader_lvl,
                       locked_sell, LocaSortVal, isFired, LocalTotalAttack, LocalTotalDefence, LocalTotalGovern,
                       LocalTotalLeadership))

} // namespace Norvik::Player
