#include "tutorial/TutorialSequencesWar.h"

#include "core/GameCommon.h"
#include "core/PopupHandle.h"
#include "player/PlayerWarRace.h"
#include "tutorial/TutorialManager.h"
#include "war/WarBountyScene.h"
#include "war/WarCampaignTarget.h"
#include "war/WarRaceScene.h"
#include "war/WarSelectScene.h"
#include "war/WarTargetEnemyWindow.h"

#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"

namespace Norvik {

namespace {

// Points at `aim` through `camera`; the tap fires `button`'s own click event.
engine::Routine DoClickAt(TutorialSequence& seq, engine::GameObject* aim, engine::Camera* camera, engine::Button* button) {
    engine::Ref<engine::Button> target(button);
    NORVIK_AWAIT(seq.DoClick(camera, button ? aim : nullptr, false, TutorialSequence::ArrowKind::Down, [target] {
        if (auto* b = target.Get()) b->onClick.Invoke();
    }));
}

} // namespace

// ---- The race war ----

bool TutorialSequenceWarRace::IsPlayable() const {
    const auto schedule = Player::PlayerWarRace::Instance().RxInfoSchedule().Value();
    return TutorialSequence::IsPlayable() && CanBattle() && schedule && schedule->status == "B";
}

engine::Routine TutorialSequenceWarRace::DoAdvice(std::int64_t tipId, int advice, bool last) {
    auto* scene = FindScene(&TutorialLinkFromScene::GetWarRace);
    engine::Ref<War::WarRaceDescWindow> desc(scene ? scene->GetDesc() : nullptr);
    NORVIK_GIVE_UP_IF(!desc, "the race war has no advice window");
    ShowTip(tipId, PositionKind::SemiBottom);
    desc->SetAdvice(advice);
    if (advice == 1) desc->Show({}, true);
    else desc->IsVisibleRoot(true);
    NORVIK_AWAIT(DoClickFullScreen([this, desc, last] {
        HideTip();
        auto* window = desc.Get();
        if (!window) return;
        window->IsVisibleRoot(false);
        if (last) window->Close({}, true);
    }));
    co_await engine::Seconds(0.5);
}

engine::Routine TutorialSequenceWarRace::DoWarRace() {
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::WarRace));
    co_await engine::Seconds(0.5);
    auto* scene = FindScene(&TutorialLinkFromScene::GetWarRace);
    NORVIK_GIVE_UP_IF(!scene, "the race war is not shown");
    engine::Ref<War::WarRaceScene> race(scene);
    engine::Ref<engine::Camera> camera(scene->GetCamera());
    NORVIK_AWAIT(DoTip(180, 3, PositionKind::Middle));
    NORVIK_AWAIT(DoTip(181, 3, PositionKind::Middle));
    co_await engine::Seconds(0.5);
    // The advice pages: tip 185 with picture 1, 186 with 2, 187 with 3.
    for (int advice = 1; advice <= 3; ++advice) {
        NORVIK_AWAIT(DoAdvice(184 + advice, advice, advice == 3));
    }
    engine::Ref<War::WarRaceMapWindow> map(race ? race->getMap() : nullptr);
    // The board sets its tiles over some frames after it shows.
    NORVIK_AWAIT(DoWaitBounded([map] { return !map || map->GetRandomOneOrNullOnBattleStatus(); }, "a battle tile",
                               nullptr));
    engine::Ref<War::WarRaceMapOne> tile(map ? map->GetRandomOneOrNullOnBattleStatus() : nullptr);
    auto* battle = tile ? tile->m_btnBattle.Get() : nullptr;
    ShowTip(182, PositionKind::Middle);
    NORVIK_AWAIT(DoClick(camera.Get(), battle ? &battle->gameObject() : nullptr, false, ArrowKind::Down, [map, tile] {
        if (map && tile) map->OnClick_OneOpen(*tile.Get());
    }));
    HideTip();
    co_await engine::Seconds(0.5);
    engine::Ref<War::WarRaceEnemyWindow> enemies(map ? map->m_enemyWindow.Get() : nullptr);
    // The enemies come with the server's reply and show one by one.
    auto cellShown = [enemies] {
        auto* cell = enemies && enemies->m_enemyArray.size() > 1 ? enemies->m_enemyArray[1].Get() : nullptr;
        return cell && cell->m_backgroundRoot && cell->m_backgroundRoot->activeInHierarchy() ? cell : nullptr;
    };
    NORVIK_AWAIT(DoWaitBounded([cellShown] { return cellShown() != nullptr; }, "the enemy list", nullptr));
    auto* cell = cellShown();
    ShowTip(183, PositionKind::Bottom);
    NORVIK_AWAIT(DoClickAt(*this, cell ? cell->m_backgroundRoot.Get() : nullptr, camera.Get(),
                           cell ? cell->m_btnClick.Get() : nullptr));
    HideTip();
    co_await engine::Seconds(0.5);
    {
        auto* ok = enemies ? enemies->m_okButton.Get() : nullptr;
        NORVIK_AWAIT(DoClickButton(camera.Get(), ok));
    }
    co_await engine::Seconds(0.5);
}

