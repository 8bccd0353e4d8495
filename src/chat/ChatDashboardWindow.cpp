/*
 * Builds the chat dashboard and runs its two halves, the channel list and the lines of the open
 * channel. The dashboard is the one place where the channel changes: taps in either half and picks
 * in the friend window come to SetChannel, which updates the store, then the list, then the lines.
 * The chat window fills itself from the race or whisper store and, while enabled, appends matching
 * new lines. Opening waits for a reload of the friend lists. Replies of web calls hold weak-style
 * references and check them, since the window may be gone by then.
 */
#include "chat/ChatDashboardWindow.h"

#include "chat/BlockListWindow.h"
#include "chat/ChatChannelWindow.h"
#include "chat/ChatSubmit.h"
#include "chat/FriendChoiceWindow.h"
#include "chat/ChatMessages.h"
#include "chat/PlayerChatParser.h"
#include "chat/UserProfileWindow.h"
#include "chat/UserSearchWindow.h"
#include "chat/WebSocketServer.h"

#include "lobby/LobbyWidgets.h"

#include "core/GameCommon.h"
#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "core/VerifyFormat.h"
#include "player/PlayerAccount.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionFriend.h"
#include "player/PlayerChatChannel.h"
#include "player/PlayerChatRace.h"
#include "player/PlayerChatWhisper.h"
#include "player/PlayerFriend.h"
#include "popups/ShareWindows.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <memory>
#include <variant>

