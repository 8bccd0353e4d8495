#include "start/LoginOwnPanel.h"

#include "core/BackButtonStack.h"
#include "core/Helper.h"
#include "core/SoundPlayers.h"
#include "core/TermLookup.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionEmpire.h"
#include "network/actions/HttpActionLogin.h"
#include "player/PlayerAccount.h"
#include "start/GameAnalytics.h"
#include "start/Intro.h"
#include "start/LoginEmail.h"
#include "start/LoginLayout.h"
#include "start/LoginProcess.h"
#include "start/RaceOwnPanel.h"
#include "start/ServerOwnPanel.h"
#include "ui/DialogConfirm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/routine/CallFlag.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Start {

namespace {

const engine::Log s_log("login");

using Network::HttpStatusCode;
using Player::PlayerAccount;

// The account has no empire on the channel it asked for.
constexpr HttpStatusCode kNoEmpireOnChannel = HttpStatusCode::_121;

void Analytics(const char* name) {
    if (auto* analytics = GameAnalytics::Instance()) analytics->SetCustom("start", name);
}

void SelectLogin(int login) {
    if (auto* analytics = GameAnalytics::Instance()) analytics->SelectLogin(login);
}

std::string StatusText(HttpStatusCode status) { return Network::HttpStatusUtil::ToStr(status); }

// The shared confirm dialog set up to show `note`; none, logged as missing `purpose`, outside the game.
DialogConfirm* NoteDialog(const std::string& note, const char* purpose) {
    auto* dialog = LoginLayout::Confirm();
    if (!dialog) {
        s_log.Error("no confirm dialog {}", purpose);
        return nullptr;
    }
    dialog->SetViewMode(ViewMode::ConfirmNote);
    dialog->SetNote(note);
    return dialog;
}

// Shows `dialog` with Yes and No; No and a cancel both run `declined`.
void AskYesNo(DialogConfirm& dialog, DialogConfirm::Action accepted, DialogConfirm::Action declined) {
    dialog.onYesAfterClosed = std::move(accepted);
    dialog.onNoAfterClosed = declined;
    dialog.onCancelAfterClosed = std::move(declined);
    dialog.Show(BoxButton::YesNo);
}

// A refused sign-in step is logged and kept as the run's failure until a later call goes through.
void RecordRefusal(std::string_view step, HttpStatusCode status) {
    const std::string reason = fmt::format("{} refused: status {}", step, Network::ToInt(status));
    s_log.Warn("{}", reason);
    if (auto* world = engine::World::Current()) world->SetFailure(reason);
}

// Sends `action` with a status callback: (true, 100) on success, (false, status) on a failure status.
template <class Action>
void Send(std::shared_ptr<Action> action, LoginOwnPanel::StatusCallback callback) {
    action->OnCompleted([callback](const Network::HttpResponse&) { callback(true, HttpStatusCode::SUCCESS); },
                        [callback](HttpStatusCode status) { callback(false, status); })
        ->RequestAsync();
}

// The device's operating-system description the registration sends.
std::string OperatingSystem() {
    auto& device = engine::platform::Platform::DeviceInfo();
    return device.OsName() + " " + device.OsVersion();
}

LoginOwnOne& BuildEntry(engine::Scene& scene, engine::GameObject& parent, const char* name, LoginKind kind, float y) {
    auto& root = LoginLayout::Rect(scene, name, &parent, {0, y, 700, 120});
    root.AddComponent<engine::Image>();
    auto& one = root.AddComponent<LoginOwnOne>();
    one.Kind = kind;
    one.m_button = &root.AddComponent<engine::Button>();
    one.m_label = &LoginLayout::DarkLabel(scene, "Label", &root, {0, 0, 680, 110}, 34);
    return one;
}

} // namespace

// ---- LoginOwnOne ----

void LoginOwnOne::Label(const std::string& text) {
    if (auto* label = m_label.Get()) label->SetText(text);
}

// ---- Building ----