engine::Routine TutorialSequenceWarRace::DoProgress() {
    ActiveId = kId;
    NORVIK_AWAIT(DoOpening(ActiveId, "battle_race", 701612, MainScene_MainButton::Battle));
    NORVIK_AWAIT(DoWarSelect(1));
    NORVIK_AWAIT(DoWarRace());
    NORVIK_AWAIT(DoWarRoom({}));
    // The battle plays longer than a scene wait may last: its end is awaited from the battle scene.
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::WarBattle));
    NORVIK_AWAIT(DoWarBattle());
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::WarRace));
    NORVIK_AWAIT(DoRequestTutorialEndOnCompleted(ActiveId));
    NORVIK_AWAIT(DoTipAndReward(184));
    Mgr().SetActive(false);
}

// ---- The bounty hunt ----

engine::Routine TutorialSequenceWarBounty::DoWarBounty() {
    auto* scene = FindScene(&TutorialLinkFromScene::GetWarBounty);
    engine::Ref<War::WarBountyScene> bounty(scene);
    engine::Ref<engine::Camera> camera(scene ? scene->GetCamera() : nullptr);
    engine::Ref<War::WarBountyWantedWindow> wanted(scene ? scene->GetWanted() : nullptr);
    auto* cell = wanted ? wanted->m_oneArray[1].Get() : nullptr;
    ShowTip(200, PositionKind::LittleBottom);
    NORVIK_AWAIT(DoClickButton(camera.Get(), cell ? cell->m_btnClick.Get() : nullptr));
    HideTip();
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoClickButton(camera.Get(), wanted ? wanted->m_btnOk.Get() : nullptr));
    co_await engine::Seconds(0.5);
    auto* target = bounty ? bounty->GetTargetEnemy() : nullptr;
    NORVIK_AWAIT(DoClickButton(camera.Get(), target ? target->GetBtnBattle() : nullptr));
}

engine::Routine TutorialSequenceWarBounty::DoProgress() {
    ActiveId = kId;
    NORVIK_AWAIT(DoOpening(ActiveId, "battle_bounty", 701616, MainScene_MainButton::Battle, SceneKind::WarSelect, 0.5));
    NORVIK_AWAIT(DoWarSelect(2));
    auto* common = GameCommon::Instance();
    if (common && common->GetDlgConfirm().IsShow()) {
        auto* select = FindScene(&TutorialLinkFromScene::GetWarSelect);
        NORVIK_AWAIT(DoClickDlgConfirmAtGameCommon(select ? select->GetCamera() : nullptr));
        co_await engine::Seconds(0.5);
        co_await engine::Seconds(0.5);
    } else {
        co_await engine::Seconds(0.5);
    }
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::WarBounty));
    NORVIK_AWAIT(DoWarBounty());
    NORVIK_AWAIT(DoWaitingLinkAtTryReconnect(SceneKind::WarSituationRoom));
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoWarRoom({}));
    // The overlay stays up through the battle; the battle scene ends the sequence.
}

engine::Routine TutorialSequenceWarBounty::DoCustomWarBounty() {
    NORVIK_AWAIT(DoTipAndReward(Mgr().IsBattleWin() ? 201 : 202));
    Mgr().SetActive(false);
    Mgr().SetBattleWin(false);
}

} // namespace Norvik
