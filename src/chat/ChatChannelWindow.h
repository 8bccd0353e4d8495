/*
 * Three parts share the work: ChatChannelOne shows one channel, ChatChannelWindowView holds the
 * race header and the buttons, and ChatChannelWindow connects both to the store and the dashboard.
 * Cells are bound to the store's own reactive channel objects, so a change there reaches the cell
 * without a call from the window. The window's references and popup handles are public because
 * ChatDashboardWindow::Create fills them in before the list is used.
 */
#pragma once
// The channel list of the chat dashboard: the race header with the side's name, emblem and unread count,
// one cell per whisper partner, and the new-whisper and block-list buttons. It follows the channel store:
// a whisper channel added there gets a cell at the end at once.
#include "ui/BaseOne.h"
#include "ui/BaseOneWindow.h"
#include "core/PopupHandle.h"

#include "player/PlayerChatChannel.h"

#include "engine/core/Object.h"
#include "engine/rx/Event.h"
#include "ui/UiForward.h"

#include <string>
#include <vector>

namespace Norvik::Chat {

// A forward declaration is enough for the reference below, and it keeps the two headers from
// including each other.
class ChatDashboardWindow;

// Holds the parts of one cell, filled in by ChatChannelOne::Build; the behaviour is in
// ChatChannelOne.
class ChatChannelOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_background, m_heroIcon;
    engine::Ref<engine::Text> m_title, m_unreadLabel;
    engine::Ref<engine::GameObject> m_unreadRoot, m_selectedCover;
};

class ChatChannelOne : public BaseOneRxInfo<Player::PlayerChatChannelInfo> {
public:
    static constexpr const char* kPrefabAddress = "ChatChannelOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void Clear() override;
    void SetSelected(bool value, bool ani = false) override;
    bool IsEqual(Player::PlayerChatChannelKind kind, const std::string& name) const;
    // Gives out the bound channel itself, not a copy; ChatChannelWindow::SetChannel resets the
    // unread count through it.
    RxInfoPtr GetRxInfo() const { return m_rxInfo; }
    ChatChannelOneView* View() const { return m_view.Get(); }

    engine::Ref<ChatChannelOneView> m_view;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& channel) override;
};

class ChatChannelWindowView : public engine::Behaviour {
public:
    bool RaceSelected() const { return m_raceSelected; }
    // Stores the flag and recolours the header; the unread badge is left to
    // ChatChannelWindow::UpdateRaceInfo, which reads the flag.
    void RaceSelected(bool value);
    void RaceUnreadCount(int count);
    void ArrowUp(bool value);
    void ArrowDown(bool value);

    engine::Ref<engine::Button> m_raceButton;
    engine::Ref<engine::Text> m_raceTitle, m_raceUnreadCount;
    engine::Ref<engine::Image> m_raceBackground, m_raceImage, m_arrowUp, m_arrowDown;
    engine::Ref<engine::GameObject> m_raceUnreadCountRoot;
    engine::Ref<UIButtonOne> m_btnPrivate, m_btnBanList;

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool m_raceSelected = false;
};

class ChatChannelWindow : public BaseOneRxInfoWindow<Player::PlayerChatChannelInfo, ChatChannelOne> {
public:
    using InfoPtr = std::shared_ptr<Player::PlayerChatChannelInfo>;
    using BaseOneRxInfoWindow::FindOne;

    void UpdateRaceInfo(const InfoPtr& channel);
    void UpdateAddRxInfo(const RxInfoPtr& rxChannel);
    void UpdateRemoveRxInfo(const RxInfoPtr& rxChannel);
    void OnClick_World();
    void OnClick_Whisper();
    void OnClick_BanList();
    void SetSeltectedOne(ChatChannelOne& cell);
    void SetChannel(Player::PlayerChatChannelKind kind, const std::string& name);
    ChatChannelOne* FindOne(Player::PlayerChatChannelKind kind, const std::string& name) const;
    // True for race without a search, since the header stands for it.
    bool Exits(Player::PlayerChatChannelKind kind, const std::string& name) const;
    void CloseChannel(Player::PlayerChatChannelKind kind, const std::string& name);
    void Close(Action completed = {}, bool ani = true) override;
    // Binds a channel to a free cell, or a new one, placed last.
    void AppendChannel(const RxInfoPtr& rxChannel);

    engine::Ref<ChatChannelWindowView> m_view;
    engine::Ref<ChatDashboardWindow> m_dashboardWindow;
    // Set by the dashboard, which creates both popups under its own root.
    PopupHandle m_searchUserWindow, m_banUsersWindow;
    // Null while the race channel is open or no channel is picked.
    engine::Ref<ChatChannelOne> m_selectedOne;

protected:
    void Start() override;

private:
    void WatchRace(const RxInfoPtr& race);

    std::vector<engine::Subscription> m_subs;
    // Kept apart from m_subs because WatchRace disposes and replaces it, while the list
    // subscriptions are made once in Start.
    engine::Subscription m_raceSub;
};

} // namespace Norvik::Chat
