// The dashboard's gremlin list and what both rosters share: the slot offer, the hatching confirmation
// and the way to the maker scene.
#include "gremlin/GremlinRoster.h"

#include "gremlin/GremlinScene.h"

#include "hero/HeroSceneWidgets.h"

#include "core/GameController.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/OwnedList.h"
#include "network/actions/HttpActionGremlin.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerPendant.h"
#include "player/PlayerPendantUtil.h"
#include "player/PlayerSelect.h"
#include "popups/SortPopupControls.h"
#include "ui/DialogConfirm.h"
#include "ui/ListCells.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Gremlin {

using Hero::widgets::OnPress;
using Hero::widgets::SetActive;
using Hero::widgets::SetText;
using Player::PlayerGremlin;
using Player::PlayerSelect;

// Gathers what is particular to buying a gremlin slot; both roster lists pass it to their purchase
// when they are constructed. The price and the request are functions, so they are worked out when
// asked for and not at construction.
Hero::SlotOffer GremlinSlotOffer() {
    Hero::SlotOffer offer;
    // Goes by the slot maximum of the moment, so the price follows it after each purchase. Without
    // empire info it is the cost for a maximum of 0.
    offer.price = [] {
        const auto empire = Player::PlayerEmpire::CurrentInfo();
        return static_cast<long long>(GremlinSlot::GetCostBySlotMax(empire ? empire->gremlin_slot_max : 0));
    };
    offer.note = "popup_msg_buy_slot_gremlin";
    offer.boughtToast = "toast_buy_slot_gremlin";
    offer.call = [](engine::Ref<engine::Behaviour> owner) -> std::shared_ptr<Network::HttpAction> {
        return std::make_shared<Network::HttpAction_Gremlin_IncreaseLimit>(std::move(owner));
    };
    return offer;
}

// Without a dialog or a record nothing is asked and `onOk` never runs, so callers must not rely on
// it being called.
void AskGoMakerForHatching(const std::shared_ptr<Player::PlayerGremlinInfo>& info, std::function<void()> onOk) {
    auto* dialog = Lobby::widgets::Confirm();
    if (!dialog || !info) return;
    dialog->SetViewMode(ViewMode::ConfirmNote);
    // Both conditions are needed for the hatched note. With status "I", a remain_time of 30 gives
    // the hatching note and 0 the hatched one; any other status gives the hatching note whatever
    // the time.
    const bool hatched = info->status == "I" && info->remain_time <= 0;
    dialog->SetNote(TermLookup::GetValue(hatched ? "popup_msg_hatched_slot_gremlin" : "popup_msg_hatching_slot_gremlin"));
    dialog->onOkAfterClosed = std::move(onOk);
    dialog->Show(BoxButton::OKCancel);
}

void GoMakerScene(GremlinScene* scene) {
    auto* controller = GameController::Instance();
    if (scene && controller) controller->ChangeSceneAsync(*scene, SceneKind::GremlinMaker);
}

// An empty text also switches the label's object off, and a later text switches it on again, so
// callers need not handle visibility themselves.
void SetShownText(engine::Text* label, const std::string& text) {
    if (!label) return;
    label->SetText(text);
    label->gameObject().SetActive(!text.empty());
}

template <class Base, class View>
GremlinRosterList<Base, View>::GremlinRosterList() : m_slotPurchase(GremlinSlotOffer()) {}

// Until this has run there is no sort control: IsSortChanged reports false and OnClick_Sort only
// plays its sound.
template <class Base, class View>
void GremlinRosterList<Base, View>::CreateSortControl() {
    Popups::CreateControlOnce(m_sortPopupGremlin, m_sortPopup.Get());
}

template <class Base, class View>
bool GremlinRosterList<Base, View>::IsSortChanged() const {
    return m_sortPopupGremlin && !m_sortPopupGremlin->IsSkip();
}

template <class Base, class View>
void GremlinRosterList<Base, View>::OnClick_Sort() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (m_sortPopupGremlin) m_sortPopupGremlin->Show();
}

