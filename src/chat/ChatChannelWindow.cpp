/*
 * Draws the channel list and keeps it in step with the channel store. Store events add, refill or
 * empty cells, while the race channel goes to the header instead of a cell. A tap does not select
 * anything by itself: it asks the dashboard to change channel, and the dashboard calls SetChannel
 * here, which moves the highlight and resets the unread count. Counts are changed in the shared
 * channel object and then announced, so the cells and the header redraw from the same value.
 */
#include "chat/ChatChannelWindow.h"

#include "chat/ChatDashboardWindow.h"
#include "chat/PlayerChatParser.h"

#include "lobby/LobbyWidgets.h"

#include "core/EmpireSideKind.h"
#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "player/PlayerEmpire.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Chat {

using namespace Lobby::widgets;
using Player::PlayerChatChannel;
using Player::PlayerChatChannelKind;

namespace {

engine::Color Hex(const char* hex) { return HelperColor::Make(hex, 1.0f); }
const engine::Color kTitleDark = HelperColor::Make(31, 31, 31, 255);

} // namespace

// ---- Cell ----

engine::GameObject& ChatChannelOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeRect(scene, kPrefabAddress, parent, {0, 0, 290, 130});
    auto& view = go.AddComponent<ChatChannelOneView>();
    auto& one = go.AddComponent<ChatChannelOne>();
    one.m_view = &view;
    view.m_background = &go.AddComponent<engine::Image>();
    // A starting colour; SetSelected replaces it with the picked or unpicked one.
    view.m_background->SetColor(Hex("#6D809D"));
    view.m_button = &go.AddComponent<engine::Button>();
    view.m_heroIcon = &MakeImage(scene, "Hero", &go, {-95, 0, 90, 90});
    view.m_title = &MakeLabel(scene, "Title", &go, {40, 0, 180, 50});
    view.m_unreadRoot = &MakeImage(scene, "Unread", &go, {115, 40, 60, 40}).gameObject();
    view.m_unreadLabel = &MakeLabel(scene, "Count", view.m_unreadRoot.Get(), {0, 0, 60, 40});
    view.m_selectedCover = &MakeImage(scene, "Selected", &go, {0, 0, 290, 130}).gameObject();
    view.m_selectedCover->SetActive(false);
    return go;
}

void ChatChannelOne::Start() {
    OnClick(m_view ? m_view->m_button.Get() : nullptr, *this, [this] {
        SfxManager::Play(SfxKind::ui_btn_toggle);
        // The owning window is looked up at the moment of the tap, so the cell needs no stored
        // link to it.
        if (auto* list = gameObject().GetComponentInParent<ChatChannelWindow>()) list->SetSeltectedOne(*this);
    });
}

// The cell is hidden, not destroyed, so AppendChannel can take it for another channel once it
// counts as unbound.
void ChatChannelOne::Clear() {
    BaseOneRxInfo::Clear();
    UpdateInfo(nullptr);
    gameObject().SetActive(false);
}

void ChatChannelOne::SetSelected(bool value, bool ani) {
    BaseOneRxInfo::SetSelected(value, ani);
    if (auto* view = m_view.Get()) {
        if (auto* bg = view->m_background.Get()) bg->SetColor(Hex(value ? "#303845" : "#d1dae0"));
        if (auto* title = view->m_title.Get()) title->SetColor(value ? Hex("#FF7E00") : kTitleDark);
        if (auto* cover = view->m_selectedCover.Get()) cover->SetActive(value);
    }
    // The unread badge depends on the selection, so the content is drawn again after the change;
    // otherwise a cell just picked would keep its old badge.
    UpdateInfo(Info());
}

