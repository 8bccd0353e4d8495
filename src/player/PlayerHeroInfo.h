#pragma once
// The hero record as reward entries and shared cards read it. Minimal: only the fields those callers touch;
// the hero store adds the rest of the server's keys when it lands.
#include "player/BaseInfo.h"

#include <cstdint>
#include <string>

namespace Norvik::Player {

struct PlayerHeroInfo : Model::BaseInfo {
    std::int64_t uid = 0;
    int img_idx = 0;
    std::string name;
    int job = 0;
    int grade = 0;
    int level = 0;
    int attack = 0;
    int defence = 0;
    int govern = 0;
    int ability = 0;
    int ability_lvl = 0;
    int skill = 0;
    int skill_lvl = 0;
    int hero_type = 0;

    std::int64_t GetId() const override { return uid; }
};

} // namespace Norvik::Player
