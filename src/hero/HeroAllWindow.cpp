/*
 * Binds hero records to recycled grid cells and runs a dismiss mode over them. Dismiss mode rests
 * on two pieces of state, the HERO_FIRE_MODE flag in PlayerSelect and the ids in m_fireHeroIds;
 * SwitchFireMode resets both together, and SetupCell reads both so that a cell bound later matches
 * the cells already on screen. Dismissing goes from the marks through a confirm dialog to one
 * server call, whose success leaves the mode, reloads the list and recounts. Replies and dialog
 * answers arrive later, so their callbacks hold a Ref and test it before use.
 */
#include "hero/HeroAllWindow.h"

#include "hero/HeroAllOne.h"
#include "hero/HeroDashBoardWindow.h"
#include "hero/HeroSceneWidgets.h"
#include "hero/HeroSlot.h"

#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionHero.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerHero.h"
#include "player/PlayerSelect.h"
#include "popups/SortPopupControls.h"
#include "ui/AssetPool.h"
#include "ui/DialogConfirm.h"
#include "ui/ListCells.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/text/Format.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Norvik::Hero {

using namespace widgets;
using Lobby::widgets::Confirm;
using Player::PlayerSelect;

void HeroAllWindowView::Start() {
    SetText(m_sortLabel.Get(), TermLookup::GetValue("button_hero_sort"));
    if (auto* fireOn = m_fireOn.Get()) fireOn->SetLabel(TermLookup::GetValue("button_hero_fire_multi"));
    if (auto* fireOk = m_fireOK.Get()) fireOk->SetLabel(TermLookup::GetValue("button_hero_fire"));
    if (auto* cancel = m_fireCancel.Get()) cancel->SetLabel(TermLookup::GetValue("button_cancel"));
}

HeroAllWindow::HeroAllWindow() = default;
HeroAllWindow::~HeroAllWindow() = default;

void HeroAllWindow::Start() {
    engine::Ref<HeroAllWindow> self(this);
    // A new empire record can carry a new max_hero, so the capacity shown has to follow it. AddTo
    // ties the subscription to this window, and UpdateView tests the view for itself, which lets
    // this stand before the view check below.
    if (auto* empire = Player::PlayerEmpire::Instance()) {
        empire->RxInfo().Subscribe([self](const Player::PlayerEmpire::InfoPtr&) {
            if (auto* me = self.Get()) me->UpdateView();
        }).AddTo(*this);
    }
    auto* view = m_view.Get();
    if (!view) return;
    // Wraps a member function as a button handler: the sound plays first if wanted, and the call
    // is dropped when the window has gone. Onclick_FireApply is wired with false because it plays
    // the same sound itself and would otherwise be heard twice.
    auto press = [self](void (HeroAllWindow::*fn)(), bool sound) {
        return [self, fn, sound] {
            if (sound) SfxManager::Play(SfxKind::ui_btn_common);
            if (auto* me = self.Get()) (me->*fn)();
        };
    };
    OnPress(view->m_slotButton.Get(), *this, press(&HeroAllWindow::OnClick_Slot, true));
    OnPress(view->m_fireOn.Get(), *this, press(&HeroAllWindow::FireModeOn, true));
    OnPress(view->m_fireOK.Get(), *this, press(&HeroAllWindow::Onclick_FireApply, false));
    OnPress(view->m_fireCancel.Get(), *this, press(&HeroAllWindow::FireModeOff, true));
    OnPress(m_sortPopupBtn.Get(), *this, press(&HeroAllWindow::OnClick_Sort, true));
}

// Everything here runs in the one call, so `completed` fires before Show returns, and `ani`
// changes nothing.
void HeroAllWindow::Show(Action completed, bool ani) {
    (void)ani;
    ShowList();
    // Heroes dismissed or bought elsewhere since the last show change the count.
    UpdateView();
    if (completed) completed();
}

void HeroAllWindow::Close(Action completed, bool ani) {
    (void)ani;
    // Comes before CloseList so that the rows are still active: SwitchFireMode passes over
    // inactive ones. It also resets the flag in PlayerSelect, which is shared state and would stay
    // on after the roster closed.
    FireModeOff();
    CloseList();
    if (completed) completed();
    // Cells can sit in two places, the recycle container and the scroll content, so both are
    // emptied into the pool. This happens after `completed`, which therefore must not count on the
    // cells being gone.
    if (auto* pool = AssetPool::Instance()) {
        if (auto* group = m_recycleLayoutGroup.Get(); group && group->RecycleContainer()) pool->ReturnChilds(&group->RecycleContainer()->gameObject());
        if (auto* scroll = m_scrollView.Get(); scroll && scroll->content()) pool->ReturnChilds(&scroll->content()->gameObject());
    }
}

