/*
 * Shows which login services the account is linked to, links further ones, and offers the account
 * reset and the change of account behind a confirmation. The account window asks the server for
 * the link status before it appears, and Setup copies that status into the rows. Google Play
 * linking runs as a coroutine of login steps, Facebook linking as a chain of callbacks under the
 * waiting indicator, and e-mail through a form of its own. Reset and change of account both end in
 * GoLoginSceneWithClearAndRemoveAll, which closes the profile and leaves for the login scene.
 */
#include "lobby/MyInfoManageAccountWindow.h"

#include "lobby/LobbyWidgets.h"
#include "lobby/MyInfoAccountInfo.h"

#include "core/GameController.h"
#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "core/VerifyFormat.h"
#include "network/actions/HttpActionEmpire.h"
#include "network/actions/HttpActionLogin.h"
#include "player/PlayerAccount.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireInfoDto.h"
#include "player/PlayerSocial.h"
#include "start/LoginProcess.h"
#include "ui/DialogConfirm.h"
#include "ui/UIButtonOne.h"
#include "ui/WaitingSingle.h"

#include "core/GameCommon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiLook.h"

namespace Norvik::Lobby {

using namespace widgets;

namespace {

const engine::Log s_log("lobby");

// Does nothing when there is no GameCommon or its waiting object is not a WaitingSingle;
// HideWaiting makes the same test, so the two can be called freely in pairs.
void ShowWaiting() {
    auto* common = GameCommon::Instance();
    if (auto* waiting = common ? dynamic_cast<WaitingSingle*>(common->GetWaiting()) : nullptr) waiting->Show({0, 0, 0});
}

void HideWaiting() {
    auto* common = GameCommon::Instance();
    if (auto* waiting = common ? dynamic_cast<WaitingSingle*>(common->GetWaiting()) : nullptr) waiting->Hide(nullptr, {});
}

// Asks `termKey` with OK and Cancel; `ok` runs after the dialog closed by OK.
void AskOkCancel(std::string_view termKey, std::function<void()> ok) {
    auto* dialog = Confirm();
    // Without a dialog nobody can agree, so `ok` is dropped and the key logged; the action never
    // runs unconfirmed.
    if (!dialog) {
        s_log.Error("no confirm dialog for {}", termKey);
        return;
    }
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(Term(termKey));
    dialog->onOkAfterClosed = std::move(ok);
    dialog->Show(BoxButton::OKCancel);
}

MyInfoManageAccountOne& MakeRow(engine::Scene& scene, const char* name, engine::GameObject* parent, float y, LoginKind kind) {
    auto& go = MakeRect(scene, name, parent, {0, y, 800, 110});
    // The statuses come in bright red, yellow and grey, which only read on a ground near black.
    go.AddComponent<engine::Image>().SetColor({15 / 255.0f, 18 / 255.0f, 23 / 255.0f, 1});
    auto& row = go.AddComponent<MyInfoManageAccountOne>();
    row.m_button = &go.AddComponent<engine::Button>();
    row.m_titleLabel = &MakeLabel(scene, "Title", &go, {-200, 0, 360, 60});
    row.m_titleLabel->SetColor(engine::look::kText);
    row.m_statusLabel = &MakeLabel(scene, "Status", &go, {220, 0, 320, 60});
    // The kind drives the rest of the row: Start picks the title by it, and Setup asks for the
    // status of that kind.
    row.m_loginKind = kind;
    return row;
}

} // namespace

// ---- Row ----

void MyInfoManageAccountOne::Start() {
    // Service names are fixed text and not translated terms. A kind without a case leaves the
    // label as it was built.
    const char* title = nullptr;
    switch (m_loginKind) {
    case LoginKind::Google_Play: title = "Google Play"; break;
    case LoginKind::Apple_GameCenter: title = "Apple GameCenter"; break;
    case LoginKind::Facebook: title = "Facebook"; break;
    case LoginKind::EMail: title = "E-Mail"; break;
    case LoginKind::Guest: title = "Guest"; break;
    default: break;
    }
    if (title) SetText(m_titleLabel.Get(), title);
}

void MyInfoManageAccountOne::Status(const std::string& text, engine::Color color) {
    if (auto* label = m_statusLabel.Get()) {
        label->SetText(text);
        label->SetColor(color);
    }
}

// ---- Reset and change-account confirmation ----

MyInfoResetConfirmWindow& MyInfoResetConfirmWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto [w, root, panel] = MakePopupWith<MyInfoResetConfirmWindow>(scene, "MyInfoResetConfirmWindow", parent,
                                                                    860, 800, PopupPanelKind::Fixed);
    w.m_titleLabel = &MakeLabel(scene, "Title", &panel, {0, 330, 760, 70});
    w.m_descLabel = &MakeLabel(scene, "Desc", &panel, {0, 120, 760, 300});
    auto& toggle = MakeToggle(scene, "ToggleAgree", &panel, {0, -120, 700, 80});
    w.m_togglAgree = &toggle;
    // The toggle and the buttons come with labels of their own, so these are looked up among the
    // children and kept for SetMent to fill.
    w.m_agreeLabel = toggle.gameObject().GetComponentInChildren<engine::Text>(true);
    w.m_btnAgree = &MakeButton(scene, "BtnAgree", &panel, {180, -300, 300, 100});
    w.m_btnCancel = &MakeButton(scene, "BtnCancel", &panel, {-180, -300, 300, 100});
    w.m_btnAgreeLabel = w.m_btnAgree->gameObject().GetComponentInChildren<engine::Text>(true);
    w.m_btnCanelLabel = w.m_btnCancel->gameObject().GetComponentInChildren<engine::Text>(true);
    return w;
}

