/*
 * Builds the share window, wires its controls and sends its payload. A screen hands the payload in
 * through Offer, which fills the window and shows it; the player then picks a channel and, for a
 * whisper, a name that is typed or written back by the friend picker. Changes of channel or name
 * end in UpdateShareButton, which decides whether share can be pressed. OnClick_Share checks the
 * name again, submits and closes. Close resets channel, name and payload, so each opening needs
 * its payload set anew.
 */
#include "chat/ShareTargetWindow.h"

#include "chat/ChatWindowFrame.h"

#include "chat/ChatSubmit.h"
#include "chat/ShareFriendsWindow.h"
#include "core/EmpireSideKind.h"
#include "core/GameCommon.h"
#include "core/HelperColor.h"
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "core/VerifyFormat.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionFriend.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFriend.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Norvik::Chat {

using namespace Lobby::widgets;
using Player::PlayerChatChannelKind;

namespace {

// A grey for the share label while the button cannot be used: 0xAE is 174, and 174 / 255 is about
// 0.68 per channel.
constexpr engine::Color kDisabledLabel{0xAE / 255.0f, 0xAE / 255.0f, 0xAE / 255.0f, 1};

// An empty text is blank too, because find_first_not_of finds nothing in it and returns npos.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

} // namespace

ShareTargetWindow& ShareTargetWindow::Create(engine::GameObject& parent) {
    auto [scene, root, panel, w] = MakeFramedWindow<ShareTargetWindow>(parent, "ShareTargetWindow", {0, 0, 900, 800});
    auto& v = w.m_view;
    v.m_titleLabel = &MakeLabel(scene, "Title", &panel, {0, 340, 640, 70}, TextRole::Title);
    v.m_btnClose = &MakeButton(scene, "BtnClose", &panel, {390, 340, 90, 90}, UIButtonOne::Kind::Close);
    v.m_noteLabel = &MakeLabel(scene, "Note", &panel, {0, 230, 800, 100});
    auto& group = MakeRect(scene, "Channels", &panel, {0, 110, 800, 100}).AddComponent<engine::ToggleGroup>();
    v.m_tgRace = &MakeToggle(scene, "TgRace", &group.gameObject(), {-200, 0, 360, 90});
    v.m_tgFriend = &MakeToggle(scene, "TgFriend", &group.gameObject(), {200, 0, 360, 90});
    // The shared group is what turns the other toggle off; this class only ever turns one on.
    v.m_tgRace->SetGroup(&group);
    v.m_tgFriend->SetGroup(&group);
    v.m_raceToggleLabel = v.m_tgRace->gameObject().GetComponentInChildren<engine::Text>(true);
    v.m_friendCaption = v.m_tgFriend->gameObject().GetComponentInChildren<engine::Text>(true);
    v.m_raceCaption = &MakeLabel(scene, "RaceCaption", &panel, {-200, 170, 360, 40});
    v.m_inputMsg = &MakeInput(scene, "InputName", &panel, {-120, -20, 560, 90});
    v.m_placeholder = &MakeLabel(scene, "Placeholder", &v.m_inputMsg->gameObject(), {0, 0, 560, 90});
    v.m_inputMsg->SetPlaceholder(v.m_placeholder.Get());
    v.m_btnFriends = &MakeButton(scene, "BtnFriends", &panel, {300, -20, 220, 90});
    v.m_btnCancel = &MakeButton(scene, "BtnCancel", &panel, {-180, -300, 280, 90});
    v.m_btnShare = &MakeButton(scene, "BtnShare", &panel, {180, -300, 280, 90});
    // The picker gets this window so that it can write the chosen friend back, and this window
    // keeps a reference to the picker to fill, show and close it.
    w.m_shareFriendsWindow = &ShareFriendsWindow::Build(scene, &root, w);
    // Matches the RACE that m_shareChannel starts with.
    v.m_tgRace->SetIsOnWithoutNotify(true);
    root.SetActive(false);
    return w;
}

