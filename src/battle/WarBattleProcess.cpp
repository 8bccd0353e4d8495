/*
 * Steps through turns and actions by comparing addresses, so a caller must pass back the pointers
 * it got from here: an equal copy gives null, just as the last element does. The pointers hold
 * until `Init` replaces the list.
 */
#include "battle/WarBattleProcess.h"

#include "battle/WarBattleConstant.h"

namespace Norvik::War {

const WarBattleProcess::Turn* WarBattleProcess::GetTurnNext(const Turn* turnData) const {
    // With `i + 1 < size()` an empty list ends the loop at once; `size() - 1` would wrap to a huge
    // number.
    for (std::size_t i = 0; i + 1 < m_turnList.size(); ++i)
        if (&m_turnList[i] == turnData) return &m_turnList[i + 1];
    return nullptr;
}

const WarBattleProcess::Action* WarBattleProcess::GetActionFirst(const Turn* turnData) const {
    if (!turnData || turnData->actions.empty()) return nullptr;
    return &turnData->actions.front();
}

const WarBattleProcess::Action* WarBattleProcess::GetActionNext(const Turn* turnData, const Action* turnAction) const {
    if (!turnData) return nullptr;
    const auto& actions = turnData->actions;
    for (std::size_t i = 0; i + 1 < actions.size(); ++i)
        if (&actions[i] == turnAction) return &actions[i + 1];
    return nullptr;
}

bool WarBattleProcess::CanFleetMoving(float fleetDistance, const Turn* turnData, const Action* turnAction) {
    if (!turnData || turnData->turnCur > WarBattleConstant::TURN_MIN) return false;
    if (turnAction && turnAction->HaveSubActions()) return false;
    const float distance = static_cast<float>(turnData->distance);
    // Coming from distance 30, a turn at 20 moves the fleets; one still at 30 does so only if 30
    // is the starting distance.
    return distance != fleetDistance || turnData->distance == WarBattleConstant::DISTANCE_MAX;
}

} // namespace Norvik::War