// The template's members are defined in this source file, so other sources can link only against
// the types instantiated here. A further kind of roster needs its own line.
template class GremlinRosterList<BaseBehaviour, GremlinAllWindowView>;
template class GremlinRosterList<BaseWindow, GremlinOwnWindowView>;

void GremlinSort::Start() { SetText(m_SortTitle.Get(), TermLookup::GetValue("button_gremlin_sort")); }

void GremlinAllWindowView::Start() {
    SetText(m_incubatorLabel.Get(), TermLookup::GetValue("button_new_gremlin"));
    SetText(m_sortLabel.Get(), TermLookup::GetValue("button_hero_sort"));
}

GremlinAllWindow::GremlinAllWindow() = default;
GremlinAllWindow::~GremlinAllWindow() = default;

void GremlinAllWindow::Start() {
    engine::Ref<GremlinAllWindow> self(this);
    if (auto* empire = Player::PlayerEmpire::Instance()) {
        // The empire info holds the slot maximum, so each change redraws the count and decides
        // anew whether the make button shows.
        empire->RxInfo().Subscribe([self](const Player::PlayerEmpire::InfoPtr&) {
            if (auto* me = self.Get()) me->UpdateView();
        }).AddTo(*this);
    }
    // The add and remove handlers are registered before the view is checked, so the list is kept
    // up to date even without one. AddTo ties them to this window's lifetime.
    auto& list = *PlayerGremlin::Instance().RxInfoList;
    list.ObserveAdd([self](const auto& added) {
        if (auto* me = self.Get(); me && added.value) me->UpdateAddRxGremlinInfo(added.value->Value());
    }).AddTo(*this);
    list.ObserveRemove([self](const auto& removed) {
        if (auto* me = self.Get(); me && removed.value) me->UpdateRemoveRxGremlinInfo(removed.value->Value());
    }).AddTo(*this);
    auto* view = m_view.Get();
    if (!view) return;
    OnPress(view->m_slotButton.Get(), *this, &GremlinAllWindow::OnClick_ExtendSlot);
    OnPress(view->m_incubatorButton.Get(), *this, &GremlinAllWindow::OnClick_Make);
    OnPress(m_sortPopupBtn.Get(), *this, &GremlinAllWindow::OnClick_Sort);
}

// Following the sort popup lasts only while the window is enabled; OnDisable ends it.
void GremlinAllWindow::OnEnable() {
    engine::Ref<GremlinAllWindow> self(this);
    m_sortFollower.Follow(m_sortPopup.Get(), [self] {
        if (auto* me = self.Get()) me->OnValueChanged_SortPopup();
    });
    if (auto* scroll = m_gremlinScrollView.Get()) scroll->SetEnabled(false);
}

void GremlinAllWindow::OnDisable() { m_sortFollower.Stop(); }

// Has to run before the first Show. Without the sort control LoadList stores an empty list, which
// counts as loaded, so a later Show keeps it unless the sort has changed or Close has reset it.
void GremlinAllWindow::Init(Action completed) {
    CreateSortControl();
    if (completed) completed();
}

void GremlinAllWindow::Show(Action completed, bool ani) {
    (void)ani;
    gameObject().SetActive(true);
    // Activating the object can run OnEnable, which switches the scroll view off, so switching it
    // on has to come after the activation.
    if (auto* scroll = m_gremlinScrollView.Get()) scroll->SetEnabled(true);
    // A missing list and an empty one differ: a missing list is loaded here, while an empty one is
    // kept until the sort changes.
    if (!m_infoList || IsSortChanged()) LoadList();
    EmptyIconVisible();
    UpdateView();
    if (completed) completed();
}

void GremlinAllWindow::Close(Action completed, bool ani) {
    (void)ani;
    // Makes the next Show load afresh, and until then the add and remove handlers ignore what they
    // receive.
    m_infoList.reset();
    gameObject().SetActive(false);
    if (completed) completed();
}

// The list is stored before the layout reloads, because SetupCell reads its records from it.
void GremlinAllWindow::LoadList() {
    m_infoList = m_sortPopupGremlin ? m_sortPopupGremlin->LoadInfoList() : std::vector<InfoPtr>{};
    if (auto* group = m_recycleVerticalLayout.Get()) group->ReloadData();
}

