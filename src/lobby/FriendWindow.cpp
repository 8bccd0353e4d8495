/*
 * Runs the friends popup: three tabs for own friends, search and suggestions, and received
 * requests, each a scrolling list of cells. Show asks the server for the lists, and the window
 * appears when the answer is in and the tabs are filled from PlayerFriend, the shared store. A
 * click on a cell goes up to the tab that contains it, which sends the request and reports the
 * result as a toast. Callbacks hold engine::Ref handles and test them, because the window or a
 * cell may be gone when an answer arrives. Start hooks the friend count, the alert marks and the
 * tab toggles to their sources.
 */
#include "lobby/FriendWindow.h"

#include "lobby/LobbyWidgets.h"

#include "core/BackgroundController.h"
#include "core/HelperColor.h"
#include "core/HelperDateTime.h"
#include "core/SoundPlayers.h"
#include "core/VerifyFormat.h"
#include "network/actions/HttpActionFriend.h"
#include "player/PlayerAlertStores.h"
#include "start/GameAnalytics.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Norvik::Lobby {

using namespace widgets;
using Player::PlayerFriend;
using Kind = Player::PlayerFriendListKind;

namespace {

// Status codes that get a message of their own in the search, invite and accept handlers below;
// other codes there go to ToastStatus.
constexpr int kUserNotFound = 121;
constexpr int kOwnListFull = 1402;
constexpr int kOtherListFull = 1403;

int Code(Network::HttpStatusCode status) { return static_cast<int>(status); }

void ButtonState(UIButtonOne* button, bool enabled, const std::string& label) {
    if (!button) return;
    button->SetInteractableButton(enabled);
    button->SetLabel(label);
}

// The window's panel fits the room below the top bar at the reference size, so it is drawn at full size:
// caption, tabs, then the tab's own row of controls over its scrolling list.
constexpr float kPanelWidth = 1200, kPanelHeight = 900;
// A tab fills the panel under the tabs; its controls stand along its top edge, above the list.
constexpr engine::Rect kTabRect{0, -90, 1160, 700};
// Measured from the tab's centre: controls 80 high at 300 span 260 to 340, inside the tab's upper
// edge at 350 and clear of the list, which BuildTab ends at 240.
constexpr float kTabControlsY = 300, kCellWidth = 1120, kCellHeight = 120;

// Builds a tab: a window over a scroll view with its empty-state root, hidden.
template <class W>
W& BuildTab(engine::Scene& scene, const char* name, engine::GameObject* parent, const char* cellPrefab) {
    auto& root = MakeRect(scene, name, parent, kTabRect);
    // Hidden before the tab component is added, so a tab comes into view only when FriendWindow
    // shows it.
    root.SetActive(false);
    auto& scroll = MakeScroll(scene, "Scroll", &root, {0, -50, kTabRect.width - 20, 580});
    scroll.content()->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    auto& tab = root.AddComponent<W>();
    tab.SetScrollView(&scroll);
    tab.SetOnePrefab(cellPrefab);
    // The tabs are parts of one popup, so they stay out of the back button stack and a press does
    // not close a single tab.
    tab.SetUseBackButtonStack(false);
    auto& empty = MakeRect(scene, "Empty", &root, {0, -50, 800, 200});
    tab.m_emptyRoot = &empty;
    tab.m_emptyMessage = &MakeLabel(scene, "EmptyMessage", &empty, {0, 0, 800, 100}, TextRole::Dialog);
    empty.SetActive(false);
    return tab;
}

// Finds the tab by walking up from the cell, so a cell needs no stored link to it. The result is
// null when the cell is not under such a tab, and the click handlers test for that.
template <class W>
W* TabOf(const engine::Component& cell) {
    return cell.GetComponentInParent<W>();
}

// Returns the vector by value: the caller has its own list of entries, which later additions to or
// removals from the store do not change.
std::vector<PlayerFriend::RxInfoPtr> ListOf(Kind kind) { return PlayerFriend::Instance().GetRxInfoList(kind); }

} // namespace

// ---- Cells ----

bool FriendOne::IsEqualName(const std::string& name) const {
    const auto info = Info();
    return info && info->name == name;
}

