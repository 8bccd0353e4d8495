// The raid list's layout: a column of raid cells (finder, boss picture and name, time left, ships left with
// a gauge, and the attack, ranking, help and give-up buttons), the empty note, the ranking window and the
// target window. Placeholder art: coloured panels with labels. Design values for the 1920 x 1080 screen.
#include "war/WarRaidScene.h"
#include "ui/SceneRoots.h"

#include "core/ResourceSingle.h"
#include "core/StatusBarRoom.h"

#include "war/CampaignUi.h"
#include "popups/PopupWidgets.h"
#include "war/WarCampaignTarget.h"

#include "core/SceneLoader.h"
#include "tutorial/TutorialLinkFromScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Norvik::War {

using namespace campaignui;

namespace {

// The frame holds the view and the cell component, while everything drawn hangs under its child
// Root. The list's layout group places the frame, so Root can slide through m_rootRect without
// disturbing the neighbouring cells.
WarRaidApostleOne& MakeRaidCell(engine::Scene& scene, engine::GameObject& parent) {
    auto& cellGo = Popups::widgets::MakeRect(scene, "RaidOne", &parent, {0, 0, 1600, 200});
    auto& view = cellGo.AddComponent<WarRaidApostleOneView>();
    // The content that slides out of its frame when the raid goes.
    auto& go = Panel(scene, "Root", cellGo, 0, 0, 1600, 200, {0.35f, 0.1f, 0.1f, 1});
    // Positions are offsets from the parent's centre. In a cell 1600 wide the left edge is at
    // -800, so a picture 160 wide at -700 runs from -780 to -620 and leaves a 20 margin.
    auto& apostle = Panel(scene, "ApostleImage", go, -700, 0, 160, 180, {1, 1, 1, 1});
    auto& picture = apostle.AddComponent<ResourceSingleImage>();
    picture.SetTarget(apostle.GetComponent<engine::Image>());
    view.m_apostleImage = &picture;
    view.m_userName = &Label(scene, "UserName", go, -400, 60, 380, 40);
    view.m_apostleName = &Label(scene, "ApostleName", go, -400, 10, 380, 40);
    view.m_timerLabel = &Label(scene, "TimerLabel", go, -400, -40, 200, 36);
    // Caption and time meet without overlapping: the caption is 200 wide around -400 and ends at
    // -300, where this label, 200 wide around -200, begins.
    view.m_remainTime = &Label(scene, "RemainTime", go, -200, -40, 200, 36);
    auto& gauge = Panel(scene, "ApostleGauge", go, 150, 40, 400, 24, {0.9f, 0.2f, 0.2f, 1});
    view.m_apostleGauge = gauge.GetComponent<engine::Image>();
    view.m_apostleHP = &Label(scene, "ApostleHP", go, 150, 0, 400, 36);
    engine::Ref<engine::Text> raidLabel;
    view.m_btnRaid = &MakeButton(scene, "BtnRaid", go, 500, 50, 200, 70, &raidLabel);
    // This label's text is set once, here, and the view has no field for it. The labels of the
    // other three buttons are kept in the view so that their text can be set later.
    raidLabel->SetText("!");
    view.m_btnRecord = &MakeButton(scene, "BtnRecord", go, 720, 50, 200, 70, &view.m_recordLabel);
    view.m_btnRequestHelp = &MakeButton(scene, "BtnRequestHelp", go, 500, -50, 200, 80, &view.m_requestLabel);
    // The background is the Image on the help button's own object, so changing it changes the
    // button's look.
    view.m_requestBackground = view.m_btnRequestHelp->gameObject().GetComponent<engine::Image>();
    view.m_btnGiveUp = &MakeButton(scene, "BtnGiveUp", go, 720, -50, 200, 70, &view.m_giveUpLabel);
    // The cell comes back with its view and sliding rect set, but m_info and m_window are still
    // empty.
    auto& cell = cellGo.AddComponent<WarRaidApostleOne>();
    cell.m_view = &view;
    cell.m_rootRect = go.rectTransform();
    return cell;
}

// The columns use the same x and width as the Head labels in Build. Both parents share one centre
// line, so a column moved here must be moved there too, or the heading no longer stands over its
// values.
WarRaidRecordOne& MakeRecordRow(engine::Scene& scene, engine::GameObject& parent) {
    auto& go = Panel(scene, "RecordOne", parent, 0, 0, 1100, 70, {0.67f, 0.67f, 0.76f, 1});
    auto& one = go.AddComponent<WarRaidRecordOne>();
    one.m_background = go.GetComponent<engine::Image>();
    one.m_heroImage = Panel(scene, "HeroImage", go, -500, 0, 60, 60, {1, 1, 1, 1}).GetComponent<engine::Image>();
    auto label = [&](const char* name, float x, float w) {
        auto& text = Label(scene, name, go, x, 0, w, 50);
        text.SetColor({0.1f, 0.1f, 0.15f, 1});
        return &text;
    };
    one.m_rank = label("Rank", -400, 100);
    one.m_userName = label("UserName", -180, 300);
    one.m_level = label("Level", 60, 120);
    one.m_attackCount = label("AttackCount", 220, 160);
    one.m_totialDamage = label("TotalDamage", 430, 220);
    return one;
}

} // namespace

