/*
 * Replays a battle that is already decided: nothing here works out damage, it only presents the
 * recorded turns. `DoTurning` walks them through `m_process` and each turn either moves the fleets
 * or plays its actions one after another. Turn info and reload counts are written back to the
 * shared `PlayerWarBattle` record, whose observers are notified. Map, HUD and result window are
 * looked up through references at each use and skipped when absent.
 */
#include "battle/WarBattle.h"

#include "battle/WarBattleAction.h"
#include "battle/IWarBattleCaster.h"
#include "battle/IWarBattleResultWindow.h"
#include "battle/WarBattleConstant.h"
#include "battle/WarBattleHud.h"
#include "battle/WarBattleInfo.h"
#include "battle/WarBattleLog.h"
#include "battle/WarBattleMap.h"
#include "core/SoundPlayers.h"
#include "player/PlayerWarSituation.h"

#include "engine/core/World.h"

namespace Norvik::War {

void WarBattle::Awake() {
    // The list may arrive after this component is gone, so the callback holds a reference and
    // checks it instead of capturing `this`.
    engine::Ref<WarBattle> self(this);
    WarBattleSkillData::LoadList([self](std::vector<WarBattleSkillData> list) {
        auto* me = self.Get();
        if (!me || me->m_skillDatasSet) return;
        me->m_skillDatas = std::move(list);
    });
}

void WarBattle::OnDisable() {
    // Goes through the object references, not the raw pointers in `m_myCasterLarges`, since a
    // cut-in may already have been destroyed when the scene unloads.
    for (auto& object : m_myCasterLargeObjects)
        if (auto* large = dynamic_cast<IWarBattleCasterLarge*>(object.Get())) large->ReleaseHeroSingle();
}

void WarBattle::RefreshHealthBars() {
    if (auto* hud = m_hud.Get(); hud && hud->Info()) hud->Info()->UpdateHealBar();
}

void WarBattle::DespawnCasters() {
    for (auto* large : m_myCasterLarges)
        if (large) large->ReleaseHeroSingle();
}

engine::Routine WarBattle::DoRun() {
    // The distance read-out stays hidden from the field buffs on.
    if (auto* hud = m_hud.Get()) hud->Init();
    co_await DoFieldBuff();
    co_await DoStart();
    engine::Routine turning = DoTurning(nullptr);
    co_await std::move(turning);
}

engine::Routine WarBattle::DoFieldBuff() {
    const auto& buffs = Player::PlayerWarBattle::Instance().FieldBuffList();
    if (buffs.empty()) {
        // Waits a frame even with no buffs to show.
        co_await engine::NextFrame();
        co_return;
    }
    auto player = WarBattleActionFactory::Create(*this, *this, buffs);
    co_await player->DoPlay();
}

// The battle-start banner is the HUD's; without one the turns start at once.
engine::Routine WarBattle::DoStart() {
    engine::Ref<WarBattleHUD> hud = m_hud;
    if (!hud.Get()) co_return;
    co_await hud.Get()->DoBattleStart();
}

engine::Routine WarBattle::DoTurning(std::function<void(int)> onTurnCount) {
    auto& battle = Player::PlayerWarBattle::Instance();
    const auto& info = battle.RxTurnInfo().Value();
    // The distance before the first turn comes from the loaded record; `CanFleetMoving` compares
    // it with the turn's own to tell a move from an action turn.
    float previous = info ? static_cast<float>(info->distance) : 0.f;
    m_process.Init(battle.TurnDataList());
    const auto* turn = m_process.GetTurnFirst();
    while (turn) {
        if (onTurnCount) onTurnCount(turn->turnCur);
        const auto* action = m_process.GetActionFirst(turn);
        engine::Routine enter = DoTurnEnter(*turn);
        co_await std::move(enter);
        if (WarBattleProcess::CanFleetMoving(previous, turn, action)) {
            if (turn->HaveActions())
                BattleLog().Warn("turn {} moves the fleets; its {} actions are not shown", turn->turnCur, turn->actions.size());
            TurnToFleetMove(turn->turnCur);
            co_await engine::Seconds(MOVE_TURN_WAIT_SEC);
        } else {
            // One pause comes before the first action and one after each, so a turn with three
            // actions spends 4 s in pauses besides the actions themselves.
            co_await engine::Seconds(ACTION_TURN_WAIT_SEC);
            while (action) {
                auto player = WarBattleActionFactory::Create(*this, *this, *action);
                co_await player->DoPlay();
                co_await engine::Seconds(ACTION_TURN_WAIT_SEC);
                // Resets the formation slots after the pause, before the next action is fetched.
                if (auto* map = m_map.Get()) map->SetFormationSlotNormal();
                action = m_process.GetActionNext(turn, action);
            }
        }
        co_await DoTurnExit();
        // Updated before the look-ahead below, which then asks the same question the next pass of
        // the loop will ask and so cannot disagree with it.
        previous = static_cast<float>(turn->distance);
        turn = m_process.GetTurnNext(turn);
        // A move that goes on into the next turn is never interrupted.
        if (turn && !WarBattleProcess::CanFleetMoving(previous, turn, m_process.GetActionFirst(turn))) TurnToFleetIdle();
    }
}

engine::Routine WarBattle::DoTurnEnter(const Player::PlayerWarBattleTurn& turnData) {
    auto& rx = Player::PlayerWarBattle::Instance().RxTurnInfo();
    auto info = rx.Value() ? rx.Value() : std::make_shared<Player::PlayerWarBattleTurnInfo>();
    info->current = turnData.turnCur;
    info->distance = turnData.distance;
    // The shared object is changed in place, so the pointer stays the same; the forced
    // notification makes observers hear of the new turn regardless.
    rx.SetValueAndForceNotify(info);
    co_await engine::NextFrame();
}

engine::Routine WarBattle::DoTurnExit() {
    auto& battle = Player::PlayerWarBattle::Instance();
    DecreaseReload(battle.MyRxFleetList());
    DecreaseReload(battle.EnemyRxFleetList());
    co_await engine::NextFrame();
}

void WarBattle::TurnToFleetMove(int turnCur) {
    SfxManager::Play(SfxKind::move_fleet, true, true);
    // The raid sound plays on top of the ordinary move sound, not in its place.
    if (Player::PlayerWarSituation::Instance().GetWarKind() == Player::PlayerWarKind::Raid) SfxManager::Play(SfxKind::raid_move, true, true);
    if (auto* map = m_map.Get()) map->FleetMove(turnCur > WarBattleConstant::TURN_MIN);
    if (auto* hud = m_hud.Get()) hud->SetDistanceActive(true);
}

void WarBattle::TurnToFleetIdle() {
    if (auto* map = m_map.Get()) map->FleetIdle();
    if (auto* hud = m_hud.Get()) hud->SetDistanceActive(false);
    StopMoveSounds();
}

// Stops both sounds without asking for the war kind, so callers need not know which were started.
void WarBattle::StopMoveSounds() {
    SfxManager::Stop(SfxKind::move_fleet);
    SfxManager::Stop(SfxKind::raid_move);
}

void WarBattle::Stop() {
    // Tests for movement first, so a skip during an action turn leaves the fleets, the distance
    // read-out and the sounds alone.
    if (auto* map = m_map.Get(); map && map->IsFleetMoving()) TurnToFleetIdle();
}

void WarBattle::DecreaseReload(const std::vector<Player::PlayerWarBattle::RxFleetPtr>& rxFleetList) {
    for (const auto& rx : rxFleetList) {
        // A reload of 0 is left alone and sends no notification: a fleet at 2 goes to 1, then 0,
        // and stays there.
        if (!rx || !rx->Value() || rx->Value()->reloadCur <= 0) continue;
        auto record = rx->Value();
        // Set before the notification, so that observers see the flag together with the lowered
        // count.
        record->local_trigger_reload = true;
        --record->reloadCur;
        rx->SetValueAndForceNotify(record);
    }
}

// Null both when no window is set or it has been destroyed and when the behaviour does not
// implement the interface.
IWarBattleResultWindow* WarBattle::ResultWindow() const { return dynamic_cast<IWarBattleResultWindow*>(m_result.Get()); }

// The HUD's control panel and the cut-ins' figures join these steps with their classes.
engine::Routine WarBattle::DoEnd() {
    if (m_ended) co_return;
    // Set before the first wait, so a second call made while the window is still open also ends at
    // once.
    m_ended = true;
    StopMoveSounds();
    // The raid boss's attack loop ends with the battle too.
    SfxManager::Stop(SfxKind::raid_attack);
    // Done even when there is no result window, so a changed or paused time scale does not outlast
    // the battle.
    engine::Time::SetTimeScale(1);
    if (auto* hud = m_hud.Get()) hud->ControlActive(false);
    DespawnCasters();
    auto* result = ResultWindow();
    if (!result) co_return;
    // `Init` hides the parts of both outcomes, so it has to come before `Show`.
    result->Init();
    result->Show(Player::PlayerWarBattle::Instance().ResultReport().win > 0);
    // A window destroyed while it shows ends the wait as well.
    engine::Ref<engine::Behaviour> window = m_result;
    while (window.Get() && ResultWindow() && ResultWindow()->IsShow()) co_await engine::NextFrame();
}

} // namespace Norvik::War