// A null channel blanks the cell, which is how Clear wipes it. The text and pictures are set on
// both paths because a cell is reused for different channels.
void ChatChannelOne::UpdateInfo(const InfoPtr& channel) {
    auto* view = m_view.Get();
    if (!view) return;
    auto* icon = view->m_heroIcon.Get();
    auto* unread = view->m_unreadRoot.Get();
    if (!channel) {
        SetText(view->m_title.Get(), "");
        if (icon) icon->gameObject().SetActive(false);
        if (unread) unread->SetActive(false);
        return;
    }
    const PlayerChatChannelDto dto(channel);
    SetText(view->m_title.Get(), Outside(dto.GetChannelName()));
    const auto sprite = dto.GetSprite();
    if (icon) {
        // The pointer refers to the local optional; without a sprite the picture is cleared and
        // its object hidden, so no earlier partner's portrait stays behind.
        icon->SetSprite(sprite ? &*sprite : nullptr);
        icon->gameObject().SetActive(sprite.has_value());
    }
    // The open channel shows no badge: with 3 unread lines an unpicked cell shows it, the picked
    // one does not.
    const bool shown = !IsSelected() && dto.GetUnreadCount() > 0;
    if (unread) unread->SetActive(shown);
    SetText(view->m_unreadLabel.Get(), HelperNumber::ToUnreadCount(dto.GetUnreadCount()));
}

bool ChatChannelOne::IsEqual(PlayerChatChannelKind kind, const std::string& name) const {
    const auto info = Info();
    if (!info) return false;
    // Race channels match by kind alone, whatever name is passed; other kinds need the same kind
    // and the same name.
    if (kind == PlayerChatChannelKind::RACE) return info->kind == PlayerChatChannelKind::RACE;
    return info->kind == kind && info->channelName == name;
}

// ---- View ----

void ChatChannelWindowView::Start() {
    if (auto* b = m_btnPrivate.Get()) b->SetLabel(Term("button_new_whisper"));
    if (auto* b = m_btnBanList.Get()) b->SetLabel(Term("button_blacklist_open"));
    auto* emblem = m_raceImage.Get();
    if (!emblem) return;
    // The emblem is hidden before the side is known, so the early return for a player without side
    // 1 or 2 leaves it hidden.
    emblem->gameObject().SetActive(false);
    const auto empire = Player::PlayerEmpire::Instance() ? Player::PlayerEmpire::Instance()->GetInfo() : nullptr;
    const int side = empire ? empire->side : 0;
    if (side != 1 && side != 2) return;
    const auto sprite = ResourceAtlas::FindCommon(side == 1 ? "icon_common_arvon" : "icon_common_tessal");
    if (sprite) emblem->SetSprite(*sprite);
    emblem->SetColor(Hex(side == 1 ? "#ff3a5e" : "#47d9ff"));
    emblem->SetNativeSize();
    emblem->gameObject().SetActive(true);
}

void ChatChannelWindowView::OnEnable() {
    const auto empire = Player::PlayerEmpire::Instance() ? Player::PlayerEmpire::Instance()->GetInfo() : nullptr;
    // The side's name is read again on each enabling, while the emblem is set once in Start.
    // Without empire data the side counts as 0.
    SetText(m_raceTitle.Get(), EmpireSideKindUtil::ToStr(static_cast<EmpireSideKind>(empire ? empire->side : 0)));
    // This is the picked colour of RaceSelected; the dashboard opens on the race channel, so the
    // two agree at that point.
    if (auto* title = m_raceTitle.Get()) title->SetColor(Hex("#ff7e00"));
}

void ChatChannelWindowView::RaceSelected(bool value) {
    m_raceSelected = value;
    if (auto* bg = m_raceBackground.Get()) bg->SetColor(Hex(value ? "#303845" : "#d1dae0"));
    if (auto* title = m_raceTitle.Get()) title->SetColor(value ? Hex("#ff7e00") : kTitleDark);
}

void ChatChannelWindowView::RaceUnreadCount(int count) {
    // The badge disappears at 0, though its label is still written.
    if (auto* root = m_raceUnreadCountRoot.Get()) root->SetActive(count > 0);
    SetText(m_raceUnreadCount.Get(), std::to_string(count));
}

void ChatChannelWindowView::ArrowUp(bool value) {
    // An arrow is dimmed to half opacity rather than hidden.
    if (auto* arrow = m_arrowUp.Get()) arrow->SetColor({1, 1, 1, value ? 1.0f : 0.5f});
}