namespace Norvik::Chat {

using namespace Lobby::widgets;
using Player::PlayerChatChannelKind;

namespace {

// The profile request's refusal that gets its own toast with the player's name; other refusals go
// to the general status toast.
constexpr int kAccountGone = 121;

engine::Color Hex(const char* hex) { return HelperColor::Make(hex, 1.0f); }

void SetPicture(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    if (!image) return;
    // The pointer refers to the caller's optional. With no sprite the picture is cleared and
    // hidden, so a reused line does not show the last sender's portrait.
    image->SetSprite(sprite ? &*sprite : nullptr);
    image->gameObject().SetActive(sprite.has_value());
}


// The chat's list of lines, and the message of a line between the two portraits' columns.
constexpr float kLinesWidth = 730;
// The same width on both sides keeps the message in the middle column; ChatOne::Build places the
// portraits to fit it, so the two must be changed together.
constexpr float kMessageWidth = kLinesWidth - 2 * (ChatOneView::HERO_MIN_WIDTH_DEFAULT + 12);
// The message bubble and its tail: a faint wash over the window.
constexpr engine::Color kBubbleWash{1, 1, 1, 0.12f};

// `tailX`: where the message bubble's tail stands beside the portrait, toward the message.
ChatOneView::Hero BuildHero(engine::Scene& scene, const char* name, engine::GameObject* parent, float tailX) {
    // The portrait, with its level, sits in a body under the root, and the tail beside that body,
    // so Column can hide these parts and still keep the root as a spacer.
    ChatOneView::Hero hero;
    auto& root = MakeRect(scene, name, parent, {0, 0, ChatOneView::HERO_MIN_WIDTH_DEFAULT, 120});
    hero.root = &root;
    hero.layout = &root.AddComponent<engine::LayoutElement>();
    auto& body = MakeRect(scene, "Body", &root, {0, 0, 100, 100});
    hero.body = &body;
    hero.icon = &MakeImage(scene, "Icon", &body, {0, 0, 90, 90});
    hero.levelLabel = &MakeLabel(scene, "Level", &body, {0, -40, 100, 30});
    auto& tail = MakeImage(scene, "MsgCover", &root, {tailX, 20, 16, 16});
    tail.SetColor(kBubbleWash);
    hero.msgCover = &tail.gameObject();
    return hero;
}

// Switches a side between full and spacer. The spacer keeps its root active with a smaller minimum
// width, so the side without a portrait still takes room in the row.
void Column(ChatOneView::Hero& hero, bool full) {
    if (auto* layout = hero.layout.Get()) layout->minWidth = full ? ChatOneView::HERO_MIN_WIDTH_DEFAULT : ChatOneView::HERO_MIN_WIDTH_HALF;
    if (auto* root = hero.root.Get()) root->SetActive(true);
    if (auto* body = hero.body.Get()) body->SetActive(full);
    if (auto* cover = hero.msgCover.Get()) cover->SetActive(full);
}

} // namespace

// ---- Cell ----

void ChatOneView::SetData(const std::string& text, const std::string& time) {
    // A system line uses neither side, so both roots are switched off here, unlike SetLine, which
    // keeps both active. Cells are reused, so each of the two methods has to set whatever the
    // other one changed.
    for (auto* hero : {&m_myHero, &m_otherHero}) {
        if (auto* root = hero->root.Get()) root->SetActive(false);
        if (auto* cover = hero->msgCover.Get()) cover->SetActive(false);
    }
    // A system line has no sender: its left header stays empty and is not shown.
    if (auto* left = m_headerLeftLabel.Get()) {
        left->SetText("");
        left->gameObject().SetActive(false);
    }
    SetText(m_headerRightLabel.Get(), time);
    if (auto* body = m_msgBody.Get()) body->childAlignment = engine::TextAnchorKind::MiddleCenter;
    if (auto* root = m_msgRoot.Get()) root->SetActive(true);
    SetText(m_msgLabel.Get(), text);
}

void ChatOneView::SetLine(bool my, const std::string& text, const std::string& time, const std::string& sender,
                          const std::optional<engine::Sprite>& portrait, const std::string& level) {
    // One side receives the picture and level; the other keeps its old content, which stays unseen
    // because Column hides its body.
    Hero& shown = my ? m_myHero : m_otherHero;
    Column(m_myHero, my);
    Column(m_otherHero, !my);
    SetPicture(shown.icon.Get(), portrait);
    SetText(shown.levelLabel.Get(), level);
    auto* left = m_headerLeftLabel.Get();
    auto* right = m_headerRightLabel.Get();
    // Brings back the left header, which SetData hides for a system line.
    if (left) left->gameObject().SetActive(true);
    const engine::Color grey = Hex(COLOR_RECENT_TIME);
    // The header mirrors with the sender. For the player's own line the time is on the left and
    // the name on the right; for another player's line the name is on the left and the time on the
    // right. The colours below follow the same swap.
    SetText(left, my ? time : sender);
    SetText(right, my ? sender : time);
    if (left) left->SetColor(my ? grey : Hex(COLOR_OTHER));
    if (right) right->SetColor(my ? Hex(COLOR_MY) : grey);
    if (auto* body = m_msgBody.Get()) body->childAlignment = my ? engine::TextAnchorKind::UpperRight : engine::TextAnchorKind::UpperLeft;
    if (auto* root = m_msgRoot.Get()) root->SetActive(true);
    SetText(m_msgLabel.Get(), text);
}

engine::GameObject& ChatOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    // As wide as the list of lines, the senders' portraits inside its edges and the message between them.
    auto& go = MakeRect(scene, kPrefabAddress, parent, {0, 0, kLinesWidth, 170});
    auto& view = go.AddComponent<ChatOneView>();
    auto& one = go.AddComponent<ChatOne>();
    one.m_view = &view;
    view.m_headerRoot = &MakeRect(scene, "Header", &go, {0, 65, kMessageWidth, 36});
    // Each label is half the message width less 10 and centred a quarter of it from the middle, so
    // the inner edges lie 5 from the centre and a gap of 10 separates name and time.
    view.m_headerLeftLabel = &MakeLabel(scene, "HeaderLeft", view.m_headerRoot.Get(), {-kMessageWidth / 4, 0, kMessageWidth / 2 - 10, 36});
    view.m_headerRightLabel = &MakeLabel(scene, "HeaderRight", view.m_headerRoot.Get(), {kMessageWidth / 4, 0, kMessageWidth / 2 - 10, 36});
    // The tail is 16 wide and centred 4 beyond the portrait column's edge, so it reaches 4 into
    // the column and 12 out toward the message. The player's own side uses the negative value,
    // because its message lies to the left.
    const float tailX = ChatOneView::HERO_MIN_WIDTH_DEFAULT / 2 + 4;
    view.m_otherHero = BuildHero(scene, "OtherHero", &go, tailX);
    // Half the list is 365, so a portrait column ends at 359, 6 inside the edge. Its inner side is
    // then 6 away from the message column, whose width leaves 12 per side for these two gaps.
    const float heroX = kLinesWidth / 2 - ChatOneView::HERO_MIN_WIDTH_DEFAULT / 2 - 6;
    view.m_otherHero.root->rectTransform()->SetAnchoredPosition({-heroX, 0});
    view.m_myHero = BuildHero(scene, "MyHero", &go, -tailX);
    view.m_myHero.root->rectTransform()->SetAnchoredPosition({heroX, 0});
    // The tap area over the other party's portrait draws nothing of its own.
    view.m_btnOther = &MakePlainButton(scene, "BtnOther", view.m_otherHero.root.Get(), {0, 0, 100, 100});
    if (auto* area = view.m_btnOther->gameObject().GetComponent<engine::Image>()) area->SetColor({1, 1, 1, 0});
    auto& msgRoot = MakeRect(scene, "Msg", &go, {0, -15, kMessageWidth, 110});
    view.m_msgRoot = &msgRoot;
    view.m_msgBody = &msgRoot.AddComponent<engine::VerticalLayoutGroup>();
    view.m_btnBody = &msgRoot.AddComponent<engine::Button>();
    msgRoot.AddComponent<engine::Image>().SetColor(kBubbleWash);
    view.m_msgLabel = &MakeLabel(scene, "Text", &msgRoot, {0, 0, kMessageWidth - 20, 100});
    // An unfilled cell shows no bubble; SetData and SetLine switch it on.
    msgRoot.SetActive(false);
    return go;
}

