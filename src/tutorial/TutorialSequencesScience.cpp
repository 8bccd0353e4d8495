#include "tutorial/TutorialSequencesScience.h"

#include "core/GameTimer.h"
#include "lobby/MainScene.h"
#include "player/PlayerEmpire.h"
#include "science/Reinforce.h"
#include "science/ScienceScene.h"
#include "science/TechnologyOwn.h"
#include "science/TechnologyPanelWindow.h"
#include "science/TechnologyUpgradeWindow.h"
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

// The dashboard entry (technology or reinforcement) that opens the science screen's panel.
engine::Routine DoDashBoardEntry(TutorialSequence& seq, bool technology) {
    auto* scene = seq.FindScene(&TutorialLinkFromScene::GetScience);
    engine::Ref<Science::ScienceDashBoardWindow> board(scene ? scene->GetDashBoard() : nullptr);
    auto* entry = board ? (technology ? board->GetTechnologyOne() : board->GetReinforceOne()) : nullptr;
    engine::Ref<Science::ScienceDashBoardOne> one(entry);
    NORVIK_AWAIT(seq.DoClick(scene ? scene->GetCamera() : nullptr, entry ? &entry->gameObject() : nullptr, false,
                             TutorialSequence::ArrowKind::Down, [board, one] {
                                 if (board && one) board->SetSelectedOne(one.Get());
                             }));
}

// The opening both science sequences share, the sequence marked playing as `id`: the title, the aide's
// line, the lobby's science button, the wait for the science screen, then its dashboard entry
// (technology or reinforcement).
engine::Routine DoScienceOpening(TutorialSequence& seq, std::int64_t id, const char* tag, int voiceId, double settle, bool technology) {
    seq.IsPlaying = true;
    seq.ActiveId = id;
    NORVIK_AWAIT(seq.DoOpening(seq.ActiveId, tag, voiceId, MainScene_MainButton::Science));
    NORVIK_AWAIT(seq.DoWaitingLinkAtTryReconnect(SceneKind::Science));
    co_await engine::Seconds(settle);
    NORVIK_AWAIT(DoDashBoardEntry(seq, technology));
    co_await engine::Seconds(0.5);
}

} // namespace

engine::Routine TutorialSequenceScienceResearch::DoProgress() {
    NORVIK_AWAIT(DoScienceOpening(*this, kId, "research", 701606, 0.2, true));
    auto* scene = FindScene(&TutorialLinkFromScene::GetScience);
    engine::Ref<engine::Camera> camera(scene ? scene->GetCamera() : nullptr);

    ShowTip(130, PositionKind::Middle);
    engine::Ref<Science::TechnologyPanelWindow> panel(scene ? dynamic_cast<Science::TechnologyPanelWindow*>(scene->GetTechnologyPanel()) : nullptr);
    auto tabShown = [panel] { return !panel || panel->GetOneOrNull(Science::TreeKind::Tech_Weapon); };
    NORVIK_AWAIT(DoTutorialWaitShort(tabShown));
    engine::Ref<Science::TechnologyPanelOne> tab(panel ? panel->GetOneOrNull(Science::TreeKind::Tech_Weapon) : nullptr);
    auto* tabButton = tab && tab->m_view ? tab->m_view->m_button.Get() : nullptr;
    auto selectTab = [panel, tab] {
        if (panel && tab) panel->SetSelectedOne(*tab);
    };
    NORVIK_AWAIT(DoClick(camera.Get(), tabButton ? &tabButton->gameObject() : nullptr, false, ArrowKind::Down, selectTab));
    HideTip();
    co_await engine::Seconds(0.5);

    engine::Ref<Science::TechnologyOwn> tree(panel ? panel->GetOwn() : nullptr);
    auto nodeShown = [tree] { return !tree || (!tree->IsLayingOut() && tree->GetOneOrNull(kTechId)); };
    NORVIK_AWAIT(DoTutorialWaitShort(nodeShown));
    engine::Ref<Science::TechnologyOwnOne> node(tree ? tree->GetOneOrNull(kTechId) : nullptr);
    auto* nodeButton = node && node->m_view ? node->m_view->m_button.Get() : nullptr;
    auto selectNode = [tree, node] {
        if (tree && node) tree->SetSelectedOne(*node);
    };
    NORVIK_AWAIT(DoClick(camera.Get(), nodeButton ? &nodeButton->gameObject() : nullptr, false, ArrowKind::Down, selectNode));
    co_await engine::Seconds(0.5);

    NORVIK_AWAIT(DoRequestTutorialStart(kId));
    GrantLocally(10, 10000, 5000);
    ShowTip(131, PositionKind::Middle);
    engine::Ref<Science::TechnologyUpgradeWindow> research(tree ? tree->GetUpgrade() : nullptr);
    auto* ok = research && research->GetView() ? research->GetView()->m_okButton.Get() : nullptr;
    NORVIK_AWAIT(DoClick(camera.Get(), ok ? &ok->gameObject() : nullptr, false, ArrowKind::Down, [research] {
        if (auto* window = research.Get()) window->OnClick_Research();
    }));
    HideTip();
    co_await engine::Seconds(0.5);
    NORVIK_AWAIT(DoTipAndReward(132));
    NORVIK_AWAIT(DoBackButton(camera.Get()));
    co_await engine::Seconds(0.3);
    NORVIK_AWAIT(DoBackButton(camera.Get()));
    Mgr().SetActive(false);
    IsPlaying = false;
}

