/*
 * Runs the recruit screen, from choosing a tab to showing the recruited heroes. A tab selects one
 * of four ticket panels; a ticket or mileage button builds a request, has it confirmed in a dialog
 * and sends it when OK is pressed. The window is locked while the request runs and stays locked
 * through the card display or the slot dialog, so each way out of those has to unlock it. Stock,
 * points and free-recruit timers are filled separately, from the inventory, the empire record and
 * a once-a-second poll. Callbacks that can outlive the window hold a Ref and test it before use.
 */
#include "hero/HeroRecruitTicketWindow.h"

#include "hero/HeroRecruitCardWindow.h"
#include "hero/HeroSceneWidgets.h"

#include "core/GameCommon.h"
#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "lobby/LobbyWidgets.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionHero.h"
#include "network/actions/HttpActionInventory.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerInventory.h"
#include "ui/DialogConfirm.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"
#include "ui/WaitingSingle.h"

#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Norvik::Hero {

using namespace widgets;
using Lobby::widgets::Confirm;

namespace {

std::string Money(int value) { return HelperNumber::ToCurreny(value, false); }

void PutStatus(Network::HttpStatusCode status) { ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status)); }

} // namespace

// ---- TicketOne ----

void TicketOne::Start() {
    // The text assumes one free recruit; TicketPanel::FreeCost can replace it on the first button
    // of a panel.
    if (m_freeLabel && m_freeCount) {
        SetText(m_freeLabel.Get(), TermLookup::GetValue("button_recruit_free"));
        SetText(m_freeCount.Get(), engine::text::Format(TermLookup::GetValue("info_free_remain"), 1));
    }
    OnPress(m_button.Get(), *this, [this] { OnClick_Ticket(); });
}

void TicketOne::SetData(const HeroRecruitCost& cost) {
    // A frame without a sprite is disabled, as an image with no sprite would otherwise draw as a
    // plain rectangle.
    if (auto* frame = m_frame.Get()) {
        if (frame->sprite()) frame->SetNativeSize();
        frame->SetEnabled(frame->sprite() != nullptr);
    }
    SetText(m_desc.Get(), HeroRecruitTicketUtil::CountText(cost.count));
    HeroRecruitTicketUtil::SetCostIcon(m_costIcon.Get(), cost.icon);
    SetText(m_costNumber.Get(), Money(cost.amount));
}

void TicketOne::SetFree(bool on) { SetActive(m_freeRoot.Get(), on); }

void TicketOne::OnClick_Ticket() {
    // The window is looked up through the parents, so a button placed outside its hierarchy does
    // nothing when pressed.
    if (auto* window = gameObject().GetComponentInParent<HeroRecruitTicketWindow>()) window->SetSelected(this);
}

// ---- TicketPanel ----

void TicketPanel::Start() {
    for (auto& ref : m_oneArray) {
        auto* one = ref.Get();
        if (!one) continue;
        // A button whose kind has no cost row keeps the contents it was set up with.
        if (const auto cost = HeroRecruitTicketUtil::GetButtonCost(one->m_heroRecruitTicketKind)) one->SetData(*cost);
    }
    // The special tab's diamond recruits are not offered.
    for (auto& ref : m_oneArray) {
        auto* one = ref.Get();
        if (one && (one->m_heroRecruitTicketKind == HeroRecruitTicketKind::Rare_One_Diamond ||
                    one->m_heroRecruitTicketKind == HeroRecruitTicketKind::Rare_Ten_Diamond))
            one->gameObject().SetActive(false);
    }
}

TicketOne* TicketPanel::GetOneOrNull(HeroRecruitTicketKind kind) const {
    for (const auto& ref : m_oneArray)
        if (auto* one = ref.Get(); one && one->m_heroRecruitTicketKind == kind) return one;
    return nullptr;
}

