#pragma once
// The replay driver: walks the battle record's turns, shows each one as the fleets closing in or as its
// actions, counts every fleet's reload down after each turn and ends the battle. A component of the battle
// scene, started by the scene (`DoRun`, `DoEnd`) and by the opening battle (`DoFieldBuff`, `DoTurning`).
// The HUD, the cut-ins, the skill data and the result window join it with their own classes; without
// them their steps go on at once.
#include "battle/WarBattleProcess.h"

#include "player/PlayerWarBattle.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <vector>

namespace Norvik::War {

class IWarBattleResultWindow;
class WarBattleCamera;
class WarBattleMap;

class WarBattle : public engine::Behaviour {
public:
    // The pauses of a turn, in scaled seconds.
    static constexpr float MOVE_TURN_WAIT_SEC = 0.3f;
    static constexpr float ACTION_TURN_WAIT_SEC = 1.0f;

    void SetUp(engine::Ref<WarBattleMap> map, engine::Ref<WarBattleCamera> camera) {
        m_map = std::move(map);
        m_battleCamera = std::move(camera);
    }

    // The result window (a behaviour that implements `IWarBattleResultWindow`); without one the end goes on
    // at once.
    void SetResultWindow(engine::Ref<engine::Behaviour> result) { m_result = std::move(result); }
    IWarBattleResultWindow* ResultWindow() const;

    WarBattleMap* Map() const { return m_map.Get(); }
    WarBattleCamera* Cam() const { return m_battleCamera.Get(); }

    // The whole replay: field buffs, the start banner, then every turn.
    engine::Routine DoRun();
    engine::Routine DoFieldBuff();
    // `onTurnCount` (may be empty) hears each turn's number as the turn begins.
    engine::Routine DoTurning(std::function<void(int)> onTurnCount);
    // Stops the replay's sounds, sets the normal speed, shows the result window and waits until it is
    // closed; runs once, a second call ends at once.
    engine::Routine DoEnd();
    // Idles the fleets when they are moving (the scene's skip).
    void Stop();

    const WarBattleProcess& Process() const { return m_process; }
    bool IsEnded() const { return m_ended; }

private:
    engine::Routine DoStart();
    engine::Routine DoTurnEnter(const Player::PlayerWarBattleTurn& turnData);
    engine::Routine DoTurnExit();
    void TurnToFleetMove(int turnCur);
    void TurnToFleetIdle();
    static void DecreaseReload(const std::vector<Player::PlayerWarBattle::RxFleetPtr>& rxFleetList);
    static void StopMoveSounds();

    engine::Ref<WarBattleMap> m_map;
    engine::Ref<WarBattleCamera> m_battleCamera;
    engine::Ref<engine::Behaviour> m_result;
    WarBattleProcess m_process;
    bool m_ended = false;
};

} // namespace Norvik::War
