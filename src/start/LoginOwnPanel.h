#pragma once
// The sign-in panel of the login scene. A stored account signs in by quick login; a device without one
// is asked to create an account, registers, and is offered the sign-in entries (guest, games platform,
// social network, and a hidden e-mail entry). Every road ends in the channel selection, the side
// choice or back at the channel list. It keeps no state beyond what `PlayerAccount` holds.
#include "start/LoginBackPanel.h"
#include "core/LoginKind.h"
#include "network/HttpStatusCode.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvik::Start {

class ILoginProcess;
class Intro;
class LoginEmail;
class RaceOwnPanel;
class ServerOwnPanel;

// One sign-in entry.
class LoginOwnOne : public LoginPanelPart {
public:
    LoginKind Kind = LoginKind::Guest;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_label;

    void Label(const std::string& text);
};

class LoginOwnPanel : public LoginBackPanel {
public:
    using StatusCallback = std::function<void(bool succeeded, Network::HttpStatusCode status)>;
    using KindCallback = std::function<void(bool succeeded, LoginKind kind)>;

    static LoginOwnPanel& Create(engine::GameObject& parent);

    void Show();
    void Close();
    void MoveToServerOwn();
    void MoveToRaceOwn();
    void MoveToIntro();

    void TryQuickLogin();
    void Request_QuickLogin(StatusCallback callback);
    void TryAuthenticatedSocialWithQuickLogin(std::function<void()> callback);
    engine::Routine DoAuthenticatedSocial(KindCallback callback);
    void Request_RegisterStatus(std::function<void()> callback);
    std::shared_ptr<ILoginProcess> CreateLoginProcess();
    engine::Routine DoSocialAuthenticated(std::shared_ptr<ILoginProcess> process, KindCallback callback);
    void TryRegisterDevice();
    void Request_RegisterDevice(StatusCallback callback);
    void TrySelecteEmpireChannel();
    void Requeset_SelecteEmpireChannel(int channelNumber, StatusCallback callback);
    void ShowDialogAskNewAccount();
    void ShowDislogAskRetryWhenFailedQuickLogin();

    // The sign-in entries.
    void OnClick_SelectLoginOne(LoginOwnOne& one);
    void ShowDialogWithLoginGuest();
    void TryLoginGuest();
    void TryLoginSocial(std::shared_ptr<ILoginProcess> process);
    engine::Routine DoSocialLoginProcess(std::shared_ptr<ILoginProcess> process, KindCallback callback);
    void TryLoginFacebook();
    void TryLoginFackbookGuestJoin();
    void TryLoginFackbookSnsRegister();
    void TryLoginEmail();
    void OnClick_Close();
    void PlayBackButton() override;

    engine::GameObject* OwnRoot() const { return m_ownRoot.Get(); }
    LoginOwnOne* Entry(LoginKind kind) const;
    engine::Button* BtnClose() const { return m_btnClose.Get(); }

    engine::Ref<ServerOwnPanel> m_serverOwn;
    engine::Ref<RaceOwnPanel> m_raceOwn;
    engine::Ref<Intro> m_intro;
    engine::Ref<LoginEmail> m_loginEmail;
    engine::Ref<engine::GameObject> m_background;

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> m_ownRoot;
    engine::Ref<engine::Text> m_title, m_desc;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<LoginOwnOne> m_guest, m_google, m_facebook, m_email;
};

} // namespace Norvik::Start
