/*
 * Build lays out the hidden window, SetInfo stores the chosen action, the island record and the
 * amounts, and Show clears the previous outcome before the base window opens. Confirming sends one
 * of two requests, and its success or failure handler writes the outcome into m_result and
 * m_resultLevel before closing. The opener's callback runs from the completion handed to the base
 * close, so it reads those fields as the handlers left them. A cancel before any answer takes the
 * same way out without writing them, which reports the false and -1 set by Show.
 */
#include "island/IslandSellWindow.h"

#include "island/IslandOwnWindow.h"
#include "island/IslandScene.h"
#include "island/IslandPanelWidgets.h"
#include "island/IslandWidgets.h"

#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "network/actions/HttpActionIsland.h"
#include "player/PlayerSelect.h"
#include "popups/PopupWidgets.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Island {

using namespace Popups::widgets;
using widgets::AddHiddenWindow;
using Player::PlayerIslandStatus;

namespace {
// The index matches the view's element rows: entry 0 labels the row that shows m_cost.element1,
// entry 2 the one for element3.
constexpr const char* kElementTerms[3] = {"info_resource_skystone1", "info_resource_skystone2", "info_resource_skystone3"};
}

// Only the captions that stay the same for both kinds are set here; title, description and amounts
// depend on SetInfo and are written by Redraw.
void IslandSellWindowView::Start() {
    for (size_t i = 0; i < m_elements.size(); ++i) SetText(m_elements[i].label, TermLookup::GetValue(kElementTerms[i]));
    SetText(m_goldLabel, TermLookup::GetValue("gold"));
    SetText(m_mineralLabel, TermLookup::GetValue("mineral"));
    if (auto* ok = m_okButton.Get()) ok->SetLabel(TermLookup::GetValue("button_confirm"));
}

engine::GameObject& IslandSellWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto [root, panel] = MakeWindowFrame(scene, "IslandSellWindow", parent, {0, 0, 900, 640});
    auto& view = root->AddComponent<IslandSellWindowView>();
    view.m_title = &MakeLabel(scene, "Title", panel, {0, 270, 800, 60});
    view.m_desc = &MakeLabel(scene, "Desc", panel, {0, 190, 800, 90});
    for (size_t i = 0; i < view.m_elements.size(); ++i) {
        // Rows step down by 60: i = 0, 1, 2 give y = 90, 30, -30, and the gold and mineral rows
        // below go on with the same step at -90 and -150.
        const float y = 90.0f - 60.0f * static_cast<float>(i);
        view.m_elements[i].label = &MakeLabel(scene, "ElementLabel", panel, {-200, y, 300, 50});
        view.m_elements[i].number = &MakeLabel(scene, "ElementNumber", panel, {200, y, 300, 50});
    }
    view.m_goldLabel = &MakeLabel(scene, "GoldLabel", panel, {-200, -90, 300, 50});
    view.m_goldAmount = &MakeLabel(scene, "GoldAmount", panel, {200, -90, 300, 50});
    view.m_mineralLabel = &MakeLabel(scene, "MineralLabel", panel, {-200, -150, 300, 50});
    view.m_mineralAmount = &MakeLabel(scene, "MineralAmount", panel, {200, -150, 300, 50});
    view.m_okButton = &MakeButton(scene, "BtnOk", panel, {170, -250, 300, 90});
    view.m_cancelButton = &MakeButton(scene, "BtnCancel", panel, {-170, -250, 300, 90}, UIButtonOne::Kind::Cancel);
    AddHiddenWindow<IslandSellWindow>(*root, view);
    return *root;
}

// The clicks are bound here and not in Show, because Show runs again on every reuse and would bind
// the handlers once more each time.
void IslandSellWindow::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    widgets::BindClick(*this, view->m_okButton.Get(), &IslandSellWindow::Onclick_OkButton);
    widgets::BindClick(*this, view->m_cancelButton.Get(), &IslandSellWindow::OnClick_CancelButton);
}

void IslandSellWindow::Show(Action completed, bool ani) {
    auto* world = engine::World::Current();
    // The scene is searched only while the reference is empty, so later showings reuse what the
    // first one found.
    if (!m_islandScene && world) m_islandScene = world->FindObjectOfType<IslandScene>();
    if (!m_islandOwnWindow && world) m_islandOwnWindow = world->FindObjectOfType<IslandOwnWindow>(true);
    // A cancel writes none of these fields, so a result left from the last showing would otherwise
    // be reported as the outcome of this one.
    m_result = false;
    m_resultIslandReward.reset();
    m_resultLevel = -1;
    m_requesting = false;
    // The last request left the button disabled and neither answer handler enables it again, so
    // each showing has to.
    if (auto* view = m_view.Get(); view && view->m_okButton.Get()) view->m_okButton->SetInteractableButton(true);
    BaseWindow::Show(std::move(completed), ani);
}

// Show does not redraw, so this call is what brings a new island or new amounts onto the screen. A
// null record is accepted, but confirming then does nothing.
void IslandSellWindow::SetInfo(ViewKind viewKind, Player::PlayerIsland::InfoPtr islandInfo, const SellCost& cost) {
    m_viewKind = viewKind;
    m_islandInfo = std::move(islandInfo);
    m_cost = cost;
    Redraw();
}

