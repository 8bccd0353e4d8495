#pragma once
// The fixed numbers of the battle model that the replay shows: sides, turns and distances.
namespace Norvik::War {

struct WarBattleConstant {
    static constexpr int FLEET_MAX = 5;           // fleets (and fleet cards) per side
    static constexpr int TURN_MIN = 20;           // the last turn in which fleets can still move
    static constexpr int TURN_MAX = 50;           // the largest turn number
    static constexpr int DISTANCE_MIN = 200;      // the record carries each turn's distance; kept for reference
    static constexpr int DISTANCE_MAX = 1200;     // the starting distance; a turn at it always moves
    static constexpr int DISTANCE_BY_TURN = 25;   // the record carries each turn's distance; kept for reference
    static constexpr float FX_RELOAD_ANI_DURATION = 0.2f;
};

} // namespace Norvik::War