LoginOwnPanel& LoginOwnPanel::Create(engine::GameObject& parent) {
    auto& scene = *parent.scene();
    auto& root = LoginLayout::Full(scene, "LoginOwnPanel", &parent);
    auto& panel = root.AddComponent<LoginOwnPanel>();
    auto& own = LoginLayout::Rect(scene, "OwnRoot", &root, {0, 0, 900, 1000});
    own.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.7f});
    panel.m_ownRoot = &own;
    panel.m_title = &LoginLayout::Label(scene, "Title", &own, {0, 420, 800, 80}, 44);
    panel.m_desc = &LoginLayout::Label(scene, "Desc", &own, {0, 330, 800, 80}, 30);
    panel.m_btnClose = &LoginLayout::Button(scene, "BtnClose", &own, {400, 450, 90, 90});
    panel.m_email = &BuildEntry(scene, own, "EntryEmail", LoginKind::EMail, 180);
    panel.m_google = &BuildEntry(scene, own, "EntryGoogle", LoginKind::Google_Play, 40);
    panel.m_facebook = &BuildEntry(scene, own, "EntryFacebook", LoginKind::Facebook, -100);
    panel.m_guest = &BuildEntry(scene, own, "EntryGuest", LoginKind::Guest, -240);
    own.SetActive(false);
    root.SetActive(false);
    return panel;
}

void LoginOwnPanel::Start() {
    if (auto* t = m_title.Get()) t->SetText(TermLookup::GetValue("title_sign_in"));
    if (auto* t = m_desc.Get()) t->SetText(TermLookup::GetValue("msg_select_account"));
    const std::pair<LoginOwnOne*, const char*> labels[] = {
        {m_email.Get(), "title_sign_in"}, {m_google.Get(), "login_with_google"},
        {m_facebook.Get(), "login_with_facebook"}, {m_guest.Get(), "login_with_guest"}};
    for (const auto& [one, key] : labels) {
        if (!one) continue;
        one->Label(TermLookup::GetValue(key));
        engine::Ref<LoginOwnOne> ref(one);
        if (auto* b = one->m_button.Get())
            Subscriptions().Add(b->onClick.Subscribe([this, ref] {
                if (auto* entry = ref.Get()) OnClick_SelectLoginOne(*entry);
            }));
    }
    if (auto* b = m_btnClose.Get()) Subscriptions().Add(b->onClick.Subscribe([this] { OnClick_Close(); }));
    // The e-mail sign-in exists but is not offered.
    if (auto* one = m_email.Get()) one->Close();
    for (auto* one : {m_google.Get(), m_facebook.Get(), m_guest.Get()})
        if (one) one->Show();
}

LoginOwnOne* LoginOwnPanel::Entry(LoginKind kind) const {
    for (auto* one : {m_guest.Get(), m_google.Get(), m_facebook.Get(), m_email.Get()})
        if (one && one->Kind == kind) return one;
    return nullptr;
}

// ---- Entry and moves ----

void LoginOwnPanel::Show() {
    if (auto* background = m_background.Get()) background->SetActive(true);
    gameObject().SetActive(true);
    if (PlayerAccount::Instance().HaveUUID()) TryQuickLogin();
    else ShowDialogAskNewAccount();
}

void LoginOwnPanel::Close() {
    if (auto* own = m_ownRoot.Get()) own->SetActive(false);
    gameObject().SetActive(false);
}

void LoginOwnPanel::MoveToServerOwn() {
    Close();
    if (auto* server = m_serverOwn.Get()) server->Show();
}

void LoginOwnPanel::MoveToRaceOwn() {
    Close();
    if (auto* race = m_raceOwn.Get()) race->Show(false);
}

void LoginOwnPanel::MoveToIntro() {
    Close();
    if (auto* intro = m_intro.Get()) intro->LoadMainScene();
}

void LoginOwnPanel::OnClick_Close() { MoveToServerOwn(); }
void LoginOwnPanel::PlayBackButton() { MoveToServerOwn(); }

// ---- Quick login ----

void LoginOwnPanel::TryQuickLogin() {
    Request_QuickLogin([this](bool succeeded, HttpStatusCode status) {
        if (succeeded) TryAuthenticatedSocialWithQuickLogin([this] { TrySelecteEmpireChannel(); });
        else if (status == HttpStatusCode::LOGIN_USER_NOT_FIND_ERROR) TryRegisterDevice();
        else ShowDislogAskRetryWhenFailedQuickLogin();
    });
}

