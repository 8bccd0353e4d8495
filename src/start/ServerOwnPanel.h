#pragma once
// The channel list of the login scene: one row per channel of every region of the server information.
// Choosing a row points the login, game and chat addresses at that channel's servers and makes its
// region's account record active; game start hands over to the sign-in panel. Lives with the scene.
#include "start/LoginBackPanel.h"
#include "network/HttpServerInfo.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <string>
#include <utility>
#include <vector>

namespace Norvik {

class UIButtonOne;

namespace Start {

class LoginOwnPanel;
class LoginScene;
class ServerOwnPanel;

class ServerOwnOne : public LoginPanelPart {
public:
    Network::ChannelInfo Info;

    // (text, colour) of a chat server status.
    static std::pair<std::string, engine::Color> GetStatus(int status);

    void SetInfo(const Network::ChannelInfo& info) { Info = info; }
    void UpdateInfoView();
    bool IsSelected() const;
    void SetSelected(bool selected);
    engine::Button* Button() const { return m_button.Get(); }
    void OnClick_ChoiceOne();

    engine::Ref<engine::Text> m_txtNumber, m_txtName, m_txtStatus;
    engine::Ref<engine::Image> m_imgStatus;
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<engine::Button> m_button;
    engine::Ref<ServerOwnPanel> m_panel;

protected:
    void Start() override;
};

class ServerOwnPanel : public LoginBackPanel {
public:
    static ServerOwnPanel& Create(engine::GameObject& parent);

    void Show();
    void Close();
    void SetupOnes();
    // The rows under the list content: the shown ones, or all with `includeInactive`.
    std::vector<ServerOwnOne*> GetOneArray(bool includeInactive = false) const;
    ServerOwnOne& CreateOne();
    void SetSelect(ServerOwnOne& one);
    ServerOwnOne* Selected() const { return m_selected.Get(); }
    void OnClick_GameStart();
    void OnClick_Close();
    void MoveToLoginOwn();
    void MoveToTitle();
    void PlayBackButton() override;
    UIButtonOne* BtnGameStart() const { return m_btnGameStart.Get(); }

    engine::Ref<LoginOwnPanel> m_loginOwn;
    engine::Ref<LoginScene> m_loginScene;

protected:
    void Start() override;

private:
    engine::Ref<engine::ScrollRect> m_scroll;
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<UIButtonOne> m_btnGameStart;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Text> m_title, m_gameStartTitle;
    engine::Ref<ServerOwnOne> m_selected;
};

} // namespace Start
} // namespace Norvik
