/*
 * Confirming a friend switches the share window to its whisper channel and writes the friend's
 * name into its input, where the player still has to press share; when the reference to that
 * window is empty, the choice is dropped.
 */
#include "chat/ShareFriendsWindow.h"

#include "chat/ShareTargetWindow.h"

#include "engine/core/GameObject.h"

namespace Norvik::Chat {

ShareFriendsWindow& ShareFriendsWindow::Build(engine::Scene& scene, engine::GameObject* parent, ShareTargetWindow& target) {
    const auto frame = BuildPickFrame(scene, parent, "ShareFriendsWindow");
    auto& window = frame.root->AddComponent<ShareFriendsWindow>();
    window.SetFrame(frame);
    window.m_shareTargetWindow = &target;
    return window;
}

void ShareFriendsWindow::OnSubmit(const Player::PlayerFriendInfo& chosen) {
    auto* target = m_shareTargetWindow.Get();
    if (!target) return;
    target->SetChannel(Player::PlayerChatChannelKind::WHISPER);
    target->SetPlayerName(chosen.name);
}

} // namespace Norvik::Chat