// An empty string stands for a cell without info, which is how AcceptRecieve and RejectRecieve
// recognise one.
std::string FriendOne::NickName() const {
    const auto info = Info();
    return info ? info->name : std::string();
}

void FriendOne::Show(bool ani) {
    // A closing animation may still be running, and its completion would hide the row that is
    // being shown here.
    engine::KillTweensOf(&transform());
    gameObject().SetActive(true);
    UpdateBackground();
    if (!ani) {
        // The scale is written even without animation, because an animated Close leaves the row
        // flattened to a height of 0.
        transform().SetLocalScale({1, 1, 1});
        return;
    }
    transform().SetLocalScale({1, 0, 1});
    engine::DOScaleY(transform(), 1, kAniSec);
}

// Closing hides the row but does not remove it from the list. With animation it stays active until
// the height has reached 0, and the handle covers a row destroyed before that.
void FriendOne::Close(bool ani) {
    engine::KillTweensOf(&transform());
    if (!ani) {
        gameObject().SetActive(false);
        return;
    }
    engine::Ref<FriendOne> self(this);
    engine::DOScaleY(transform(), 0, kAniSec).OnComplete([self] {
        if (auto* me = self.Get()) me->gameObject().SetActive(false);
    });
}

// Offsets are from the centre of a row 1120 wide, so its left edge is at -560. The portrait covers
// -540 to -440, the level -430 to -310 and the name -300 to 20, just short of the first button of
// an own-friend row at 30.
void FriendOne::BuildCommon(engine::Scene& scene, engine::GameObject& go, FriendOne& one) {
    one.m_background = &go.AddComponent<engine::Image>();
    // Along the left of the row, each beside the other: portrait, level and name over the time; the
    // cell's buttons take the right half.
    one.m_portrait = &MakeImage(scene, "Portrait", &go, {-490, 0, 100, 100});
    one.m_level = &MakeLabel(scene, "Level", &go, {-370, 22, 120, 44}, TextRole::Cell);
    one.m_name = &MakeLabel(scene, "Name", &go, {-140, 22, 320, 44}, TextRole::Cell);
    one.m_recentTime = &MakeLabel(scene, "RecentTime", &go, {-195, -28, 310, 40}, TextRole::Cell);
}

// Creates the row object under the cell type's prefab address and adds the shared parts. Each
// Build then adds only its own buttons.
template <class One> One& FriendOne::BuildCell(engine::Scene& scene, engine::GameObject* parent) {
    engine::GameObject& go = MakeRect(scene, One::kPrefabAddress, parent, {0, 0, kCellWidth, kCellHeight});
    auto& one = go.AddComponent<One>();
    BuildCommon(scene, go, one);
    return one;
}

// Stripes the list by position: index 0 is fully transparent, index 1 has white at 0.22, index 2
// is transparent again. The position can differ between calls, so both Show and UpdateInfo work it
// out anew.
void FriendOne::UpdateBackground() {
    if (auto* background = m_background.Get())
        background->SetColor(HelperColor::ToAlpha(engine::Color::White(), GetSiblingIndex() % 2 == 1 ? 0.22f : 0.0f));
}

// Null info gives a blank row: no portrait, "Lv0", and empty name and time. The portrait object is
// switched off without a sprite, so no empty image is drawn. The name passes through Outside for
// display only; requests use the name as stored.
void FriendOne::UpdateInfo(const InfoPtr& infoOrNull) {
    std::optional<engine::Sprite> sprite;
    if (infoOrNull) sprite = Player::PlayerFriendDto(infoOrNull).GetSprite();
    if (auto* portrait = m_portrait.Get()) {
        portrait->SetSprite(sprite ? &*sprite : nullptr);
        portrait->gameObject().SetActive(sprite.has_value());
    }
    SetText(m_level.Get(), engine::text::Format("Lv{0}", infoOrNull ? infoOrNull->level : 0));
    SetText(m_name.Get(), infoOrNull ? Outside(infoOrNull->name) : std::string());
    SetText(m_recentTime.Get(), infoOrNull ? Player::PlayerFriendDto(infoOrNull).GetRecentTime() : std::string());
    UpdateBackground();
}

