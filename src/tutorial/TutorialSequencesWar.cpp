#include "tutorial/TutorialSequencesWar.h"

#include "core/GameCommon.h"
#include "core/PopupHandle.h"
#include "tutorial/TutorialManager.h"
#include "war/WarBountyScene.h"
#include "war/WarCampaignTarget.h"
#include "war/WarSelectScene.h"
#include "war/WarTargetEnemyWindow.h"

#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"

namespace Norvik {

namespace {

// Points at `button` through `camera`; the tap fires the button's own click event.
engine::Routine DoClickButton(TutorialSequence& seq, engine::Camera* camera, engine::Button* button) {
    engine::Ref<engine::Button> target(button);
    engine::Routine click = seq.DoClick(camera, button ? &button->gameObject() : nullptr, false, TutorialSequence::ArrowKind::Down, [target] {
        if (auto* b = target.Get()) b->onClick.Invoke();
    });
    co_await std::move(click);
}

} // namespace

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