void MyInfoResetConfirmWindow::Start() {
    if (auto* toggle = m_togglAgree.Get()) {
        toggle->onValueChanged.Subscribe([this](bool value) { OnValueChanged_Agree(value); }).AddTo(*this);
    }
    OnClick(m_btnAgree.Get(), *this, [this] { OnClick_Ok(); });
    OnClick(m_btnCancel.Get(), *this, [this] { OnClick_Canel(); });
}

// Call this before Show: the mode selects the texts and also what OnClick_Ok will do. A mode
// without a branch here gets empty texts, with only the cancel label filled.
void MyInfoResetConfirmWindow::SetMent(Mode mode) {
    m_mode = mode;
    std::string title, desc, agree, ok;
    if (mode == Mode::DeleteEmpire) {
        title = Term("popup_title_accountreset");
        desc = Term("popup_msg_accountreset");
        agree = Term("popup_msg_check");
        ok = Term("button_confirm");
    } else if (mode == Mode::LogOut) {
        title = Term("popup_relogin");
        desc = Term("popup_msg_guestdelete");
        agree = Term("popup_msg_check_agree");
        ok = Term("button_confirm");
    }
    SetText(m_titleLabel.Get(), title);
    SetText(m_descLabel.Get(), desc);
    SetText(m_agreeLabel.Get(), agree);
    SetText(m_btnAgreeLabel.Get(), ok);
    SetText(m_btnCanelLabel.Get(), Term("button_cancel"));
}

void MyInfoResetConfirmWindow::SetButtons(bool value) {
    if (auto* b = m_btnAgree.Get()) b->SetInteractableButton(value);
    if (auto* b = m_btnCancel.Get()) b->SetInteractableButton(value);
}

void MyInfoResetConfirmWindow::Show(Action completed, bool ani) {
    // The tick is removed silently, since a notification would run OnValueChanged_Agree and play
    // the checkbox sound on opening. For the same reason the buttons have to be locked by hand on
    // the next line; agreement must be given anew at each opening.
    if (auto* toggle = m_togglAgree.Get()) toggle->SetIsOnWithoutNotify(false);
    SetButtons(false);
    BaseWindow::Show(std::move(completed), ani);
}

