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
    engine::Routine click = seq.DoClick(camera, button ? aim : nullptr, false, TutorialSequence::ArrowKind::Down, [target] {
        if (auto* b = target.Get()) b->onClick.Invoke();
    });
    co_await std::move(click);
}

// Points at `button` through `camera`; the tap fires the button's own click event.
engine::Routine DoClickButton(TutorialSequence& seq, engine::Camera* camera, engine::Button* button) {
    engine::Routine click = DoClickAt(seq, button ? &button->gameObject() : nullptr, camera, button);
    co_await std::move(click);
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
    if (!desc) {
        engine::Routine stop = DoGiveUp("the race war has no advice window");
        co_await std::move(stop);
        co_return;
    }
    ShowTip(tipId, PositionKind::SemiBottom);
    desc->SetAdvice(advice);
    if (advice == 1) desc->Show({}, true);
    else desc->IsVisibleRoot(true);
    engine::Routine tap = DoClickFullScreen([this, desc, last] {
        HideTip();
        auto* window = desc.Get();
        if (!window) return;
        window->IsVisibleRoot(false);
        if (last) window->Close({}, true);
    });
    co_await std::move(tap);
    co_await engine::Seconds(0.5);
}

engine::Routine TutorialSequenceWarRace::DoWarRace() {
    {
        engine::Routine wait = DoWaitingLinkAtTryReconnect(SceneKind::WarRace);
        co_await std::move(wait);
    }
    co_await engine::Seconds(0.5);
    auto* scene = FindScene(&TutorialLinkFromScene::GetWarRace);
    if (!scene) {
        engine::Routine stop = DoGiveUp("the race war is not shown");
        co_await std::move(stop);
        co_return;
    }
    engine::Ref<War::WarRaceScene> race(scene);
    engine::Ref<engine::Camera> camera(scene->GetCamera());
    {
        engine::Routine step = DoTip(180, 3, PositionKind::Middle);
        co_await std::move(step);
    }
    {
        engine::Routine step = DoTip(181, 3, PositionKind::Middle);
        co_await std::move(step);
    }
    co_await engine::Seconds(0.5);
    // The advice pages: tip 185 with picture 1, 186 with 2, 187 with 3.
    for (int advice = 1; advice <= 3; ++advice) {
        engine::Routine step = DoAdvice(184 + advice, advice, advice == 3);
        co_await std::move(step);
    }
    engine::Ref<War::WarRaceMapWindow> map(race ? race->getMap() : nullptr);
    // The board sets its tiles over some frames after it shows.
    {
        engine::Routine wait = DoWaitBounded([map] { return !map || map->GetRandomOneOrNullOnBattleStatus(); }, "a battle tile", nullptr);
        co_await std::move(wait);
    }
    engine::Ref<War::WarRaceMapOne> tile(map ? map->GetRandomOneOrNullOnBattleStatus() : nullptr);
    auto* battle = tile ? tile->m_btnBattle.Get() : nullptr;
    ShowTip(182, PositionKind::Middle);
    {
        engine::Routine click = DoClick(camera.Get(), battle ? &battle->gameObject() : nullptr, false, ArrowKind::Down, [map, tile] {
            if (map && tile) map->OnClick_OneOpen(*tile.Get());
        });
        co_await std::move(click);
    }
    HideTip();
    co_await engine::Seconds(0.5);
    engine::Ref<War::WarRaceEnemyWindow> enemies(map ? map->m_enemyWindow.Get() : nullptr);
    // The enemies come with the server's reply and show one by one.
    auto cellShown = [enemies] {
        auto* cell = enemies && enemies->m_enemyArray.size() > 1 ? enemies->m_enemyArray[1].Get() : nullptr;
        return cell && cell->m_backgroundRoot && cell->m_backgroundRoot->activeInHierarchy() ? cell : nullptr;
    };
    {
        engine::Routine wait = DoWaitBounded([cellShown] { return cellShown() != nullptr; }, "the enemy list", nullptr);
        co_await std::move(wait);
    }
    auto* cell = cellShown();
    ShowTip(183, PositionKind::Bottom);
    {
        engine::Routine click = DoClickAt(*this, cell ? cell->m_backgroundRoot.Get() : nullptr, camera.Get(), cell ? cell->m_btnClick.Get() : nullptr);
        co_await std::move(click);
    }
    HideTip();
    co_await engine::Seconds(0.5);
    {
        auto* ok = enemies ? enemies->m_okButton.Get() : nullptr;
        engine::Routine click = DoClickButton(*this, camera.Get(), ok);
        co_await std::move(click);
    }
    co_await engine::Seconds(0.5);
}

