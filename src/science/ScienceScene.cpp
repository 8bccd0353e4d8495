/*
 * Brings the science scene up and routes card taps to panels. The dashboard starts with its cards
 * hidden, the scene shows the board at the end of a frame, and the cards follow after one more
 * wait. A tap runs from the card to its board and on to the scene, where the card's kind picks the
 * panel. The routines hold a weak-style reference to their owner and check it after a wait before
 * touching members.
 */
#include "science/ScienceScene.h"

#include "science/Reinforce.h"

#include "core/GameCommon.h"
#include "core/GameContentLocker.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "data/TextTables.h"
#include "island/IslandPanelWidgets.h"
#include "ui/UIScaler.h"

#include "engine/core/GameObject.h"
#include "engine/routine/CallFlag.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Science {

using Island::widgets::SetText;

namespace {

std::string Term(std::string_view key) { return InfoTermTable::GetValue(key); }
const engine::Color kLocked = HelperColor::Make("#AEAEAE", 1.0f);
constexpr engine::Color kWhite{1, 1, 1, 1};

} // namespace

// ---- card view ----

void ScienceDashBoardOneView::Start() { SetKind(m_kind); }

// Stores the kind as well as writing the texts, since Start applies the stored kind again. Any
// kind but Tech, None included, gets the reinforcement texts.
void ScienceDashBoardOneView::SetKind(TreeKind kind) {
    m_kind = kind;
    const bool tech = m_kind == TreeKind::Tech;
    SetText(m_title, Term(tech ? "tech_research" : "tech_reinforce"));
    SetText(m_desc, Term(tech ? "tech_research_desc" : "tech_reinforce_desc"));
}

// Sets both directions in full, so a card can go from locked to plain again: white tint, null
// material, pressable button, hidden note. The level matters only while locked, when it is put
// into the note's text.
void ScienceDashBoardOneView::SetLock(bool locked, int level) {
    const engine::Color tint = locked ? kLocked : kWhite;
    for (auto* image : {m_background.Get(), m_dashBoardIcon.Get(), m_labelFrame.Get()}) {
        if (!image) continue;
        image->SetColor(tint);
        image->SetMaterial(locked ? m_grayScale : nullptr);
    }
    if (auto* title = m_title.Get()) title->SetColor(tint);
    if (auto* button = m_btnSelect.Get()) button->SetInteractable(!locked);
    if (auto* root = m_lockRoot.Get()) root->SetActive(locked);
    SetText(m_lockDesc, locked ? engine::text::Format(Term("toast_new_slot_level"), level) : std::string());
}

// ---- card ----

void ScienceDashBoardOne::Start() {
    if (auto* view = m_view.Get(); view && view->m_btnSelect) {
        engine::Ref<ScienceDashBoardOne> self(this);
        view->m_btnSelect->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnClick_ButtonSelect();
        }).AddTo(*this);
    }
}

void ScienceDashBoardOne::OnClick_ButtonSelect() {
    if (auto* board = m_dashBoard.Get()) board->SetSelectedOne(this);
}

void ScienceDashBoardOne::OnClick_Panel() { OnClick_ButtonSelect(); }

void ScienceDashBoardOne::Close() { gameObject().SetActive(false); }

// ---- dashboard ----

void ScienceDashBoardWindow::Awake() {
    // The cards stay off until DoShowCards switches them on, so the board can be shown before they
    // appear.
    for (auto* one : {m_reinforceOne.Get(), m_technologyOne.Get()})
        if (one) one->Close();
}

void ScienceDashBoardWindow::Init(Action completed) {
    // Only the reinforcement card depends on the content lock. The technology card is still passed
    // through SetLock, which gives its pictures the white tint.
    const auto [locked, level] = GameContentLocker::IsLockScienceRinforce();
    if (auto* one = m_reinforceOne.Get(); one && one->GetView()) one->GetView()->SetLock(locked, level);
    if (auto* one = m_technologyOne.Get(); one && one->GetView()) one->GetView()->SetLock(false, 0);
    BaseDashBoardWindow::Init(std::move(completed));
    gameObject().SetActive(false);
}

void ScienceDashBoardWindow::Show(Action completed, bool ani) {
    (void)ani;
    engine::Ref<ScienceDashBoardWindow> self(this);
    BaseDashBoardWindow::Show(
        [self, completed = std::move(completed)] {
            // The card routine waits for the end of the frame first, so the caller's callback does
            // not wait for the cards or their scaling.
            if (auto* me = self.Get()) me->StartRoutine(me->DoShowCards());
            if (completed) completed();
        },
        false);
}

engine::Routine ScienceDashBoardWindow::DoShowCards() {
    engine::Ref<ScienceDashBoardWindow> self(this);
    co_await engine::EndOfFrame();
    if (!self) co_return;
    for (auto* one : {m_reinforceOne.Get(), m_technologyOne.Get()})
        if (one) one->gameObject().SetActive(true);
    if (auto* scaler = gameObject().GetComponent<UIScaler>()) scaler->PlayForward({}, engine::Ease::OutBack);
}

void ScienceDashBoardWindow::SetSelectedOne(ScienceDashBoardOne* one) {
    if (auto* scene = m_scene.Get(); scene && one) scene->SetNodeKind(one->GetKind());
}

// ---- scene ----

void ScienceScene::Awake() {
    if (auto* board = m_dashBoard.Get()) board->Init();
    // Prepared before it first shows, so its first start does not hide it again.
    if (auto* panel = m_reinforcePanel.Get()) panel->Init();
}

void ScienceScene::Start() { Show({}); }

void ScienceScene::Show(Callback completed) {
    // The base and DoShow both get an empty callback because the caller's one is called here,
    // once, before the dashboard is up.
    BaseScene::Show({});
    if (completed) completed();
    StartRoutine(DoShow({}));
}

engine::Routine ScienceScene::DoShow(Callback completed) {
    engine::Ref<ScienceScene> self(this);
    co_await engine::EndOfFrame();
    if (!self) co_return;
    engine::Routine show = DoShowFirstWindow(m_dashBoard, false);
    co_await std::move(show);
    if (!self) co_return;
    // Set only after the first window's routine has ended; the tutorial comes after it, so IsShown
    // does not wait for the tutorial.
    m_shown = true;
    if (completed) completed();
    co_await DoTutorial();
}

void ScienceScene::SetNodeKind(TreeKind kind) {
    BaseWindow* panel = kind == TreeKind::Reinforce ? static_cast<BaseWindow*>(m_reinforcePanel.Get())
                        : kind == TreeKind::Tech    ? m_technologyPanel.Get()
                                                    : nullptr;
    // Other kinds leave before the sound. A missing panel of a valid kind still gives the sound
    // but opens nothing.
    if (kind != TreeKind::Reinforce && kind != TreeKind::Tech) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    if (panel) panel->Show({}, true);
}

engine::Routine ScienceScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    engine::Ref<ScienceScene> self(this);
    engine::CallFlag closed;
    // Without a board nothing would raise the flag, so it is set by hand and the wait below can
    // end.
    if (auto* board = m_dashBoard.Get()) board->Close(closed.Raise(), true);
    else closed.Set();
    co_await engine::UntilCalled(closed, self, m_dashBoard);
    if (completed) completed();
}

} // namespace Norvik::Science