void MyInfoResetConfirmWindow::OnValueChanged_Agree(bool value) {
    SfxManager::Play(SfxKind::ui_checkbox);
    SetButtons(value);
}

void MyInfoResetConfirmWindow::OnClick_Canel() { Close(); }

void MyInfoResetConfirmWindow::OnClick_Ok() {
    SfxManager::Play(SfxKind::ui_btn_common);
    // Changing the account leaves straight away, whereas a reset first needs the server's consent
    // and leaves only from its success callback.
    if (m_mode == Mode::LogOut) GoLoginSceneWithClearAndRemoveAll();
    else if (m_mode == Mode::DeleteEmpire) Requeset_ResetEmpire();
}

// On success the toast is shown even if the window is gone by then, but the way to the login scene
// needs the window alive. On failure the player stays here and sees the error toast.
void MyInfoResetConfirmWindow::Requeset_ResetEmpire() {
    engine::Ref<MyInfoResetConfirmWindow> self(this);
    std::make_shared<Network::HttpAction_Empire_Reset>(this)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                ToastTerm("toast_accountreset_complete");
                if (auto* me = self.Get()) me->GoLoginSceneWithClearAndRemoveAll();
            },
            [](Network::HttpStatusCode) { ToastTerm("toast_accountreset_failed", true); })
        ->RequestAsync();
}

void MyInfoResetConfirmWindow::GoLoginSceneWithClearAndRemoveAll() {
    // The holder is found upwards because this window is built beneath the account window, itself
    // a child of the holder. Its windows are closed first, then the controller changes the scene;
    // a missing holder does not stop the second step.
    if (auto* holder = GetComponentInParent<MyInfoAccountInfo>()) holder->Close();
    if (auto* controller = GameController::Instance()) controller->GoLoginSceneWithStopAndClearAndSignOut();
}

// ---- E-mail form ----

MyInfoRegisterAccountWindow& MyInfoRegisterAccountWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto [w, root, panel] = MakePopupWith<MyInfoRegisterAccountWindow>(scene, "MyInfoRegisterAccountWindow", parent,
                                                                       860, 700, PopupPanelKind::Fixed);
    w.m_inputEmail = &MakeInput(scene, "InputEmail", &panel, {0, 150, 700, 90});
    w.m_inputPw = &MakeInput(scene, "InputPw", &panel, {0, 30, 700, 90});
    w.m_inputPw->SetContentType(engine::ContentTypeKind::Password);
    w.m_btnOkOne = &MakeButton(scene, "BtnOk", &panel, {0, -200, 300, 100});
    w.m_closeButton = &MakePlainButton(scene, "BtnClose", &panel, {380, 300, 90, 90});
    return w;
}

void MyInfoRegisterAccountWindow::Start() {
    if (auto* ok = m_btnOkOne.Get()) ok->SetLabel(Term("title_sign_in"));
    if (auto* input = m_inputEmail.Get()) {
        // Either field can change first, so each handler stores its own text and checks it
        // together with the last text of the other. AddTo ends the subscriptions with this
        // component, which the handlers capture directly.
        input->onValueChanged.Subscribe([this](const std::string& text) {
            m_email = text;
            FilterEmailAndPassword(m_email, m_pw);
        }).AddTo(*this);
    }
    if (auto* input = m_inputPw.Get()) {
        input->onValueChanged.Subscribe([this](const std::string& text) {
            m_pw = text;
            FilterEmailAndPassword(m_email, m_pw);
        }).AddTo(*this);
    }
    OnClick(m_btnOkOne.Get(), *this, [this] { OnClick_LoginOk(); });
    OnClick(m_closeButton.Get(), *this, [this] { Close(); });
}

void MyInfoRegisterAccountWindow::Show(Action completed, bool ani) {
    // OK starts locked at each opening and unlocks with the first edit that leaves both fields
    // valid.
    if (auto* ok = m_btnOkOne.Get()) ok->SetInteractableButton(false);
    BaseWindow::Show(std::move(completed), ani);
}