engine::GameObject& FriendOwnOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& one = BuildCell<FriendOwnOne>(scene, parent);
    auto& go = one.gameObject();
    // Gift, received and remove side by side with a gap between, the last inside the row's right edge.
    one.m_send = &MakeButton(scene, "BtnSend", &go, {120, 0, 180, 96});
    one.m_receive = &MakeButton(scene, "BtnReceive", &go, {315, 0, 180, 96});
    one.m_delete = &MakeButton(scene, "BtnDelete", &go, {480, 0, 140, 96});
    return go;
}

// The handlers look up the tab and read Info() at the moment of the click, so a cell that has been
// given another friend acts on that one.
void FriendOwnOne::Start() {
    if (auto* b = m_delete.Get()) b->SetLabel(Term("button_inbox_delete"));
    OnClick(m_send.Get(), *this, [this] {
        if (auto* tab = TabOf<FriendOwnWindow>(*this)) tab->SendHeart(Info());
    });
    OnClick(m_receive.Get(), *this, [this] {
        if (auto* tab = TabOf<FriendOwnWindow>(*this)) tab->ReceiveHeart(Info());
    });
    OnClick(m_delete.Get(), *this, [this] {
        if (auto* tab = TabOf<FriendOwnWindow>(*this)) tab->DeleteFriend(Info());
    });
}

// A count above 0 enables the button and puts a 1 in front of its term, whatever the count is;
// otherwise the button is disabled and the term is followed by the "current" term. Null info
// counts as nothing to send or receive.
void FriendOwnOne::UpdateInfo(const InfoPtr& infoOrNull) {
    FriendOne::UpdateInfo(infoOrNull);
    const std::string gift = Term("button_mini_gift");
    const std::string got = Term("button_gift_get");
    const std::string current = Term("popup_info_current");
    const bool canSend = infoOrNull && infoOrNull->send_heart > 0;
    const bool canReceive = infoOrNull && infoOrNull->receive_heart > 0;
    ButtonState(m_send.Get(), canSend, canSend ? engine::text::Format("{0} {1}", 1, gift) : engine::text::Format("{0} {1}", gift, current));
    ButtonState(m_receive.Get(), canReceive, canReceive ? engine::text::Format("{0} {1}", 1, got) : engine::text::Format("{0} {1}", got, current));
}

engine::GameObject& FriendAddOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& one = BuildCell<FriendAddOne>(scene, parent);
    auto& go = one.gameObject();
    one.m_invite = &MakeButton(scene, "BtnInvite", &go, {390, 0, 300, 96});
    return go;
}

void FriendAddOne::Start() {
    OnClick(m_invite.Get(), *this, [this] {
        if (auto* tab = TabOf<FriendAddWindow>(*this)) tab->InviteFriend(*this);
    });
}

void FriendAddOne::SetInvited(bool already) {
    ButtonState(m_invite.Get(), !already, Term(already ? "button_friend_add_already" : "button_friend_add"));
}

// Without info the button is disabled but keeps the "add" label, since "already" would claim an
// invitation that nobody sent.
void FriendAddOne::UpdateInfo(const InfoPtr& infoOrNull) {
    FriendOne::UpdateInfo(infoOrNull);
    if (!infoOrNull) {
        ButtonState(m_invite.Get(), false, Term("button_friend_add"));
        return;
    }
    SetInvited(!Player::PlayerFriendDto(infoOrNull).CanInvite());
}

engine::GameObject& FriendRecieveOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& one = BuildCell<FriendRecieveOne>(scene, parent);
    auto& go = one.gameObject();
    one.m_accept = &MakeButton(scene, "BtnAccept", &go, {250, 0, 220, 96});
    one.m_refuse = &MakeButton(scene, "BtnRefuse", &go, {460, 0, 180, 96});
    return go;
}

void FriendRecieveOne::Start() {
    if (auto* b = m_accept.Get()) b->SetLabel(Term("button_friend_accept"));
    if (auto* b = m_refuse.Get()) b->SetLabel(Term("button_friend_refuse"));
    OnClick(m_accept.Get(), *this, [this] {
        if (auto* tab = TabOf<FriendRecieveWindow>(*this)) tab->AcceptRecieve(*this);
    });
    OnClick(m_refuse.Get(), *this, [this] {
        if (auto* tab = TabOf<FriendRecieveWindow>(*this)) tab->RejectRecieve(*this);
    });
}