void LoginOwnPanel::Request_QuickLogin(StatusCallback callback) {
    auto& account = PlayerAccount::Instance();
    auto action = std::make_shared<Network::HttpAction_Login_QuickLogin>(this, account.UUID(), PlayerAccount::StrSystemLang());
    Send(action, [callback](bool succeeded, HttpStatusCode status) {
        if (succeeded) {
            LoginLayout::Toast("toast_login_complete");
        } else if (status != HttpStatusCode::LOGIN_USER_NOT_FIND_ERROR) {
            RecordRefusal("quick sign-in", status);
            LoginLayout::ToastText(StatusText(status), true);
        }
        callback(succeeded, status);
    });
}

void LoginOwnPanel::TryAuthenticatedSocialWithQuickLogin(std::function<void()> callback) {
    StartRoutine(DoAuthenticatedSocial([callback](bool, LoginKind kind) {
        // The flag is not used: the link state is shown and the road goes on either way.
        const Player::PlayerAccountRegisterDto dto(PlayerAccount::Instance().registerStatus);
        LoginLayout::ToastText(dto.IsGuest() ? TermLookup::GetValue("warning_guestplay_android") : dto.GetStatus(kind).text);
        callback();
    }));
}

engine::Routine LoginOwnPanel::DoAuthenticatedSocial(KindCallback callback) {
    engine::CallFlag received;
    Request_RegisterStatus(received.Raise());
    co_await engine::UntilCalled(received);
    auto process = CreateLoginProcess();
    if (!process) {
        callback(false, LoginKind::Guest);
        co_return;
    }
    engine::Routine social = DoSocialAuthenticated(process, callback);
    co_await std::move(social);
}

void LoginOwnPanel::Request_RegisterStatus(std::function<void()> callback) {
    // No failure callback: any failure is the request queue's dialog.
    std::make_shared<Network::HttpAction_Login_RegisterStatus>(this)
        ->OnCompleted([callback](const Network::HttpResponse&) { callback(); })
        ->RequestAsync();
}

std::shared_ptr<ILoginProcess> LoginOwnPanel::CreateLoginProcess() {
    if (PlayerAccount::Instance().registerStatus.google_play) return std::make_shared<GoogleLoginProcess>(this);
    return nullptr;
}

engine::Routine LoginOwnPanel::DoSocialAuthenticated(std::shared_ptr<ILoginProcess> process, KindCallback callback) {
    co_await engine::EndOfFrame();
    engine::Routine init = DoLoginStep(*process, &ILoginProcess::InitAsync);
    co_await std::move(init);
    engine::Routine authenticate = DoLoginStep(*process, &ILoginProcess::TryAuthenticatedFromPlatformAsync);
    co_await std::move(authenticate);
    callback(process->Authenticated(), process->Kind());
}

// ---- Device registration ----

void LoginOwnPanel::TryRegisterDevice() {
    Request_RegisterDevice([this](bool succeeded, HttpStatusCode) {
        if (!succeeded) {
            MoveToServerOwn();
            return;
        }
        if (auto* own = m_ownRoot.Get()) own->SetActive(true);
    });
}

void LoginOwnPanel::Request_RegisterDevice(StatusCallback callback) {
    auto action = std::make_shared<Network::HttpAction_Login_Register>(this, OperatingSystem(), PlayerAccount::StrSystemLang());
    Send(action, [callback](bool succeeded, HttpStatusCode status) {
        if (!succeeded) {
            RecordRefusal("registration", status);
            LoginLayout::ToastText(StatusText(status), true);
        }
        callback(succeeded, status);
    });
}

// ---- Channel selection ----

void LoginOwnPanel::TrySelecteEmpireChannel() {
    Requeset_SelecteEmpireChannel(PlayerAccount::Instance().ChannelNum(), [this](bool succeeded, HttpStatusCode status) {
        if (!succeeded) {
            MoveToServerOwn();
        } else if (status == kNoEmpireOnChannel) {
            PlayerAccount::Instance().ClearEmpire();
            MoveToRaceOwn();
        } else {
            MoveToIntro();
        }
    });
}