void ChatChannelWindowView::ArrowDown(bool value) {
    if (auto* arrow = m_arrowDown.Get()) arrow->SetColor({1, 1, 1, value ? 1.0f : 0.5f});
}

// ---- List ----

void ChatChannelWindow::Start() {
    auto& store = PlayerChatChannel::Instance();
    // The race channel is watched separately because its subscription is replaced whenever the
    // store brings a new one.
    WatchRace(store.RxRaceInfo());
    m_subs.push_back(store.RxInfoList->ObserveAdd([this](const auto& e) { UpdateAddRxInfo(e.value); }));
    m_subs.push_back(store.RxInfoList->ObserveRemove([this](const auto& e) { UpdateRemoveRxInfo(e.value); }));
    // The channels the store held before the list first showed (the whisper history read at sign-in)
    // get their cells as well.
    for (const auto& rxChannel : store.RxInfoList->Items()) {
        const auto info = rxChannel ? rxChannel->Value() : nullptr;
        // The dashboard may already have appended these channels before this runs, and Exits stops
        // a second cell for the same partner. It also answers true for race, which gets no cell.
        if (info && !Exits(info->kind, info->channelName)) UpdateAddRxInfo(rxChannel);
    }
    if (auto* view = m_view.Get()) {
        OnClick(view->m_raceButton.Get(), *this, [this] { OnClick_World(); });
        OnClick(view->m_btnPrivate.Get(), *this, [this] { OnClick_Whisper(); });
        OnClick(view->m_btnBanList.Get(), *this, [this] { OnClick_BanList(); });
    }
}

// While the race channel is open its badge is shown as 0, whatever count the channel holds,
// because the player is reading those lines.
void ChatChannelWindow::UpdateRaceInfo(const InfoPtr& channel) {
    auto* view = m_view.Get();
    if (!view || !channel) return;
    view->RaceUnreadCount(view->RaceSelected() ? 0 : channel->unreadCount);
}

// The old subscription is dropped first, so a replaced race channel can no longer write its count
// into the header. A null channel leaves the header unwatched.
void ChatChannelWindow::WatchRace(const RxInfoPtr& race) {
    m_raceSub.Dispose();
    if (race) m_raceSub = race->Subscribe([this](const InfoPtr& channel) { UpdateRaceInfo(channel); });
}

void ChatChannelWindow::UpdateAddRxInfo(const RxInfoPtr& rxChannel) {
    if (!rxChannel || !rxChannel->Value()) return;
    // The store makes a fresh race channel each time the socket opens or closes; the header follows it.
    if (rxChannel->Value()->kind == PlayerChatChannelKind::RACE) {
        WatchRace(rxChannel);
        return;
    }
    AppendChannel(rxChannel);
}

void ChatChannelWindow::AppendChannel(const RxInfoPtr& rxChannel) {
    ChatChannelOne* one = FindOne([](ChatChannelOne& cell) { return !cell.IsBound(); }, true);
    // A reused cell still stands at its old place among its siblings, so it is moved to the end,
    // where a new channel is expected.
    if (one) one->SetAsLastSibling();
    else one = CreateOne();
    if (!one) return;
    one->SetRxInfo(rxChannel);
    one->Show(false);
}

// The cell is found by kind and name, not by comparing the channel object.
void ChatChannelWindow::UpdateRemoveRxInfo(const RxInfoPtr& rxChannel) {
    const auto info = rxChannel ? rxChannel->Value() : nullptr;
    if (info) CloseChannel(info->kind, info->channelName);
}

void ChatChannelWindow::OnClick_World() {
    SfxManager::Play(SfxKind::ui_btn_toggle);
    // The request goes through the dashboard so that the lines on the right change together with
    // the list; the highlight comes back through SetChannel.
    if (auto* dashboard = m_dashboardWindow.Get()) dashboard->SetChannel(PlayerChatChannelKind::RACE, "", 0);
}