// ---- Own tab ----

void FriendOwnWindow::Start() {
    // The empty message follows the number of friends in the store, not the rows on screen. The
    // subscription reports later changes, so the present count is applied once by hand at the end.
    SetText(m_emptyMessage.Get(), GetEmptyMsg());
    if (auto* b = m_sendAll.Get()) b->SetLabel(Term("button_gift_all"));
    OnClick(m_sendAll.Get(), *this, [this] { SendHeartAll(); });
    auto& own = PlayerFriend::Instance().GetRxInfoCollection(Kind::Own);
    engine::Ref<FriendOwnWindow> self(this);
    own.ObserveCountChanged([self](const size_t& count) {
        if (auto* me = self.Get()) me->SetEmpty(count == 0);
    }).AddTo(*this);
    SetEmpty(own.Count() == 0);
}

// The button for gifts to everyone is shown only if at least one entry in this list can still be
// sent one. An empty list hides it, and null entries are skipped.
void FriendOwnWindow::SetRxInfos(const RxInfoList& list) {
    FriendOneWindow::SetRxInfos(list);
    bool anySend = false;
    for (const auto& rx : list)
        if (rx && rx->Value() && rx->Value()->send_heart > 0) anySend = true;
    if (auto* b = m_sendAll.Get()) b->gameObject().SetActive(anySend);
}

void FriendOwnWindow::SendHeart(const Player::PlayerFriend::InfoPtr& info) {
    if (!info) return;
    // The name is copied because the callbacks run after this call has returned and may outlive
    // the info.
    const std::string name = info->name;
    std::make_shared<Network::HttpAction_Friend_SendHeart>(this, name)
        ->OnCompleted([name](const Network::HttpResponse&) { ToastTermWith("toast_result_gift", name); },
                      [name](Network::HttpStatusCode) { ToastTermWith("toast_result_gift_fail", name, true); })
        ->RequestAsync();
}

// Neither outcome shows a message here, unlike the two sending methods.
void FriendOwnWindow::ReceiveHeart(const Player::PlayerFriend::InfoPtr& info) {
    if (!info) return;
    std::make_shared<Network::HttpAction_Friend_ReceiveHeart>(this, info->name)
        ->OnCompleted([](const Network::HttpResponse&) {}, [](Network::HttpStatusCode) {})
        ->RequestAsync();
}

void FriendOwnWindow::SendHeartAll() {
    engine::Ref<FriendOwnWindow> self(this);
    std::make_shared<Network::HttpAction_Friend_SendHeartAll>(this)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                ToastTerm("toast_result_gift_all");
                // The button goes away because everyone has just been served; the next SetRxInfos
                // decides anew whether to show it.
                if (auto* me = self.Get())
                    if (auto* b = me->m_sendAll.Get()) b->gameObject().SetActive(false);
            },
            [](Network::HttpStatusCode) { ToastTerm("toast_result_gift_all_fail", true); })
        ->RequestAsync();
}

// Asks first, and sends the request only after the dialog has closed on a yes. The tab can
// disappear while the dialog is open, so the handle is tested there before the tab becomes the
// owner of the request.
void FriendOwnWindow::DeleteFriend(const Player::PlayerFriend::InfoPtr& info) {
    auto* dialog = Confirm();
    if (!info || !dialog) return;
    const std::string name = info->name;
    engine::Ref<FriendOwnWindow> self(this);
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(engine::text::Format(Term("popup_msg_delete_friend"), Outside(name)));
    dialog->onYesAfterClosed = [self, name] {
        auto* me = self.Get();
        if (!me) return;
        std::make_shared<Network::HttpAction_Friend_Delete>(me, name)
            ->OnCompleted([self, name](const Network::HttpResponse&) {
                if (auto* tab = self.Get())
                    if (auto* cell = tab->FindOne(name)) cell->Close(true);
                ToastTermWith("toast_friend_delete", name);
            })
            ->RequestAsync();
    };
    dialog->Show(BoxButton::YesNo);
}

// ---- Add tab ----

