#pragma once
// The friend choice of the user search: the player's own friends, one cell each; the friend confirmed
// gets a whisper channel in the chat dashboard. Built once under its opener and shown and hidden.
#include "chat/FriendChoiceBase.h"

#include "player/PlayerChatInfo.h"
#include "player/PlayerFriend.h"

#include <functional>
#include <string>

namespace Norvik::Chat {

// A friend of a picker: portrait and name.
class ChoiceUserOne : public PickUserOne<Player::PlayerFriendInfo, Player::PlayerFriendDto> {
public:
    static ChoiceUserOne& Build(engine::Scene& scene, engine::GameObject* parent);
};

// The friend pickers: the own friends in list order and a confirm that acts on the chosen one.
class FriendPickWindow : public PickUsersWindow<Player::PlayerFriendInfo, ChoiceUserOne> {
public:
    void OnClick_Submit() override;

protected:
    // The friend confirmed; the window closes after it.
    virtual void OnSubmit(const Player::PlayerFriendInfo& chosen) = 0;
    virtual const char* TitleTerm() const = 0;
    virtual const char* SubmitTerm() const = 0;

public:
    void Show(Action completed = {}, bool ani = true) override;
};

class ChoiceUsersWindow : public FriendPickWindow {
public:
    static constexpr const char* kPrefabAddress = "ChoiceUsersWindow";
    // Opens a channel in the chat dashboard: (kind, partner name, partner portrait id).
    using ChannelOpener = std::function<void(Player::PlayerChatChannelKind, const std::string&, int)>;

    static ChoiceUsersWindow& Build(engine::Scene& scene, engine::GameObject* parent);
    // The dashboard's `SetChannel`, set by the window's opener.
    void SetDashboard(ChannelOpener dashboard) { m_dashboardWindow = std::move(dashboard); }

protected:
    void OnSubmit(const Player::PlayerFriendInfo& chosen) override;
    const char* TitleTerm() const override { return "popup_msg_friend"; }
    const char* SubmitTerm() const override { return "button_confirm"; }

private:
    ChannelOpener m_dashboardWindow;
};

} // namespace Norvik::Chat
