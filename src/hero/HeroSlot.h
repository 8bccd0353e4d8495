#pragma once
// The hero slot rules the hero lists share: the bounds of the slot limit, the diamond price of the next
// slot, the capacity a list counts against and the slot state of one list cell (a small value record).
namespace Norvik::Player {
struct PlayerEmpireInfo;
}

namespace Norvik {

class HeroSlot {
public:
    static constexpr int Hero_Min_Slot_Count = 30;
    static constexpr int Hero_Max_Slot_Count = 300;
    static constexpr int Hero_Min_Slot_Cost = 200;
    static constexpr int Hero_Max_Slot_Cost = 500;
    static constexpr int Hero_Inc_Slot_Cost = 50;

    bool unlocked = false;
    int cost = 0;   // diamonds of the next slot

    // The diamonds of the next slot: 200 up to a limit of 39, 50 more per ten slots, at most 500. A limit
    // under 30 (or no empire record) prices as 30.
    static int GetCostBySlotMax(const Player::PlayerEmpireInfo* empire);
    // At most `Hero_Max_Slot_Count`.
    static int GetCapacity(int count);
    // True from a `max_hero` of 300 on; false without an empire record.
    static bool IsMax(const Player::PlayerEmpireInfo* empire);
    // True while the hero count is at or above `max_hero`; true without an empire record.
    static bool IsFullSlot(int heroCount, const Player::PlayerEmpireInfo* empire);
    // The cell of hero `heroIndex`: unlocked while the limit reaches it, with the next slot's price.
    static HeroSlot Create(int heroIndex, const Player::PlayerEmpireInfo* empire);
    // 30 under a limit of 30, the limit plus one up to 300, 300 above.
    static int GetCapacityWithExtendSlot(const Player::PlayerEmpireInfo* empire);
    static int GetCapacityWithEmptySlot(int heroCount, const Player::PlayerEmpireInfo* empire);
};

} // namespace Norvik