void FriendAddWindow::Start() {
    SetText(m_emptyMessage.Get(), GetEmptyMsg());
    if (auto* b = m_submit.Get()) {
        b->SetLabel(Term("button_confirm"));
        b->SetLabelColor(HelperColor::Make(31, 31, 31, 255));
    }
    if (auto* input = m_search.Get()) {
        // The input field's placeholder need not be a Text; any other kind is left as it is.
        if (auto* placeholder = dynamic_cast<engine::Text*>(input->placeholder())) placeholder->SetText(Term("info_find_user"));
        input->onValueChanged.Subscribe([this](const std::string& text) { OnValueChanged_Search(text); }).AddTo(*this);
    }
    OnClick(m_submit.Get(), *this, [this] { OnClick_Submit(); });
}

// The text is cleared silently and the check is then called directly. It thus runs once, and also
// on the first opening, when Start may not yet have subscribed to the field.
void FriendAddWindow::ResetSearch() {
    if (auto* input = m_search.Get()) input->SetTextWithoutNotify({});
    OnValueChanged_Search({});
}

// Runs at every edit. The submit button follows the validity of the name and the typed text takes
// the colour of the check. The label colour is set again after the enabled state, so it stays the
// same dark grey in both states.
void FriendAddWindow::OnValueChanged_Search(const std::string& text) {
    const auto check = VerifyFormat::CheckNickName(text);
    if (auto* b = m_submit.Get()) {
        b->SetInteractableButton(check.valid);
        b->SetLabelColor(HelperColor::Make(31, 31, 31, 255));
    }
    if (auto* label = m_search ? m_search->textComponent() : nullptr) label->SetColor(check.color);
}

void FriendAddWindow::OnClick_Submit() {
    SfxManager::Play(SfxKind::ui_btn_common);
    const std::string name = m_search ? m_search->text() : std::string();
    // The name is read from the field again, so it is checked again before anything is sent.
    if (!VerifyFormat::CheckNickName(name).valid) return;
    // Stays disabled while the request is under way, so a second press cannot start another
    // search; both outcomes enable it again first.
    if (auto* b = m_submit.Get()) b->SetInteractableButton(false);
    engine::Ref<FriendAddWindow> self(this);
    auto reenable = [self] {
        if (auto* me = self.Get())
            if (auto* b = me->m_submit.Get()) b->SetInteractableButton(true);
    };
    std::make_shared<Network::HttpAction_Friend_Search>(this, name, 2)
        ->OnCompleted(
            [self, name, reenable](const Network::HttpResponse&) {
                reenable();
                auto* me = self.Get();
                if (!me) return;
                // The old rows, suggestions included, go even if nothing was found. The results
                // are read from the store's Search list, so the action must have filled it before
                // this callback runs.
                me->Clear();
                const auto found = ListOf(Kind::Search);
                if (found.empty()) ToastTermWith("toast_user_cannot_find", name);
                else me->SetRxInfos(found);
            },
            [name, reenable](Network::HttpStatusCode status) {
                reenable();
                // An unknown user can arrive as this error or as a success with an empty list, and
                // both give the same toast. The error path leaves the present rows in place.
                if (Code(status) == kUserNotFound) ToastTermWith("toast_user_cannot_find", name);
                else ToastStatus(status);
            })
        ->RequestAsync();
}

void FriendAddWindow::InviteFriend(FriendAddOne& cell) {
    // A cell without info sends nothing and keeps its button as it is.
    const auto info = cell.Info();
    if (!info) return;
    // The button shows "already" at once, whatever the server then answers.
    cell.SetInvited(true);
    const std::string name = info->name;
    engine::Ref<FriendAddWindow> self(this);
    std::make_shared<Network::HttpAction_Friend_Invite>(this, name)
        ->OnCompleted(
            [self, name](const Network::HttpResponse&) {
                ToastTermWith("toast_friend_add", name);
                // The request list is fetched again after a successful invitation, but only if the
                // tab still exists, as it owns that request.
                if (auto* me = self.Get()) std::make_shared<Network::HttpAction_Friend_RequestList>(me)->RequestAsyncOnce();
            },
            [](Network::HttpStatusCode status) {
                if (Code(status) == kOtherListFull) ToastTerm("toast_friend_full_other");
                else if (Code(status) == kOwnListFull) ToastTerm("toast_friend_full");
                else ToastStatus(status);
            })
        ->RequestAsync();
}

