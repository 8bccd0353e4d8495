/*
 * Runs the owned-hero list around m_infoList, the records that the sort control delivers. The
 * recycled grid asks this window how many rows there are and has it fill each cell, and a touched
 * cell comes back through SetSelectedOne. The selection lives in PlayerSelect and not in the
 * cells, so it outlasts scrolling and closing. Init has to come before Show, since without the
 * sort control no list is loaded.
 */
#include "hero/HeroOwnWindow.h"

#include "hero/HeroCellSearch.h"
#include "hero/HeroOwnOne.h"
#include "hero/HeroSlotPurchase.h"

#include "core/BaseScene.h"
#include "core/GameController.h"
#include "core/SceneLoader.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/OwnedList.h"
#include "lobby/OwnedListFrame.h"
#include "network/actions/HttpActionHero.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerSelect.h"
#include "popups/SortPopupControls.h"
#include "ui/DialogBase.h"
#include "ui/DialogConfirm.h"
#include "ui/ListCells.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"
#include "ui/UIMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Hero {

using namespace Lobby::widgets;
using Player::PlayerHero;
using Player::PlayerSelect;

void HeroOwnWindowView::Start() {
    if (auto* sort = m_sortPopupBtn.Get()) sort->SetLabel(Term("button_hero_sort"));
    SetText(m_sortText.Get(), Term("button_hero_sort"));
}

engine::GameObject& HeroOwnWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Over the hero scene's owned-list area at the right of the manage view.
    auto keep = [](HeroOwnWindowView& view, const Lobby::OwnedListParts& parts) {
        // The shared list frame makes these widgets; the view keeps them because Start connects
        // the buttons and UpdateView writes the counter through it.
        view.m_slotButton = parts.counter;
        view.m_slotCount = parts.count;
        // Light: the plain counter button is dark.
        view.m_slotCount->SetColor(engine::Color::White());
        view.m_sortPopupBtn = parts.sort;
        view.m_sortText = parts.sort->Label();
    };
    return Lobby::BuildOwnedList<HeroOwnWindowView, HeroOwnWindow>(scene, "HeroOwnWindow", parent, "BtnSlot",
                                                                   "SlotCount", HeroOwnOne::kPrefabAddress,
                                                                   {HeroOwnOne::kCellWidth, HeroOwnOne::kCellHeight}, keep);
}

HeroOwnWindow::HeroOwnWindow()
    : OwnedSideList([this] {
          // The control is missing until Init has run, so an earlier call does nothing.
          if (m_sortPopupHero && !m_sortPopupHero->IsSkip()) LoadInfoList();
      }) {}
// Defined here because the header only declares SortPopupHero, and the unique_ptr needs the full
// type to delete it.
HeroOwnWindow::~HeroOwnWindow() = default;

void HeroOwnWindow::Awake() {
    if (auto* group = m_recycleLayoutGroup.Get()) group->SetDataSource(this);
}

void HeroOwnWindow::Start() {
    if (auto* view = m_view.Get()) {
        OnClick(view->m_slotButton.Get(), *this, [this] { OnClicl_Slot(); });
        OnClick(view->m_sortPopupBtn.Get(), *this, [this] { OnClick_Sort(); });
    }
    // The callbacks hold a Ref and test it, so one that arrives after the window is gone does
    // nothing.
    engine::Ref<HeroOwnWindow> self(this);
    if (auto* empire = Player::PlayerEmpire::Instance()) {
        m_empireSubscribe = empire->RxInfo().Subscribe([self](const auto&) {
            if (auto* me = self.Get()) me->UpdateView();
        });
    }
    // A hero joining or leaving the roster: the cells bind again and the counter follows.
    auto changed = [self] {
        if (auto* me = self.Get()) {
            me->ReloadGrid();
            me->UpdateView();
        }
    };
    auto& heroes = PlayerHero::Instance().RxInfoList;
    m_heroAddSubscribe = heroes->ObserveAdd([changed](const auto&) { changed(); });
    m_heroRemoveSubscribe = heroes->ObserveRemove([changed](const auto&) { changed(); });
}

void HeroOwnWindow::GremlinEquipPopup(bool onOff) { m_sortFollow.SetCovered(onOff); }

void HeroOwnWindow::Init(Action completed) {
    // Made before the base call, because the completion may go on to show the window, and Show
    // needs the control to load the list.
    Popups::CreateControlOnce(m_sortPopupHero, m_sortPopup.Get());
    BaseWindow::Init(std::move(completed));
}

void HeroOwnWindow::LoadInfoList() {
    auto* control = m_sortPopupHero.get();
    if (!control) return;
    // The new list must be in place before the reload, since the grid takes its row count and
    // records from it.
    m_infoList = control->LoadInfoList();
    ReloadGrid();
}