void TicketPanel::FreeRecruit(bool on) {
    // The free marker goes to the first button of the array, whatever its kind, whereas CreateInfo
    // decides by kind whether a press is free. The order of the array therefore matters: the
    // one-ticket button has to come first for the marker and the request to agree.
    if (auto* first = m_oneArray.empty() ? nullptr : m_oneArray.front().Get()) first->SetFree(on);
}

void TicketPanel::FreeCost(const std::string& text) {
    if (auto* first = m_oneArray.empty() ? nullptr : m_oneArray.front().Get()) SetText(first->m_freeCount.Get(), text);
}

void TicketPanel::SetVisible(bool on) {
    gameObject().SetActive(on);
    SetActive(m_background.Get(), on);
}

// ---- tabs ----

void HeroRecruitTapOneView::Start() {
    if (m_freeLabel && m_freeRoot) SetText(m_freeLabel.Get(), TermLookup::GetValue("button_recruit_free"));
}

void HeroRecruitTapOneView::SetNew(bool on) { SetActive(m_new.Get(), on); }
void HeroRecruitTapOneView::SetFree(bool on) { SetActive(m_freeRoot.Get(), on); }
void HeroRecruitTapOneView::SetFreeTime(const std::string& text) { SetText(m_freeTime.Get(), text); }

void HeroRecruitTapOneView::SetLabelColors(engine::Color title, engine::Color desc) {
    if (auto* t = m_title.Get()) t->SetColor(title);
    if (auto* d = m_desc.Get()) d->SetColor(desc);
}

void HeroRecruitTapOne::Start() {
    SetTicket(m_ticketType);
    if (auto* toggle = m_toggle.Get()) {
        engine::Ref<HeroRecruitTapOne> self(this);
        // The toggle reports being switched off as well as on; just the switch to on selects a
        // tab, otherwise the tab being left would select itself again.
        toggle->onValueChanged.Subscribe([self](bool on) {
            auto* me = self.Get();
            if (!on || !me) return;
            if (auto* window = me->gameObject().GetComponentInParent<HeroRecruitTicketWindow>()) window->SetSelected(me);
        }).AddTo(*this);
    }
}

// Both texts are set together in each case, so testing the title alone is enough. A type outside
// the enum leaves the labels as they are.
void HeroRecruitTapOne::SetTicket(HeroRecruitTicketType type) {
    const char* title = nullptr;
    const char* desc = nullptr;
    switch (type) {
    case HeroRecruitTicketType::Friend: title = "popup_info_hero_20", desc = "msg_recruit_type1"; break;
    case HeroRecruitTicketType::Normal: title = "popup_info_hero_10", desc = "msg_recruit_type1"; break;
    case HeroRecruitTicketType::Advance: title = "popup_info_hero_30", desc = "msg_recruit_type2"; break;
    case HeroRecruitTicketType::Special: title = "tab_hero_special", desc = "msg_recruit_type3"; break;
    }
    auto* view = m_view.Get();
    if (!title || !view) return;
    SetText(view->m_title.Get(), TermLookup::GetValue(title));
    SetText(view->m_desc.Get(), TermLookup::GetValue(desc));
}

void HeroRecruitTapView::Start() {
    engine::Ref<HeroRecruitTapView> self(this);
    Player::PlayerAlertHeroTicket::Instance().evtStatusChanged.Subscribe([self] {
        if (auto* me = self.Get()) me->RefreshBadges();
    }).AddTo(*this);
    // Fills the badges at once, without waiting for the first status change.
    RefreshBadges();
}

void HeroRecruitTapView::RefreshBadges() {
    const auto& badges = Player::PlayerAlertHeroTicket::Instance();
    if (auto* tab = m_btnNormalTicket.Get(); tab && tab->m_view)
        tab->m_view->SetNew(badges.IsOn(Player::PlayerAlertHeroTicket::kNormalTicket));
    if (auto* tab = m_btnAdvanceTicket.Get(); tab && tab->m_view)
        tab->m_view->SetNew(badges.IsOn(Player::PlayerAlertHeroTicket::kAdvanceTicket));
}

