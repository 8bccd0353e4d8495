// The campaign's layout: the chapter strip across the upper half with its arrows and replay button, the
// round window of ten cells below, the talk replay window over both, the target window and the talk box.
// Placeholder art: coloured panels with labels. Design values for the 1920 x 1080 reference screen.
#include "war/WarCampaignScene.h"
#include "ui/SceneRoots.h"

#include "war/CampaignUi.h"
#include "war/WarCampaignTarget.h"

#include "core/ResourceAtlas.h"
#include "core/SceneLoader.h"
#include "core/StatusBarRoom.h"
#include "core/TermLookup.h"
#include "tutorial/DialogTalk.h"
#include "tutorial/TutorialLinkFromScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLook.h"

#include <string>

namespace Norvik::War {

using namespace campaignui;

namespace {

// The grey look of a locked chapter's picture and of the replay button it leaves unusable.
std::shared_ptr<const engine::Material> GrayScale() {
    static const auto gray = std::make_shared<const engine::Material>(engine::Material{"GrayScale"});
    return gray;
}

// The lock picture of the shared atlas, drawn over a locked chapter card or round cell.
engine::Image* LockIcon(engine::Scene& scene, engine::GameObject& parent, float x, float y, float side) {
    auto* image = Panel(scene, "LockIcon", parent, x, y, side, side, {1, 1, 1, 1}).GetComponent<engine::Image>();
    image->SetRaycastTarget(false);
    if (auto* atlas = ResourceAtlas::Instance())
        if (auto sprite = atlas->GetCommon("icon_slot_locked")) image->SetSprite(&*sprite);
    return image;
}

// The cards beside the middle one are drawn at nine tenths of their size, where this still reads at the
// least body size.
constexpr int kCardTextSize = 26;

engine::GameObject& MakeCard(engine::Scene& scene, engine::GameObject& parent) {
    auto& go = Panel(scene, "ChapterOne", parent, 0, 0, 180, 260, {0.2f, 0.24f, 0.4f, 1});
    auto& card = go.AddComponent<WarCampaignChapterOne>();
    card.m_button = &go.AddComponent<engine::Button>();
    auto& view = go.AddComponent<WarCampaignChapterOneView>();
    // The chapter's picture over the card's ground, under its words: a card that shows a picture, whose
    // title names it.
    auto& picture = Panel(scene, "Picture", go, 0, 0, 172, 252, {1, 1, 1, 1});
    view.m_chapterSprite = picture.GetComponent<engine::Image>();
    view.m_chapterSprite->SetRaycastTarget(false);
    view.m_grayScale = GrayScale();
    // Up to two lines between the "new" badge and the subtitle.
    view.m_mainTitleLabel = &Label(scene, "MainTitle", go, 0, 84, 176, 62);
    view.m_mainTitleLabel->SetFontSize(kCardTextSize);
    view.m_mainTitleLabel->SetAlignment(engine::TextAnchorKind::MiddleCenter);
    view.m_subTitleLabel = &Label(scene, "SubTitle", go, 0, 36, 170, 30);
    view.m_subTitleDeco = Panel(scene, "SubTitleDeco", go, 0, 17, 120, 4, {0.68f, 0.68f, 0.68f, 1}).GetComponent<engine::Image>();
    auto& black = Panel(scene, "Black", go, 0, 0, 180, 260, {0, 0, 0, 0});
    black.GetComponent<engine::Image>()->SetRaycastTarget(false);
    view.m_blackImage = black.GetComponent<engine::Image>();
    card.m_view = &view;
    auto& lock = Panel(scene, "Lock", go, 0, -20, 170, 60, {0, 0, 0, 0.53f});
    view.m_lockBackground = lock.GetComponent<engine::Image>();
    view.m_lockDeco = Panel(scene, "LockDeco", lock, 0, -26, 150, 4, {0.68f, 0.68f, 0.68f, 1}).GetComponent<engine::Image>();
    view.m_lockIcon = LockIcon(scene, lock, 0, 0, 50);
    card.m_lockRoot = &lock;
    card.m_lockInRoot = &Panel(scene, "LockIn", go, 0, -70, 60, 30, {0.4f, 0.4f, 0.4f, 1});
    auto& limit = Panel(scene, "LevelLimit", go, 0, -106, 170, 40, {0, 0, 0, 0.6f});
    view.m_levelLimitLabel = &Label(scene, "LevelLimitLabel", limit, 0, 0, 166, 38);
    view.m_levelLimitLabel->SetFontSize(kCardTextSize);
    view.m_levelLimitLabel->SetAlignment(engine::TextAnchorKind::MiddleCenter);
    card.m_levelLimitRoot = &limit;
    // A badge on the card's top edge, clear of the title, in dark words on its yellow.
    auto& fresh = Panel(scene, "NewEffect", go, 0, 128, 80, 32, {1, 0.8f, 0.2f, 1});
    auto& freshLabel = Label(scene, "New", fresh, 0, 0, 78, 30);
    freshLabel.SetColor(engine::look::kControlText);
    freshLabel.SetText(TermLookup::GetValue("info_chapter_new"));
    card.m_newEffect = &fresh;
    return go;
}

} // namespace

void WarCampaignScene::Build(engine::Scene& scene) {
    auto [sceneRoot, canvasGo] = MakeSceneRoots(scene, "WarCampaignScene");
    // The sea under the panels' canvas.
    auto& gameCanvasGo = scene.CreateUIObject("GameCanvas");
    gameCanvasGo.AddComponent<engine::Canvas>().SetSortingOrder(-20);
    Panel(scene, "Sea", gameCanvasGo, 0, 0, 1920, 1080, {0.05f, 0.1f, 0.2f, 1}).GetComponent<engine::Image>()->SetRaycastTarget(false);

    auto& prologue = Panel(scene, "PrologueWindow", canvasGo, -760, 440, 340, 80, {0, 0, 0, 0.4f});
    Label(scene, "Title", prologue, 0, 0, 320, 60).SetText(TermLookup::GetValue("info_campaign"));

    auto& strip = scene.CreateUIObject("ChapterWindow", &canvasGo);
    auto& chapters = strip.AddComponent<WarCampaignChapterWindow>();
    auto& contents = scene.CreateUIObject("Contents", &strip);
    contents.rectTransform()->SetAnchoredPosition({0, 220});
    chapters.m_contents = &contents;
    chapters.m_btnLeftArrow = &MakeButton(scene, "BtnLeft", strip, -880, 220, 80, 120);
    chapters.m_btnLeftArrow->gameObject().GetComponentInChildren<engine::Text>()->SetText("<");
    chapters.m_btnRightArrow = &MakeButton(scene, "BtnRight", strip, 880, 220, 80, 120);
    chapters.m_btnRightArrow->gameObject().GetComponentInChildren<engine::Text>()->SetText(">");
    chapters.m_btnReplayBtn = &MakeButton(scene, "BtnReplay", strip, 760, 440, 300, 70, &chapters.m_btnReplayLabel);
    chapters.m_btnReplayBackground = chapters.m_btnReplayBtn->GetComponent<engine::Image>();
    chapters.m_grayScale = GrayScale();
    auto& fade = Panel(scene, "Fade", canvasGo, 0, 0, 1920, 1080, {0, 0, 0, 0});
    fade.GetComponent<engine::Image>()->SetRaycastTarget(false);
    chapters.m_fade = fade.GetComponent<engine::Image>();

    auto& roundGo = Panel(scene, "RoundWindow", canvasGo, 0, -260, 1800, 460, {0.1f, 0.12f, 0.25f, 0.9f});
    auto& rounds = roundGo.AddComponent<WarCampaignRoundWindow>();
    rounds.m_titleLabel = &Label(scene, "Title", roundGo, -600, 190, 500, 50);
    rounds.m_replayLabel = &Label(scene, "ReplayHint", roundGo, 700, -200, 300, 40);
    // The chapter's description: a frame that expands downwards from under the title.
    auto& frame = Panel(scene, "RoundFrame", roundGo, 300, 190, 1000, WarCampaignRoundWindow::kFrameClosed, {0, 0, 0, 0.5f});
    frame.rectTransform()->pivot = {0.5f, 1};
    frame.rectTransform()->SetAnchoredPosition({300, 220});
    frame.GetComponent<engine::Image>()->SetRaycastTarget(false);
    rounds.m_roundFrame = &frame;
    rounds.m_summaryLabel = &Label(scene, "Summary", frame, 0, 0, 980, 50);
    rounds.m_roundDescButton = &MakeButton(scene, "BtnRoundDesc", roundGo, 840, 190, 60, 50);
    // The arrow is the button's face; it has no caption.
    rounds.m_roundDescButton->gameObject().GetComponentInChildren<engine::Text>()->gameObject().SetActive(false);
    rounds.m_roundDescArrow = Panel(scene, "Arrow", rounds.m_roundDescButton->gameObject(), 0, 0, 40, 30, {1, 1, 1, 1}).GetComponent<engine::Image>();
    auto& cells = scene.CreateUIObject("Contents", &roundGo);
    rounds.m_contents = &cells;
    for (int i = 0; i < 10; ++i) {
        const float x = -720 + (i % 5) * 360;
        const float y = i < 5 ? 70 : -110;
        auto& cellGo = Panel(scene, ("RoundOne" + std::to_string(i)).c_str(), cells, x, y, 320, 150, {0.25f, 0.3f, 0.5f, 1});
        auto& cell = cellGo.AddComponent<WarCampaignRoundOne>();
        cell.m_button = &cellGo.AddComponent<engine::Button>();
        // The round's name is the cell's caption, in its middle; the reward icon, or the shine of a new
        // round in its place, stands at the right end beside it.
        cell.m_label = &Label(scene, "Label", cellGo, 0, 0, 200, 40);
        cell.m_item = Panel(scene, "Reward", cellGo, 105, 0, 60, 60, {1, 1, 1, 1}).GetComponent<engine::Image>();
        auto& locked = Panel(scene, "Locked", cellGo, 0, 0, 320, 150, {0, 0, 0, 0.6f});
        locked.GetComponent<engine::Image>()->SetRaycastTarget(false);
        LockIcon(scene, locked, 105, 0, 60);
        cell.m_locked = &locked;
        auto& shine = Panel(scene, "Shine", cellGo, 105, 0, 90, 90, {1, 1, 0.6f, 0.7f});
        shine.GetComponent<engine::Image>()->SetRaycastTarget(false);
        cell.m_shine = &shine;
        cell.m_window = &rounds;
        cellGo.SetActive(false);
        rounds.m_oneArray.emplace_back(&cell);
    }

    auto& replayGo = Panel(scene, "ReplayWindow", canvasGo, 0, 0, 1500, 900, {0.08f, 0.08f, 0.15f, 0.97f});
    auto& replay = replayGo.AddComponent<WarCampaignReplayWindow>();
    replay.m_titleLabel = &Label(scene, "Title", replayGo, 0, 400, 800, 60);
    replay.m_btnClose = &MakeCloseButton(scene, replayGo, 680, 400, 90, 70);
    auto talkCell = [&](const char* name, float x, float y) -> WarCampaignReplayOne& {
        auto& go = Panel(scene, name, replayGo, x, y, 300, 90, {0.25f, 0.3f, 0.5f, 1});
        auto& cell = go.AddComponent<WarCampaignReplayOne>();
        cell.m_button = &go.AddComponent<engine::Button>();
        cell.m_label = &Label(scene, "Label", go, 0, 0, 280, 60);
        auto& locked = Panel(scene, "Locked", go, 0, 0, 300, 90, {0, 0, 0, 0.6f});
        locked.GetComponent<engine::Image>()->SetRaycastTarget(false);
        cell.m_locked = &locked;
        cell.m_window = &replay;
        return cell;
    };
    auto& prologueCell = talkCell("PrologueOne", -560, 260);
    prologueCell.m_isPrologue = true;
    replay.m_prologueOne = &prologueCell;
    for (int i = 0; i < 10; ++i) {
        auto& cell = talkCell(("TalkOne" + std::to_string(i)).c_str(), -560 + (i % 4) * 370, 130 - (i / 4) * 130);
        cell.gameObject().SetActive(false);
        replay.m_oneArray.emplace_back(&cell);
    }
    auto& epilogueCell = talkCell("EpilogueOne", 560, -300);
    epilogueCell.m_isEpilogue = true;
    replay.m_oneArray.emplace_back(&epilogueCell);
    replayGo.SetActive(false);

    auto& popupRoot = scene.CreateUIObject("PopupRoot", &canvasGo);
    FitBelowStatusBar(popupRoot);
    auto& target = BuildTargetEnemyWindow(scene, popupRoot);
    auto& btns = scene.CreateUIObject("Btns", &canvasGo);
    auto& talk = DialogTalk::Build(scene, canvasGo);

    auto& campaign = sceneRoot.AddComponent<WarCampaignScene>();
    campaign.m_tutorialLink = &sceneRoot.AddComponent<TutorialLinkFromScene>();
    campaign.m_prologueWindow = &prologue;
    campaign.m_gameCanvas = &gameCanvasGo;
    campaign.m_btns = &btns;
    campaign.m_chapterWindow = &chapters;
    campaign.m_roundWindow = &rounds;
    campaign.m_replayWindow = &replay;
    campaign.m_enemyWindow = &target;
    campaign.m_enemyWindowRef = dynamic_cast<engine::Behaviour*>(&target);
    campaign.m_dlgTalk = &talk;
    campaign.m_dlgTalkRef = &talk;
    chapters.m_scene = &campaign;
    chapters.m_roundWindow = &rounds;
    chapters.m_replayWindow = &replay;
    rounds.m_scene = &campaign;
    replay.m_scene = &campaign;
    chapters.CreateCards(scene, &MakeCard);
    sceneRoot.SetActive(true);
}

void WarCampaignScene::Register() { SceneLoader::RegisterScene(SceneKind::WarCampaign, &WarCampaignScene::Build); }

} // namespace Norvik::War