// Both handlers look up the chat window and read the cell's line when the tap happens, not now. A
// reused cell therefore acts on the line it shows at that time.
void ChatOne::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    OnClick(view->GetBtnOther(), *this, [this] {
        if (auto* window = gameObject().GetComponentInParent<ChatWindow>()) window->ShowProfile(*this);
    });
    OnClick(view->GetBtnBody(), *this, [this] {
        auto* window = gameObject().GetComponentInParent<ChatWindow>();
        // The stored message is passed, not the displayed text, because ShowShare parses it again
        // to get the card.
        if (window && m_info) window->ShowShare(m_info->msg);
    });
}

void ChatOne::SetInfo(InfoPtr info) {
    m_info = std::move(info);
    UpdateInfo(m_info);
}

// Chooses between three looks: blank for null, centred for a system line, and a portrait line for
// a player's message. The null check must come before the dto is made from the record.
void ChatOne::UpdateInfo(const InfoPtr& infoOrNull) {
    auto* view = m_view.Get();
    if (!view) return;
    if (!infoOrNull) {
        view->SetData("", "");
        return;
    }
    const PlayerChatInfoDto dto(infoOrNull);
    if (dto.IsSystem()) {
        // A system line offers nothing to open, so its body does not react to taps.
        if (auto* b = view->GetBtnBody()) b->SetInteractable(false);
        view->SetData(Outside(dto.GetMsg()), dto.GetRecentTime());
        return;
    }
    // The body reacts to taps just for a message that carries a share card; the value is set for
    // both cases because the cell may have held another line before.
    if (auto* b = view->GetBtnBody()) b->SetInteractable(dto.GetShare().has_value());
    view->SetLine(dto.IsMy(), Outside(dto.GetMsg()), dto.GetRecentTime(), Outside(dto.GetSenderName()), dto.GetSprite(),
                  engine::text::Format("Lv{0}", dto.GetLevel()));
}

// ---- Chat window ----

void ChatWindowView::BtnExitVisible(bool value) {
    // Changes whether the button can be used; the object itself is not hidden here.
    if (auto* b = m_btnExit.Get()) b->SetInteractableButton(value);
}

void ChatWindowView::Start() {
    SetText(m_placeholder.Get(), Term("info_chatlimit"));
    if (auto* b = m_btnSubmit.Get()) b->SetLabel(Term("button_type"));
    if (auto* b = m_btnExit.Get()) b->SetLabel(Term("button_chatexit"));
}

void ChatWindow::Start() {
    // Ending the edit in the input field sends the text too, so there are two ways into
    // SubmitMessage: this one and the submit button.
    if (auto* input = m_inputMsg.Get()) m_inputSub = input->onEndEdit.Subscribe([this](const std::string& text) { OnEndEdit_Msg(text); });
    if (auto* view = m_view.Get()) {
        OnClick(view->GetBtnSubmit(), *this, [this] { OnClick_Submit(); });
        OnClick(view->GetBtnExit(), *this, [this] { OnClick_Exit(); });
    }
}