// ---- mileage, stock and rates ----

void HeroRecruitMileageView::Start() {
    SetText(m_title.Get(), TermLookup::GetValue("info_hero_milage"));
    SetText(m_guideTitle.Get(), TermLookup::GetValue("info_milage_guide"));
    if (auto* info = m_btnRecruitInfo.Get()) info->SetLabel(TermLookup::GetValue("popup_title_hero_rate"));
}

void HeroRecruitMileageView::SetMileage(int mileage, int maximum) {
    SetText(m_number.Get(), Money(mileage) + "/" + Money(maximum));
    if (auto* slider = m_slider.Get()) {
        // The maximum goes in before the value, so that the value is placed against the new range
        // and not the previous one.
        slider->SetMaxValue(static_cast<float>(maximum));
        slider->SetValue(static_cast<float>(mileage));
    }
}

void HeroRecruitCountView::Start() { SetText(m_title.Get(), TermLookup::GetValue("info_ticket_remain")); }

void HeroRecruitCountView::SetFriend(int value) { SetText(m_friend.Get(), Money(value)); }

void HeroRecruitCountView::SetTickets(int normal, int advance, int special) {
    SetText(m_normal.Get(), Money(normal));
    SetText(m_advance.Get(), Money(advance));
    SetText(m_special.Get(), Money(special));
}

void HeroRecruitInfoWindow::Start() {
    BaseWindow::Start();
    SetText(m_title.Get(), TermLookup::GetValue("popup_title_hero_rate"));
    SetText(m_listTitle.Get(), TermLookup::GetValue("tab_hero_list"));
    OnPress(m_closeButton.Get(), *this, [this] {
        SfxManager::Play(SfxKind::ui_btn_common);
        Close({}, true);
    });
}

void HeroRecruitInfoWindow::HeroOwnNumber(int owned, int maximum) {
    SetText(m_ownNumber.Get(), engine::text::Format("{0} / {1}", owned, maximum));
}

// ---- worded decorations ----

void HeroRecruitTicketLocalization::Awake() {
    // Keeps the images hidden from the start, so that no worded picture shows before LoadAll has
    // asked for the right one.
    for (auto& image : m_images)
        if (auto* i = image.Get()) i->SetEnabled(false);
}

void HeroRecruitTicketLocalization::LoadAll() {
    // Names and images are paired by index, so reordering one list means reordering the other, and
    // m_images needs at least as many entries as kNames.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (auto* image = m_images[i].Get()) LoadAsync(image, std::string("hero_hire/") + kNames[i]);
}

// ---- the window ----

void HeroRecruitTicketWindow::Start() {
    if (auto* localization = m_localization.Get()) localization->LoadAll();
    engine::Ref<HeroRecruitTicketWindow> self(this);
    // Mileage and friendship points follow the empire record through this subscription, while
    // ticket counts have no subscription here and are reread by RefreshTicketCount after the
    // events that change them.
    if (auto* empire = Player::PlayerEmpire::Instance()) {
        empire->RxInfo().Subscribe([self](const std::shared_ptr<Player::PlayerEmpireInfo>& info) {
            if (auto* me = self.Get(); me && info) me->UpdateEmpireInfo(*info);
        }).AddTo(*this);
    }
    if (auto* mileage = m_mileageView.Get()) {
        OnPress(mileage->m_btnBuy.Get(), *this, [this] { OnClick_Ticekt(HeroRecruitTicketKind::Mileage_One); });
        OnPress(mileage->m_btnQuestion.Get(), *this, [this] { OnClick_MileageQuestionMark(); });
        OnPress(mileage->m_btnGuideClose.Get(), *this, [this] { OnClick_MileageInfoClose(); });
        OnPress(mileage->m_btnRecruitInfo.Get(), *this, [this] { OnClick_RecruitInfo(); });
    }
    RefreshTicketCount();
}

