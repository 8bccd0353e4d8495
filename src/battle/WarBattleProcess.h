#pragma once
// The turn cursor of a replay: walks its own copy of the record's turns and their actions by identity,
// and holds the moving rule that decides whether a turn is shown as the fleets closing in.
#include "player/PlayerWarBattle.h"

#include <vector>

namespace Norvik::War {

class WarBattleProcess {
public:
    using Turn = Player::PlayerWarBattleTurn;
    using Action = Player::PlayerWarBattleTurnAction;

    void Init(std::vector<Turn> turnList) { m_turnList = std::move(turnList); }

    const Turn* GetTurnFirst() const { return m_turnList.empty() ? nullptr : &m_turnList.front(); }
    const Turn* GetTurnLast() const { return m_turnList.empty() ? nullptr : &m_turnList.back(); }
    const Turn* GetTurnNext(const Turn* turnData) const;
    const Action* GetActionFirst(const Turn* turnData) const;
    const Action* GetActionNext(const Turn* turnData, const Action* turnAction) const;

    // A turn moves the fleets when it is within the moving turns, its first action (if any) has no
    // sub-actions, and its distance differs from the previous one or is the starting distance.
    static bool CanFleetMoving(float fleetDistance, const Turn* turnData, const Action* turnAction);

    std::vector<Turn> m_turnList;
};

} // namespace Norvik::War
