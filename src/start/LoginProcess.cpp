#include "start/LoginProcess.h"

#include "data/LevelTables.h"
#include "network/TermText.h"
#include "network/actions/HttpActionLogin.h"
#include "start/LoginLayout.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/routine/CallFlag.h"

#include <algorithm>

namespace Norvik::Start {

namespace {

const engine::Log s_log("login");

using Network::HttpStatusCode;

using LoginLayout::Toast;

engine::platform::IGamesPlatform& Games() { return engine::platform::Platform::GamesPlatform(); }


} // namespace

engine::Routine DoLoginStep(ILoginProcess& process, void (ILoginProcess::*operation)(ILoginProcess::Completed)) {
    engine::CallFlag completed;
    (process.*operation)(completed.Raise());
    co_await engine::UntilCalled(completed);
}

// ---- GoogleLoginProcess ----

void GoogleLoginProcess::InitAsync(Completed completed) {
    LoginLayout::ToastText("Play Games Initialize.");
    completed();
}

void GoogleLoginProcess::TryAuthenticatedFromPlatformAsync(Completed completed) {
    Toast("toast_googleplay_init");
    auto finish = [this, completed](bool authenticated) {
        m_authenticated = authenticated;
        Toast(authenticated ? "result_success_googleplay" : "result_fail_googleplay_identify");
        completed();
    };
    if (Games().IsSignedIn()) {
        finish(true);
        return;
    }
    Games().SignIn([finish](const engine::platform::GamesSignInResult& result) { finish(result.success); });
}

void GoogleLoginProcess::GetIdFromPlatformAsync(Completed completed) {
    m_id = Games().GetUserId();
    m_idToken = Games().GetIdToken();
    completed();
}

void GoogleLoginProcess::LogInServerAsync(Completed completed) {
    auto onAnswer = [this, completed](HttpStatusCode status) {
        m_logInResult = status;
        if (status == HttpStatusCode::LOGIN_USER_SNS_ALREADY_EXISTS) Toast("msg_login_google_already");
        completed();
    };
    std::make_shared<Network::HttpAction_Login_SnsLogin>(m_owner, Kind(), m_id, m_idToken)
        ->OnCompleted([onAnswer](const Network::HttpResponse&) { onAnswer(HttpStatusCode::SUCCESS); }, onAnswer)
        ->RequestAsync();
}

void GoogleLoginProcess::SignInToServerAsync(Completed completed) {
    auto onGuestFailed = [this, completed](HttpStatusCode status) {
        m_signInResult = status;
        Toast("msg_guest_fail");
        completed();
    };
    auto onLinkAnswer = [this, completed](HttpStatusCode status) {
        m_signInResult = status;
        Toast(status == HttpStatusCode::SUCCESS ? "result_success_googleplay_reg" : "result_fail_googleplay_reg");
        completed();
    };
    auto onGuest = [this, onLinkAnswer](const Network::HttpResponse&) {
        std::make_shared<Network::HttpAction_Login_SnsRegister>(m_owner, Kind(), m_id, m_idToken)
            ->OnCompleted([onLinkAnswer](const Network::HttpResponse&) { onLinkAnswer(HttpStatusCode::SUCCESS); }, onLinkAnswer)
            ->RequestAsync();
    };
    std::make_shared<Network::HttpAction_Login_GuestLogin>(m_owner)->OnCompleted(onGuest, onGuestFailed)->RequestAsync();
}

void GoogleLoginProcess::BindIdToServerAsync(Completed completed) {
    auto onAnswer = [this, completed](HttpStatusCode status) {
        m_bindIdResult = status;
        if (status == HttpStatusCode::SUCCESS) Toast("msg_link_complete");
        else if (status == HttpStatusCode::LOGIN_USER_SNS_ALREADY_EXISTS) Toast("msg_login_google_already");
        else Toast("msg_link_fail");
        completed();
    };
    std::make_shared<Network::HttpAction_Login_SnsRegister>(m_owner, Kind(), m_id, m_idToken)
        ->OnCompleted([onAnswer](const Network::HttpResponse&) { onAnswer(HttpStatusCode::SUCCESS); }, onAnswer)
        ->RequestAsync();
}

// ---- FacebookManager ----

void FacebookManager::Init() {
    auto& sdk = engine::platform::Platform::SocialLogin();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    engine::Ref<FacebookManager> self(this);
    sdk.Init(
        [self] {
            if (auto* me = self.Get()) me->InitCallback();
        },
        [self](bool isGameShown) {
            if (auto* me = self.Get()) me->OnHideUnity(isGameShown);
        });
}

void FacebookManager::InitCallback() {
    auto& sdk = engine::platform::Platform::SocialLogin();
    if (sdk.IsInitialized()) sdk.ActivateApp();
    else s_log.Warn("Failed to Initialize the Facebook SDK");
}

void FacebookManager::OnHideUnity(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void FacebookManager::OnFBLogin(OnResult onResult) {
    m_onResult = std::move(onResult);
    auto& social = engine::platform::Platform::SocialLogin();
    engine::Ref<FacebookManager> self(this);
    if (!social.IsInitialized()) {
        // An SDK that never came up cannot log anybody in: the caller hears a failure.
        s_log.Warn("the social network's SDK is not initialised; the login reports failure");
        LoginLayout::HideWaiting();
        AuthCallback({});
        return;
    }
    social.SignIn("facebook", {"public_profile", "email"}, [self](const engine::platform::SocialLoginResult& result) {
        if (auto* me = self.Get()) me->AuthCallback(result);
    });
    LoginLayout::HideWaiting();
}

void FacebookManager::AuthCallback(const engine::platform::SocialLoginResult& result) {
    const bool loggedIn = result.success && !result.userId.empty();
    if (loggedIn) {
        m_userId = result.userId;
        // The network's access token proves the user id; an id token serves where it gives one only.
        m_accessToken = result.accessToken.empty() ? result.idToken : result.accessToken;
    }
    const std::string userId = loggedIn ? m_userId : std::string();
    engine::Ref<FacebookManager> self(this);
    if (auto onResult = m_onResult) onResult(loggedIn, userId);
    if (auto* me = self.Get()) me->evtResult.Invoke(loggedIn, userId);
}

// ---- GooglePlayGamesManager ----

engine::platform::GamesPlatformConfig GooglePlayGamesManager::Config() {
    engine::platform::GamesPlatformConfig config;
    config.requestServerAuthCode = true;
    config.forceRefreshServerAuthCode = false;
    config.requestIdToken = true;
    config.requestEmail = true;
    return config;
}

void GooglePlayGamesManager::Start() {
    // A second manager is on its way out and sets nothing up.
    if (Instance() != this) return;
    auto& games = engine::platform::Platform::GamesPlatform();
    games.Initialize(Config());
    games.Activate();
}

// ---- SocialManager ----

void SocialManager::Init() { SocialManagerLink::Set(this); }

void SocialManager::OnDestroyPost() { SocialManagerLink::Unset(this); }

void SocialManager::LoadAchievementsFromPlatform() {
    if (!Games().IsSignedIn()) return;
    engine::Ref<SocialManager> self(this);
    Games().LoadAchievements([self](const std::vector<engine::platform::PlatformAchievement>& achievements) {
        if (auto* me = self.Get()) me->m_achievements = achievements;
    });
}

bool SocialManager::FindAchievementCode(std::int64_t titleId, std::string& code) {
    const auto* row = TitleTable::Instance().GetInfoById(titleId);
    if (!row || row->googlecode.find_first_not_of(" \t\r\n") == std::string::npos) return false;
    code = row->googlecode;
    return true;
}

void SocialManager::ReportProgress(const std::string& code, double progress) { Games().ReportProgress(code, progress); }

void SocialManager::SendAchievemenProgressToPlatform(std::int64_t titleId, double progress) {
    std::string code;
    if (!Games().IsSignedIn() || !FindAchievementCode(titleId, code)) return;
    const bool completed = std::any_of(m_achievements.begin(), m_achievements.end(),
                                       [&](const auto& a) { return a.id == code && a.completed; });
    if (!completed) ReportProgress(code, progress);
}

void SocialManager::RefreshAchievements(const std::vector<std::int64_t>& titleIds) {
    if (!Games().IsSignedIn()) return;
    for (const auto& achievement : m_achievements) {
        if (achievement.completed) continue;
        const long long id = TitleTable::Instance().GetIdByCode(achievement.id);
        if (id > 0 && std::find(titleIds.begin(), titleIds.end(), id) != titleIds.end()) ReportProgress(achievement.id, 100);
    }
}

} // namespace Norvik::Start
