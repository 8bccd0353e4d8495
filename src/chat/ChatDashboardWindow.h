#pragma once
// The chat dashboard: the channel list on one side, the chat window of the selected channel on the other.
// The HUD's chat button opens it (after the friend lists were reloaded) and closes it; lines come from the
// chat stores, and a line the player writes shows only when the server sends it back.
#include "ui/BaseOne.h"
#include "ui/BaseOneWindow.h"
#include "ui/BaseWindow.h"

#include "player/PlayerChatInfo.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/rx/Event.h"
#include "ui/UiForward.h"

#include <string>

namespace Norvik::Chat {

class ChatChannelWindow;
class ChatDashboardWindow;
class ChatWindow;

class ChatOneView : public engine::Behaviour {
public:
    static constexpr float HERO_MIN_WIDTH_DEFAULT = 108;
    static constexpr float HERO_MIN_WIDTH_HALF = HERO_MIN_WIDTH_DEFAULT / 2;
    static constexpr const char* COLOR_MY = "#beffcc";
    static constexpr const char* COLOR_OTHER = "#FFCD56";
    static constexpr const char* COLOR_RECENT_TIME = "#9A9A9A";

    struct Hero {
        engine::Ref<engine::GameObject> root, body, msgCover;
        engine::Ref<engine::LayoutElement> layout;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> levelLabel;
    };

    // The system layout: the text centred, the time on the right.
    void SetData(const std::string& text, const std::string& time);
    // A player's line: the own ("my") layout or another player's.
    void SetLine(bool my, const std::string& text, const std::string& time, const std::string& sender,
                 const std::optional<engine::Sprite>& portrait, const std::string& level);
    engine::Button* GetBtnOther() const { return m_btnOther.Get(); }
    engine::Button* GetBtnBody() const { return m_btnBody.Get(); }

    Hero m_otherHero, m_myHero;
    engine::Ref<engine::Button> m_btnOther, m_btnBody;
    engine::Ref<engine::GameObject> m_headerRoot, m_msgRoot;
    engine::Ref<engine::Text> m_headerLeftLabel, m_headerRightLabel, m_msgLabel;
    engine::Ref<engine::LayoutGroup> m_msgBody;
};

// One chat line of the chat window.
class ChatOne : public BaseOneInfo<Player::PlayerChatInfo> {
public:
    static constexpr const char* kPrefabAddress = "ChatOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(InfoPtr info) override;
    ChatOneView* View() const { return m_view.Get(); }

    engine::Ref<ChatOneView> m_view;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;
};

class ChatWindowView : public engine::Behaviour {
public:
    UIButtonOne* GetBtnSubmit() const { return m_btnSubmit.Get(); }
    UIButtonOne* GetBtnExit() const { return m_btnExit.Get(); }
    // The leave button's interactable state.
    void BtnExitVisible(bool value);

    engine::Ref<engine::Text> m_placeholder;
    engine::Ref<UIButtonOne> m_btnSubmit, m_btnExit;

protected:
    void Start() override;
};

class ChatWindow : public BaseOneInfoWindow<Player::PlayerChatInfo, ChatOne> {
public:
    static constexpr size_t kMaxLength = 60;

    void SetChannelAndInfosAsync(Player::PlayerChatChannelKind kind, const std::string& name);
    void OnChat_Add(const InfoPtr& record);
    void OnClick_Submit();
    void OnEndEdit_Msg(const std::string& text);
    bool SubmitMessage(const std::string& text);
    void OnClick_Exit();
    void ShowProfile(ChatOne& cell);
    void Requeset_EmpireProfile(const std::string& userName);
    void ShowShare(const std::string& text);

    Player::PlayerChatChannelKind ChannelKind = Player::PlayerChatChannelKind::RACE;
    std::string ChannelName;

    engine::Ref<ChatWindowView> m_view;
    engine::Ref<engine::InputField> m_inputMsg;
    engine::Ref<ChatDashboardWindow> m_dashboardWindow;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription m_raceSub, m_whisperSub, m_inputSub;
    bool m_profilePending = false;
};

class ChatDashboardWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "ChatDashboardWindow";
    static ChatDashboardWindow& Create(engine::GameObject& parent);

    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void SetChannel(Player::PlayerChatChannelKind kind, const std::string& name, int heroImageId);
    void CloseChannel(Player::PlayerChatChannelKind kind, const std::string& name);

    ChatChannelWindow* ChannelWindow() const { return m_channelWindow.Get(); }
    ChatWindow* GetChatWindow() const { return m_chatWindow.Get(); }

    engine::Ref<ChatChannelWindow> m_channelWindow;
    engine::Ref<ChatWindow> m_chatWindow;

private:
    bool m_opening = false;
};

// Registers the chat cells under their addresses.
void RegisterChatPrefabs();

} // namespace Norvik::Chat