// ---- Received tab ----

void FriendRecieveWindow::AcceptRecieve(FriendRecieveOne& cell) {
    const std::string name = cell.NickName();
    if (name.empty()) return;
    engine::Ref<FriendRecieveWindow> self(this);
    // Row and tab have separate handles because they can go separately: a Clear of the list may
    // remove the row while the tab lives on.
    engine::Ref<FriendRecieveOne> one(&cell);
    std::make_shared<Network::HttpAction_Friend_Accept>(this, name)
        ->OnCompleted(
            [self, one, name](const Network::HttpResponse&) {
                ToastTermWith("toast_friend_request_ok", name);
                if (auto* c = one.Get()) c->Close(true);
                auto* me = self.Get();
                if (auto* own = me ? me->m_ownWindow.Get() : nullptr) {
                    // The new friend has no row in the own tab yet, so that list is emptied and
                    // built again from the store. Without the Clear the old rows would still be
                    // there when the new list is set.
                    own->Clear();
                    own->SetRxInfos(ListOf(Kind::Own));
                }
            },
            [](Network::HttpStatusCode status) {
                if (Code(status) == kOtherListFull) ToastTerm("toast_friend_full_other", true);
                else if (Code(status) == kOwnListFull) ToastTerm("toast_friend_full", true);
                else ToastStatus(status);
            })
        ->RequestAsync();
}

void FriendRecieveWindow::RejectRecieve(FriendRecieveOne& cell) {
    const std::string name = cell.NickName();
    if (name.empty()) return;
    // Only the row is needed afterwards, because a refusal leaves the own list unchanged.
    engine::Ref<FriendRecieveOne> one(&cell);
    std::make_shared<Network::HttpAction_Friend_Reject>(this, name)
        ->OnCompleted([one, name](const Network::HttpResponse&) {
            ToastTermWith("toast_friend_request_refuse", name);
            if (auto* c = one.Get()) c->Close(true);
        })
        ->RequestAsync();
}

// ---- Window ----

FriendWindow& FriendWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto [w, root, panel] = MakePopupWith<FriendWindow>(scene, "FriendWindow", parent, kPanelWidth, kPanelHeight);
    w.m_caption = &MakeLabel(scene, "Caption", &panel, {0, 405, 600, 60}, TextRole::Title);
    w.m_count = &MakeLabel(scene, "Count", &panel, {460, 405, 200, 60}, TextRole::Number);
    auto& tabs = MakeRect(scene, "Tabs", &panel, {0, 315, 1160, 80});
    // The toggles share one group, so choosing a tab turns the previous one off, and OnTab depends
    // on that to close its window.
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    auto tab = [&](const char* name, float x, engine::Ref<engine::Toggle>& toggle, engine::Ref<engine::Text>& label,
                   engine::Ref<engine::GameObject>* badge) {
        auto& t = MakeToggle(scene, name, &tabs, {x, 0, 340, 80});
        t.SetGroup(&group);
        toggle = &t;
        // The true also finds a label on an inactive child. A null badge pointer makes a tab
        // without a mark, as for the add tab.
        label = t.gameObject().GetComponentInChildren<engine::Text>(true);
        if (badge) {
            *badge = &MakeNewMark(scene, "Badge", &t.gameObject(), {150, 25, 30, 30}).gameObject();
            (*badge)->SetActive(false);
        }
    };
    // Tabs 340 wide at -370, 0 and 370 leave gaps of 30 and span -540 to 540 within a bar that
    // reaches 580 on either side.
    tab("TabOwn", -370, w.m_tabOwn, w.m_tabOwnLabel, &w.m_badgeOwn);
    tab("TabAdd", 0, w.m_tabAdd, w.m_tabAddLabel, nullptr);
    tab("TabRecieve", 370, w.m_tabRecieve, w.m_tabRecieveLabel, &w.m_badgeRecieve);

    auto& own = BuildTab<FriendOwnWindow>(scene, "FriendOwnWindow", &panel, FriendOwnOne::kPrefabAddress);
    own.m_sendAll = &MakeButton(scene, "BtnSendAll", &own.gameObject(), {420, kTabControlsY, 300, 80});
    auto& add = BuildTab<FriendAddWindow>(scene, "FriendAddWindow", &panel, FriendAddOne::kPrefabAddress);
    add.m_search = &MakeInput(scene, "Search", &add.gameObject(), {-150, kTabControlsY, 720, 80});
    auto& placeholder = MakeLabel(scene, "Placeholder", &add.m_search->gameObject(), {0, 0, 720, 80});
    add.m_search->SetPlaceholder(&placeholder);
    add.m_submit = &MakeButton(scene, "BtnSubmit", &add.gameObject(), {410, kTabControlsY, 280, 80});
    auto& recieve = BuildTab<FriendRecieveWindow>(scene, "FriendRecieveWindow", &panel, FriendRecieveOne::kPrefabAddress);
    // Gives the received tab its way to the own tab, whose list it rebuilds after an accepted
    // request.
    recieve.m_ownWindow = &own;
    w.m_ownWindow = &own;
    w.m_addWindow = &add;
    w.m_recieveWindow = &recieve;
    return w;
}

