#pragma once
// The gremlin roster's slot rules and the state a roster cell draws a record in. Eggs that are still
// incubating count toward the slots like hatched gremlins.
#include <memory>

namespace Norvik::Player {
struct PlayerEmpireInfo;
struct PlayerGremlinInfo;
}

namespace Norvik::Gremlin {

// How a roster cell draws its record.
enum class GremlinOneStateKind {
    Empty = 0,      // no record, or an id at or below 0
    Normal = 1,     // a hatched gremlin
    Hatching = 2,   // an egg (status "I")
    Lock = 3,       // a slot still to buy; no record gives it
};

// None or an id at or below 0 is `Empty`, status "I" `Hatching`, any other status `Normal`.
GremlinOneStateKind GremlinOneStateOf(const Player::PlayerGremlinInfo* info);

class GremlinSlot {
public:
    static constexpr int MIN = 30;
    static constexpr int MAX = 100;

    bool unlocked = false;
    int cost = 0;   // diamonds of the next slot

    // True while the roster (eggs included) fills `gremlin_slot_max`; true without an empire record.
    static bool IsFullSlot(int gremlinCount, const Player::PlayerEmpireInfo* empire);
    // The diamonds of the next slot: 100 up to a limit of 34, 50 more per five slots, at most 300. A limit
    // under 30 prices as 30 (the sample empire starts with 10 slots).
    static int GetCostBySlotMax(long long gremlinSlotMax);
    static bool IsMax(const Player::PlayerEmpireInfo* empire);
    static bool IsExtendSlot(const Player::PlayerEmpireInfo* empire);
    static int GetCapacity(int gremlinCount);
    // The count plus the one empty cell while a slot is free.
    static int GetCapacityWithEmptySlot(int gremlinCount, const Player::PlayerEmpireInfo* empire);
    // 30 below `MIN`, the limit plus one below `MAX`, else `MAX`.
    static int GetCapacityWithExtendSlot(const Player::PlayerEmpireInfo* empire);
    static GremlinSlot Create(int index, const Player::PlayerEmpireInfo* empire);
};

} // namespace Norvik::Gremlin