void WarRaidScene::Build(engine::Scene& scene) {
    auto [sceneRoot, canvasGo] = MakeSceneRoots(scene, "WarRaidScene");
    // The background is only a picture; with raycasts off it takes no pointer input.
    Panel(scene, "Background", canvasGo, 0, 0, 1920, 1080, {0.1f, 0.03f, 0.03f, 1}).GetComponent<engine::Image>()->SetRaycastTarget(false);

    auto& windowGo = Panel(scene, "WarRaidApostleWindow", canvasGo, 0, -40, 1700, 900, {0, 0, 0, 0.3f});
    auto& window = windowGo.AddComponent<WarRaidApostleWindow>();
    window.SetUseBackButtonStack(false);
    auto& content = scene.CreateUIObject("Content", &windowGo);
    // Four cells of 200 add up to 800 and fit into 860 before any spacing; a fifth would not.
    content.rectTransform()->sizeDelta = {1600, 860};
    content.AddComponent<engine::VerticalLayoutGroup>();
    window.m_content = &content;
    auto& empty = Panel(scene, "EmptyBox", windowGo, 0, 0, 800, 120, {0, 0, 0, 0.6f});
    window.m_emptyBox = &empty;
    window.m_emptyLabel = &Label(scene, "EmptyLabel", empty, 0, 0, 780, 100);
    // The two factories are stored in the windows and run after Build has returned, so they keep a
    // pointer to the scene, which must outlive them.
    engine::Scene* scenePtr = &scene;
    window.m_makeOne = [scenePtr](engine::GameObject& parent) -> WarRaidApostleOne& { return MakeRaidCell(*scenePtr, parent); };

    // Centred in the room below the top bar.
    auto& recordGo = Panel(scene, "WarRaidRecordWindow", canvasGo, 0, -kStatusBarHeight / 2, 1200, 860, {0.2f, 0.2f, 0.3f, 0.97f});
    recordGo.SetActive(false);
    auto& record = recordGo.AddComponent<WarRaidRecordWindow>();
    record.SetUseBackButtonStack(true);
    record.m_title = &Label(scene, "Title", recordGo, 0, 380, 600, 60);
    record.m_rank = &Label(scene, "HeadRank", recordGo, -400, 310, 100, 40);
    record.m_userName = &Label(scene, "HeadUserName", recordGo, -180, 310, 300, 40);
    record.m_level = &Label(scene, "HeadLevel", recordGo, 60, 310, 120, 40);
    record.m_attackCount = &Label(scene, "HeadAttackCount", recordGo, 220, 310, 160, 40);
    record.m_totalDamage = &Label(scene, "HeadTotalDamage", recordGo, 430, 310, 220, 40);
    record.m_btnClose = &MakeCloseButton(scene, recordGo, 540, 380, 80, 60);
    auto& rows = scene.CreateUIObject("Content", &recordGo);
    rows.rectTransform()->sizeDelta = {1100, 600};
    // Centred at -40 and 600 high, the rows reach up to 260. The headings are 40 high around 310
    // and end at 290, which leaves a gap of 30.
    rows.rectTransform()->SetAnchoredPosition({0, -40});
    rows.AddComponent<engine::VerticalLayoutGroup>();
    record.m_content = &rows;
    record.m_makeOne = [scenePtr](engine::GameObject& parent) -> WarRaidRecordOne& { return MakeRecordRow(*scenePtr, parent); };

    auto& popupRoot = scene.CreateUIObject("PopupRoot", &canvasGo);
    FitBelowStatusBar(popupRoot);
    auto& target = BuildTargetEnemyWindow(scene, popupRoot);

    auto& raid = sceneRoot.AddComponent<WarRaidScene>();
    raid.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    raid.m_warRaidApostleWindow = &window;
    // The builder returns an interface, but a Ref needs a Behaviour, hence the cast; it yields
    // null if the implementation is not one.
    raid.m_targetRef = dynamic_cast<engine::Behaviour*>(&target);
    window.m_warTargetEnemyWindow = &target;
    window.m_warRaidRecordWindow = &record;
    // Activation comes last, when the scene component has its window, target and tutorial link, so
    // its Start does not find them empty.
    sceneRoot.SetActive(true);
}

void WarRaidScene::Register() { SceneLoader::RegisterScene(SceneKind::WarRaid, &WarRaidScene::Build); }

} // namespace Norvik::War
