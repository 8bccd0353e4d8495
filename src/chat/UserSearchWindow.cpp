/*
 * Finds a player by typed name and opens a whisper channel to them. Each change of the text goes
 * through the nickname check, which sets the search button and the text colours. A search asks the
 * server first, then looks for the name in the `Search` list of `PlayerFriend`; a match is handed
 * to the dashboard and the window closes. The friends button takes another route: it closes this
 * window and opens the choice window filled with the player's own friends.
 */
#include "chat/UserSearchWindow.h"

#include "chat/ChatWindowFrame.h"

#include "chat/ChatDashboardWindow.h"
#include "chat/FriendChoiceWindow.h"

#include "lobby/LobbyWidgets.h"

#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "core/VerifyFormat.h"
#include "network/actions/HttpActionFriend.h"
#include "player/PlayerFriend.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Norvik::Chat {

using namespace Lobby::widgets;
using Player::PlayerFriend;
using Player::PlayerFriendListKind;

namespace {
// The failure status that `Requeset_SearchUser` answers with the toast naming the player; other
// statuses go to `ToastStatus`.
constexpr int kUserNotFound = 121;
}

void SearchUserWindowView::Start() {
    SetText(m_placeholder.Get(), Term("info_enter_text"));
    SetText(m_title.Get(), Term("popup_msg_personal"));
    SetText(m_note.Get(), Term("popup_msg_input_name"));
    if (auto* b = m_btnCancel.Get()) b->SetLabel(Term("button_cancel"));
    if (auto* b = m_btnSearch.Get()) b->SetLabel(Term("button_find_user"));
    if (auto* b = m_btnFriends.Get()) b->SetLabel(Term("tab_friend_list"));
}

SearchUserWindow& SearchUserWindow::Create(engine::GameObject& parent) {
    auto [scene, root, panel, w] = MakeFramedWindow<SearchUserWindow>(parent, "SearchUserWindow", {0, 0, 860, 640});
    auto& view = root.AddComponent<SearchUserWindowView>();
    w.m_view = &view;
    view.m_title = &MakeLabel(scene, "Title", &panel, {0, 260, 600, 60});
    view.m_note = &MakeLabel(scene, "Note", &panel, {0, 160, 760, 60});
    view.m_inputMsg = &MakeInput(scene, "InputName", &panel, {0, 50, 700, 90});
    view.m_placeholder = &MakeLabel(scene, "Placeholder", &view.m_inputMsg->gameObject(), {0, 0, 680, 80});
    view.m_btnClose = &MakeButton(scene, "BtnClose", &panel, {370, 260, 90, 90}, UIButtonOne::Kind::Close);
    view.m_btnCancel = &MakeButton(scene, "BtnCancel", &panel, {-270, -180, 250, 90});
    view.m_btnFriends = &MakeButton(scene, "BtnFriends", &panel, {0, -180, 250, 90});
    view.m_btnSearch = &MakeButton(scene, "BtnSearch", &panel, {270, -180, 250, 90});
    // The label is kept apart from its button because `FilterBtnSearch` changes its colour
    // directly.
    view.m_btnSearchLabel = view.m_btnSearch->gameObject().GetComponentInChildren<engine::Text>(true);
    root.SetActive(false);
    return w;
}

void SearchUserWindow::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    if (auto* input = view->GetInput()) {
        engine::Ref<SearchUserWindow> self(this);
        m_inputSub = input->onValueChanged.Subscribe([self](const std::string& text) {
            if (auto* me = self.Get()) me->FilterBtnSearch(text);
        });
        // The event comes only when the text changes, so the check is run once by hand to give the
        // button the right state for the text already there.
        FilterBtnSearch(input->text());
    }
    OnClick(view->m_btnClose.Get(), *this, [this] {
        SfxManager::Play(SfxKind::ui_btn_back);
        Close({}, true);
    });
    OnClick(view->m_btnCancel.Get(), *this, [this] { Close({}, true); });
    OnClick(view->m_btnSearch.Get(), *this, [this] { OnClick_Search(); });
    OnClick(view->m_btnFriends.Get(), *this, [this] { OnClick_Friends(); });
}

