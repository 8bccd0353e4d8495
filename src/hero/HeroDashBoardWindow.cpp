/*
 * Keeps the dashboard's toggles, labels and badges in step with its two panels and acts on what is
 * tapped in them. A toggle's event goes to OnToggleTab, which shows or closes one panel; Show and
 * Close move the panels themselves and then let UpdateTabs set the widgets from the panels' state.
 * Init must come before the first Show, because the collection makes its sort controller there and
 * would list nothing without it. Selections leave through PlayerSelect and the hero scene, or
 * through the profile window.
 */
#include "hero/HeroDashBoardWindow.h"

#include "hero/HeroAllOne.h"
#include "hero/HeroAllWindow.h"
#include "hero/HeroCollectionOne.h"
#include "hero/HeroCollectionWindow.h"
#include "hero/HeroScene.h"
#include "hero/HeroSceneWidgets.h"
#include "hero/IHeroProfilePopup.h"

#include "core/GameController.h"
#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerSelect.h"
#include "ui/DialogConfirm.h"

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

#include <memory>

namespace Norvik::Hero {

using namespace widgets;
using Lobby::widgets::Confirm;

namespace {

const engine::Log s_log("hero");

void Colour(engine::Text* label, bool shown) {
    PaintTab(label, shown, HeroDashBoardWindowView::kTabOn, HeroDashBoardWindowView::kTabOff);
}

} // namespace

void HeroDashBoardWindowView::Start() {
    SetText(m_tabHeroListTitle.Get(), TermLookup::GetValue("tab_hero_list"));
    SetText(m_tabCollectionTitle.Get(), TermLookup::GetValue("tab_hero_dic"));
}

void HeroDashBoardWindow::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    // The handlers look the window up through a Ref on each event, so an event that comes after
    // the window has gone does nothing. Panel and label are also fetched at that moment, so one
    // assigned after this subscription is still found.
    engine::Ref<HeroDashBoardWindow> self(this);
    if (auto* toggle = view->m_allToggle.Get()) {
        toggle->onValueChanged.Subscribe([self](bool on) {
            auto* me = self.Get();
            if (me && me->m_view) me->OnToggleTab(me->m_allWindows.Get(), me->m_view->m_tabHeroListTitle.Get(), on);
        }).AddTo(*this);
    }
    if (auto* toggle = view->m_collectionToggle.Get()) {
        toggle->onValueChanged.Subscribe([self](bool on) {
            auto* me = self.Get();
            if (me && me->m_view) me->OnToggleTab(me->m_collectionWindow.Get(), me->m_view->m_tabCollectionTitle.Get(), on);
        }).AddTo(*this);
    }
}

void HeroDashBoardWindow::Init(Action completed) {
    if (auto* all = m_allWindows.Get()) all->Init();
    if (auto* collection = m_collectionWindow.Get()) collection->Init();
    BaseBehaviour::Init(std::move(completed));
}

void HeroDashBoardWindow::Show(Action completed, bool ani) {
    UpdateAlertNew();
    engine::Ref<HeroDashBoardWindow> self(this);
    BaseDashBoardWindow::Show(
        [self, completed = std::move(completed)] {
            // UpdateTabs has to follow the roster's Show, since it reads IsShow from the panels.
            auto* me = self.Get();
            if (auto* all = me ? me->m_allWindows.Get() : nullptr) all->Show({}, true);
            if (me) me->UpdateTabs();
            if (completed) completed();
        },
        ani);
}

void HeroDashBoardWindow::Close(Action completed, bool ani) {
    engine::Ref<HeroDashBoardWindow> self(this);
    // Closing the collection drops its entries and clears its grid, so on a visible dashboard this
    // waits until the window has disappeared; otherwise the grid would empty in view.
    auto closeTabs = [self, completed = std::move(completed)] {
        if (auto* me = self.Get()) {
            if (auto* all = me->m_allWindows.Get()) all->Close({}, true);
            if (auto* collection = me->m_collectionWindow.Get()) collection->Close({}, true);
            me->UpdateTabs();
        }
        if (completed) completed();
    };
    if (!IsShow()) {
        closeTabs();
        return;
    }
    BaseDashBoardWindow::Close(std::move(closeTabs), ani);
}