bool ShareTargetWindow::Offer(std::string payload, std::string_view titleTerm, std::string_view descTerm) {
    auto* common = GameCommon::Instance();
    auto* window = common ? common->GetShareTargetWindow().Get<ShareTargetWindow>() : nullptr;
    if (!window) return false;
    // Has to come after any earlier Close, which empties the payload, and before the share button
    // can be pressed, which does nothing without one.
    window->SetChat(std::move(payload));
    window->SetTitle(Term(titleTerm));
    window->SetDesc(Term(descTerm));
    window->Show({}, true);
    return true;
}

void ShareTargetWindow::Start() {
    auto& v = m_view;
    // The handlers capture this reference instead of a bare pointer and test it at each call, so
    // one that runs after the window is gone does nothing.
    engine::Ref<ShareTargetWindow> self(this);
    if (auto* input = v.m_inputMsg.Get())
        input->onValueChanged.Subscribe([self](const std::string& text) {
            if (auto* me = self.Get()) me->FilterBtnShare(text);
        }).AddTo(*this);
    OnClick(v.m_btnClose.Get(), *this, [self] {
        SfxManager::Play(SfxKind::ui_btn_back);
        if (auto* me = self.Get()) me->Close({}, true);
    });
    OnClick(v.m_btnCancel.Get(), *this, [self] {
        if (auto* me = self.Get()) me->Close({}, true);
    });
    OnClick(v.m_btnShare.Get(), *this, [self] {
        if (auto* me = self.Get()) me->OnClick_Share();
    });
    OnClick(v.m_btnFriends.Get(), *this, [self] {
        if (auto* me = self.Get()) me->OnClick_Friends();
    });
    auto channelToggle = [&](engine::Toggle* toggle, PlayerChatChannelKind kind) {
        if (!toggle) return;
        toggle->onValueChanged.Subscribe([self, kind](bool on) {
            auto* me = self.Get();
            // Only the toggle that went on acts. Without the test on `on`, the toggle going off
            // would set its own channel as well and play a second sound.
            if (!me || !on) return;
            SfxManager::Play(SfxKind::ui_checkbox);
            me->m_shareChannel = kind;
            me->UpdateShareButton();
        }).AddTo(*this);
    };
    channelToggle(v.m_tgRace.Get(), PlayerChatChannelKind::RACE);
    channelToggle(v.m_tgFriend.Get(), PlayerChatChannelKind::WHISPER);
}

void ShareTargetWindow::SetTitle(const std::string& text) { SetText(m_view.m_titleLabel.Get(), text); }
void ShareTargetWindow::SetDesc(const std::string& text) { SetText(m_view.m_noteLabel.Get(), text); }

void ShareTargetWindow::SetChannel(PlayerChatChannelKind kind) {
    m_shareChannel = kind;
    auto* toggle = kind == PlayerChatChannelKind::WHISPER ? m_view.m_tgFriend.Get() : m_view.m_tgRace.Get();
    // Set without notice, because the toggle's handler would play the checkbox sound for a change
    // the player did not make. The handler's button update is therefore called here directly.
    if (toggle) toggle->SetIsOnWithoutNotify(true);
    UpdateShareButton();
}

void ShareTargetWindow::SetPlayerName(const std::string& name) {
    if (auto* input = m_view.m_inputMsg.Get()) input->SetText(name);
    // Called directly as well, so colour and button are right even if setting the text raises no
    // change event, for instance when the name is the same as before.
    FilterBtnShare(name);
}

void ShareTargetWindow::Show(Action completed, bool ani) {
    auto& v = m_view;
    const auto& empire = Player::PlayerEmpire::Instance()->GetInfo();
    // Without empire info the race label shows the text for side 0.
    const int side = empire ? empire->side : 0;
    SetText(v.m_raceToggleLabel.Get(), EmpireSideKindUtil::ToStr(static_cast<EmpireSideKind>(side)));
    SetText(v.m_raceCaption.Get(), Term("info_chat_region"));
    SetText(v.m_friendCaption.Get(), Term("button_new_whisper"));
    SetText(v.m_placeholder.Get(), Term("info_enter_text"));
    if (auto* b = v.m_btnCancel.Get()) b->SetLabel(Term("button_cancel"));
    if (auto* b = v.m_btnShare.Get()) b->SetLabel(Term("button_hero_share"));
    if (auto* b = v.m_btnFriends.Get()) b->SetLabel(Term("tab_friend_list"));
    // Applies the current channel again, which also recomputes the share button for whatever name
    // is in the input.
    SetChannel(m_shareChannel);
    BaseWindow::Show(std::move(completed), ani);
}