void HeroOwnWindow::ReloadGrid() {
    auto* group = m_recycleLayoutGroup.Get();
    if (!group) return;
    // The window may load before it ever woke (it is built, then closed at once by `Init`).
    group->SetDataSource(this);
    group->ReloadData();
}

void HeroOwnWindow::Show(Action completed, bool ani) {
    (void)ani;
    // 1 is the top of the list. The view stays there unless the current hero is found in the list
    // afterwards.
    if (auto* scroll = m_scrollView.Get()) scroll->SetVerticalNormalizedPosition(1);
    gameObject().SetActive(true);
    auto* control = m_sortPopupHero.get();
    // Close drops the list, so the first Show after it loads again; a repeated Show reloads only
    // when the control does not report a skip.
    if (!m_infoList || (control && !control->IsSkip())) LoadInfoList();
    engine::Ref<HeroOwnWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) {
                if (auto* scroll = me->m_scrollView.Get()) scroll->SetEnabled(true);
                me->ScrollToSelected();
                me->UpdateView();
            }
            // The caller is told even if the window has gone in the meantime.
            if (completed) completed();
        },
        true);
}

void HeroOwnWindow::ScrollToSelected() {
    const auto uid = SelectedHeroUid();
    if (uid == 0 || !m_infoList) return;
    // The cell may lie outside the rows the grid keeps: scroll its row into view first.
    const auto it = std::find_if(m_infoList->begin(), m_infoList->end(), [uid](const InfoPtr& info) { return info && info->uid == uid; });
    auto* group = m_recycleLayoutGroup.Get();
    if (it == m_infoList->end() || !group) return;
    const auto position = group->GetAnchoredPosition(static_cast<int>(it - m_infoList->begin()));
    // Rows further down have a smaller y, while the content has to move up by the same amount: a
    // row at y -450 needs a target y of 450.
    BaseBehaviour::SnapTo(m_scrollView.Get(), {position.x, -position.y}, false);
    // Looked up only after the snap, because the grid may not have had a cell for this row before.
    if (auto* one = FindOwnOne(uid)) one->SetSelected(true, true);
}

void HeroOwnWindow::Close(Action completed, bool ani) {
    (void)ani;
    // Done before the base closes the window, because the search sees active cells only.
    // PlayerSelect keeps the hero, so the next Show can return to it.
    if (auto* one = FindOwnOne(SelectedHeroUid())) one->Clear();
    m_infoList.reset();
    BaseWindow::Close(std::move(completed), true);
}

// No list counts as no rows, so a roster change while the window is closed reloads an empty grid.
int HeroOwnWindow::GetNumberOfCells() { return m_infoList ? static_cast<int>(m_infoList->size()) : 0; }

void HeroOwnWindow::SetupCell(RecycleVerticalLayoutGroup& recycleVerticalLayout, RecycleCell& cell, int cellIndex) {
    auto* one = PlaceRecycleCell<HeroOwnOne>(*this, recycleVerticalLayout, cell, cellIndex);
    if (!one) return;
    one->m_window = this;
    const auto& record = (*m_infoList)[static_cast<std::size_t>(cellIndex)];
    // The list holds plain records; the cell is bound to the store's entry for the same uid, so
    // that it follows later changes.
    auto entry = record ? PlayerHero::Instance().GetRxInfoById(record->uid) : nullptr;
    one->Clear();
    one->SetRxInfo(std::move(entry));
    // Recycled cells must never keep the selection of the record they showed before.
    one->SetSelected(record && record == PlayerSelect::Instance().Hero.Value(), false);
}

std::vector<HeroOwnOne*> HeroOwnWindow::GetOneArray(bool includeInactive) const {
    return Lobby::OwnedCells<HeroOwnOne>(m_scrollView.Get(), includeInactive);
}

bool HeroOwnWindow::FindOneInChildren(HeroOwnOne*& one, const std::function<bool(const HeroOwnOne&)>& predicate, bool includeInactive) const {
    return FindCell(GetOneArray(includeInactive), predicate, one);
}

HeroOwnOne* HeroOwnWindow::FindOne(std::int64_t uid) const {
    HeroOwnOne* one = nullptr;
    FindOneInChildren(one, [uid](const HeroOwnOne& cell) { return cell.Info() && cell.Info()->uid == uid; }, false);
    return one;
}

// SelectedHeroUid gives 0 when no hero is selected, so callers may pass its result on unchecked.
// Null also comes back when the hero's row has no active cell at the moment.
HeroOwnOne* HeroOwnWindow::FindOwnOne(std::int64_t heroId) const {
    if (heroId == 0) return nullptr;
    HeroOwnOne* one = nullptr;
    FindOneInChildren(one, [heroId](const HeroOwnOne& cell) { return cell.GetId() == heroId; }, false);
    return one;
}

std::int64_t HeroOwnWindow::SelectedHeroUid() {
    const auto hero = PlayerSelect::Instance().Hero.Value();
    return hero ? hero->uid : 0;
}

