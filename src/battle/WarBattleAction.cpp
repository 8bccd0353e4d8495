#include "battle/WarBattleAction.h"

#include "battle/WarBattle.h"
#include "battle/WarBattleEvent.h"
#include "battle/WarBattleMap.h"
#include "player/PlayerSetting.h"

namespace Norvik::War {

engine::Routine WarBattleAction::DoPlay() {
    if (!CanPlay()) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await DoPlayAction();
    if (!Player::PlayerSetting::IsTestMode) ReloadThatActionAttacker();
}

engine::Routine WarBattleAction::DoPlayAction() { co_await engine::NextFrame(); }

void WarBattleAction::ReloadThatActionAttacker() {
    if (!m_action) return;
    auto* map = m_battle.Map();
    auto* fleet = map ? map->GetFleetOrNull(m_action->side, m_action->fleetId) : nullptr;
    if (!fleet || !fleet->RxFleet() || !fleet->RxFleet()->Value()) return;
    auto record = fleet->RxFleet()->Value();
    record->reloadCur = record->reloadMax;
    record->local_trigger_reload = true;
    fleet->RxFleet()->SetValueAndForceNotify(record);
    WarBattleEvent::Reload(m_action->fleetId);
}

// The skill players join the base as the skill presentation data arrives; until then every action
// plays through the base, which shows nothing and reloads its attacker.
std::unique_ptr<IWarBattleAction> WarBattleActionFactory::Create(WarBattle& host, WarBattle& battle,
                                                                 const std::vector<Player::PlayerWarBattleFieldBuff>& fieldBuffs) {
    return std::make_unique<WarBattleActionFieldBuff>(host, battle, fieldBuffs);
}

std::unique_ptr<IWarBattleAction> WarBattleActionFactory::Create(WarBattle& host, WarBattle& battle, const WarBattleAction::Action& action) {
    return std::make_unique<WarBattleAction>(host, battle, &action);
}

} // namespace Norvik::War