void LoginOwnPanel::Requeset_SelecteEmpireChannel(int channelNumber, StatusCallback callback) {
    auto action = std::make_shared<Network::HttpAction_Empire_SelectChannel>(this, channelNumber);
    Send(action, [callback, channelNumber](bool succeeded, HttpStatusCode status) {
        const std::string selected = engine::text::Format(TermLookup::GetValue("toast_login_server_select"), channelNumber);
        if (succeeded) {
            LoginLayout::ToastText(selected);
            callback(true, HttpStatusCode::SUCCESS);
        } else if (status == kNoEmpireOnChannel) {
            LoginLayout::ToastText(selected);
            callback(true, status);
        } else {
            LoginLayout::Toast("toast_login_server_select_fail");
            callback(false, status);
        }
    });
}

// ---- Dialogs ----

void LoginOwnPanel::ShowDialogAskNewAccount() {
    auto* dialog = NoteDialog(TermLookup::GetValue("popup_msg_new_account"), "to ask for a new account");
    if (!dialog) return;
    engine::Ref<LoginOwnPanel> self(this);
    AskYesNo(
        *dialog,
        [self] {
            auto* me = self.Get();
            if (!me) return;
            LoginLayout::Toast("popup_msg_new_account");
            Analytics("account_creation");
            me->TryRegisterDevice();
        },
        [self] {
            if (auto* me = self.Get()) me->MoveToServerOwn();
        });
}

void LoginOwnPanel::ShowDislogAskRetryWhenFailedQuickLogin() {
    auto* dialog = NoteDialog(TermLookup::GetValue("toast_login_redo"), "to ask for a retry");
    if (!dialog) return;
    engine::Ref<LoginOwnPanel> self(this);
    AskYesNo(
        *dialog,
        [self] {
            if (auto* me = self.Get()) me->TryQuickLogin();
        },
        [self] {
            if (auto* me = self.Get()) me->ShowDialogAskNewAccount();
        });
}

// ---- Sign-in entries ----

void LoginOwnPanel::OnClick_SelectLoginOne(LoginOwnOne& one) {
    LoginLayout::ToastText(LoginKindUtil::ToStr(one.Kind));
    SfxManager::Play(SfxKind::ui_slot_common);
    PlayerAccount::Instance().LoginKind = one.Kind;
    switch (one.Kind) {
        case LoginKind::Google_Play: TryLoginSocial(std::make_shared<GoogleLoginProcess>(this)); break;
        case LoginKind::Facebook: TryLoginFacebook(); break;
        case LoginKind::EMail: TryLoginEmail(); break;
        case LoginKind::Guest: ShowDialogWithLoginGuest(); break;
        default: break;
    }
}

void LoginOwnPanel::ShowDialogWithLoginGuest() {
    auto* dialog = NoteDialog(Helper::ReplaceNewline(TermLookup::GetValue("warning_guestplay_android")), "for the guest warning");
    if (!dialog) return;
    engine::Ref<LoginOwnPanel> self(this);
    dialog->onOkAfterClosed = [self] {
        if (auto* me = self.Get()) me->TryLoginGuest();
    };
    dialog->Show(BoxButton::OK);
}

void LoginOwnPanel::TryLoginGuest() {
    SfxManager::Play(SfxKind::ui_slot_common);
    Send(std::make_shared<Network::HttpAction_Login_GuestLogin>(this), [this](bool succeeded, HttpStatusCode status) {
        if (!succeeded) {
            // The registered id stays: the next attempt signs in to the same account.
            RecordRefusal("guest sign-in", status);
            LoginLayout::Toast("msg_guest_fail", true);
            return;
        }
        SelectLogin(-1);
        MoveToRaceOwn();
    });
}

void LoginOwnPanel::TryLoginSocial(std::shared_ptr<ILoginProcess> process) {
    LoginLayout::ShowWaiting();
    StartRoutine(DoSocialLoginProcess(std::move(process), [this](bool succeeded, LoginKind) {
        LoginLayout::HideWaiting();
        if (!succeeded) {
            MoveToServerOwn();
            return;
        }
        SelectLogin(2);
        TrySelecteEmpireChannel();
    }));
}