void HeroAllWindow::OnSortChanged() {
    if (IsSortChanged()) ReloadList();
    // Set whether or not the list was reloaded; a list that is not held counts as empty.
    SetActive(m_emptyIcon.Get(), !m_infoList || m_infoList->empty());
}

void HeroAllWindow::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    auto* empire = Player::PlayerEmpire::Instance();
    const auto* info = empire ? empire->GetInfo().get() : nullptr;
    // With 12 heroes and a capacity of 50 this reads "12 / 50". Without an empire record the
    // capacity is worked out from a max_hero of 0.
    SetText(view->m_slotNumber.Get(),
            engine::text::Format("{0} / {1}", Player::PlayerHero::Instance().Count(), HeroSlot::GetCapacity(info ? info->max_hero : 0)));
}

// Needs m_infoList held and cellIndex within it, since the record is fetched without a test. The
// cell may have shown another hero before, hence Clear ahead of SetInfo, and the window is set
// ahead of both because the row's dismissal flag follows this window's list.
void HeroAllWindow::SetupCell(RecycleVerticalLayoutGroup& recycleVerticalLayout, RecycleCell& cell, int cellIndex) {
    auto* one = PlaceRecycleCell<HeroAllOne>(*this, recycleVerticalLayout, cell, cellIndex);
    if (!one) return;
    one->m_window = this;
    one->Clear();
    const auto& info = (*m_infoList)[static_cast<size_t>(cellIndex)];
    one->SetInfo(info);
    // A cell that first comes into view during dismiss mode has no lock button either.
    if (auto* view = one->GetView()) SetActive(view->m_lockRoot.Get(), !PlayerSelect::Instance().HERO_FIRE_MODE);
    // Puts the check mark back on a marked hero that was scrolled away and returns on another
    // cell; a null record counts as unmarked.
    one->SetCheckedFire(info && IsInFireList(info->uid));
}

bool HeroAllWindow::IsInFireList(std::int64_t heroId) const {
    return std::find(m_fireHeroIds.begin(), m_fireHeroIds.end(), heroId) != m_fireHeroIds.end();
}

void HeroAllWindow::AddFireList(std::int64_t heroId) {
    if (!IsInFireList(heroId)) m_fireHeroIds.push_back(heroId);
    UpdateFireOk();
}

void HeroAllWindow::RemoveFireList(std::int64_t heroId) {
    // An id that was never marked leaves the list as it is.
    std::erase(m_fireHeroIds, heroId);
    UpdateFireOk();
}

void HeroAllWindow::UpdateFireOk() {
    if (auto* ok = m_view.Get() ? m_view->m_fireOK.Get() : nullptr) ok->SetInteractableButton(!m_fireHeroIds.empty());
}

void HeroAllWindow::SetFireButtons(bool modeOn) {
    auto* view = m_view.Get();
    if (!view) return;
    if (auto* ok = view->m_fireOK.Get()) ok->SetIsVisible(modeOn);
    if (auto* cancel = view->m_fireCancel.Get()) cancel->SetIsVisible(modeOn);
    if (auto* on = view->m_fireOn.Get()) on->SetIsVisible(!modeOn);
}

// Entering and leaving both end with no marks, so calling it twice with the same value is harmless
// to the list but does drop the marks made in between.
void HeroAllWindow::SwitchFireMode(bool modeOn) {
    SetFireButtons(modeOn);
    PlayerSelect::Instance().HERO_FIRE_MODE = modeOn;
    for (auto* one : GetOneArray()) {
        // Inactive cells are skipped; they take their look from the flag when SetupCell next binds
        // them, which is why the flag is set before this loop.
        if (!one->gameObject().activeSelf()) continue;
        if (modeOn) one->SetFireMode();
        else one->ClearFireMode();
    }
    m_fireHeroIds.clear();
    UpdateFireOk();
}

std::vector<HeroAllOne*> HeroAllWindow::GetOneArray() const { return CellsUnder<HeroAllOne>(m_scrollView.Get()); }

