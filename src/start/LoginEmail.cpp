#include "start/LoginEmail.h"

#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "core/VerifyFormat.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionLogin.h"
#include "player/PlayerAccount.h"
#include "start/LoginLayout.h"
#include "start/LoginOwnPanel.h"
#include "start/ServerOwnPanel.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Norvik::Start {

LoginEmail& LoginEmail::Create(engine::GameObject& parent) {
    auto& scene = *parent.scene();
    auto& root = LoginLayout::Full(scene, "LoginEmail", &parent);
    // Built inactive: the window's wake-up step labels the buttons assigned below.
    root.SetActive(false);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.8f});
    auto& window = root.AddComponent<LoginEmail>();
    window.m_titleFrame = &LoginLayout::Rect(scene, "TitleFrame", &root, {0, 400, 800, 100}).AddComponent<engine::Image>();
    window.m_title = &LoginLayout::Label(scene, "Title", &root, {0, 400, 800, 80}, 40);
    window.m_email = &LoginLayout::Input(scene, "Email", &root, {0, 200, 700, 90});
    window.m_passwd = &LoginLayout::Input(scene, "Passwd", &root, {0, 80, 700, 90});
    window.m_passwd->SetContentType(engine::ContentTypeKind::Password);
    window.m_btnBack = &LoginLayout::Button(scene, "BtnBack", &root, {400, 400, 90, 90});
    auto& login = LoginLayout::Rect(scene, "LoginRoot", &root, {0, -150, 800, 120});
    window.m_loginRoot = &login;
    window.m_loginYes = &LoginLayout::KitButton(scene, "BtnLoginYes", &login, {200, 0, 300, 100});
    window.m_loginNo = &LoginLayout::KitButton(scene, "BtnLoginNo", &login, {-200, 0, 300, 100});
    auto& join = LoginLayout::Rect(scene, "JoinRoot", &root, {0, -150, 800, 120});
    window.m_joinRoot = &join;
    window.m_joinYes = &LoginLayout::KitButton(scene, "BtnJoinYes", &join, {200, 0, 300, 100});
    window.m_joinNo = &LoginLayout::KitButton(scene, "BtnJoinNo", &join, {-200, 0, 300, 100});
    return window;
}

void LoginEmail::Awake() {
    if (auto* b = m_loginYes.Get()) b->SetLabel(TermLookup::GetValue("button_sign_in"));
    if (auto* b = m_loginNo.Get()) b->SetLabel(TermLookup::GetValue("title_register_in"));
    if (auto* b = m_joinYes.Get()) b->SetLabel(TermLookup::GetValue("title_register_in"));
    if (auto* b = m_joinNo.Get()) b->SetLabel(TermLookup::GetValue("navi_back"));
}