// Asks the chat server, if there is one, for the whisper list and starts listening for new lines.
// One handler serves both stores, and OnChat_Add sorts out which lines belong to the open channel.
void ChatWindow::OnEnable() {
    if (auto server = GlobalChatServer::Instance()) server->Send(ToFrameText(Global::ReqWhisperListMsg{}));
    auto handler = [this](const InfoPtr& record) { OnChat_Add(record); };
    m_raceSub = Player::PlayerChatRace::Instance().Evt_AddChat.Subscribe(handler);
    m_whisperSub = Player::PlayerChatWhisper::Instance().Evt_AddChat.Subscribe(handler);
}

void ChatWindow::OnDisable() {
    // While the window is disabled no lines are appended; opening a channel reads its lines from
    // the store again.
    m_raceSub.Dispose();
    m_whisperSub.Dispose();
}

// Opens a channel in this window: the kind and name are stored, the old cells removed, and the
// lines read from the matching store. A kind other than whisper or race leaves the window empty.
void ChatWindow::SetChannelAndInfosAsync(PlayerChatChannelKind kind, const std::string& name) {
    // The race channel cannot be left, so its exit button is disabled.
    if (auto* view = m_view.Get()) view->BtnExitVisible(kind != PlayerChatChannelKind::RACE);
    // OnChat_Add, SubmitMessage and OnClick_Exit work from these two fields, so from here on new
    // lines, sent messages and the exit button refer to the new channel.
    ChannelKind = kind;
    ChannelName = name;
    Clear();
    InfoList lines;
    if (kind == PlayerChatChannelKind::WHISPER) lines = Player::PlayerChatWhisper::Instance().GetInfoListBy(name);
    else if (kind == PlayerChatChannelKind::RACE) lines = Player::PlayerChatRace::Instance().GetInfoList();
    else return;
    EnsurePool(ChatOne::kPrefabAddress);
    SetInfosAsync(ChatOne::kPrefabAddress, lines);
}

// Appends one new line if it belongs to the open channel. System lines are skipped here and appear
// when the channel's stored lines are loaded, provided the store holds them.
void ChatWindow::OnChat_Add(const InfoPtr& record) {
    if (!record || record->IsSystem()) return;
    const PlayerChatInfoDto dto(record);
    if (dto.GetChannelKind() != ChannelKind) return;
    // Whispers are also compared by channel name, so with one partner's channel open a line from
    // another partner adds no cell. Race lines need just the matching kind.
    if (ChannelKind == PlayerChatChannelKind::WHISPER && record->channelName != ChannelName) return;
    EnsurePool(ChatOne::kPrefabAddress);
    AddOneAysnc(ChatOne::kPrefabAddress, record, false);
}

void ChatWindow::OnClick_Submit() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* input = m_inputMsg.Get();
    SubmitMessage(input ? input->text() : std::string());
    // The field is emptied whether or not the text was accepted, and without raising its change
    // event.
    if (input) input->SetTextWithoutNotify("");
}

void ChatWindow::OnEndEdit_Msg(const std::string& text) {
    // Unlike the submit button, this clears the field just when the text was accepted; a refused
    // text stays for the player to edit.
    if (SubmitMessage(text))
        if (auto* input = m_inputMsg.Get()) input->SetTextWithoutNotify("");
}

// Checks the text and sends the checked form, which may differ from what was typed. The result
// tells the caller whether anything was submitted; a refused text also leaves the scroll position
// alone.
bool ChatWindow::SubmitMessage(const std::string& text) {
    const auto checked = VerifyFormat::CheckChat(text);
    if (!checked.valid) return false;
    // The namespace is needed: inside the class the plain name finds this member, which takes a
    // single argument.
    Chat::SubmitMessage(ChannelKind, ChannelName, checked.text);
    if (auto* scroll = ScrollView()) scroll->SetVerticalNormalizedPosition(0);
    return true;
}

void ChatWindow::OnClick_Exit() {
    // Leaving goes through the dashboard so that the cell in the list is emptied and both halves
    // return to race.
    if (auto* dashboard = m_dashboardWindow.Get()) dashboard->CloseChannel(ChannelKind, ChannelName);
}