// One check drives the button, its label and the colour of the typed text, which the checker
// itself supplies. The result is returned even without a view, so `OnClick_Search` can use it as
// its gate.
bool SearchUserWindow::FilterBtnSearch(const std::string& text) {
    const auto checked = VerifyFormat::CheckNickName(text);
    auto* view = m_view.Get();
    if (!view) return checked.valid;
    if (auto* b = view->m_btnSearch.Get()) b->SetInteractableButton(checked.valid);
    if (auto* label = view->m_btnSearchLabel.Get()) label->SetColor(checked.valid ? engine::Color::White() : HelperColor::Make("#AEAEAE", 1.0f));
    if (auto* input = view->GetInput())
        if (auto* shown = input->textComponent()) shown->SetColor(checked.color);
    return checked.valid;
}

void SearchUserWindow::OnClick_Search() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* view = m_view.Get();
    auto* input = view ? view->GetInput() : nullptr;
    // The text is read from the input at the click and checked again, so the search does not
    // depend on the last change event.
    const std::string text = input ? input->text() : std::string();
    if (!FilterBtnSearch(text)) return;
    // Written back without the change event, so `FilterBtnSearch` does not run a second time.
    input->SetTextWithoutNotify(text);
    // Turned off while the search runs; the callback turns it back on after a success as well as
    // after a failure.
    if (auto* b = view->m_btnSearch.Get()) b->SetInteractableButton(false);
    engine::Ref<SearchUserWindow> self(this);
    Requeset_SearchUser(text, [self] {
        if (auto* me = self.Get())
            if (auto* b = me->m_view ? me->m_view->m_btnSearch.Get() : nullptr) b->SetInteractableButton(true);
    });
}

void SearchUserWindow::Requeset_SearchUser(const std::string& name, std::function<void()> callback) {
    engine::Ref<SearchUserWindow> self(this);
    // Both reply handlers need the callback, so they share one copy. It may be empty, which is why
    // each handler tests it before calling.
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    std::make_shared<Network::HttpAction_Friend_Search>(this, name, 1)
        ->OnCompleted(
            [self, name, done](const Network::HttpResponse&) {
                // Runs before the early returns below, so the button comes back whether or not a
                // player is found.
                if (*done) (*done)();
                auto* me = self.Get();
                if (!me) return;
                PlayerFriend::InfoPtr found;
                // A successful reply alone is not enough: the name must also be in the `Search`
                // list with a non-null entry. Otherwise the player gets the "cannot find" toast
                // and the window stays open for another try.
                if (!PlayerFriend::Instance().FindInfoByFriendName(PlayerFriendListKind::Search, name, found) || !found) {
                    ToastTermWith("toast_user_cannot_find", name, true);
                    return;
                }
                if (auto* dashboard = me->m_dashboardWindow.Get())
                    dashboard->SetChannel(Player::PlayerChatChannelKind::WHISPER, found->name, found->hero_img_id);
                me->Close({}, true);
            },
            // A refused search gives the button back too, so that the player can try again.
            [done, name](Network::HttpStatusCode status) {
                if (*done) (*done)();
                if (static_cast<int>(status) == kUserNotFound) ToastTermWith("toast_user_cannot_find", name, true);
                else ToastStatus(status);
            })
        ->RequestAsync();
}

void SearchUserWindow::OnClick_Friends() {
    SfxManager::Play(SfxKind::ui_btn_common);
    CloseThen(*this, [](SearchUserWindow& me) {
        // The list is filled before `Show`, so the choice window opens with the friends already in
        // it. If the window has no `ChoiceUsersWindow`, filling is skipped and it is still shown.
        if (auto* choice = me.m_whisperUsersWindow.Get<ChoiceUsersWindow>())
            choice->SetInfos(Player::PlayerFriend::Instance().GetInfoList(Player::PlayerFriendListKind::Own));
        me.m_whisperUsersWindow.Show({}, true);
    });
}

} // namespace Norvik::Chat