void FriendWindow::Start() {
    SetText(m_caption.Get(), Term("button_ally"));
    SetText(m_tabOwnLabel.Get(), Term("tab_friend_list"));
    SetText(m_tabAddLabel.Get(), Term("tab_friend_add"));
    SetText(m_tabRecieveLabel.Get(), Term("tab_friend_request"));
    engine::Ref<FriendWindow> self(this);
    auto& own = PlayerFriend::Instance().GetRxInfoCollection(Kind::Own);
    // The count and the marks are each subscribed to and then updated once by hand, so they are
    // right before the first change arrives.
    own.ObserveCountChanged([self](const size_t&) {
        if (auto* me = self.Get()) me->UpdateCount();
    }).AddTo(*this);
    UpdateCount();
    Player::PlayerAlertFriend::Instance().evtStatusChanged.Subscribe([self] {
        if (auto* me = self.Get()) me->UpdateBadges();
    }).AddTo(*this);
    UpdateBadges();
    // Ties a toggle to its label and window through OnTab. Both are held by handle and may be null
    // when the toggle fires; the subscription itself is bound to this window.
    auto wire = [this](engine::Toggle* toggle, engine::Text* label, engine::Behaviour* window) {
        if (!toggle) return;
        engine::Ref<engine::Text> l(label);
        engine::Ref<engine::Behaviour> wnd(window);
        toggle->onValueChanged.Subscribe([this, toggle, l, wnd](bool on) { OnTab(toggle, l.Get(), wnd.Get(), on); }).AddTo(*this);
    };
    wire(m_tabOwn.Get(), m_tabOwnLabel.Get(), m_ownWindow.Get());
    wire(m_tabAdd.Get(), m_tabAddLabel.Get(), m_addWindow.Get());
    wire(m_tabRecieve.Get(), m_tabRecieveLabel.Get(), m_recieveWindow.Get());
}

// Shows friends against the limit, as in "3/" followed by MAX, and passes the same number to
// analytics, so analytics hears of each change in the count.
void FriendWindow::UpdateCount() {
    const int count = static_cast<int>(PlayerFriend::Instance().GetRxInfoCollection(Kind::Own).Count());
    SetText(m_count.Get(), engine::text::Format("{0}/{1}", count, PlayerFriend::MAX));
    if (auto* analytics = GameAnalytics::Instance()) analytics->SetUserFriendCount(count);
}

void FriendWindow::UpdateBadges() {
    auto& alert = Player::PlayerAlertFriend::Instance();
    if (auto* badge = m_badgeOwn.Get()) badge->SetActive(alert.IsOn(Player::PlayerAlertItemKind::Friend_NewOwn));
    if (auto* badge = m_badgeRecieve.Get()) badge->SetActive(alert.IsOn(Player::PlayerAlertItemKind::Friend_NewRecieve));
}