void HeroRecruitTicketWindow::OnEnable() {
    // The first tick comes one second after enabling, so the free markers keep their former state
    // until then. OnDisable cancels by the same name, which keeps reopening the window from
    // stacking a second timer.
    InvokeRepeating("UpdateSec", [this] { UpdateSec(); }, 1, 1);
}

void HeroRecruitTicketWindow::OnDisable() { CancelInvoke("UpdateSec"); }

void HeroRecruitTicketWindow::Init() {
    // Goes through the normal tab selection, so the friend panel is shown and its toggle set just
    // as if the tab had been pressed, sound included.
    if (auto* tabs = m_tapView.Get()) SetSelected(tabs->m_btnHeartFriend.Get());
}

void HeroRecruitTicketWindow::Show() {
    gameObject().SetActive(true);
    Requst_Ticket_FreeScoutAsync();
}

void HeroRecruitTicketWindow::Close() {
    gameObject().SetActive(false);
    // Forgetting the panel lets the next tab selection go through even when it is the same tab as
    // before; SetSelected would otherwise return early on the matching panel.
    m_selectedTicketPanel = nullptr;
    m_selectedTicketOne = nullptr;
}

TicketPanel* HeroRecruitTicketWindow::GetTicketPanel(HeroRecruitTicketType type) const {
    switch (type) {
    case HeroRecruitTicketType::Normal: return m_normalTicketPanel.Get();
    case HeroRecruitTicketType::Advance: return m_advanceTicketPanel.Get();
    case HeroRecruitTicketType::Special: return m_specialTicketPanel.Get();
    // Friend has no case of its own and shares this branch with any value outside the enum.
    default: return m_friendTicketPanel.Get();
    }
}

void HeroRecruitTicketWindow::SetSelected(HeroRecruitTapOne* tab) {
    if (!tab) return;
    SfxManager::Play(SfxKind::ui_btn_tab);
    auto* panel = GetTicketPanel(tab->m_ticketType);
    // The sound has already played by now, so pressing the current tab is heard but changes
    // nothing.
    if (!panel || panel == m_selectedTicketPanel.Get()) return;
    if (auto* shown = m_selectedTicketPanel.Get()) shown->SetVisible(false);
    m_selectedTicketPanel = panel;
    panel->SetVisible(true);
    // Brings the toggle in line when the selection came from code, as in Init. Setting it without
    // notifying keeps the tab's own handler from calling back into this method.
    if (auto* toggle = tab->m_toggle.Get(); toggle && !toggle->isOn()) toggle->SetIsOnWithoutNotify(true);
}

void HeroRecruitTicketWindow::SetSelected(TicketOne* button) {
    // A null button clears the selection and still plays the sound, but opens no dialog.
    m_selectedTicketOne = button;
    SfxManager::Play(SfxKind::ui_card);
    if (!button) return;
    const auto kind = button->m_heroRecruitTicketKind;
    // The request is built at the press, so it uses the free count of that moment. The kind passed
    // on stays the pressed one: a free normal recruit travels as Normal_One_Ticket beside a
    // request with pay type 14.
    ShowDlgHeroInvite(kind, HeroRecruitTicketInfo::CreateInfo(kind));
}

// For recruits started without a TicketOne, such as the mileage button; m_selectedTicketOne keeps
// its earlier value.
void HeroRecruitTicketWindow::OnClick_Ticekt(HeroRecruitTicketKind kind) {
    SfxManager::Play(SfxKind::ui_card);
    ShowDlgHeroInvite(kind, HeroRecruitTicketInfo::CreateInfo(kind));
}