void GremlinAllWindow::EmptyIconVisible() { SetActive(m_emptyIcon.Get(), !m_infoList || m_infoList->empty()); }

// The list is fetched again only if the sort really changed; otherwise the cells stay as they are.
void GremlinAllWindow::OnValueChanged_SortPopup() {
    if (IsSortChanged()) LoadList();
    EmptyIconVisible();
}

void GremlinAllWindow::CheckSlotFull() {
    auto* view = m_view.Get();
    auto* button = view ? view->m_incubatorButton.Get() : nullptr;
    // The empire pointer comes from a temporary that lives until the end of this statement, long
    // enough for the call. It must not be kept beyond that.
    if (button) button->gameObject().SetActive(!GremlinSlot::IsFullSlot(PlayerGremlin::Instance().Count(), Player::PlayerEmpire::CurrentInfo().get()));
}

void GremlinAllWindow::UpdateView() {
    auto* view = m_view.Get();
    if (!view) return;
    const auto empire = Player::PlayerEmpire::CurrentInfo();
    // Seven gremlins with a maximum of ten read "7/10"; without empire info the maximum shows as
    // 0.
    SetText(view->m_slotLabel.Get(), engine::text::Format("{0}/{1}", PlayerGremlin::Instance().Count(), empire ? empire->gremlin_slot_max : 0));
    CheckSlotFull();
}

// An arrival is ignored when the window is not shown or has no list; a list loaded later comes
// from the sort control, not from these events.
void GremlinAllWindow::UpdateAddRxGremlinInfo(const InfoPtr& info) {
    if (!IsShow() || !m_infoList || !info) return;
    // Appended as it came, whatever the sort: the next showing sorts it in.
    m_infoList->push_back(info);
    if (auto* group = m_recycleVerticalLayout.Get()) group->ReloadData();
    EmptyIconVisible();
    UpdateView();
}

void GremlinAllWindow::UpdateRemoveRxGremlinInfo(const InfoPtr& info) {
    if (!IsShow() || !m_infoList || !info) return;
    // Compares uids and not pointers, so the entry goes even if the list holds a different object
    // for the same gremlin. Null entries are left in place.
    std::erase_if(*m_infoList, [uid = info->uid](const InfoPtr& each) { return each && each->uid == uid; });
    if (auto* group = m_recycleVerticalLayout.Get()) group->ReloadData();
    EmptyIconVisible();
    UpdateView();
}

void GremlinAllWindow::SetupCell(RecycleVerticalLayoutGroup& recycleVerticalLayout, RecycleCell& cell, int cellIndex) {
    auto* one = PlaceRecycleCell<GremlinAllOne>(*this, recycleVerticalLayout, cell, cellIndex);
    if (!one) return;
    one->m_window = this;
    // The cell may have shown another gremlin before, so its old content is wiped before the new
    // record goes in.
    one->Clear();
    const auto& info = (*m_infoList)[static_cast<size_t>(cellIndex)];
    one->SetInfo(info);
    const bool selected = info && info->uid == GetSelectedGremlinUID();
    // A recycled cell can still carry the selected state of its former gremlin. It is compared
    // with the uid held in PlayerSelect and changed only where the two differ.
    if (one->IsSelected() != selected) one->SetSelected(selected, false);
}

// Returns 0 when no gremlin is selected.
std::int64_t GremlinAllWindow::GetSelectedGremlinUID() {
    const auto selected = PlayerSelect::Instance().Gremlin.Value();
    return selected ? selected->uid : 0;
}