engine::Routine LoginOwnPanel::DoSocialLoginProcess(std::shared_ptr<ILoginProcess> process, KindCallback callback) {
    co_await engine::EndOfFrame();
    engine::Routine init = DoLoginStep(*process, &ILoginProcess::InitAsync);
    co_await std::move(init);
    engine::Routine authenticate = DoLoginStep(*process, &ILoginProcess::TryAuthenticatedFromPlatformAsync);
    co_await std::move(authenticate);
    if (!process->Authenticated()) {
        callback(false, process->Kind());
        co_return;
    }
    co_await engine::NextFrame();
    engine::Routine getId = DoLoginStep(*process, &ILoginProcess::GetIdFromPlatformAsync);
    co_await std::move(getId);
    if (process->Id().find_first_not_of(" \t\r\n") == std::string::npos) {
        callback(false, process->Kind());
        co_return;
    }
    co_await engine::NextFrame();
    engine::Routine logIn = DoLoginStep(*process, &ILoginProcess::LogInServerAsync);
    co_await std::move(logIn);
    if (process->LogInResult() == HttpStatusCode::SUCCESS) {
        callback(true, process->Kind());
        co_return;
    }
    co_await engine::NextFrame();
    engine::Routine signIn = DoLoginStep(*process, &ILoginProcess::SignInToServerAsync);
    co_await std::move(signIn);
    callback(process->SignInResult() == HttpStatusCode::SUCCESS, process->Kind());
}

void LoginOwnPanel::TryLoginFacebook() {
    LoginLayout::ShowWaiting();
    engine::Ref<LoginOwnPanel> self(this);
    auto* facebook = FacebookManager::Instance();
    if (!facebook) {
        LoginLayout::HideWaiting();
        Show();
        return;
    }
    facebook->OnFBLogin([self](bool loggedIn, const std::string& userId) {
        auto* me = self.Get();
        if (!me) return;
        if (!loggedIn) {
            LoginLayout::HideWaiting();
            me->Show();
            return;
        }
        auto* manager = FacebookManager::Instance();
        const std::string credential = manager ? manager->AccessToken() : std::string();
        auto login = std::make_shared<Network::HttpAction_Login_SnsLogin>(me, LoginKind::Facebook, userId, credential);
        Send(login, [self](bool succeeded, HttpStatusCode) {
            auto* panel = self.Get();
            if (!panel) return;
            if (succeeded) {
                s_log.Info("TryLoginFacebook Success");
                SelectLogin(3);
                LoginLayout::HideWaiting();
                panel->TrySelecteEmpireChannel();
            } else {
                s_log.Info("TryLoginFacebook Failed");
                panel->TryLoginFackbookGuestJoin();
            }
        });
    });
}

void LoginOwnPanel::TryLoginFackbookGuestJoin() {
    Send(std::make_shared<Network::HttpAction_Login_GuestLogin>(this), [this](bool succeeded, HttpStatusCode) {
        if (!succeeded) {
            s_log.Info("TryLoginFackbookGuestJoin Failed");
            LoginLayout::HideWaiting();
            return;
        }
        s_log.Info("TryLoginFackbookGuestJoin Success");
        TryLoginFackbookSnsRegister();
    });
}

void LoginOwnPanel::TryLoginFackbookSnsRegister() {
    auto* facebook = FacebookManager::Instance();
    auto action = std::make_shared<Network::HttpAction_Login_SnsRegister>(this, LoginKind::Facebook, facebook ? facebook->UserID() : std::string(),
                                                                         facebook ? facebook->AccessToken() : std::string());
    Send(action, [this](bool succeeded, HttpStatusCode) {
        LoginLayout::HideWaiting();
        if (!succeeded) {
            s_log.Info("TryLoginFackbookSnsRegister Failed");
            return;
        }
        s_log.Info("TryLoginFackbookSnsRegister Success");
        TrySelecteEmpireChannel();
    });
}

void LoginOwnPanel::TryLoginEmail() {
    Close();
    if (auto* email = m_loginEmail.Get()) email->Show();
}

} // namespace Norvik::Start