void HeroRecruitTicketWindow::ShowDlgHeroInvite(HeroRecruitTicketKind kind, HeroRecruitTicketInfo info) {
    auto* dialog = Confirm();
    if (!dialog) return;
    engine::Ref<HeroRecruitTicketWindow> self(this);
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(info.Note);
    // The request is captured by value, so OK sends exactly what the note described, even if the
    // free count changes while the dialog is open.
    dialog->onOkAfterClosed = [self, kind, info] {
        if (auto* me = self.Get()) me->Request_Hero_InviteAsync(kind, info);
    };
    dialog->onCancelAfterClosed = [self] {
        if (auto* me = self.Get()) me->OnCancel();
    };
    dialog->Show(BoxButton::OK);
}

// Sends one recruit and routes its three outcomes. Heroes in the reply lead to the cards, status
// 602 leads to the offer of more hero slots, and any other refusal or a transport error just
// unlocks the window, with a message for the refusal.
void HeroRecruitTicketWindow::Request_Hero_InviteAsync(HeroRecruitTicketKind kind, HeroRecruitTicketInfo info) {
    // One recruit at a time: a second OK before the reply would spend twice.
    if (*m_inviting) return;
    *m_inviting = true;
    LockInteractable();
    engine::Ref<HeroRecruitTicketWindow> self(this);
    // Each callback holds the flag itself and clears it before testing the window, so the flag
    // does not stay set when the window is gone by the time of the reply.
    auto onInvited = [self, kind, flag = m_inviting](const Network::HttpResponse& response) {
        *flag = false;
        auto* me = self.Get();
        if (!me) return;
        me->m_ticketKind = kind;
        using Extra = Network::HttpAction_Hero_Invite::Extra;
        // The pointer form of any_cast gives null when the reply holds another type, so a success
        // without heroes falls to the unlocking branch instead of throwing.
        if (const auto* heroes = std::any_cast<Extra>(&response.extra)) {
            me->RefreshTicketCount();
            me->ShowInviteAsync(kind, *heroes);
        } else {
            me->UnlockInteractable();
        }
        // Asked after each accepted recruit, whether or not it was a free one, since the free
        // count may just have been spent.
        std::make_shared<Network::HttpAction_Hero_FreeScoutInfo>(engine::Ref<engine::Behaviour>(me))->RequestAsyncOnce();
    };
    auto onRefused = [self, flag = m_inviting](Network::HttpStatusCode status) {
        *flag = false;
        auto* me = self.Get();
        if (!me) return;
        // The slot dialog's outcomes unlock the window; every other refusal unlocks it now.
        if (static_cast<int>(status) == 602) {
            me->ShowDlgSlotExpend();
            return;
        }
        me->UnlockInteractable();
        PutStatus(status);
    };
    auto onError = [self, flag = m_inviting](int64_t) {
        *flag = false;
        if (auto* me = self.Get()) me->UnlockInteractable();
    };
    // The action takes kind, pay type, number, while HeroRecruitTicketInfo declares kind, number,
    // pay type. All three are plain ints, so a swapped pair would still compile. Adv_Ten_Ticket is
    // passed as 3, 17, 30.
    std::make_shared<Network::HttpAction_Hero_Invite>(engine::Ref<engine::Behaviour>(this), info.Kind, info.PayType, info.Num)
        ->OnCompleted(onInvited, onRefused, onError)
        ->RequestAsync();
}

