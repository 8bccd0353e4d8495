// The bounty hunt's layout: the three wanted targets on the left with refresh and OK, the kept and offered
// pendants on the right with the quit button, the ten-step gauge along the bottom, and the target window.
// Placeholder art: coloured panels with labels. Design values for the 1920 x 1080 reference screen.
#include "war/WarBountyScene.h"
#include "ui/SceneRoots.h"

#include "war/CampaignUi.h"
#include "war/WarCampaignTarget.h"
#include "war/WarTargetEnemyWindow.h"

#include "core/SceneLoader.h"
#include "core/StatusBarRoom.h"
#include "tutorial/TutorialLinkFromScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <string>

namespace Norvik::War {

using namespace campaignui;

namespace {

// Builds one pendant cell and fills its references. Each effect title is a child of its own dark
// frame instead of the cell, so it moves with that frame when the frame is resized to the title's
// width.
WarBountyPendantOne& PendantCell(engine::Scene& scene, engine::GameObject& parent, const char* name, float x) {
    auto& go = Panel(scene, name, parent, x, 0, 300, 420, {0.3f, 0.22f, 0.35f, 1});
    auto& one = go.AddComponent<WarBountyPendantOne>();
    one.m_step = &Label(scene, "Step", go, 0, 180, 280, 40);
    one.m_title = &Label(scene, "Title", go, 0, 120, 280, 40);
    one.m_icon = Panel(scene, "Icon", go, 0, 30, 100, 100, {1, 1, 1, 1}).GetComponent<engine::Image>();
    one.m_effect1Rect = &Panel(scene, "Effect1Rect", go, 0, -60, 280, 36, {0.15f, 0.1f, 0.2f, 1});
    one.m_effect1Title = &Label(scene, "Effect1Title", *one.m_effect1Rect.Get(), 0, 0, 280, 36);
    one.m_effect1Desc = &Label(scene, "Effect1Desc", go, 0, -95, 280, 30);
    one.m_effect2Rect = &Panel(scene, "Effect2Rect", go, 0, -140, 280, 36, {0.15f, 0.1f, 0.2f, 1});
    one.m_effect2Title = &Label(scene, "Effect2Title", *one.m_effect2Rect.Get(), 0, 0, 280, 36);
    one.m_effect2Desc = &Label(scene, "Effect2Desc", go, 0, -175, 280, 30);
    return one;
}

} // namespace

// Works from the canvas inwards: the three fixed windows, then the popups, then the scene
// component, which needs the addresses of all of them. The target and pendant cells get no data
// here; the windows' `SetInfo` methods take it.
void WarBountyScene::Build(engine::Scene& scene) {
    auto [sceneRoot, canvasGo] = MakeSceneRoots(scene, "WarBountyScene");
    // The backdrop covers the whole canvas, so it is taken out of raycasts and does not compete
    // with the controls for touches.
    Panel(scene, "Background", canvasGo, 0, 0, 1920, 1080, {0.12f, 0.08f, 0.06f, 1}).GetComponent<engine::Image>()->SetRaycastTarget(false);

    auto& wantedGo = Panel(scene, "WantedWindow", canvasGo, -420, 80, 1000, 640, {0.2f, 0.15f, 0.1f, 0.9f});
    auto& wanted = wantedGo.AddComponent<WarBountyWantedWindow>();
    wanted.SetUseBackButtonStack(false);
    for (int i = 0; i < 3; ++i) {
        // The cells stand at x -320, 0 and 320. At 290 wide that leaves 30 between neighbours and
        // keeps the outer edges at 465, inside the window's half width of 500.
        auto& cell = WarTargetEnemyOne::Build(scene, wantedGo, {-320.0f + i * 320, 40, 290, 440});
        cell.gameObject().SetName("WantedOne" + std::to_string(i));
        cell.Show();
        // The index is the cell's place from the left. `m_oneArray` has exactly three entries, so
        // the loop's bound must change together with the array's size.
        wanted.m_oneArray[i] = &cell;
    }
    wanted.m_refreshLabel = &Label(scene, "RefreshLabel", wantedGo, -300, -260, 300, 40);
    wanted.m_btnRefresh = &MakeButton(scene, "BtnRefresh", wantedGo, 40, -260, 260, 70, &wanted.m_btnRefreshLabel);
    wanted.m_btnRefreshDiamondNumberLabel = &Label(scene, "RefreshDiamonds", wantedGo, 220, -260, 100, 40);
    wanted.m_btnOk = &MakeButton(scene, "BtnOk", wantedGo, 380, -260, 200, 70, &wanted.m_btnOkLabel);

    auto& pendantGo = Panel(scene, "PendantWindow", canvasGo, 520, 80, 760, 640, {0.18f, 0.12f, 0.2f, 0.9f});
    auto& pendants = pendantGo.AddComponent<WarBountyPendantWindow>();
    pendants.SetUseBackButtonStack(false);
    // At -190 and 190 the two 300 wide cells end 40 short of the centre on either side, which
    // leaves a gap of 80 for the 60 wide arrow.
    pendants.m_pendantOneKept = &PendantCell(scene, pendantGo, "PendantKept", -190);
    pendants.m_pendantOneWill = &PendantCell(scene, pendantGo, "PendantWill", 190);
    // A dark disc under the white arrow between the two pendants.
    auto& arrow = Panel(scene, "CenterArrow", pendantGo, 0, 0, 60, 60, {0.1f, 0.12f, 0.18f, 0.9f});
    Label(scene, "Arrow", arrow, 0, 0, 60, 60).SetText(">");
    pendants.m_centerArrow = &arrow;
    pendants.m_btnGiveUp = &MakeButton(scene, "BtnGiveUp", pendantGo, 0, -270, 260, 70, &pendants.m_btnGiveUpLabel);

    auto& progressGo = Panel(scene, "ProgressWindow", canvasGo, 0, -380, 1700, 160, {0.1f, 0.1f, 0.1f, 0.8f});
    auto& progress = progressGo.AddComponent<WarBountyProgressWindow>();
    progress.SetUseBackButtonStack(false);
    auto& gage = Panel(scene, "Gage", progressGo, 0, 0, 1500, 20, {0.9f, 0.6f, 0.2f, 1});
    progress.m_gage = gage.GetComponent<engine::Image>();
    // Ten points need nine gaps, the same ninths that `GageOf` counts in. Step 4 fills 3/9 of the
    // 1500 wide gauge, which ends at x -250, exactly where `Point3` stands. The float division
    // matters: whole numbers would give gaps of 166 and leave the last point at 744 instead of
    // 750.
    for (int i = 0; i < 10; ++i)
        progress.m_points.emplace_back(&Panel(scene, ("Point" + std::to_string(i)).c_str(), progressGo, -750 + i * (1500.0f / 9), 0, 30, 30, {1, 0.9f, 0.4f, 1}));
    auto& note = Panel(scene, "Note", progressGo, 0, -50, 120, 40, {0, 0, 0, 0.6f});
    progress.m_note = &note;
    progress.m_noteLabel = &Label(scene, "NoteLabel", note, 0, 0, 110, 36);

    auto& popupRoot = scene.CreateUIObject("PopupRoot", &canvasGo);
    FitBelowStatusBar(popupRoot);
    auto& target = BuildTargetEnemyWindow(scene, popupRoot);
    auto& rewardGo = Panel(scene, "RewardWindow", popupRoot, 0, 0, 700, 520, {0.12f, 0.1f, 0.16f, 0.97f});
    auto& reward = rewardGo.AddComponent<WarBountyRewardWindow>();
    reward.m_titleLabel = &Label(scene, "Title", rewardGo, 0, 200, 640, 60);
    // The reward window's title and button texts are the same for each reward, so they are set
    // once here; `SetViewTitle` and `SetCancelButton` take just a visibility.
    reward.m_titleLabel->SetText(Term("title_bounty_reward"));
    reward.m_icon = Panel(scene, "Icon", rewardGo, 0, 40, 160, 160, {1, 1, 1, 1}).GetComponent<engine::Image>();
    reward.m_btnOk = &MakeButton(scene, "BtnOk", rewardGo, -150, -180, 240, 80, &reward.m_btnOkLabel);
    reward.m_btnOkLabel->SetText(Term("button_confirm"));
    reward.m_btnCancel = &MakeButton(scene, "BtnCancel", rewardGo, 150, -180, 240, 80, &reward.m_btnCancelLabel);
    reward.m_btnCancelLabel->SetText(Term("button_cancel"));
    rewardGo.SetActive(false);

    auto& bounty = sceneRoot.AddComponent<WarBountyScene>();
    bounty.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    bounty.m_wantedWindow = &wanted;
    bounty.m_pendantWindow = &pendants;
    bounty.m_progressWindow = &progress;
    bounty.m_rewardWindow = &reward;
    bounty.m_targetEnemyWindow = &target;
    // The interface pointer alone cannot tell whether the window still lives, so a `Ref` to the
    // same object is kept beside it and `GetTargetEnemy` checks that first. If the cast gave null,
    // `GetTargetEnemy` would return null too.
    bounty.m_targetEnemyWindowRef = dynamic_cast<engine::Behaviour*>(&target);
    wanted.m_main = &bounty;
    pendants.m_main = &bounty;
    // Activation comes last, so that whatever it wakes finds the references above already filled
    // in.
    sceneRoot.SetActive(true);
}

// The kind given here must match the one `GetSceneKind` returns, since both name this scene by it.
void WarBountyScene::Register() { SceneLoader::RegisterScene(SceneKind::WarBounty, &WarBountyScene::Build); }

} // namespace Norvik::War
