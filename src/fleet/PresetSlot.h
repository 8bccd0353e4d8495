#pragma once
// The slot facts of one preset cell: whether the slot is owned and what the next slot costs in diamonds.
// A plain value, made per cell by the preset list.

namespace Norvik::Player {
struct PlayerEmpireInfo;
}

namespace Norvik::Fleet {

class PresetSlot {
public:
    static constexpr int MIN = 2;
    static constexpr int MAX = 8;
    static constexpr int kCostPerSlot = 50;
    static constexpr int kCostMax = 350;

    bool unlocked = false;
    int cost = 0;

    // The number of cells: the empire's preset slots, at most `MAX`.
    static int GetCapacity(const Player::PlayerEmpireInfo* empire);
    static PresetSlot Create(int index, const Player::PlayerEmpireInfo* empire);
    static int GetCostBySlotMax(int slotMax);
    static bool IsMax(const Player::PlayerEmpireInfo* empire);
};

} // namespace Norvik::Fleet