void ChatWindow::ShowProfile(ChatOne& cell) {
    if (auto info = cell.Info()) Requeset_EmpireProfile(info->senderName);
}

void ChatWindow::Requeset_EmpireProfile(const std::string& userName) {
    // One profile call at a time: a second tap while it runs sends nothing.
    if (m_profilePending) return;
    m_profilePending = true;
    engine::Ref<ChatWindow> self(this);
    std::make_shared<Network::HttpAction_Empire_Profile>(this, userName)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                // The flag is cleared before the checks below; otherwise an early return would
                // block further profile requests from this window.
                me->m_profilePending = false;
                auto* common = GameCommon::Instance();
                auto* profile = common ? common->GetUserProfileWindow().Get<UserProfileWindow>() : nullptr;
                auto* store = Player::PlayerEmpireProfile::Instance();
                if (!profile || !store) return;
                profile->m_dashboardWindow = me->m_dashboardWindow;
                // The reply itself is not read here; the profile comes from the store's first
                // entry.
                profile->SetInfo(store->First());
                profile->Show({}, true);
            },
            [self, userName](Network::HttpStatusCode status) {
                // The flag needs the window, the toast does not, so a failure is reported even
                // after the window is gone.
                if (auto* me = self.Get()) me->m_profilePending = false;
                if (static_cast<int>(status) == kAccountGone) ToastTermWith("toast_user_accountout", userName, true);
                else ToastStatus(status);
            })
        ->RequestAsync();
}

// Opens the popup that fits the card in a message. Text without a card does nothing. The card's
// record is a variant that holds one type at a time, so at most one of the branches runs.
void ChatWindow::ShowShare(const std::string& text) {
    const auto [shown, card] = PlayerChatParser(text).Run();
    (void)shown;
    auto* common = GameCommon::Instance();
    if (!card || !common) return;
    if (const auto* battle = std::get_if<Player::PlayerShareBattleInfo>(&card->record)) {
        auto* window = common->GetShareBattleWindow().Get<Popups::ShareBattleWindow>();
        if (!window) return;
        window->SetInfo(*battle);
        window->Show({}, true);
    } else if (const auto* gremlin = std::get_if<Player::PlayerShareGremlinInfo>(&card->record)) {
        auto* window = common->GetShareGremlinWindow().Get<Popups::ShareGremlinWindow>();
        if (!window) return;
        // The gremlin and hero popups are given their title here, while the battle popup takes the
        // record alone.
        window->SetInfo(*gremlin, Term("popup_title_gremlin_share"));
        window->Show({}, true);
    } else if (const auto* hero = std::get_if<Player::PlayerShareHeroInfo>(&card->record)) {
        auto* window = common->GetShareHeroWindow().Get<Popups::ShareHeroWindow>();
        if (!window) return;
        window->SetInfo(*hero, Term("popup_title_hero_share"));
        window->Show({}, true);
    }
}

// ---- Dashboard ----

