// The manage view's side list of owned gremlins.
#include "gremlin/GremlinRoster.h"

#include "gremlin/GremlinScene.h"

#include "hero/HeroSceneWidgets.h"

#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "lobby/OwnedList.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerSelect.h"
#include "popups/SortPopupControls.h"
#include "ui/ListCells.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Gremlin {

using Hero::widgets::OnPress;
using Hero::widgets::SetText;
using Player::PlayerGremlin;
using Player::PlayerSelect;

void GremlinOwnWindowView::Start() { SetText(m_sortText.Get(), TermLookup::GetValue("button_hero_sort")); }

GremlinOwnWindow::GremlinOwnWindow() = default;
GremlinOwnWindow::~GremlinOwnWindow() = default;

void GremlinOwnWindow::Awake() {
    if (auto* group = m_recycleVerticalLayout.Get()) group->SetDataSource(this);
}

void GremlinOwnWindow::Start() {
    // The callbacks below hold a Ref and test it when they run, because a tap or an empire change
    // can arrive after the window is gone.
    engine::Ref<GremlinOwnWindow> self(this);
    if (auto* view = m_view.Get()) {
        OnPress(view->m_slotButton.Get(), *this, [self] {
            SfxManager::Play(SfxKind::ui_btn_common);
            if (auto* me = self.Get()) me->OnClick_Slot();
        });
        OnPress(view->m_sortPopupBtn.Get(), *this, &GremlinOwnWindow::OnClick_Sort);
    }
    if (auto* empire = Player::PlayerEmpire::Instance()) {
        m_empireSubscribe = empire->RxInfo().Subscribe([self](const auto&) {
            if (auto* me = self.Get()) me->UpdateView();
        });
    }
}

void GremlinOwnWindow::OnEnable() {
    FollowSortPopup(!m_pendantPopupOn);
    // Scrolling is off until the completion in Show turns it on, so the list cannot be dragged
    // while the window appears.
    if (auto* scroll = m_scrollView.Get()) scroll->SetEnabled(false);
}

void GremlinOwnWindow::OnDisable() { FollowSortPopup(false); }

void GremlinOwnWindow::FollowSortPopup(bool on) {
    if (!on) {
        m_sortFollower.Stop();
        return;
    }
    engine::Ref<GremlinOwnWindow> self(this);
    m_sortFollower.Follow(m_sortPopup.Get(), [self] {
        auto* me = self.Get();
        if (me && me->IsSortChanged()) me->LoadInfoList();
    });
}

void GremlinOwnWindow::PendantPopup(bool onOff) {
    m_pendantPopupOn = onOff;
    // Closing the popup resumes following only if the window is active; otherwise OnEnable does it
    // on the next activation.
    FollowSortPopup(!onOff && gameObject().activeInHierarchy());
}

void GremlinOwnWindow::Init(Action completed) {
    CreateSortControl();
    Close(std::move(completed), false);
}

void GremlinOwnWindow::LoadInfoList() {
    if (!m_sortPopupGremlin) return;
    m_infoList = m_sortPopupGremlin->LoadInfoList();
    ReloadGrid();
}

void GremlinOwnWindow::ReloadGrid() {
    auto* group = m_recycleVerticalLayout.Get();
    if (!group) return;
    group->SetDataSource(this);
    group->ReloadData();
}

void GremlinOwnWindow::Show(Action completed, bool ani) {
    (void)ani;
    gameObject().SetActive(true);
    // The list survives Close, so it is loaded on the first Show, when none is held, and later
    // only if the sort was changed in the meantime.
    if (!m_infoList || IsSortChanged()) LoadInfoList();
    engine::Ref<GremlinOwnWindow> self(this);
    BaseWindow::Show(
        [self, completed = std::move(completed)] {
            if (auto* me = self.Get()) {
                if (auto* scroll = me->m_scrollView.Get()) scroll->SetEnabled(true);
                me->SelectShown();
                me->UpdateView();
            }
            if (completed) completed();
        },
        true);
}

// The selected gremlin's cell comes to the top and is selected once there; without it in the list, a
// cell showing it (none) is looked for at once.
void GremlinOwnWindow::SelectShown() {
    const auto uid = GetSelectedGremlinId();
    auto* group = m_recycleVerticalLayout.Get();
    const auto it = m_infoList ? std::find_if(m_infoList->begin(), m_infoList->end(), [uid](const InfoPtr& i) { return i && i->uid == uid; })
                               : std::vector<InfoPtr>::iterator{};
    // The order of these tests matters: without a list `it` is a default iterator, and
    // `!m_infoList` ends the test before it is compared with end().
    if (uid == 0 || !m_infoList || it == m_infoList->end() || !group) {
        if (auto* one = FindOwnOne(uid)) one->SetSelected(true, true);
        return;
    }
    const auto position = group->GetAnchoredPosition(static_cast<int>(it - m_infoList->begin()));
    engine::Ref<GremlinOwnWindow> self(this);
    // The y is negated for SnapTo: a cell at y -450 gives 450. The cell is looked up again on
    // arrival, since cells are recycled and the one for this uid may only be bound once the scroll
    // has reached it.
    BaseBehaviour::SnapTo(m_scrollView.Get(), {position.x, -position.y}, true, [self, uid] {
        if (auto* me = self.Get())
            if (auto* one = me->FindOwnOne(uid)) one->SetSelected(true, true);
    });
}

void GremlinOwnWindow::Close(Action completed, bool ani) {
    (void)ani;
    // Only the cell's look is reset; PlayerSelect keeps the gremlin, so the next Show can scroll
    // to it and select it again.
    if (auto* one = FindOwnOne(GetSelectedGremlinId())) one->SetSelected(false, true);
    BaseWindow::Close(std::move(completed), gameObject().activeInHierarchy());
}

