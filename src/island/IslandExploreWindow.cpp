/*
 * Builds an island exploration window and answers its five buttons with dialogs and toasts. Build
 * makes the frame and buttons and fills the view's refs; Start later binds those refs to the click
 * handlers, so the refs have to be in place first. Explore and cancel put a question, done toasts
 * at once, and close hands control to OnClosed when the base class has finished closing.
 */
#include "island/IslandExploreWindow.h"

#include "data/InfoTermTable.h"
#include "island/IslandLinks.h"
#include "island/IslandPanelWidgets.h"
#include "player/PlayerSelect.h"
#include "ui/ToastMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"

namespace Norvik::Island {

using namespace widgets;


engine::GameObject& IslandExploreWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto [root, panel] = MakeWindowFrame(scene, "IslandExploreWindow", parent, {0, 0, 900, 900});
    auto& view = root->AddComponent<IslandExploreWindowView>();
    view.m_btnExplore = &MakeButton(scene, "BtnExplore", panel, {-200, 100, 350, 100});
    view.m_btnExploreNow = &MakeButton(scene, "BtnExploreNow", panel, {200, 100, 350, 100});
    view.m_btnCancel = &MakeButton(scene, "BtnCancel", panel, {-200, -100, 350, 100});
    view.m_btnDone = &MakeButton(scene, "BtnDone", panel, {200, -100, 350, 100});
    view.m_btnClose = &MakeButton(scene, "BtnClose", panel, {380, 380, 100, 100});
    AddHiddenWindow<IslandExploreWindow>(*root, view);
    return *root;
}

void IslandExploreWindow::Start() {
    // The window listens to both selections and leaves its view as it is.
    auto& select = Player::PlayerSelect::Instance();
    select.Island.Subscribe([](const std::shared_ptr<Player::PlayerIslandInfo>&) {}).AddTo(*this);
    select.IslandExplore.Subscribe([](const std::shared_ptr<Player::PlayerIslandInfo>&) {}).AddTo(*this);
    auto* view = m_view.Get();
    if (!view) return;
    BindClick(*this, view->m_btnExplore.Get(), &IslandExploreWindow::OnClick_Explore);
    BindClick(*this, view->m_btnExploreNow.Get(), &IslandExploreWindow::OnClick_ExploreNow);
    BindClick(*this, view->m_btnCancel.Get(), &IslandExploreWindow::OnClick_Cancel);
    BindClick(*this, view->m_btnDone.Get(), &IslandExploreWindow::OnClick_Done);
    BindClick(*this, view->m_btnClose.Get(), &IslandExploreWindow::OnClick_Close);
}

// Both toasts wait in the callback given to AskNote, so the click itself shows just the question.
void IslandExploreWindow::OnClick_Explore() {
    AskNote(InfoTermTable::GetValue("popup_msg_discover_refresh"), BoxButton::OKCancel, [] {
        ToastMessageBox::Put(InfoTermTable::GetValue("toast_start_discover"), 0);
        ToastMessageBox::Put(InfoTermTable::GetValue("toast_island_discover"), 0);
    });
}

// The callback is empty, so answering the question changes nothing.
void IslandExploreWindow::OnClick_Cancel() { AskNote(InfoTermTable::GetValue("toast_cancel_discover"), BoxButton::OKCancel, {}); }

void IslandExploreWindow::OnClick_Done() { ToastMessageBox::Put(InfoTermTable::GetValue("toast_island_discover"), 0); }

void IslandExploreWindow::OnClick_Close() {
    // Closing is animated and the callback runs later, so it holds a ref and checks that the
    // window still exists.
    engine::Ref<IslandExploreWindow> self(this);
    Close(
        [self] {
            auto* me = self.Get();
            if (!me) return;
            // The callback is taken out and the member cleared before the call, so OnClosed may
            // set a new callback or close again without running twice.
            auto closed = std::move(me->OnClosed);
            me->OnClosed = nullptr;
            if (closed) closed();
        },
        true);
}

} // namespace Norvik::Island