// The cell's state decides the outcome: a hatching one asks before going to the maker, a normal
// one is selected and opened in Manage mode, and an empty one goes to the maker directly.
void GremlinAllWindow::SetSelectedOne(GremlinAllOne* one) {
    if (!one) return;
    auto* dashBoard = m_dashBoard.Get();
    switch (one->State()) {
    case GremlinOneStateKind::Hatching: {
        // The answer comes after the dialog has closed, when the dashboard may be gone, so it is
        // held by a Ref.
        engine::Ref<GremlinDashBoardWindow> board(dashBoard);
        AskGoMakerForHatching(one->Info(), [board] {
            if (auto* me = board.Get()) me->GoMaker();
        });
        break;
    }
    case GremlinOneStateKind::Normal:
        // The selection is stored before the dashboard changes mode, so whatever reads
        // PlayerSelect during the change already finds this gremlin.
        PlayerSelect::Instance().Gremlin.SetValue(one->Info());
        if (dashBoard) dashBoard->SetViewMode(static_cast<int>(GremlinScene::ViewMode::Manage), one->Info());
        break;
    case GremlinOneStateKind::Empty:
        // While a gremlin is incubating, an empty cell does nothing and says nothing; the make
        // button shows a toast in the same case.
        if (dashBoard && !PlayerGremlin::Instance().FindIncubatingStatus()) dashBoard->GoMaker();
        break;
    default: break;
    }
}

void GremlinAllWindow::OnClick_Make() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (PlayerGremlin::Instance().FindIncubatingStatus()) {
        ToastMessageBox::Put(TermLookup::GetValue("toast_hatch_ongoing"), 0);
        return;
    }
    if (auto* dashBoard = m_dashBoard.Get()) dashBoard->GoMaker();
}

void GremlinAllWindow::OnClick_ExtendSlot() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* view = m_view.Get();
    // May hold null when there is no view; the pending callback then has no button to switch and
    // does nothing.
    engine::Ref<UIButtonOne> slot(view ? view->m_slotButton.Get() : nullptr);
    engine::Ref<GremlinAllWindow> self(this);
    // The paying button takes no press while its purchase is pending.
    m_slotPurchase.Ask(
        *this,
        [slot](bool pending) {
            if (auto* button = slot.Get()) button->SetInteractableButton(!pending);
        },
        [self] {
            if (auto* me = self.Get()) me->UpdateView();
        });
}

std::vector<GremlinAllOne*> GremlinAllWindow::GetGremlinOneArray(bool includeInactive) const {
    return Lobby::OwnedCells<GremlinAllOne>(m_gremlinScrollView.Get(), includeInactive);
}

bool GremlinAllWindow::FindGremlinOneInChildren(GremlinAllOne*& one, const std::function<bool(const GremlinAllOne&)>& predicate,
                                                bool includeInactive) const {
    // Cleared first, so a failed search leaves null and not whatever the caller had there. The
    // first match in cell order wins.
    one = nullptr;
    for (auto* each : GetGremlinOneArray(includeInactive))
        if (predicate(*each)) {
            one = each;
            return true;
        }
    return false;
}

// Counts active cells and not entries of m_infoList. Since cells are recycled while scrolling,
// index 0 need not be the first gremlin of the list.
GremlinAllOne* GremlinAllWindow::GetOneOrNullByIndex(int index) const {
    const auto ones = GetGremlinOneArray(false);
    return index >= 0 && index < static_cast<int>(ones.size()) ? ones[static_cast<size_t>(index)] : nullptr;
}

void GremlinAllWindow::SetSelectedOneByIndex(int index) {
    if (auto* one = GetOneOrNullByIndex(index)) SetSelectedOne(one);
}

// Looks only through the active cells, so a gremlin without a cell at the moment is not found.
// Returns null when none fits.
GremlinAllOne* GremlinAllWindow::GetOneOrNullByCanEquip() const {
    const auto types = Player::PlayerPendant::Instance().GetPendantTypeList();
    GremlinAllOne* found = nullptr;
    FindGremlinOneInChildren(
        found,
        [&types](const GremlinAllOne& one) {
            const auto info = one.Info();
            if (!info || one.State() == GremlinOneStateKind::Hatching) return false;
            // The gremlin's first option type is translated into a pendant type before the search,
            // as the two use separate numberings.
            const int type = Player::PlayerPendantUtil::GremlinTypeToPedantType(info->option_type1);
            return std::find(types.begin(), types.end(), type) != types.end();
        },
        false);
    return found;
}

} // namespace Norvik::Gremlin
