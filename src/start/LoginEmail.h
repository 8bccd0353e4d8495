#pragma once
// The e-mail sign-in window of the login scene, with its sign-in and sign-up views. Its entry on the
// sign-in panel is hidden, so only a changed content reaches it. A window of the login scene.
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <string>

namespace engine {
class InputField;
} // namespace engine

namespace Norvik::Start {

class LoginOwnPanel;
class ServerOwnPanel;

class LoginEmail : public BaseWindow {
public:
    enum class ViewMode : int { Login = 0, Join = 1 };

    static LoginEmail& Create(engine::GameObject& parent);

    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void OnClick_Close();
    void SetViewMode(ViewMode mode);
    ViewMode GetViewMode() const { return m_viewMode; }
    void UpdateEmail(const std::string& text);
    void UpdatePW(const std::string& text);
    bool FilterEmailAndPassword(const std::string& email, const std::string& pw);
    void OnClick_LoginYes();
    void OnClick_LoginNo();
    void Onclick_JoinYes();
    void OnClick_JonNo();
    void Request_EmailLoginAsync(std::function<void()> callback);
    void Request_EmailJoinAsync();
    void MoveSelectServer();
    void PlayBackButton() override;

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Image> m_titleFrame;
    engine::Ref<engine::InputField> m_email, m_passwd;
    engine::Ref<engine::GameObject> m_joinRoot, m_loginRoot;
    engine::Ref<UIButtonOne> m_joinYes, m_joinNo, m_loginYes, m_loginNo;
    engine::Ref<engine::Button> m_btnBack;
    engine::Ref<ServerOwnPanel> m_serverOwn;
    engine::Ref<LoginOwnPanel> m_loginOwn;

protected:
    void Awake() override;
    void Start() override;

private:
    ViewMode m_viewMode = ViewMode::Login;
    std::string m_lastEmail;
    std::string m_lastPasswd;
};

} // namespace Norvik::Start
