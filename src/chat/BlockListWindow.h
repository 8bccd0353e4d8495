#pragma once
// The block list of the chat: loads the player's blocked players from the server when it opens, shows
// one cell each, and unblocks the one picked. Built once under the chat's channel list (or wherever its
// opener lays it out) and shown and hidden.
#include "chat/FriendChoiceBase.h"

#include "player/PlayerFriendBan.h"

#include <functional>
#include <string>

namespace Norvik::Chat {

class BanUserOne : public PickUserOne<Player::PlayerFriendBanInfo, Player::PlayerFriendBanDto> {
public:
    static BanUserOne& Build(engine::Scene& scene, engine::GameObject* parent);
};

class BanUsersWindow : public PickUsersWindow<Player::PlayerFriendBanInfo, BanUserOne> {
public:
    static constexpr const char* kPrefabAddress = "BanUsersWindow";
    static BanUsersWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    // Greys the unblock button, loads the list, then fills and shows the window (also after a failed load,
    // with what the store holds).
    void Show(Action completed = {}, bool ani = true) override;
    void SetSelectedOne(BanUserOne& cell) override;
    void OnClick_Submit() override;
    // One unblock at a time: false (nothing sent) while one is on its way.
    bool Request_RemoveBan(const std::string& name);
    bool IsRemovePending() const { return m_removePending; }

private:
    void Request_BanList(std::function<void()> completed);

    bool m_removePending = false;
};

} // namespace Norvik::Chat