void ChatChannelWindow::OnClick_Whisper() {
    SfxManager::Play(SfxKind::ui_btn_common);
    m_searchUserWindow.Show({}, true);
}

void ChatChannelWindow::OnClick_BanList() {
    SfxManager::Play(SfxKind::ui_btn_common);
    m_banUsersWindow.Show({}, true);
}

void ChatChannelWindow::SetSeltectedOne(ChatChannelOne& cell) {
    const auto info = cell.Info();
    // A second tap on the open channel, or one on a cell without a channel, does nothing and so
    // does not reload the lines.
    if (&cell == m_selectedOne.Get() || !info) return;
    if (auto* dashboard = m_dashboardWindow.Get()) dashboard->SetChannel(info->kind, info->channelName, 0);
}

// Moves the highlight to the given channel and marks it read. The dashboard calls this; it changes
// neither the lines nor the store's list of channels. For race no cell is picked, so m_selectedOne
// becomes null and the header carries the highlight.
void ChatChannelWindow::SetChannel(PlayerChatChannelKind kind, const std::string& name) {
    // The header flag is set first because UpdateRaceInfo reads it to decide whether the race
    // badge shows 0.
    if (auto* view = m_view.Get()) view->RaceSelected(kind == PlayerChatChannelKind::RACE);
    if (auto* selected = m_selectedOne.Get()) selected->SetSelected(false);
    m_selectedOne = FindOne(kind, name);
    if (auto* selected = m_selectedOne.Get()) selected->SetSelected(true);
    auto& store = PlayerChatChannel::Instance();
    RxInfoPtr rx;
    if (kind == PlayerChatChannelKind::RACE) rx = store.RxRaceInfo();
    else if (auto* selected = m_selectedOne.Get()) rx = selected->GetRxInfo();
    if (!rx || !rx->Value()) {
        if (kind == PlayerChatChannelKind::RACE) UpdateRaceInfo(store.RxRaceInfo() ? store.RxRaceInfo()->Value() : nullptr);
        return;
    }
    if (rx->Value()->unreadCount > 0) {
        rx->Value()->unreadCount = 0;
        // The count was changed inside the same shared object, so the pointer is equal to the old
        // one and the notification has to be forced. With 5 unread lines the value becomes 0 and
        // the subscribers redraw with it.
        rx->SetValueAndForceNotify(rx->Value());
    } else if (kind == PlayerChatChannelKind::RACE) {
        // Nothing was unread, so no notification goes out; the header is redrawn directly because
        // its selected state may have changed.
        UpdateRaceInfo(rx->Value());
    }
}

ChatChannelOne* ChatChannelWindow::FindOne(PlayerChatChannelKind kind, const std::string& name) const {
    // Race lives in the header, so a search for it ends here with null; SetChannel relies on this
    // to clear the cell selection.
    if (kind == PlayerChatChannelKind::RACE) return nullptr;
    for (auto* one : GetAllOnes(true))
        if (one->IsEqual(kind, name)) return one;
    return nullptr;
}

bool ChatChannelWindow::Exits(PlayerChatChannelKind kind, const std::string& name) const {
    return kind == PlayerChatChannelKind::RACE || FindOne(kind, name) != nullptr;
}

// Empties the cell of one channel, and does nothing if there is none. It picks no other channel;
// the dashboard's CloseChannel does that afterwards.
void ChatChannelWindow::CloseChannel(PlayerChatChannelKind kind, const std::string& name) {
    if (auto* one = FindOne(kind, name)) {
        if (one == m_selectedOne.Get()) m_selectedOne = nullptr;
        // The highlight is removed before the cell is emptied, so the next channel that takes this
        // cell starts unpicked.
        one->SetSelected(false);
        one->Clear();
    }
}

void ChatChannelWindow::Close(Action completed, bool ani) {
    // The selection is dropped with the window, so no highlighted cell carries over to the next
    // opening.
    if (auto* selected = m_selectedOne.Get()) selected->SetSelected(false);
    m_selectedOne = nullptr;
    BaseWindow::Close(std::move(completed), ani);
}

} // namespace Norvik::Chat