void ShareTargetWindow::Close(Action completed, bool ani) {
    // The picker closes first and without animation, so it is not still open when this window is
    // shown again.
    if (auto* picker = m_shareFriendsWindow.Get(); picker && picker->IsShow()) picker->Close({}, false);
    // Set before the input is cleared: the change event runs FilterBtnShare, and the button is
    // then judged for the race channel and not as a whisper with an empty name.
    m_shareChannel = PlayerChatChannelKind::RACE;
    if (auto* input = m_view.m_inputMsg.Get()) input->SetText({});
    m_shareChat.clear();
    SetChannel(PlayerChatChannelKind::RACE);
    BaseWindow::Close(std::move(completed), ani);
}

// `text` steers only the colour and the result, while the button is judged by what the input
// holds. On the race channel an invalid name thus returns false and the button stays usable.
bool ShareTargetWindow::FilterBtnShare(const std::string& text) {
    const auto check = VerifyFormat::CheckNickName(text);
    if (auto* input = m_view.m_inputMsg.Get())
        if (auto* label = input->textComponent()) label->SetColor(check.color);
    UpdateShareButton();
    return check.valid;
}

void ShareTargetWindow::UpdateShareButton() {
    auto* button = m_view.m_btnShare.Get();
    if (!button) return;
    // The race needs no name; a whisper needs a valid one.
    const std::string name = m_view.m_inputMsg ? m_view.m_inputMsg->text() : std::string();
    const bool usable = m_shareChannel != PlayerChatChannelKind::WHISPER || VerifyFormat::CheckNickName(name).valid;
    button->SetInteractableButton(usable);
    button->SetLabelColor(usable ? engine::Color::White() : kDisabledLabel);
}

void ShareTargetWindow::OnClick_Share() {
    SfxManager::Play(SfxKind::ui_btn_common);
    // Close empties the payload, so a second click while the window is still closing sends
    // nothing. The window stays open when there was no payload to begin with.
    if (IsBlank(m_shareChat)) return;
    if (m_shareChannel == PlayerChatChannelKind::WHISPER) {
        const std::string name = m_view.m_inputMsg ? m_view.m_inputMsg->text() : std::string();
        // The button only vouches for the form of the name, so the friend list is asked here: a
        // well-formed name that is not an own friend ends in the toast. The window then stays open
        // with its payload, and the player can correct the name.
        if (IsBlank(name) || !Player::PlayerFriend::Instance().ExistsName(Player::PlayerFriendListKind::Own, name) || !FilterBtnShare(name)) {
            ToastTerm("toast_share_error", true);
            return;
        }
        if (auto* input = m_view.m_inputMsg.Get()) input->SetTextWithoutNotify(name);
        SubmitMessage(PlayerChatChannelKind::WHISPER, name, m_shareChat);
    } else if (m_shareChannel == PlayerChatChannelKind::RACE) {
        SubmitMessage(PlayerChatChannelKind::RACE, {}, m_shareChat);
    }
    // Comes last, since Close clears the payload and the channel that the branches above use.
    Close({}, true);
}

void ShareTargetWindow::OnClick_Friends() {
    SfxManager::Play(SfxKind::ui_btn_common);
    engine::Ref<ShareTargetWindow> self(this);
    // The picker opens only once the request has completed. The response itself is not read; the
    // cells are filled from the PlayerFriend store.
    std::make_shared<Network::HttpAction_Friend_InfoList>(this)
        ->OnCompleted([self](const Network::HttpResponse&) {
            auto* me = self.Get();
            auto* picker = me ? me->m_shareFriendsWindow.Get() : nullptr;
            // The window or its picker may be gone by the time the answer arrives.
            if (!picker) return;
            picker->SetInfos(Player::PlayerFriend::Instance().GetInfoList(Player::PlayerFriendListKind::Own));
            picker->Show({}, true);
        })
        ->RequestAsync();
}

} // namespace Norvik::Chat