void GremlinOwnWindow::SetupCell(RecycleVerticalLayoutGroup& recycleVerticalLayout, RecycleCell& cell, int cellIndex) {
    auto* one = PlaceRecycleCell<GremlinOwnOne>(*this, recycleVerticalLayout, cell, cellIndex);
    if (!one) return;
    one->m_window = this;
    // The index is valid because GetNumberOfCells reports the size of this same list, and 0
    // without one; change m_infoList only together with a ReloadGrid.
    const auto& record = (*m_infoList)[static_cast<size_t>(cellIndex)];
    one->Clear();
    // A record that left the store draws the empty face.
    one->SetRxInfo(record ? PlayerGremlin::Instance().GetRxInfoById(record->uid) : nullptr);
    one->SetSelected(record && record->uid == GetSelectedGremlinId(), false);
}

// Searches the cells that exist in the scroll view, not the records: a gremlin scrolled out of
// reach can be in m_infoList and still give null.
GremlinOwnOne* GremlinOwnWindow::GetOneInChildren(const std::function<bool(const GremlinOwnOne&)>& predicate) const {
    for (auto* one : Lobby::OwnedCells<GremlinOwnOne>(m_scrollView.Get(), false))
        if (predicate(*one)) return one;
    return nullptr;
}

GremlinOwnOne* GremlinOwnWindow::FindOwnOne(std::int64_t gremlinId) const {
    // GetSelectedGremlinId gives 0 for no selection, so 0 must not match a cell.
    if (gremlinId <= 0) return nullptr;
    return GetOneInChildren([gremlinId](const GremlinOwnOne& one) { return one.GetId() == gremlinId; });
}

std::int64_t GremlinOwnWindow::GetSelectedGremlinId() {
    const auto selected = PlayerSelect::Instance().Gremlin.Value();
    return selected ? selected->uid : 0;
}

void GremlinOwnWindow::SetSelectedOne(GremlinOwnOne* one) {
    if (!one) return;
    SfxManager::Play(SfxKind::ui_card);
    auto& select = PlayerSelect::Instance();
    switch (one->State()) {
    case GremlinOneStateKind::Empty:
        // While an egg is incubating, a tap on an empty cell only plays the sound.
        if (!PlayerGremlin::Instance().FindIncubatingStatus()) GoMakerScene(m_main.Get());
        break;
    case GremlinOneStateKind::Normal: {
        // The old cell has to be found before Gremlin is set below, as the lookup goes by that
        // value. With A selected, a tap on B deselects A, selects B and then publishes B; a second
        // tap on B sets the same values and leaves the marks alone.
        auto* current = FindOwnOne(GetSelectedGremlinId());
        if (current != one) {
            if (current) current->SetSelected(false, true);
            one->SetSelected(true, true);
        } else if (!one->IsSelected()) {
            one->SetSelected(true, true);
        }
        select.Gremlin.SetValue(one->Info());
        select.GremlinOwnOne.SetValue(engine::Ref<GremlinOwnOne>(one));
        break;
    }
    case GremlinOneStateKind::Hatching: {
        engine::Ref<GremlinOwnOne> cell(one);
        engine::Ref<GremlinScene> scene = m_main;
        // The answer comes later, so the cell is held by Ref. If it is gone by then, the selection
        // stays as it was, but GoMakerScene is still called.
        AskGoMakerForHatching(one->Info(), [cell, scene] {
            auto& chosen = PlayerSelect::Instance();
            if (auto* c = cell.Get()) {
                chosen.Gremlin.SetValueAndForceNotify(c->Info());
                chosen.GremlinOwnOne.SetValueAndForceNotify(cell);
            }
            GoMakerScene(scene.Get());
        });
        break;
    }
    case GremlinOneStateKind::Lock: ShowExtendSlot(); break;
    }
}

void GremlinOwnWindow::RemoveId(std::int64_t gremlinId) {
    // Null records stay in the list. The counter reads PlayerGremlin, not this list, so it drops
    // only once the store has let the gremlin go.
    if (m_infoList) std::erase_if(*m_infoList, [gremlinId](const InfoPtr& info) { return info && info->uid == gremlinId; });
    ReloadGrid();
    UpdateView();
}

// Walks the records in list order. With an egg, an "N" that has no cell and an "H" that has one,
// it skips the first two and returns the "H". Selecting goes through SetSelectedOne, so the tap
// sound plays and PlayerSelect is updated.
GremlinOwnOne* GremlinOwnWindow::GetFirstOneExceptIncubation() {
    if (!m_infoList) return nullptr;
    for (const auto& info : *m_infoList) {
        if (!info || (info->status != "N" && info->status != "H")) continue;
        if (auto* one = FindOwnOne(info->uid)) {
            SetSelectedOne(one);
            return one;
        }
    }
    return nullptr;
}

void GremlinOwnWindow::ShowExtendSlot() {
    engine::Ref<GremlinOwnWindow> self(this);
    engine::Ref<engine::Button> slot(m_view ? m_view->m_slotButton.Get() : nullptr);
    m_slotPurchase.Ask(
        *this,
        [slot](bool pending) {
            if (auto* button = slot.Get()) button->SetInteractable(!pending);
        },
        [self] {
            if (auto* me = self.Get()) me->UpdateView();
        });
}

void GremlinOwnWindow::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    auto* empire = Player::PlayerEmpire::Instance();
    const auto* info = empire ? empire->GetInfo().get() : nullptr;
    // With 7 gremlins and 20 slots this shows 7/20; without an empire record the right side is 0.
    SetText(view->m_slotNumber.Get(), engine::text::Format("{0}/{1}", PlayerGremlin::Instance().Count(), info ? info->gremlin_slot_max : 0));
}

} // namespace Norvik::Gremlin