// Checks both texts and updates the form along the way: a valid field turns green, another white,
// and OK unlocks only if both pass. With a valid address and a rejected password, the address is
// green, the password white, OK locked and the result false.
bool MyInfoRegisterAccountWindow::FilterEmailAndPassword(const std::string& email, const std::string& pw) {
    const auto e = VerifyFormat::CheckEmail(email);
    const auto p = VerifyFormat::CheckPw(pw);
    auto colour = [](engine::InputField* input, bool valid) {
        if (auto* text = input ? input->textComponent() : nullptr) text->SetColor(valid ? engine::Color(0, 1, 0, 1) : engine::Color::White());
    };
    colour(m_inputEmail.Get(), e.valid);
    colour(m_inputPw.Get(), p.valid);
    const bool valid = e.valid && p.valid;
    if (auto* ok = m_btnOkOne.Get()) ok->SetInteractableButton(valid);
    return valid;
}

void MyInfoRegisterAccountWindow::OnClick_LoginOk() {
    // The texts are taken from the fields themselves and checked once more, so what is sent is
    // what passed the check. A missing field counts as empty text.
    const std::string email = m_inputEmail ? m_inputEmail->text() : std::string();
    const std::string pw = m_inputPw ? m_inputPw->text() : std::string();
    if (!FilterEmailAndPassword(email, pw)) return;
    // Written back without notification, so the change handlers do not run the check again for
    // text that has just passed it.
    if (auto* input = m_inputEmail.Get()) input->SetTextWithoutNotify(email);
    if (auto* input = m_inputPw.Get()) input->SetTextWithoutNotify(pw);
    // Locked while the request is under way, so a second click cannot send it twice. Both outcomes
    // of the request unlock it.
    if (auto* ok = m_btnOkOne.Get()) ok->SetInteractableButton(false);
    Request_EmailRegisterAsync(email, pw, {});
}

void MyInfoRegisterAccountWindow::Request_EmailRegisterAsync(const std::string& email, const std::string& pw,
                                                             std::function<void(Network::HttpStatusCode)> callback) {
    engine::Ref<MyInfoRegisterAccountWindow> self(this);
    // Shared by success and failure. It holds a Ref because the form may be destroyed before the
    // answer comes; the dialog, toast and `callback` below do not need the form and run
    // regardless.
    auto reenable = [self] {
        if (auto* me = self.Get())
            if (auto* ok = me->m_btnOkOne.Get()) ok->SetInteractableButton(true);
    };
    std::make_shared<Network::HttpAction_Login_EmailRegister>(this, email, pw)
        ->OnCompleted(
            [reenable, callback](const Network::HttpResponse&) {
                reenable();
                if (auto* dialog = Confirm()) {
                    dialog->SetViewMode(ViewMode::ConfirmNote);
                    dialog->SetNote(Term("msg_login_email_ok"));
                    dialog->Show(BoxButton::OK);
                }
                if (callback) callback(Network::HttpStatusCode::SUCCESS);
            },
            [reenable, callback](Network::HttpStatusCode status) {
                reenable();
                // Only an address already registered gets its own message; other failures share
                // the general one. `callback` receives the exact status in either case.
                ToastTerm(status == Network::HttpStatusCode::LOGIN_USER_ALREADY_EXISTS ? "msg_login_email_already" : "msg_login_email_fail", true);
                if (callback) callback(status);
            })
        ->RequestAsync();
}

// ---- Account window ----

void MyInfoManageAccountWindowView::Start() {
    SetText(m_title.Get(), Term("option_account"));
    SetText(m_resetLabel.Get(), Term("button_account_reset"));
    SetText(m_changeLabel.Get(), Term("button_account_change"));
}