ChatDashboardWindow& ChatDashboardWindow::Create(engine::GameObject& parent) {
    // Builds the whole dashboard in code and connects its parts. Each half gets its view, its
    // scroll list with a cell address, and a link back to the dashboard, which it needs to ask for
    // a channel change. The popups come last because they refer to the finished dashboard and are
    // handed to the channel list.
    engine::Scene& scene = *parent.scene();
    const auto frame = Popups::widgets::MakeWindowFrame(scene, kPrefabAddress, &parent, {0, 0, 1080, 1700});
    auto& root = *frame.root;
    auto& panel = *frame.panel;
    auto& dashboard = root.AddComponent<ChatDashboardWindow>();

    // The channel list on the left.
    auto& left = MakeRect(scene, "ChatChannelWindow", &panel, {-380, 0, 300, 1660});
    auto& channels = left.AddComponent<ChatChannelWindow>();
    auto& channelView = left.AddComponent<ChatChannelWindowView>();
    channels.m_view = &channelView;
    // Without this link, taps on the race header and on the cells would have no effect.
    channels.m_dashboardWindow = &dashboard;
    auto& race = MakeRect(scene, "Race", &left, {0, 740, 290, 150});
    channelView.m_raceBackground = &race.AddComponent<engine::Image>();
    channelView.m_raceButton = &race.AddComponent<engine::Button>();
    channelView.m_raceImage = &MakeImage(scene, "Emblem", &race, {-100, 0, 70, 70});
    channelView.m_raceTitle = &MakeLabel(scene, "Title", &race, {30, 0, 200, 50});
    auto& unread = MakeImage(scene, "Unread", &race, {120, 50, 50, 40}).gameObject();
    channelView.m_raceUnreadCountRoot = &unread;
    channelView.m_raceUnreadCount = &MakeLabel(scene, "Count", &unread, {0, 0, 50, 40});
    auto& list = MakeScroll(scene, "Channels", &left, {0, -20, 290, 1260});
    list.content()->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    channels.SetScrollView(&list);
    // The same address is registered in RegisterChatPrefabs, which tells the list how to build a
    // cell.
    channels.SetOnePrefab(ChatChannelOne::kPrefabAddress);
    channelView.m_arrowUp = &MakeImage(scene, "ArrowUp", &left, {0, 640, 60, 30});
    channelView.m_arrowDown = &MakeImage(scene, "ArrowDown", &left, {0, -660, 60, 30});
    channelView.m_btnPrivate = &MakeButton(scene, "BtnNewWhisper", &left, {0, -730, 280, 80});
    channelView.m_btnBanList = &MakeButton(scene, "BtnBlackList", &left, {0, -810, 280, 70});

    // The lines of the selected channel on the right.
    auto& right = MakeRect(scene, "ChatWindow", &panel, {150, 0, 740, 1660});
    // Positions count from the panel's centre: the list spans -530 to -230 and this half -220 to
    // 520, so 10 lie between them within the panel's 540 to each side.
    auto& chat = right.AddComponent<ChatWindow>();
    auto& chatView = right.AddComponent<ChatWindowView>();
    chat.m_view = &chatView;
    chat.m_dashboardWindow = &dashboard;
    auto& lines = MakeScroll(scene, "Lines", &right, {0, 60, kLinesWidth, 1500});
    lines.content()->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    chat.SetScrollView(&lines);
    chat.SetOnePrefab(ChatOne::kPrefabAddress);
    auto& input = MakeInput(scene, "InputMsg", &right, {-110, -770, 480, 90});
    chat.m_inputMsg = &input;
    chatView.m_placeholder = &MakeLabel(scene, "Placeholder", &input.gameObject(), {0, 0, 460, 80});
    chatView.m_btnSubmit = &MakeButton(scene, "BtnSubmit", &right, {250, -770, 200, 90});
    chatView.m_btnExit = &MakeButton(scene, "BtnExit", &right, {280, 790, 160, 70});

    dashboard.m_channelWindow = &channels;
    dashboard.m_chatWindow = &chat;
    // The back button closes the dashboard, never one half of it.
    channels.SetUseBackButtonStack(false);
    chat.SetUseBackButtonStack(false);
    auto& search = SearchUserWindow::Create(root);
    search.m_dashboardWindow = &dashboard;
    channels.m_searchUserWindow = PopupHandle(search);
    // The search window's friend button picks a friend to whisper to; the confirmed one opens its channel.
    auto& choice = ChoiceUsersWindow::Build(scene, &root);
    // The callback is kept by another window, so it holds a reference it can check instead of a
    // bare pointer to the dashboard.
    engine::Ref<ChatDashboardWindow> opener(&dashboard);
    choice.SetDashboard([opener](PlayerChatChannelKind kind, const std::string& name, int heroImageId) {
        if (auto* me = opener.Get()) me->SetChannel(kind, name, heroImageId);
    });
    search.m_whisperUsersWindow = PopupHandle(choice);
    channels.m_banUsersWindow = PopupHandle(BanUsersWindow::Build(scene, &root));
    // Both halves and the root start inactive; Show fills the halves first and brings up the root
    // after them.
    left.SetActive(false);
    right.SetActive(false);
    root.SetActive(false);
    return dashboard;
}

