#pragma once
// The players of recorded actions: each turns one action (or the whole list of field buffs) into its timed
// presentation and ends by reloading the acting fleet. One player lives for one `DoPlay`; the driver
// creates a new one per action through `WarBattleActionFactory`.
#include "player/PlayerWarBattle.h"

#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace Norvik::War {

class WarBattle;

class IWarBattleAction {
public:
    virtual ~IWarBattleAction() = default;
    virtual engine::Routine DoPlay() = 0;
};

class WarBattleAction : public IWarBattleAction {
public:
    using Action = Player::PlayerWarBattleTurnAction;

    static constexpr float DO_SUB_ACTION_END_WAIT_SEC = 0.3f;
    static constexpr float DO_PLAY_END_WAIT_SEC = 0.3f;

    WarBattleAction(WarBattle& host, WarBattle& battle, const Action* action) : m_host(host), m_battle(battle), m_action(action) {}

    const Action* TurnActionOrNull() const { return m_action; }

    // Plays the action when it can, then reloads its attacker (not in the test mode); otherwise one frame.
    engine::Routine DoPlay() override;

protected:
    // An action without sub-actions shows nothing and reloads nothing.
    virtual bool CanPlay() const { return m_action && m_action->HaveSubActions(); }
    // The acting fleet's reload starts again from its length, and the bus hears of it.
    virtual void ReloadThatActionAttacker();
    virtual engine::Routine DoPlayAction();

    WarBattle& m_host;
    WarBattle& m_battle;
    const Action* m_action;
};

// The field buffs played once before the first turn.
class WarBattleActionFieldBuff : public WarBattleAction {
public:
    WarBattleActionFieldBuff(WarBattle& host, WarBattle& battle, const std::vector<Player::PlayerWarBattleFieldBuff>& fieldBuffs)
        : WarBattleAction(host, battle, nullptr), m_fieldBuffs(fieldBuffs) {}

protected:
    bool CanPlay() const override { return !m_fieldBuffs.empty(); }
    void ReloadThatActionAttacker() override {}

private:
    std::vector<Player::PlayerWarBattleFieldBuff> m_fieldBuffs;
};

struct WarBattleActionFactory {
    static std::unique_ptr<IWarBattleAction> Create(WarBattle& host, WarBattle& battle, const std::vector<Player::PlayerWarBattleFieldBuff>& fieldBuffs);
    static std::unique_ptr<IWarBattleAction> Create(WarBattle& host, WarBattle& battle, const WarBattleAction::Action& action);
};

} // namespace Norvik::War