// Hands the screen over to the card window in steps: lock, disable the back button, show the
// waiting sign, close the status bar, prepare the cards and show them. The waiting sign goes away
// once the cards report being shown; the other three are undone when the cards are closed.
void HeroRecruitTicketWindow::ShowInviteAsync(HeroRecruitTicketKind kind, std::vector<Player::PlayerHero::InfoPtr> heroes) {
    LockInteractable();
    if (auto* controller = GameController::Instance()) controller->DisableBackButton(&gameObject());
    auto* common = GameCommon::Instance();
    auto* waiting = common ? dynamic_cast<WaitingSingle*>(common->GetWaiting()) : nullptr;
    if (waiting) waiting->Show({0, 0, 0});
    if (auto* bar = GameCommon::CurrentGameStatus()) bar->Close({}, true);
    auto* cards = m_heroRecruitCardWindow.Get();
    if (!cards) return;
    engine::Ref<HeroRecruitTicketWindow> self(this);
    engine::Ref<HeroRecruitCardWindow> cardsRef(cards);
    // The cards are shown from this callback and not straight after the call, so that they appear
    // once their preparation has finished.
    cards->Initialized(kind, std::move(heroes), [self, cardsRef] {
        auto* me = self.Get();
        auto* c = cardsRef.Get();
        if (!me || !c) return;
        c->Show([] {
            auto* common = GameCommon::Instance();
            if (auto* w = common ? dynamic_cast<WaitingSingle*>(common->GetWaiting()) : nullptr) w->Hide(nullptr, {});
        });
        // The back button and the status bar belong to the whole game, so they are restored even
        // when this window no longer exists; just the unlocking needs the window.
        c->onClosed = [self] {
            if (auto* controller = GameController::Instance()) controller->EnableBackButton();
            if (auto* me = self.Get()) me->UnlockInteractable();
            if (auto* bar = GameCommon::CurrentGameStatus()) bar->Show({}, true);
        };
    });
}

void HeroRecruitTicketWindow::Requst_Ticket_FreeScoutAsync() {
    std::make_shared<Network::HttpAction_Hero_FreeScoutInfo>(engine::Ref<engine::Behaviour>(this))
        ->OnCompleted([](const Network::HttpResponse&) {}, [](Network::HttpStatusCode status) { PutStatus(status); })
        ->RequestAsync();
}

void HeroRecruitTicketWindow::Request_Inven_ItemListAsync() {
    engine::Ref<HeroRecruitTicketWindow> self(this);
    std::make_shared<Network::HttpAction_Inven_ItemList>(engine::Ref<engine::Behaviour>(this))
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                // The counts are reread from PlayerInventory, not taken from the reply.
                if (auto* me = self.Get()) me->RefreshTicketCount();
            },
            [](Network::HttpStatusCode status) { PutStatus(status); })
        ->RequestAsync();
}

// Entered with the window still locked by the refused recruit. Without a dialog there would be no
// answer to wait for, so the lock is released at once.
void HeroRecruitTicketWindow::ShowDlgSlotExpend() {
    auto* dialog = Confirm();
    if (!dialog) {
        UnlockInteractable();
        return;
    }
    engine::Ref<HeroRecruitTicketWindow> self(this);
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(TermLookup::GetValue("popup_msg_buy_slot_hero"));
    dialog->onCancelAfterClosed = [self] {
        if (auto* me = self.Get()) me->OnCancel();
    };
    dialog->onOkAfterClosed = [self] {
        if (auto* me = self.Get()) me->Request_Hero_Limit_Extend();
    };
    dialog->Show(BoxButton::OK);
}

void HeroRecruitTicketWindow::Request_Hero_Limit_Extend() {
    engine::Ref<HeroRecruitTicketWindow> self(this);
    // Shared by all three outcomes, because the lock dates from the recruit request and this is
    // the last step that can release it. The refused recruit is not repeated after the slots are
    // bought; the player has to press again.
    auto unlock = [self] {
        if (auto* me = self.Get()) me->UnlockInteractable();
    };
    auto unlockOnError = [unlock](int64_t) { unlock(); };
    std::make_shared<Network::HttpAction_Hero_IncreaseLimit>(engine::Ref<engine::Behaviour>(this))
        ->OnCompleted(
            [unlock](const Network::HttpResponse&) {
                ToastMessageBox::Put(TermLookup::GetValue("toast_buy_slot_hero"), 0);
                unlock();
            },
            [unlock](Network::HttpStatusCode status) {
                PutStatus(status);
                unlock();
            },
            unlockOnError)
        ->RequestAsync();
}