engine::Routine TutorialSequenceScienceReinforce::DoProgress() {
    NORVIK_AWAIT(DoScienceOpening(*this, kId, "research_reinforce", 701613, 0.5, false));
    auto* scene = FindScene(&TutorialLinkFromScene::GetScience);
    engine::Ref<engine::Camera> camera(scene ? scene->GetCamera() : nullptr);

    ShowTip(140, PositionKind::Middle);
    engine::Ref<Science::ReinforcePanelWindow> panel(scene ? scene->GetReinforcePanel() : nullptr);
    NORVIK_AWAIT(DoTutorialWaitShort([panel] { return !panel || panel->GetOneOrNullByIndex(0); }));
    engine::Ref<Science::ReinforceOwn> list(panel ? panel->GetOwn(Science::TreeKind::Reinforce_Building) : nullptr);
    auto* row = panel ? panel->GetOneOrNullByIndex(0) : nullptr;
    engine::Ref<engine::Button> rowButton(row ? row->GetButton() : nullptr);
    auto tapRow = [rowButton] {
        if (auto* button = rowButton.Get()) button->onClick.Invoke();
    };
    NORVIK_AWAIT(DoClick(camera.Get(), rowButton ? &rowButton->gameObject() : nullptr, false, ArrowKind::Down, tapRow));
    HideTip();
    co_await engine::Seconds(0.5);

    engine::Ref<Science::ReinforceUpgradeWindow> window(list ? list->GetUpgradeWindow() : nullptr);
    NORVIK_GIVE_UP_IF(!window || !window->GetView(), "the reinforcement window is missing");
    while (window && !window->IsApFull()) {
        auto* view = window->GetView();
        auto* plus = view ? view->m_btnApAdd.Get() : nullptr;
        const int before = window->ApCur();
        NORVIK_AWAIT(DoClickCall(camera.Get(), plus ? &plus->gameObject() : nullptr, false, window.Get(),
                                 &Science::ReinforceUpgradeWindow::ApAdd));
        // A plus press that changes nothing would point at the button for ever.
        if (window && window->ApCur() == before) break;
    }
    co_await engine::Seconds(0.5);

    if (auto* timer = GameTimer::Instance()) timer->Pause = true;
    NORVIK_AWAIT(DoRequestTutorialStart(kId));
    GrantLocally(10, 0, 0);
    ShowTip(141, PositionKind::Middle);
    auto* view = window ? window->GetView() : nullptr;
    auto* ok = view ? view->m_btnOkOne.Get() : nullptr;
    NORVIK_AWAIT(DoClickCall(camera.Get(), ok ? &ok->gameObject() : nullptr, false, window.Get(),
                             &Science::ReinforceUpgradeWindow::OnClick_Ok));
    co_await engine::Seconds(0.5);
    if (auto* timer = GameTimer::Instance()) timer->Pause = false;
    NORVIK_AWAIT(DoTipRewardAndEnd(142));
}

} // namespace Norvik