void HeroOwnWindow::SetSelectedOne(HeroOwnOne* one) {
    if (!one) return;
    switch (one->GetStateKind()) {
    case HeroOwnOne::StateKind::Empty: {
        auto* dialog = Confirm();
        if (!dialog) return;
        dialog->SetViewMode(ViewMode::ConfirmNote);
        dialog->SetNote(Term("popup_go_recruit"));
        engine::Ref<HeroOwnWindow> self(this);
        // Waits until the dialog has closed before the scene change starts.
        dialog->onYesAfterClosed = [self] {
            if (auto* me = self.Get()) me->GoRecruit();
        };
        dialog->Show(BoxButton::YesNo);
        break;
    }
    case HeroOwnOne::StateKind::Normal: {
        auto& select = PlayerSelect::Instance();
        if (const auto current = select.Hero.Value()) {
            // Null when the current hero's row is scrolled away; SetupCell draws it unselected
            // when it returns. Touching the current hero again starts no new slide.
            auto* currentOne = FindOwnOne(current->uid);
            if (currentOne != one) {
                if (currentOne) currentOne->SetSelected(false, true);
                one->SetSelected(true, true);
            }
        } else {
            one->SetSelected(true, true);
        }
        // The cell is set before the hero, so whoever reacts to the hero change already finds the
        // matching cell.
        select.HeroOwnOne.SetValue(engine::Ref<HeroOwnOne>(one));
        select.Hero.SetValue(one->Info());
        break;
    }
    case HeroOwnOne::StateKind::Lock: ShowExtendSlot(); break;
    }
}

void HeroOwnWindow::GoRecruit() {
    // Looked up on first use and then kept.
    if (!m_main.Get()) m_main = GetComponentInParent<BaseScene>();
    // A window not built under its scene's root leaves from the active scene.
    if (!m_main.Get()) {
        const SceneKind active = SceneLoader::GetActive().second;
        for (auto* scene : engine::World::Current()->FindObjectsOfType<BaseScene>()) {
            if (scene->GetSceneKind() == active) m_main = scene;
        }
    }
    auto* controller = GameController::Instance();
    if (auto* scene = m_main.Get(); controller && scene) controller->ChangeSceneAsync(*scene, SceneKind::HeroRecruit);
}

void HeroOwnWindow::FlipLockedSell(HeroOwnOne* one) {
    if (!one || !one->Info()) return;
    // Asks for the opposite of the present state: a hero with locked_sell 1 sends 0.
    Request_Hero_Locked_Sell(one->GetId(), !one->LockedSell());
}

// Changes no record itself; the toast waits for the server's answer, so the wanted state is
// captured by value.
void HeroOwnWindow::Request_Hero_Locked_Sell(std::int64_t heroId, bool lockedOn) {
    std::make_shared<Network::HttpAction_Hero_LockedSelll>(engine::Ref<engine::Behaviour>(this), heroId, lockedOn ? 1 : 0)
        ->OnCompleted([lockedOn](const Network::HttpResponse&) { ToastTerm(lockedOn ? "toast_hero_lock_on" : "toast_hero_lock_off"); },
                      &ToastStatus)
        ->RequestAsync();
}

void HeroOwnWindow::ShowExtendSlot() {
    engine::Ref<HeroOwnWindow> self(this);
    m_slotPurchase.Ask(*this, {}, [self] {
        if (auto* me = self.Get()) me->UpdateView();
    });
}

void HeroOwnWindow::OnClick_Sort() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* control = m_sortPopupHero.get()) control->Show();
}

void HeroOwnWindow::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    const auto empire = Player::PlayerEmpire::CurrentInfo();
    // Counts the whole roster and not the filtered list: 12 heroes with a limit of 50 give "12/50"
    // even if the filter shows 3. Without an empire record the limit reads 0.
    SetText(view->m_slotCount.Get(), engine::text::Format("{0}/{1}", PlayerHero::Instance().Count(), empire ? empire->max_hero : 0));
}

void HeroOwnWindow::RemoveId(std::int64_t heroId) {
    // Erased before the reload so the grid already counts one row less. An id that is not listed
    // leaves the list as it was.
    if (m_infoList) std::erase_if(*m_infoList, [heroId](const InfoPtr& info) { return info && info->uid == heroId; });
    ReloadGrid();
    UpdateView();
}

HeroOwnWindow::InfoPtr HeroOwnWindow::GetFirstInfo() const { return m_infoList && !m_infoList->empty() ? m_infoList->front() : nullptr; }

HeroOwnWindow::InfoPtr HeroOwnWindow::SelectFirstOne() {
    auto first = GetFirstInfo();
    // Selection goes through the cell, so the first row needs an active one; the record returned
    // comes from the list either way.
    if (first) SetSelectedOne(FindOwnOne(first->uid));
    return first;
}

} // namespace Norvik::Hero