MyInfoManageAccountWindow& MyInfoManageAccountWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto [v, root, panel] = MakePopupWith<MyInfoManageAccountWindowView>(scene, "MyInfoManageAccountWindow", parent, 900, 1000);
    v.m_title = &MakeLabel(scene, "Title", &panel, {0, 440, 700, 70});
    v.m_close = &MakePlainButton(scene, "BtnClose", &panel, {400, 440, 90, 90});
    v.m_empireName = &MakeLabel(scene, "EmpireName", &panel, {0, 365, 700, 60});
    auto& w = root.AddComponent<MyInfoManageAccountWindow>();
    w.m_view = &v;
    // Rows are 110 px high and stand 120 apart, at 250, 130, 10 and -110, which leaves gaps of 10
    // px between them.
    w.m_googleOne = &MakeRow(scene, "RowGooglePlay", &panel, 250, LoginKind::Google_Play);
    w.m_facebookOne = &MakeRow(scene, "RowFacebook", &panel, 130, LoginKind::Facebook);
    w.m_emailOne = &MakeRow(scene, "RowEmail", &panel, 10, LoginKind::EMail);
    w.m_guestOne = &MakeRow(scene, "RowGuest", &panel, -110, LoginKind::Guest);
    // A structured binding is not captured by a lambda under every compiler: the panel by a plain name.
    auto& buttonRow = panel;
    // One call yields both parts: the button is returned, and its label is stored through the
    // reference. At x = -200 and 200 with a width of 340 the two buttons leave 60 px between them.
    auto button = [&](const char* name, float x, engine::Ref<engine::Text>& label) -> engine::Button& {
        auto& b = MakePlainButton(scene, name, &buttonRow, {x, -410, 340, 100});
        label = &MakeLabel(scene, "Label", &b.gameObject(), {0, 0, 340, 100});
        return b;
    };
    v.m_reset = &button("BtnReset", -200, v.m_resetLabel);
    v.m_change = &button("BtnChange", 200, v.m_changeLabel);
    // Both are built beneath this window's root, so the holder's Close reaches them too, and the
    // confirmation can find the holder among its parents.
    w.m_confirmWindow = &MyInfoResetConfirmWindow::Build(scene, &root);
    w.m_registerAccountWindow = &MyInfoRegisterAccountWindow::Build(scene, &root);
    return w;
}

void MyInfoManageAccountWindow::Awake() {
    // The e-mail row is only hidden: it still gets its click handler in Start and its status in
    // Setup.
    if (auto* row = m_emailOne.Get()) row->gameObject().SetActive(false);
}

void MyInfoManageAccountWindow::Start() {
    auto& v = View();
    OnClick(v.m_reset.Get(), *this, [this] { OnClick_Confirm(MyInfoResetConfirmWindow::Mode::DeleteEmpire); });
    OnClick(v.m_change.Get(), *this, [this] { OnClick_Confirm(MyInfoResetConfirmWindow::Mode::LogOut); });
    OnClick(v.m_close.Get(), *this, [this] {
        SfxManager::Play(SfxKind::ui_btn_back);
        Close();
    });
    // The guest row gets no handler, as it only displays a status.
    if (auto* row = m_googleOne.Get()) OnClick(row->m_button.Get(), *this, [this] { OnClick_RegisterGooglePlay(); });
    if (auto* row = m_emailOne.Get()) OnClick(row->m_button.Get(), *this, [this] { OnClick_RegisterEmail(); });
    if (auto* row = m_facebookOne.Get()) OnClick(row->m_button.Get(), *this, [this] { OnClick_RegisterFacebook(); });
}

// The window opens only once the status request has succeeded, so that its rows never appear with
// an outdated status; there is a delay between this call and the window.
void MyInfoManageAccountWindow::Show(Action completed, bool ani) {
    engine::Ref<MyInfoManageAccountWindow> self(this);
    // The lambda is not mutable, so an action captured by value would be const and could not be
    // moved out. Behind the shared pointer it can be handed on to BaseWindow::Show.
    auto shared = std::make_shared<Action>(std::move(completed));
    std::make_shared<Network::HttpAction_Login_RegisterStatus>(this)
        ->OnCompleted([self, shared, ani](const Network::HttpResponse&) {
            auto* me = self.Get();
            if (!me) return;
            me->Setup();
            me->BaseWindow::Show(std::move(*shared), ani);
        })
        ->RequestAsync();
}

