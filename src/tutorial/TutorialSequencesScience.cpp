#include "tutorial/TutorialSequencesScience.h"

#include "core/GameTimer.h"
#include "lobby/MainScene.h"
#include "player/PlayerEmpire.h"
#include "science/Reinforce.h"
#include "science/ScienceScene.h"
#include "science/TechnologyOwn.h"
#include "science/TechnologyPanelWindow.h"
#include "science/TechnologyUpgradeWindow.h"
#include "start/GameAnalytics.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"

namespace Norvik {

engine::Routine DoTutorialWaitShort(std::function<bool()> ready, double seconds) {
    const double deadline = engine::Time::unscaledTime() + seconds;
    auto until = engine::Until([ready = std::move(ready), deadline] { return ready() || engine::Time::unscaledTime() >= deadline; });
    co_await until;
}

namespace {

using Science::ScienceScene;

// Adds to the local empire record and stores it with a forced notification, so the screen's own checks
// pass; the reply of the call that follows overwrites it.
void GrantLocally(long long actionPoints, long long gold, long long mineral) {
    auto* empire = Player::PlayerEmpire::Instance();
    if (!empire || !empire->GetInfo()) return;
    auto info = std::make_shared<Player::PlayerEmpire::Info>(*empire->GetInfo());
    info->a_point += actionPoints;
    info->gold += gold;
    info->mineral += mineral;
    empire->UpdateInfo(info, true);
}

// The opening both science sequences share: the title, the aide's line, the lobby's science button and
// the wait for the science screen.
engine::Routine DoScienceOpening(TutorialSequence& seq, const char* tag, int voiceId, double settle) {
    {
        engine::Routine step = seq.DoToastTitle(seq.ActiveId);
        co_await std::move(step);
    }
    if (auto* analytics = GameAnalytics::Instance()) analytics->TrackTutorial(tag);
    {
        engine::Routine step = seq.DoTalk(voiceId);
        co_await std::move(step);
    }
    {
        engine::Routine step = seq.DoClick(MainScene_MainButton::Science, [&seq] {
            if (auto* lobby = seq.FindScene(&TutorialLinkFromScene::GetMain)) lobby->OnClick_MainMenu_Science();
        });
        co_await std::move(step);
    }
    {
        engine::Routine step = seq.DoWaitingLinkAtTryReconnect(SceneKind::Science);
        co_await std::move(step);
    }
    co_await engine::Seconds(settle);
}

// The dashboard entry (technology or reinforcement) that opens the science screen's panel.
engine::Routine DoDashBoardEntry(TutorialSequence& seq, bool technology) {
    auto* scene = seq.FindScene(&TutorialLinkFromScene::GetScience);
    engine::Ref<Science::ScienceDashBoardWindow> board(scene ? scene->GetDashBoard() : nullptr);
    auto* entry = board ? (technology ? board->GetTechnologyOne() : board->GetReinforceOne()) : nullptr;
    engine::Ref<Science::ScienceDashBoardOne> one(entry);
    engine::Routine click = seq.DoClick(scene ? scene->GetCamera() : nullptr, entry ? &entry->gameObject() : nullptr, false,
                                        TutorialSequence::ArrowKind::Down, [board, one] {
                                            if (board && one) board->SetSelectedOne(one.Get());
                                        });
    co_await std::move(click);
}

} // namespace

engine::Routine TutorialSequenceScienceResearch::DoProgress() {
    IsPlaying = true;
    ActiveId = kId;
    {
        engine::Routine step = DoScienceOpening(*this, "research", 701606, 0.2);
        co_await std::move(step);
    }
    auto* scene = FindScene(&TutorialLinkFromScene::GetScience);
    engine::Ref<engine::Camera> camera(scene ? scene->GetCamera() : nullptr);
    {
        engine::Routine step = DoDashBoardEntry(*this, true);
        co_await std::move(step);
    }
    co_await engine::Seconds(0.5);

    ShowTip(130, PositionKind::Middle);
    engine::Ref<Science::TechnologyPanelWindow> panel(scene ? dynamic_cast<Science::TechnologyPanelWindow*>(scene->GetTechnologyPanel()) : nullptr);
    {
        engine::Routine wait = DoTutorialWaitShort([panel] { return !panel || panel->GetOneOrNull(Science::TreeKind::Tech_Weapon); });
        co_await std::move(wait);
    }
    engine::Ref<Science::TechnologyPanelOne> tab(panel ? panel->GetOneOrNull(Science::TreeKind::Tech_Weapon) : nullptr);
    auto* tabButton = tab && tab->m_view ? tab->m_view->m_button.Get() : nullptr;
    {
        engine::Routine click = DoClick(camera.Get(), tabButton ? &tabButton->gameObject() : nullptr, false, ArrowKind::Down, [panel, tab] {
            if (panel && tab) panel->SetSelectedOne(*tab);
        });
        co_await std::move(click);
    }
    HideTip();
    co_await engine::Seconds(0.5);

    engine::Ref<Science::TechnologyOwn> tree(panel ? panel->GetOwn() : nullptr);
    {
        engine::Routine wait = DoTutorialWaitShort([tree] { return !tree || (!tree->IsLayingOut() && tree->GetOneOrNull(kTechId)); });
        co_await std::move(wait);
    }
    engine::Ref<Science::TechnologyOwnOne> node(tree ? tree->GetOneOrNull(kTechId) : nullptr);
    auto* nodeButton = node && node->m_view ? node->m_view->m_button.Get() : nullptr;
    {
        engine::Routine click = DoClick(camera.Get(), nodeButton ? &nodeButton->gameObject() : nullptr, false, ArrowKind::Down, [tree, node] {
            if (tree && node) tree->SetSelectedOne(*node);
        });
        co_await std::move(click);
    }
    co_await engine::Seconds(0.5);

    {
        engine::Routine step = DoRequestTutorialStart(kId);
        co_await std::move(step);
    }
    GrantLocally(10, 10000, 5000);
    ShowTip(131, PositionKind::Middle);
    engine::Ref<Science::TechnologyUpgradeWindow> research(tree ? tree->GetUpgrade() : nullptr);
    auto* ok = research && research->GetView() ? research->GetView()->m_okButton.Get() : nullptr;
    {
        engine::Routine click = DoClick(camera.Get(), ok ? &ok->gameObject() : nullptr, false, ArrowKind::Down, [research] {
            if (auto* window = research.Get()) window->OnClick_Research();
        });
        co_await std::move(click);
    }
    HideTip();
    co_await engine::Seconds(0.5);
    {
        engine::Routine step = DoTip(132, 3, PositionKind::Middle);
        co_await std::move(step);
    }
    {
        engine::Routine step = Mgr().DoReward(ActiveId);
        co_await std::move(step);
    }
    {
        engine::Routine step = DoBackButton(camera.Get());
        co_await std::move(step);
    }
    co_await engine::Seconds(0.3);
    {
        engine::Routine step = DoBackButton(camera.Get());
        co_await std::move(step);
    }
    Mgr().SetActive(false);
    IsPlaying = false;
}

engine::Routine TutorialSequenceScienceReinforce::DoProgress() {
    IsPlaying = true;
    ActiveId = kId;
    {
        engine::Routine step = DoScienceOpening(*this, "research_reinforce", 701613, 0.5);
        co_await std::move(step);
    }
    auto* scene = FindScene(&TutorialLinkFromScene::GetScience);
    engine::Ref<engine::Camera> camera(scene ? scene->GetCamera() : nullptr);
    {
        engine::Routine step = DoDashBoardEntry(*this, false);
        co_await std::move(step);
    }
    co_await engine::Seconds(0.5);

    ShowTip(140, PositionKind::Middle);
    engine::Ref<Science::ReinforcePanelWindow> panel(scene ? scene->GetReinforcePanel() : nullptr);
    {
        engine::Routine wait = DoTutorialWaitShort([panel] { return !panel || panel->GetOneOrNullByIndex(0); });
        co_await std::move(wait);
    }
    engine::Ref<Science::ReinforceOwn> list(panel ? panel->GetOwn(Science::TreeKind::Reinforce_Building) : nullptr);
    auto* row = panel ? panel->GetOneOrNullByIndex(0) : nullptr;
    engine::Ref<engine::Button> rowButton(row ? row->GetButton() : nullptr);
    {
        engine::Routine click = DoClick(camera.Get(), rowButton ? &rowButton->gameObject() : nullptr, false, ArrowKind::Down, [rowButton] {
            if (auto* button = rowButton.Get()) button->onClick.Invoke();
        });
        co_await std::move(click);
    }
    HideTip();
    co_await engine::Seconds(0.5);

    engine::Ref<Science::ReinforceUpgradeWindow> window(list ? list->GetUpgradeWindow() : nullptr);
    if (!window || !window->GetView()) {
        engine::Routine stop = DoGiveUp("the reinforcement window is missing");
        co_await std::move(stop);
        co_return;
    }
    while (window && !window->IsApFull()) {
        auto* view = window->GetView();
        auto* plus = view ? view->m_btnApAdd.Get() : nullptr;
        const int before = window->ApCur();
        engine::Routine click = DoClick(camera.Get(), plus ? &plus->gameObject() : nullptr, false, ArrowKind::Down, [window] {
            if (auto* w = window.Get()) w->ApAdd();
        });
        co_await std::move(click);
        // A plus press that changes nothing would point at the button for ever.
        if (window && window->ApCur() == before) break;
    }
    co_await engine::Seconds(0.5);

    if (auto* timer = GameTimer::Instance()) timer->Pause = true;
    {
        engine::Routine step = DoRequestTutorialStart(kId);
        co_await std::move(step);
    }
    GrantLocally(10, 0, 0);
    ShowTip(141, PositionKind::Middle);
    auto* view = window ? window->GetView() : nullptr;
    auto* ok = view ? view->m_btnOkOne.Get() : nullptr;
    {
        engine::Routine click = DoClick(camera.Get(), ok ? &ok->gameObject() : nullptr, false, ArrowKind::Down, [window] {
            if (auto* w = window.Get()) w->OnClick_Ok();
        });
        co_await std::move(click);
    }
    co_await engine::Seconds(0.5);
    if (auto* timer = GameTimer::Instance()) timer->Pause = false;
    {
        engine::Routine step = DoTip(142, 3, PositionKind::Middle);
        co_await std::move(step);
    }
    {
        engine::Routine step = Mgr().DoReward(ActiveId);
        co_await std::move(step);
    }
    Mgr().SetActive(false);
    IsPlaying = false;
}

} // namespace Norvik
