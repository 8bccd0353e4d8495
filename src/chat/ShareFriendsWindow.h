#pragma once
// The share window's friend picker: the own friends, one cell each; the friend confirmed becomes the
// share window's whisper target. Built once under the share window and shown and hidden.
#include "chat/FriendChoiceWindow.h"

namespace Norvik::Chat {

class ShareTargetWindow;

class ShareFriendsWindow : public FriendPickWindow {
public:
    static ShareFriendsWindow& Build(engine::Scene& scene, engine::GameObject* parent, ShareTargetWindow& target);

protected:
    void OnSubmit(const Player::PlayerFriendInfo& chosen) override;
    const char* TitleTerm() const override { return "popup_title_friend_share"; }
    const char* SubmitTerm() const override { return "button_confirm"; }

private:
    engine::Ref<ShareTargetWindow> m_shareTargetWindow;
};

} // namespace Norvik::Chat