// The index counts the cells present under the scroll content, not the heroes in m_infoList; with
// recycled cells the two differ. Each call gathers the cells afresh.
HeroAllOne* HeroAllWindow::GetOneByIndex(int idx) const {
    const auto ones = GetOneArray();
    return idx >= 0 && idx < static_cast<int>(ones.size()) ? ones[static_cast<size_t>(idx)] : nullptr;
}

void HeroAllWindow::FireModeOn() { SwitchFireMode(true); }

void HeroAllWindow::FireModeOff() { SwitchFireMode(false); }

// Asks before dismissing. Without a dialog it returns early, with mode, marks and buttons
// untouched. OK leads to SendFireList, while cancelling leaves dismiss mode altogether and so
// loses the marks.
void HeroAllWindow::Onclick_FireApply() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* dialog = Confirm();
    if (!dialog) return;
    // The mode and the marks stay while the question is open.
    SetFireButtons(false);
    engine::Ref<HeroAllWindow> self(this);
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(TermLookup::GetValue("popup_msg_hero_fire"));
    dialog->onOkAfterClosed = [self] {
        if (auto* me = self.Get()) me->SendFireList();
    };
    dialog->onCancelAfterClosed = [self] {
        SfxManager::Play(SfxKind::ui_btn_common);
        if (auto* me = self.Get()) me->FireModeOff();
    };
    dialog->Show(BoxButton::OK);
}

void HeroAllWindow::SendFireList() {
    engine::Ref<HeroAllWindow> self(this);
    auto onFired = [self](const Network::HttpResponse&) {
        auto* me = self.Get();
        if (!me) return;
        // Clears the marks and the flag before the reload, so that cells bound to the new list
        // come up in the normal look.
        me->FireModeOff();
        ToastMessageBox::Put(TermLookup::GetValue("popup_msg_hero_fire_result"), 0);
        me->ReloadList();
        me->UpdateView();
    };
    // A refusal keeps the mode and the marks.
    auto onRefused = [](Network::HttpStatusCode status) { ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status)); };
    // The ids must still be in m_fireHeroIds here; they are cleared only when the success reply
    // arrives.
    std::make_shared<Network::HttpAction_Hero_FireList>(engine::Ref<engine::Behaviour>(this), m_fireHeroIds)
        ->OnCompleted(onFired, onRefused)
        ->RequestAsync();
}

void HeroAllWindow::FlipLockedSell(HeroAllOne* one) {
    const auto info = one ? one->Info() : nullptr;
    if (!info) return;
    engine::Ref<HeroAllOne> row(one);
    // The record is captured along with the row because the row may be bound to another hero by
    // the time the reply comes. The toast reads locked_sell from that record at reply time, so it
    // names the state of the hero that was pressed.
    auto onLocked = [row, info](const Network::HttpResponse&) {
        if (auto* r = row.Get()) r->RefreshView();
        ToastMessageBox::Put(TermLookup::GetValue(info->locked_sell > 0 ? "toast_hero_lock_on" : "toast_hero_lock_off"), 0);
    };
    auto onRefused = [](Network::HttpStatusCode status) { ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status)); };
    // Sends the opposite of the present state: a locked_sell of 0 asks for 1, and 1 or more asks
    // for 0.
    std::make_shared<Network::HttpAction_Hero_LockedSelll>(engine::Ref<engine::Behaviour>(this), info->uid, info->locked_sell <= 0 ? 1 : 0)
        ->OnCompleted(onLocked, onRefused)
        ->RequestAsync();
}

void HeroAllWindow::SetSelectedOne(HeroAllOne* one) {
    if (auto* dashBoard = m_dashBoard.Get()) dashBoard->SetSelectedOne(one);
}

void HeroAllWindow::OnClick_Slot() {
    engine::Ref<HeroAllWindow> self(this);
    // The first callback keeps the slot button unpressable while a purchase is pending, and the
    // second redraws the count once it is done. Both may run after the window has gone, hence the
    // Ref.
    m_slotPurchase.Ask(
        *this,
        [self](bool pending) {
            auto* me = self.Get();
            if (auto* slot = me && me->m_view ? me->m_view->m_slotButton.Get() : nullptr) slot->SetInteractableButton(!pending);
        },
        [self] {
            if (auto* me = self.Get()) me->UpdateView();
        });
}

void HeroAllWindow::OnClick_Sort() {
    ShowSortControl();
}

} // namespace Norvik::Hero