void HeroRecruitTicketWindow::RefreshTicketCount() {
    const auto [normal, advance, special] = Player::PlayerInventory::Instance().GetHeroTickets();
    // The status bar and the window's own view show the same three numbers, so both are set from
    // one reading. Either may be absent.
    if (auto* bar = GameCommon::CurrentGameStatus()) bar->SetTicketsAmount(normal, advance, special);
    if (auto* count = m_countView.Get()) count->SetTickets(normal, advance, special);
}

void HeroRecruitTicketWindow::UpdateEmpireInfo(const Player::PlayerEmpireInfo& empire) {
    if (auto* mileage = m_mileageView.Get()) mileage->SetMileage(empire.mileage_point, kMileageMax);
    if (auto* count = m_countView.Get()) count->SetFriend(empire.friend_point);
}

void HeroRecruitTicketWindow::UpdateSec() {
    auto* recruit = Player::PlayerHeroRecruit::Instance();
    const auto& info = recruit ? recruit->GetInfo() : nullptr;
    // Without a record the markers and times stay as they were last set.
    if (!info) return;
    const Player::PlayerHeroRecruitDto dto(*info);
    // The button and the tab show opposite states. With a count of 1 the first button gets its
    // free marker and the tab's free part is hidden; with 0 the marker goes off and the tab shows
    // the remaining time. Panel and tab are tested separately, so one works without the other.
    auto show = [](TicketPanel* panel, HeroRecruitTapOne* tab, std::tuple<int, std::string> free) {
        const auto& [count, remain] = free;
        auto* view = tab ? tab->m_view.Get() : nullptr;
        if (panel) panel->FreeRecruit(count > 0);
        if (!view) return;
        view->SetFree(count <= 0);
        if (count <= 0) view->SetFreeTime(remain);
    };
    auto* tabs = m_tapView.Get();
    show(m_advanceTicketPanel.Get(), tabs ? tabs->m_btnAdvanceTicket.Get() : nullptr, dto.GetAdvanceTicket());
    show(m_normalTicketPanel.Get(), tabs ? tabs->m_btnNormalTicket.Get() : nullptr, dto.GetNormalTicket());
}

// The lock is a plain switch and not a counter: ShowInviteAsync locks a window that is already
// locked, and a single unlock releases it.
void HeroRecruitTicketWindow::LockInteractable() {
    if (auto* group = m_canvasGroup.Get()) group->SetInteractable(false);
}

void HeroRecruitTicketWindow::UnlockInteractable() {
    if (auto* group = m_canvasGroup.Get()) group->SetInteractable(true);
}

bool HeroRecruitTicketWindow::IsLocked() const {
    const auto* group = m_canvasGroup.Get();
    // Without a canvas group nothing can be locked, so the answer is false.
    return group && !group->interactable();
}

void HeroRecruitTicketWindow::OnClick_MileageQuestionMark() {
    SfxManager::Play(SfxKind::ui_popup_tip);
    if (auto* mileage = m_mileageView.Get(); mileage && mileage->m_guide && !mileage->m_guide->activeSelf()) mileage->m_guide->SetActive(true);
}

void HeroRecruitTicketWindow::OnClick_MileageInfoClose() {
    if (auto* mileage = m_mileageView.Get()) SetActive(mileage->m_guide.Get(), false);
}

void HeroRecruitTicketWindow::OnClick_RecruitInfo() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* info = m_recruitInfoWindow.Get();
    if (!info) return;
    auto* empire = Player::PlayerEmpire::Instance();
    const auto& record = empire ? empire->GetInfo() : nullptr;
    // The owned number is the length of the hero list and the limit comes from the empire record,
    // so 37 heroes with a limit of 100 read "37 / 100". Without a record the limit reads 0.
    info->HeroOwnNumber(static_cast<int>(Player::PlayerHero::Instance().GetInfoList().size()), record ? record->max_hero : 0);
    info->Show({}, true);
}

} // namespace Norvik::Hero