// Run this after a status request has been answered, as both callers do, because it reads the
// stored registerStatus and asks for nothing itself. Without an empire record the name label keeps
// its text, while the rows are still updated.
void MyInfoManageAccountWindow::Setup() {
    auto* empire = Player::PlayerEmpire::Instance();
    if (empire && empire->GetInfo())
        SetText(View().m_empireName.Get(), Outside(Player::PlayerEmpireInfoDto(empire->GetInfo()).GetUserName()));
    const Player::PlayerAccountRegisterDto dto(Player::PlayerAccount::Instance().registerStatus);
    for (auto* row : {m_googleOne.Get(), m_emailOne.Get(), m_guestOne.Get(), m_facebookOne.Get()}) {
        if (!row) continue;
        const auto status = dto.GetStatus(row->m_loginKind);
        row->Status(status.text, HelperColor::Make(status.color, 1.0f));
    }
}

// Last step of the Facebook link: fetches the new status and redraws the rows. It also takes over
// the waiting indicator from OnClick_RegisterFacebook, so both outcomes hide it, even if the
// window is gone.
void MyInfoManageAccountWindow::OnRefreshSnsStatus() {
    engine::Ref<MyInfoManageAccountWindow> self(this);
    std::make_shared<Network::HttpAction_Login_RegisterStatus>(this)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                if (auto* me = self.Get()) me->Setup();
                HideWaiting();
            },
            [](Network::HttpStatusCode) {
                s_log.Warn("FacebookRegistry Error");
                HideWaiting();
            })
        ->RequestAsync();
}

void MyInfoManageAccountWindow::OnClick_Confirm(MyInfoResetConfirmWindow::Mode mode) {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* confirm = m_confirmWindow.Get()) {
        confirm->SetMent(mode);
        confirm->Show();
    }
}

void MyInfoManageAccountWindow::OnClick_RegisterGooglePlay() {
    SfxManager::Play(SfxKind::ui_slot_common);
    engine::Ref<MyInfoManageAccountWindow> self(this);
    // The login process is created only after OK and only if the window still exists, so
    // cancelling starts nothing.
    AskOkCancel("msg_connect_googleplay", [self] {
        auto* me = self.Get();
        if (!me) return;
        me->BindProcess(std::make_shared<Start::GoogleLoginProcess>(engine::Ref<engine::Behaviour>(me)));
    });
}

void MyInfoManageAccountWindow::BindProcess(std::shared_ptr<Start::ILoginProcess> loginProcess) {
    engine::Ref<MyInfoManageAccountWindow> self(this);
    // Read before the process is moved into the routine below; afterwards loginProcess is empty.
    const LoginKind kind = loginProcess->Kind();
    auto onCompleted = [self, kind](Network::HttpStatusCode result) {
        if (auto* me = self.Get()) me->OnBindResult(kind, result);
    };
    StartRoutine(DoBindProcess(std::move(loginProcess), std::move(onCompleted)));
}

