#pragma once
// The side of an empire, a fleet or a battle participant.
namespace Norvik {

enum class EmpireSideKind : int {
    Arvon = 1,
    Tessal = 2,
    NPC = 3,
};

} // namespace Norvik
