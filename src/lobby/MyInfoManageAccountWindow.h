/*
 * Declares the account screen and the popups it opens. The main window holds one row per sign-in
 * kind, takes a shared ILoginProcess for linking, and gets the outcome as an HttpStatusCode. The
 * confirm popup covers both irreversible steps through its Mode, and the register popup takes an
 * address and a password and reports to a callback. Each window is made by a static Build that
 * returns a reference.
 */
#pragma once
// The account window: the link state of each sign-in kind, the roads to link the account to the games
// platform, the social network or an e-mail address, and the two irreversible steps (empire reset and
// change of account) behind an agree-box confirmation. Under the profile holder; the link flags live in
// the account store and are read again on every opening.
#include "ui/BaseWindow.h"

#include "core/LoginKind.h"
#include "network/HttpStatusCode.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <memory>
#include <string>

namespace engine {
class InputField;
} // namespace engine

namespace Norvik::Start {
// A forward declaration is enough here because the class is only named inside std::shared_ptr
// parameters; a source that calls its methods needs the full definition.
class ILoginProcess;
}

namespace Norvik::Lobby {

class MyInfoManageAccountOne : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_titleLabel, m_statusLabel;
    // Starts as Guest, so a row counts as the guest row until its kind is assigned.
    LoginKind m_loginKind = LoginKind::Guest;

    void Status(const std::string& text, engine::Color color);

protected:
    void Start() override;
};

class MyInfoResetConfirmWindow : public BaseWindow {
public:
    enum class Mode : int { DeleteEmpire = 0, LogOut = 1 };

    static MyInfoResetConfirmWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetMent(Mode mode);
    Mode GetMode() const { return m_mode; }
    void Show(Action completed = {}, bool ani = true) override;
    void OnValueChanged_Agree(bool value);
    void OnClick_Ok();
    void OnClick_Canel();
    void Requeset_ResetEmpire();
    void GoLoginSceneWithClearAndRemoveAll();

    engine::Ref<engine::Toggle> m_togglAgree;
    engine::Ref<UIButtonOne> m_btnAgree, m_btnCancel;
    engine::Ref<engine::Text> m_titleLabel, m_descLabel, m_agreeLabel, m_btnAgreeLabel, m_btnCanelLabel;

protected:
    void Start() override;

private:
    void SetButtons(bool value);
    // Starts as DeleteEmpire, so GetMode() answers with the empire reset until another mode is
    // stored.
    Mode m_mode = Mode::DeleteEmpire;
};

class MyInfoRegisterAccountWindow : public BaseWindow {
public:
    static MyInfoRegisterAccountWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void Show(Action completed = {}, bool ani = true) override;
    bool FilterEmailAndPassword(const std::string& email, const std::string& pw);
    void OnClick_LoginOk();
    void Request_EmailRegisterAsync(const std::string& email, const std::string& pw, std::function<void(Network::HttpStatusCode)> callback);

    engine::Ref<engine::InputField> m_inputEmail, m_inputPw;
    engine::Ref<UIButtonOne> m_btnOkOne;
    engine::Ref<engine::Button> m_closeButton;

protected:
    void Start() override;

private:
    std::string m_email;
    std::string m_pw;
};

class MyInfoManageAccountWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title, m_empireName, m_resetLabel, m_changeLabel;
    engine::Ref<engine::Button> m_reset, m_change, m_close;

protected:
    void Start() override;
};

class MyInfoManageAccountWindow : public BaseWindow {
public:
    static MyInfoManageAccountWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void Show(Action completed = {}, bool ani = true) override;
    void Setup();
    void OnRefreshSnsStatus();
    void OnClick_Confirm(MyInfoResetConfirmWindow::Mode mode);
    void OnClick_RegisterGooglePlay();
    void OnClick_RegisterFacebook();
    void OnClick_RegisterEmail();
    void BindProcess(std::shared_ptr<Start::ILoginProcess> loginProcess);
    // The process and the callback are taken by value, so the routine holds its own share of both
    // and does not depend on the caller's variables while it runs.
    engine::Routine DoBindProcess(std::shared_ptr<Start::ILoginProcess> loginProcess, std::function<void(Network::HttpStatusCode)> onCompleted);

    // Precondition: m_view is set. The pointer is dereferenced without a check, so call this only
    // once the view has been assigned.
    MyInfoManageAccountWindowView& View() const { return *m_view.Get(); }

    engine::Ref<MyInfoManageAccountWindowView> m_view;
    engine::Ref<MyInfoManageAccountOne> m_googleOne, m_facebookOne, m_emailOne, m_guestOne;
    engine::Ref<MyInfoResetConfirmWindow> m_confirmWindow;
    engine::Ref<MyInfoRegisterAccountWindow> m_registerAccountWindow;

protected:
    void Awake() override;
    void Start() override;

private:
    // The kind travels with the status code, so one handler can tell which sign-in a result
    // belongs to.
    void OnBindResult(LoginKind kind, Network::HttpStatusCode result);
};

} // namespace Norvik::Lobby