void ChatDashboardWindow::Show(Action completed, bool ani) {
    (void)ani;
    // The friend lists are reloaded first; a second tap while they load sends nothing.
    if (m_opening) return;
    // Set before the request starts and cleared in both reply handlers, so a refused opening can
    // be tried again.
    m_opening = true;
    engine::Ref<ChatDashboardWindow> self(this);
    // The shared holder lets the copyable reply lambda move the callback out when the window
    // finally opens.
    auto shared = std::make_shared<Action>(std::move(completed));
    std::make_shared<Network::HttpAction_Friend_InfoList>(this)
        ->OnCompleted([self, shared](const Network::HttpResponse&) {
            auto* me = self.Get();
            if (!me) return;
            me->m_opening = false;
            auto& store = Player::PlayerChatChannel::Instance();
            if (auto* channels = me->m_channelWindow.Get()) {
                // The cells are rebuilt from the store at each opening: cleared, then one appended
                // per whisper channel, and the race channel selected last.
                channels->Clear();
                for (const auto& rx : store.GetRxInfoList(PlayerChatChannelKind::WHISPER)) channels->AppendChannel(rx);
                // The halves are set directly instead of through the dashboard's SetChannel, which
                // would add a race channel to the store if it had none.
                channels->SetChannel(PlayerChatChannelKind::RACE, "");
                channels->Show({}, false);
            }
            if (auto* chat = me->m_chatWindow.Get()) {
                chat->Clear();
                chat->SetChannelAndInfosAsync(PlayerChatChannelKind::RACE, "");
                chat->Show({}, false);
            }
            if (auto server = GlobalChatServer::Instance()) {
                Global::ReqFriendListMsg friends;
                // The names are read after the reload has answered, so the message to the chat
                // server is built from the friend store as it stands then.
                friends.names = Player::PlayerFriend::Instance().GetUserNameList(Player::PlayerFriendListKind::Own);
                server->Send(ToFrameText(friends));
            }
            // The base version shows the window; calling this class's Show would begin another
            // reload. The opening is not animated, whatever `ani` says.
            me->BaseWindow::Show(std::move(*shared), false);
        },
                     // A refusal leaves the dashboard closed and the chat button usable again.
                     [self](Network::HttpStatusCode status) {
                         if (auto* me = self.Get()) me->m_opening = false;
                         ToastStatus(status);
                     })
        ->RequestAsync();
}

// The halves close at once and without a callback; the caller's callback and animation go to the
// dashboard's own closing. Closing the list also drops its selected cell.
void ChatDashboardWindow::Close(Action completed, bool ani) {
    if (auto* channels = m_channelWindow.Get()) channels->Close({}, false);
    if (auto* chat = m_chatWindow.Get()) chat->Close({}, false);
    BaseWindow::Close(std::move(completed), ani);
}

// Switches both halves to one channel, adding it to the store first if it is new. The portrait id
// is used just for that adding, which is why callers with an existing channel pass 0.
void ChatDashboardWindow::SetChannel(PlayerChatChannelKind kind, const std::string& name, int heroImageId) {
    auto& store = Player::PlayerChatChannel::Instance();
    // This must come first: adding a whisper channel notifies the list, which makes its cell, and
    // the call below then finds that cell to highlight. In the reverse order a new partner's cell
    // would not be picked.
    if (!store.GetInfo(kind, name)) store.AddInfo(kind, name, heroImageId, 0);
    if (auto* channels = m_channelWindow.Get()) channels->SetChannel(kind, name);
    if (auto* chat = m_chatWindow.Get()) chat->SetChannelAndInfosAsync(kind, name);
}

void ChatDashboardWindow::CloseChannel(PlayerChatChannelKind kind, const std::string& name) {
    // Race is the channel the dashboard falls back to, so it cannot be closed.
    if (kind == PlayerChatChannelKind::RACE) return;
    if (auto* channels = m_channelWindow.Get()) channels->CloseChannel(kind, name);
    // Runs after the cell is emptied, so the closed channel no longer has a cell when the
    // highlight moves to race.
    SetChannel(PlayerChatChannelKind::RACE, "", 0);
}

// Ties the two cell addresses to their Build functions. It has to run before the lists create
// cells, since they ask for them by these addresses.
void RegisterChatPrefabs() {
    engine::PrefabRegistry::Register(ChatOne::kPrefabAddress, &ChatOne::Build);
    engine::PrefabRegistry::Register(ChatChannelOne::kPrefabAddress, &ChatChannelOne::Build);
}

} // namespace Norvik::Chat