void IslandSellWindow::Redraw() {
    auto* view = m_view.Get();
    if (!view) return;
    const bool sell = m_viewKind == ViewKind::Sell;
    SetText(view->m_title, TermLookup::GetValue(sell ? "button_island" : "toast_colonize_cancel_result"));
    SetText(view->m_desc, TermLookup::GetValue(sell ? "popup_msg_island_sell" : "popup_msg_colonize_cancel"));
    SetText(view->m_goldAmount, HelperNumber::ToCurreny(m_cost.gold, false));
    SetText(view->m_mineralAmount, HelperNumber::ToCurreny(m_cost.mineral, false));
    // Gathered into an array so that the row index picks the amount, in the same order as the
    // labels.
    const int elements[3] = {m_cost.element1, m_cost.element2, m_cost.element3};
    for (size_t i = 0; i < view->m_elements.size(); ++i) SetText(view->m_elements[i].number, HelperNumber::ToCurreny(elements[i], false));
}

void IslandSellWindow::Onclick_OkButton() {
    // One request per showing: a second tap while it runs would sell or give up twice.
    if (m_requesting || !m_islandInfo) return;
    m_requesting = true;
    if (auto* view = m_view.Get(); view && view->m_okButton.Get()) view->m_okButton->SetInteractableButton(false);
    // The answer can arrive after the window has been destroyed, so both handlers hold a Ref and
    // check it instead of capturing this.
    engine::Ref<IslandSellWindow> self(this);
    auto onSuccess = [self](const Network::HttpResponse& response) {
        if (auto* me = self.Get()) me->OnSucceeded(response.extra);
    };
    auto onFailed = [self](Network::HttpStatusCode status) {
        if (auto* me = self.Get()) me->OnFailed(status);
    };
    std::shared_ptr<Network::HttpAction> call;
    // Both requests carry the island's uid and share the same two handlers; OnSucceeded tells them
    // apart by reading m_viewKind again.
    if (m_viewKind == ViewKind::Sell) call = std::make_shared<Network::HttpAction_Island_Sell>(engine::Ref<engine::Behaviour>(this), m_islandInfo->uid);
    else call = std::make_shared<Network::HttpAction_Island_DevelopeGiveUp>(engine::Ref<engine::Behaviour>(this), m_islandInfo->uid);
    call->OnCompleted(std::move(onSuccess), std::move(onFailed));
    call->RequestAsync();
}

void IslandSellWindow::OnClick_CancelButton() { Close({}, true); }

void IslandSellWindow::OnSucceeded(const std::any& extra) {
    m_requesting = false;
    m_result = true;
    // The pointer form of any_cast yields null instead of throwing when the answer holds another
    // type or nothing, and the level then stays -1. A level of 0 or below is dropped too, while 3
    // is reported as 3.
    if (const auto* e = std::any_cast<Network::IslandRewardExtra>(&extra)) {
        m_resultIslandReward = e->reward;
        if (e->level > 0) m_resultLevel = e->level;
    }
    if (m_viewKind == ViewKind::Sell) {
        ToastMessageBox::Put(TermLookup::GetValue("popup_msg_soldisland"), 0);
    } else {
        SfxManager::Play(SfxKind::msg_toast_error);
        ToastMessageBox::PutFailed(TermLookup::GetValue("toast_colonize_cancel_result"));
    }
    // The selection moves to an island in Normal status; when the player has none, it stays as it
    // was. The forced notification reaches observers even if that island was already the selected
    // one.
    if (auto first = Player::PlayerIsland::Instance().GetInfoByStatus(PlayerIslandStatus::Normal))
        Player::PlayerSelect::Instance().Island.SetValueAndForceNotify(first);
    if (auto* scene = m_islandScene.Get()) scene->SetViewMode(ViewModeKind::World, nullptr);
    if (auto* list = m_islandOwnWindow.Get()) list->ReloadOnes();
    Close({}, true);
}

// A failure closes the window as well, so the opener hears false and -1, and another try needs a
// new showing.
void IslandSellWindow::OnFailed(Network::HttpStatusCode status) {
    m_requesting = false;
    m_result = false;
    m_resultIslandReward.reset();
    m_resultLevel = -1;
    ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
    Close({}, true);
}

void IslandSellWindow::Close(Action completed, bool ani) {
    engine::Ref<IslandSellWindow> self(this);
    BaseWindow::Close(
        [self, completed = std::move(completed)] {
            // Only the opener's callback needs the living window; the caller's completion runs
            // after it, and also when the window is gone.
            if (auto* me = self.Get()) {
                // Taken before it runs: the handler may show this window again with a new one.
                auto onClosed = std::move(me->m_onClosed);
                // A moved-from std::function has no defined content, so it is emptied explicitly;
                // a second close then finds no callback and reports nothing.
                me->m_onClosed = nullptr;
                if (onClosed) onClosed(me->m_result, me->m_resultLevel);
            }
            if (completed) completed();
        },
        ani);
}

} // namespace Norvik::Island
