#pragma once
// The one shared share window: a hero, gremlin or battle payload posted into the race chat or whispered
// to a friend (typed, or picked in the friend picker). The offering screen sets the payload, the title
// and the description and shows it. One instance lives in the persistent scene, held by `GameCommon`.
#include "ui/BaseWindow.h"

#include "player/PlayerChatInfo.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <string>
#include <string_view>

namespace engine {
class InputField;
} // namespace engine

namespace Norvik::Chat {

class ShareFriendsWindow;

struct ShareTargetWindowView {
    engine::Ref<engine::Text> m_titleLabel, m_noteLabel;
    engine::Ref<engine::InputField> m_inputMsg;
    engine::Ref<engine::Text> m_placeholder;
    engine::Ref<engine::Toggle> m_tgRace, m_tgFriend;
    engine::Ref<engine::Text> m_raceToggleLabel, m_raceCaption, m_friendCaption;
    engine::Ref<UIButtonOne> m_btnClose, m_btnCancel, m_btnShare, m_btnFriends;
};

class ShareTargetWindow : public BaseWindow {
public:
    static ShareTargetWindow& Create(engine::GameObject& parent);
    // How the offering screens share: the shared window takes the payload, the title and description
    // terms' texts, and shows itself animated. False when the persistent scene holds no share window.
    static bool Offer(std::string payload, std::string_view titleTerm, std::string_view descTerm);

    void SetChat(std::string payload) { m_shareChat = std::move(payload); }
    void SetTitle(const std::string& text);
    void SetDesc(const std::string& text);
    // Sets the channel and turns on its toggle.
    void SetChannel(Player::PlayerChatChannelKind kind);
    // Puts a name into the input, which runs its check.
    void SetPlayerName(const std::string& name);
    bool UpdateName(const std::string& text) { return FilterBtnShare(text); }
    // Turns on the toggle of the current channel, then shows the window.
    void Show(Action completed = {}, bool ani = true) override;
    // Back to the race channel with an empty input and no payload, then closes.
    void Close(Action completed = {}, bool ani = true) override;
    // Whether `text` is a valid player name; the share button and the input's colour follow it.
    bool FilterBtnShare(const std::string& text);
    void OnClick_Share();
    void OnClick_Friends();

    Player::PlayerChatChannelKind Channel() const { return m_shareChannel; }
    const std::string& Payload() const { return m_shareChat; }
    const ShareTargetWindowView& View() const { return m_view; }
    ShareFriendsWindow* FriendsWindow() const { return m_shareFriendsWindow.Get(); }

protected:
    void Start() override;

private:
    void UpdateShareButton();

    ShareTargetWindowView m_view;
    engine::Ref<ShareFriendsWindow> m_shareFriendsWindow;
    Player::PlayerChatChannelKind m_shareChannel = Player::PlayerChatChannelKind::RACE;
    std::string m_shareChat;
};

} // namespace Norvik::Chat