void HeroDashBoardWindow::UpdateAlertNew() {
    auto* view = m_view.Get();
    if (!view) return;
    SetActive(view->m_allNew.Get(), Player::PlayerAlertHeroOwn::Instance().IsOnAny());
    SetActive(view->m_collectionNew.Get(), Player::PlayerAlertHeroCollection::Instance().IsOnAny());
}

void HeroDashBoardWindow::UpdateTabs() {
    auto* view = m_view.Get();
    if (!view) return;
    auto* all = m_allWindows.Get();
    auto* collection = m_collectionWindow.Get();
    // The roster wins if both panels are shown. If neither is, as after Close, both labels take
    // the off colour and the toggles keep their state.
    const bool allShown = all && all->IsShow();
    const bool collectionShown = collection && collection->IsShow();
    Colour(view->m_tabHeroListTitle.Get(), allShown);
    Colour(view->m_tabCollectionTitle.Get(), collectionShown);
    // Whichever tab shows is the one switched on, also when the dashboard came back with the roster.
    // The tab group switches the other one off.
    auto* shown = allShown ? view->m_allToggle.Get() : collectionShown ? view->m_collectionToggle.Get() : nullptr;
    // Set without notifying because the panel is already shown: this method follows the panels and
    // must not drive them through OnToggleTab.
    if (shown) shown->SetIsOnWithoutNotify(true);
}

void HeroDashBoardWindow::OnToggleTab(BaseBehaviour* panel, engine::Text* label, bool on) {
    if (!panel) return;
    // Both branches compare the toggle with the panel first, so a repeated event changes nothing:
    // on for a panel already shown plays no sound and does not show it again.
    if (on && !panel->IsShow()) {
        SfxManager::Play(SfxKind::ui_btn_tab);
        panel->Show({}, true);
        Colour(label, true);
    } else if (!on && panel->IsShow()) {
        panel->Close({}, true);
        Colour(label, false);
    }
}

void HeroDashBoardWindow::SetSelectedOne(HeroAllOne* one) {
    // The row may just have cleared its own badge.
    UpdateAlertNew();
    if (!one) return;
    if (one->IsStatusEmptyActive()) {
        auto* dialog = Confirm();
        if (!dialog) return;
        dialog->SetViewMode(ViewMode::ConfirmNote);
        dialog->SetNote(TermLookup::GetValue("popup_go_recruit"));
        // The answer comes after this call has returned, so the scene is held by a Ref and checked
        // again, together with the controller, before the scene change.
        engine::Ref<HeroScene> scene = m_main;
        dialog->onYesAfterClosed = [scene] {
            auto* controller = GameController::Instance();
            if (auto* me = scene.Get(); me && controller) controller->ChangeSceneAsync(*me, SceneKind::HeroRecruit);
        };
        dialog->Show(BoxButton::YesNo);
        return;
    }
    const auto record = one->Info();
    // The view mode changes before the hero is published. Setting the value is what makes a
    // subscribed HeroDesignWindow redraw.
    if (auto* scene = m_main.Get()) scene->SetViewMode(HeroScene::ViewMode::Manage, record);
    Player::PlayerSelect::Instance().Hero.SetValue(record);
}

void HeroDashBoardWindow::SetSelectedOne(HeroCollectionOne* one) {
    UpdateAlertNew();
    const auto entry = one ? one->Info() : nullptr;
    if (!entry) {
        s_log.Warn("CollectionOne is null");
        return;
    }
    auto* root = m_popupRoot.Get();
    auto* window = root ? BaseWindow::OpenByAddress(IHeroProfilePopup::kAddress, m_heroProfileWindow, *root) : nullptr;
    // The cast of a null window gives null, so a missing popup root, a failed open and a window of
    // another type all end in the warning below.
    auto* profile = dynamic_cast<IHeroProfilePopup*>(window);
    if (!profile) {
        s_log.Warn("the hero profile window is not available; the entry {} opens nothing", entry->id);
        return;
    }
    profile->SetProfile(entry);
    window->Show({}, true);
}

} // namespace Norvik::Hero