engine::Routine TutorialSequenceWarRace::DoProgress() {
    ActiveId = kId;
    {
        engine::Routine step = DoOpening("battle_race", 701612);
        co_await std::move(step);
    }
    {
        engine::Routine step = DoWarSelect(1);
        co_await std::move(step);
    }
    {
        engine::Routine step = DoWarRace();
        co_await std::move(step);
    }
    {
        engine::Routine step = DoWarRoom({});
        co_await std::move(step);
    }
    // The battle plays longer than a scene wait may last: its end is awaited from the battle scene.
    {
        engine::Routine wait = DoWaitingLinkAtTryReconnect(SceneKind::WarBattle);
        co_await std::move(wait);
    }
    {
        engine::Routine step = DoWarBattle();
        co_await std::move(step);
    }
    {
        engine::Routine wait = DoWaitingLinkAtTryReconnect(SceneKind::WarRace);
        co_await std::move(wait);
    }
    {
        engine::Routine step = DoRequestTutorialEndOnCompleted(ActiveId);
        co_await std::move(step);
    }
    {
        engine::Routine step = DoTip(184, 3, PositionKind::Middle);
        co_await std::move(step);
    }
    {
        engine::Routine step = Mgr().DoReward(ActiveId);
        co_await std::move(step);
    }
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
    {
        engine::Routine click = DoClickButton(*this, camera.Get(), cell ? cell->m_btnClick.Get() : nullptr);
        co_await std::move(click);
    }
    HideTip();
    co_await engine::Seconds(0.5);
    {
        engine::Routine click = DoClickButton(*this, camera.Get(), wanted ? wanted->m_btnOk.Get() : nullptr);
        co_await std::move(click);
    }
    co_await engine::Seconds(0.5);
    auto* target = bounty ? bounty->GetTargetEnemy() : nullptr;
    engine::Routine click = DoClickButton(*this, camera.Get(), target ? target->GetBtnBattle() : nullptr);
    co_await std::move(click);
}

engine::Routine TutorialSequenceWarBounty::DoProgress() {
    ActiveId = kId;
    {
        engine::Routine step = DoOpening("battle_bounty", 701616);
        co_await std::move(step);
    }
    {
        engine::Routine wait = DoWaitingLinkAtTryReconnect(SceneKind::WarSelect);
        co_await std::move(wait);
    }
    co_await engine::Seconds(0.5);
    {
        engine::Routine step = DoWarSelect(2);
        co_await std::move(step);
    }
    auto* common = GameCommon::Instance();
    if (common && common->GetDlgConfirm().IsShow()) {
        auto* select = FindScene(&TutorialLinkFromScene::GetWarSelect);
        engine::Routine confirm = DoClickDlgConfirmAtGameCommon(select ? select->GetCamera() : nullptr);
        co_await std::move(confirm);
        co_await engine::Seconds(0.5);
        co_await engine::Seconds(0.5);
    } else {
        co_await engine::Seconds(0.5);
    }
    {
        engine::Routine wait = DoWaitingLinkAtTryReconnect(SceneKind::WarBounty);
        co_await std::move(wait);
    }
    {
        engine::Routine step = DoWarBounty();
        co_await std::move(step);
    }
    {
        engine::Routine wait = DoWaitingLinkAtTryReconnect(SceneKind::WarSituationRoom);
        co_await std::move(wait);
    }
    co_await engine::Seconds(0.5);
    engine::Routine room = DoWarRoom({});
    co_await std::move(room);
    // The overlay stays up through the battle; the battle scene ends the sequence.
}

engine::Routine TutorialSequenceWarBounty::DoCustomWarBounty() {
    {
        engine::Routine step = DoTip(Mgr().IsBattleWin() ? 201 : 202, 3, PositionKind::Middle);
        co_await std::move(step);
    }
    {
        engine::Routine step = Mgr().DoReward(ActiveId);
        co_await std::move(step);
    }
    Mgr().SetActive(false);
    Mgr().SetBattleWin(false);
}

} // namespace Norvik