// Runs the steps in a fixed order, each waiting for the one before: initialise, authenticate, get
// the id, bind it to the server. The process is taken by value so that the coroutine keeps it
// alive across the waits. `onCompleted` is called only if the bind step is reached; a refused
// authentication or a blank id ends the routine quietly.
engine::Routine MyInfoManageAccountWindow::DoBindProcess(std::shared_ptr<Start::ILoginProcess> loginProcess,
                                                         std::function<void(Network::HttpStatusCode)> onCompleted) {
    using Start::ILoginProcess;
    co_await engine::EndOfFrame();
    engine::Routine init = Start::DoLoginStep(*loginProcess, &ILoginProcess::InitAsync);
    co_await std::move(init);
    engine::Routine authenticate = Start::DoLoginStep(*loginProcess, &ILoginProcess::TryAuthenticatedFromPlatformAsync);
    co_await std::move(authenticate);
    if (!loginProcess->Authenticated()) co_return;
    engine::Routine getId = Start::DoLoginStep(*loginProcess, &ILoginProcess::GetIdFromPlatformAsync);
    co_await std::move(getId);
    // An id made only of spaces, tabs or line breaks counts as none: "  " stops here, " 42" goes
    // on.
    if (loginProcess->Id().find_first_not_of(" \t\r\n") == std::string::npos) co_return;
    engine::Routine bind = Start::DoLoginStep(*loginProcess, &ILoginProcess::BindIdToServerAsync);
    co_await std::move(bind);
    if (onCompleted) onCompleted(loginProcess->BindIdResult());
}

// If the platform account already belongs to a player, the question offers the login scene
// instead, and the window stays open. Success tells the listeners which service was linked and
// closes the window; another result changes nothing here.
void MyInfoManageAccountWindow::OnBindResult(LoginKind kind, Network::HttpStatusCode result) {
    if (result == Network::HttpStatusCode::LOGIN_USER_SNS_ALREADY_EXISTS) {
        AskOkCancel("msg_login_googleplay", [] {
            if (auto* controller = GameController::Instance()) controller->GoLoginSceneWithStopAndClearAndSignOut();
        });
        return;
    }
    if (result == Network::HttpStatusCode::SUCCESS) {
        Player::PlayerSocial::Instance().OnBroad_ConnectedSocial(kind);
        Close();
    }
}

void MyInfoManageAccountWindow::OnClick_RegisterFacebook() {
    SfxManager::Play(SfxKind::ui_slot_common);
    // An account already linked returns before the indicator is shown. From ShowWaiting on, each
    // way out has to hide it again, or it would stay on the screen.
    if (Player::PlayerAccount::Instance().registerStatus.facebook) return;
    ShowWaiting();
    engine::Ref<MyInfoManageAccountWindow> self(this);
    auto* facebook = Start::FacebookManager::Instance();
    if (!facebook) {
        HideWaiting();
        return;
    }
    facebook->OnFBLogin([self](bool success, const std::string& userId) {
        auto* me = self.Get();
        // The login may end after the window is gone. The request needs the window as its owner,
        // so this counts as a failure and only the indicator is removed.
        if (!success || !me) {
            HideWaiting();
            return;
        }
        // Looked up afresh, since the manager may have changed since the click; without one the
        // token is sent empty.
        auto* manager = Start::FacebookManager::Instance();
        std::make_shared<Network::HttpAction_Login_SnsRegister>(me, LoginKind::Facebook, userId,
                                                            manager ? manager->AccessToken() : std::string())
            ->OnCompleted(
                [self](const Network::HttpResponse&) {
                    ToastTerm("msg_link_complete");
                    // With the window alive, the refresh hides the indicator once the new status
                    // has arrived; otherwise nobody else would, so it is hidden here.
                    if (auto* window = self.Get()) window->OnRefreshSnsStatus();
                    else HideWaiting();
                },
                [](Network::HttpStatusCode) {
                    ToastTerm("msg_login_email_already");
                    s_log.Warn("FacebookRegistry Error");
                    HideWaiting();
                })
            ->RequestAsync();
    });
}

void MyInfoManageAccountWindow::OnClick_RegisterEmail() {
    SfxManager::Play(SfxKind::ui_slot_common);
    // A linked address is only reported; the form opens for an account without one.
    if (Player::PlayerAccount::Instance().registerStatus.email) {
        ToastTerm("msg_login_email_connected");
        return;
    }
    if (auto* form = m_registerAccountWindow.Get()) form->Show();
}

} // namespace Norvik::Lobby