void LoginEmail::Start() {
    SetViewMode(ViewMode::Login);
    if (auto* input = m_email.Get()) Subscriptions().Add(input->onValueChanged.Subscribe([this](const std::string& t) { UpdateEmail(t); }));
    if (auto* input = m_passwd.Get()) Subscriptions().Add(input->onValueChanged.Subscribe([this](const std::string& t) { UpdatePW(t); }));
    if (auto* b = m_btnBack.Get()) Subscriptions().Add(b->onClick.Subscribe([this] {
        SfxManager::Play(SfxKind::ui_btn_back);
        Close();
    }));
    auto bind = [this](UIButtonOne* one, void (LoginEmail::*handler)()) {
        if (auto* b = one ? one->Button() : nullptr) Subscriptions().Add(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(m_loginYes.Get(), &LoginEmail::OnClick_LoginYes);
    bind(m_loginNo.Get(), &LoginEmail::OnClick_LoginNo);
    bind(m_joinYes.Get(), &LoginEmail::Onclick_JoinYes);
    bind(m_joinNo.Get(), &LoginEmail::OnClick_JonNo);
}

void LoginEmail::Show(Action completed, bool ani) { BaseWindow::Show(std::move(completed), ani); }

void LoginEmail::Close(Action completed, bool ani) {
    if (m_viewMode == ViewMode::Join) {
        SetViewMode(ViewMode::Login);
        return;
    }
    BaseWindow::Close(std::move(completed), ani);
    if (auto* panel = m_loginOwn.Get()) panel->Show();
}

void LoginEmail::OnClick_Close() { Close(); }

void LoginEmail::PlayBackButton() { Close(); }

void LoginEmail::SetViewMode(ViewMode mode) {
    m_viewMode = mode;
    auto* email = m_email.Get();
    auto* passwd = m_passwd.Get();
    const bool join = mode == ViewMode::Join;
    // The frame sprite is content; without it the frame image stays off.
    if (auto* frame = m_titleFrame.Get()) frame->SetEnabled(frame->sprite() != nullptr);
    if (auto* title = m_title.Get()) title->SetText(TermLookup::GetValue(join ? "title_register_in" : "title_sign_in"));
    if (auto* root = m_joinRoot.Get()) root->SetActive(join);
    if (auto* root = m_loginRoot.Get()) root->SetActive(!join);
    const auto& account = Player::PlayerAccount::Instance();
    if (email) email->SetTextWithoutNotify(join ? std::string() : account.Email);
    if (passwd) passwd->SetTextWithoutNotify(join ? std::string() : account.Passwd);
    m_lastEmail = email ? email->text() : std::string();
    m_lastPasswd = passwd ? passwd->text() : std::string();
    FilterEmailAndPassword(m_lastEmail, m_lastPasswd);
}

void LoginEmail::UpdateEmail(const std::string& text) {
    m_lastEmail = text;
    FilterEmailAndPassword(m_lastEmail, m_lastPasswd);
}

void LoginEmail::UpdatePW(const std::string& text) {
    m_lastPasswd = text;
    FilterEmailAndPassword(m_lastEmail, m_lastPasswd);
}

bool LoginEmail::FilterEmailAndPassword(const std::string& email, const std::string& pw) {
    const auto e = VerifyFormat::CheckEmail(email);
    const auto p = VerifyFormat::CheckPw(pw);
    LoginLayout::SetInputColor(m_email.Get(), e.color);
    LoginLayout::SetInputColor(m_passwd.Get(), p.color);
    const bool valid = e.valid && p.valid;
    if (auto* b = m_loginYes.Get()) b->SetInteractableButton(valid);
    if (auto* b = m_joinYes.Get()) b->SetInteractableButton(valid);
    return valid;
}

void LoginEmail::OnClick_LoginYes() { Request_EmailLoginAsync({}); }

void LoginEmail::Request_EmailLoginAsync(std::function<void()> callback) {
    const std::string email = m_email.Get() ? m_email->text() : std::string();
    const std::string passwd = m_passwd.Get() ? m_passwd->text() : std::string();
    if (!FilterEmailAndPassword(email, passwd)) return;
    m_lastEmail = email;
    m_lastPasswd = passwd;
    if (auto* b = m_loginYes.Get()) b->SetInteractableButton(false);
    std::make_shared<Network::HttpAction_Login_EmailLogin>(this, email, passwd)
        ->OnCompleted(
            [this, callback](const Network::HttpResponse&) {
                if (auto* b = m_loginYes.Get()) b->SetInteractableButton(true);
                LoginLayout::Toast("toast_login_complete");
                MoveSelectServer();
                if (callback) callback();
            },
            [this](Network::HttpStatusCode status) {
                if (auto* b = m_loginYes.Get()) b->SetInteractableButton(true);
                LoginLayout::ToastText(Network::HttpStatusUtil::ToStr(status), true);
                SetViewMode(ViewMode::Join);
            })
        ->RequestAsync();
}

void LoginEmail::Request_EmailJoinAsync() {
    std::make_shared<Network::HttpAction_Login_EmailJoin>(this, m_lastEmail, m_lastPasswd)
        ->OnCompleted(
            [this](const Network::HttpResponse&) {
                LoginLayout::Toast("msg_SignUp_Done");
                SetViewMode(ViewMode::Login);
            },
            [](Network::HttpStatusCode status) { LoginLayout::ToastText(Network::HttpStatusUtil::ToStr(status), true); })
        ->RequestAsync();
}

void LoginEmail::MoveSelectServer() {
    auto& account = Player::PlayerAccount::Instance();
    account.LoginKind = LoginKind::EMail;
    // The address is remembered for the form; the password was needed only by the call just sent, so
    // neither the account nor the form keeps it.
    account.Email = m_lastEmail;
    std::fill(m_lastPasswd.begin(), m_lastPasswd.end(), '\0');
    m_lastPasswd.clear();
    if (auto* passwd = m_passwd.Get()) passwd->SetTextWithoutNotify(std::string());
    Close({}, true);
    if (auto* server = m_serverOwn.Get()) server->Show();
}

void LoginEmail::OnClick_LoginNo() { SetViewMode(ViewMode::Join); }
void LoginEmail::Onclick_JoinYes() { Request_EmailJoinAsync(); }
void LoginEmail::OnClick_JonNo() {
    SfxManager::Play(SfxKind::ui_btn_back);
    Close();
}

} // namespace Norvik::Start