// A switch calls this twice, once for the tab going off and once for the one coming on. A mark is
// cleared on leaving its tab, so it stays visible while the player looks at the list. Going from
// own to add, the own call closes its window, turns Friend_NewOwn off, saves and redraws the
// marks; the add call shows its window and returns. Closing the whole popup does not pass through
// here.
void FriendWindow::OnTab(engine::Toggle* tab, engine::Text* label, engine::Behaviour* window, bool on) {
    SfxManager::Play(SfxKind::ui_btn_tab);
    if (label) label->SetColor(HelperColor::Make(on ? "#F5A924" : "#000000", 1.0f));
    if (auto* w = dynamic_cast<BaseWindow*>(window)) {
        if (on) w->Show({}, false);
        else w->Close({}, false);
    }
    if (on) return;
    auto& alert = Player::PlayerAlertFriend::Instance();
    if (tab == m_tabOwn.Get()) alert.SetOff(Player::PlayerAlertItemKind::Friend_NewOwn);
    else if (tab == m_tabRecieve.Get()) alert.SetOff(Player::PlayerAlertItemKind::Friend_NewRecieve);
    else return;
    alert.Save();
    UpdateBadges();
}

void FriendWindow::Show(Action completed, bool ani) {
    if (auto* background = BackgroundController::Instance()) background->SetIsBlur(true);
    // The tabs are emptied before the request goes out, so rows from the last visit are gone when
    // the window appears.
    if (auto* own = m_ownWindow.Get()) own->Clear();
    if (auto* recieve = m_recieveWindow.Get()) recieve->Clear();
    if (auto* add = m_addWindow.Get()) {
        add->Clear();
        add->ResetSearch();
    }
    engine::Ref<FriendWindow> self(this);
    // Kept behind a shared pointer so that the callback can be copied and still move the action
    // out. The move leaves it empty, so it serves one showing.
    auto shared = std::make_shared<Action>(std::move(completed));
    std::make_shared<Network::HttpAction_Friend_InfoList>(this)
        ->OnCompleted([self, shared, ani](const Network::HttpResponse&) {
            auto* me = self.Get();
            if (!me) return;
            if (auto* add = me->m_addWindow.Get()) {
                add->Clear();
                add->SetRxInfos(ListOf(Kind::Recommand));
            }
            if (auto* recieve = me->m_recieveWindow.Get()) {
                recieve->Clear();
                recieve->SetRxInfos(ListOf(Kind::Recieve));
            }
            if (auto* own = me->m_ownWindow.Get()) {
                own->Clear();
                own->SetRxInfos(ListOf(Kind::Own));
            }
            // OnTab may not run for these two labels on an opening, so they are set back to black
            // here.
            const auto black = HelperColor::Make("#000000", 1.0f);
            if (auto* l = me->m_tabAddLabel.Get()) l->SetColor(black);
            if (auto* l = me->m_tabRecieveLabel.Get()) l->SetColor(black);
            if (auto* tab = me->m_tabOwn.Get()) {
                // Each opening starts on the own tab, whichever was used last. Turning the toggle
                // on may already show its window through OnTab, hence the IsShow test below.
                tab->SetIsOn(true);
                // On the first opening the tabs are wired only once the window runs, and on a later one
                // the tab may be on already: either way the own tab is drawn as chosen here.
                if (auto* l = me->m_tabOwnLabel.Get()) l->SetColor(HelperColor::Make("#F5A924", 1.0f));
                if (auto* own = me->m_ownWindow.Get(); own && !own->IsShow()) own->Show({}, false);
            }
            // Comes last, so the window opens with its lists filled and the own tab chosen.
            me->BaseNaviWindow::Show(std::move(*shared), ani);
        })
        ->RequestAsync();
}

// The tabs close without animation while the popup itself may still animate. Closing them also
// resets their shown state, which Show tests to decide whether the own tab must be shown again.
void FriendWindow::Close(Action completed, bool ani) {
    if (auto* background = BackgroundController::Instance()) background->SetIsBlur(false);
    if (auto* w = m_ownWindow.Get()) w->Close({}, false);
    if (auto* w = m_addWindow.Get()) w->Close({}, false);
    if (auto* w = m_recieveWindow.Get()) w->Close({}, false);
    BaseNaviWindow::Close(std::move(completed), ani);
}

} // namespace Norvik::Lobby
