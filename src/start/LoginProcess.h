#pragma once
// The thin layer between the platform's sign-in services and the login calls: the `ILoginProcess`
// contract with its games-platform implementation, the social-network login wrapper and the bridge that
// mirrors held titles into platform achievements. None of them decides what to do with a result; the
// login screens and the account window do.
#include "core/LoginKind.h"
#include "core/MonoSingleton.h"
#include "network/HttpStatusCode.h"
#include "start/ISocialManager.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/PlatformServices.h"
#include "engine/routine/Routine.h"
#include "engine/rx/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Norvik::Start {

// A sign-in provider. Each operation sets the property that carries its outcome and then calls
// `completed` exactly once; the server operations complete only when the server answers (transport
// errors go to the request queue's own dialog).
class ILoginProcess {
public:
    using Completed = std::function<void()>;
    virtual ~ILoginProcess() = default;

    virtual LoginKind Kind() const = 0;
    virtual bool Authenticated() const = 0;
    virtual const std::string& Id() const = 0;
    virtual Network::HttpStatusCode LogInResult() const = 0;
    virtual Network::HttpStatusCode SignInResult() const = 0;
    virtual Network::HttpStatusCode BindIdResult() const = 0;

    virtual void InitAsync(Completed completed) = 0;
    virtual void TryAuthenticatedFromPlatformAsync(Completed completed) = 0;
    virtual void GetIdFromPlatformAsync(Completed completed) = 0;
    // The social login with the platform id.
    virtual void LogInServerAsync(Completed completed) = 0;
    // A guest account, then the platform id linked to it.
    virtual void SignInToServerAsync(Completed completed) = 0;
    // The platform id linked to the signed-in account.
    virtual void BindIdToServerAsync(Completed completed) = 0;
};

// Starts one operation of `process` and goes on once it has called back. The caller keeps the process
// alive across the wait; ending the caller's routine ends the wait.
engine::Routine DoLoginStep(ILoginProcess& process, void (ILoginProcess::*operation)(ILoginProcess::Completed));

// The games-platform provider. Made per attempt by the screen that owns its server calls.
class GoogleLoginProcess : public ILoginProcess {
public:
    explicit GoogleLoginProcess(engine::Ref<engine::Behaviour> owner) : m_owner(std::move(owner)) {}

    LoginKind Kind() const override { return LoginKind::Google_Play; }
    bool Authenticated() const override { return m_authenticated; }
    const std::string& Id() const override { return m_id; }
    Network::HttpStatusCode LogInResult() const override { return m_logInResult; }
    Network::HttpStatusCode SignInResult() const override { return m_signInResult; }
    Network::HttpStatusCode BindIdResult() const override { return m_bindIdResult; }

    void InitAsync(Completed completed) override;
    void TryAuthenticatedFromPlatformAsync(Completed completed) override;
    void GetIdFromPlatformAsync(Completed completed) override;
    void LogInServerAsync(Completed completed) override;
    void SignInToServerAsync(Completed completed) override;
    void BindIdToServerAsync(Completed completed) override;

private:
    engine::Ref<engine::Behaviour> m_owner;
    bool m_authenticated = false;
    std::string m_id;
    // The platform's identity token for `m_id`, read with it; sent with the id so the server can check
    // the claim, and never logged.
    std::string m_idToken;
    Network::HttpStatusCode m_logInResult{};
    Network::HttpStatusCode m_signInResult{};
    Network::HttpStatusCode m_bindIdResult{};
};

// The social-network login: starts the network's SDK when its object wakes, keeps one result callback
// at a time and the user id of the last success with the access token the network gave for it. A
// persistent component for the whole run; a second one removes itself.
class FacebookManager final : public MonoSingleton<FacebookManager> {
public:
    using OnResult = std::function<void(bool success, const std::string& userId)>;

    // Activates the network's app events when the SDK is up already, else starts it with the init and
    // hide callbacks below.
    void Init() override;
    // Replaces any earlier callback, starts the network's login and hides the waiting spinner at once.
    void OnFBLogin(OnResult onResult);
    const std::string& UserID() const { return m_userId; }
    // The credential the server checks `UserID` with (a secret: never logged).
    const std::string& AccessToken() const { return m_accessToken; }

    // Every login result, (success, user id), for whoever subscribes; the `OnFBLogin` callback hears it
    // first.
    engine::Event<bool, std::string> evtResult;

    // The SDK's answers.
    void InitCallback();
    // The SDK's own screens cover (false) or uncover (true) the game: the game stands still meanwhile.
    void OnHideUnity(bool isGameShown);

private:
    void AuthCallback(const engine::platform::SocialLoginResult& result);

    OnResult m_onResult;
    std::string m_userId;
    std::string m_accessToken;
};

// Sets the games-platform client up once per run: a server authorisation code, an identity token and
// the e-mail address are asked for with each sign-in, and the client becomes the engine's social
// platform. A persistent component for the whole run.
class GooglePlayGamesManager final : public MonoSingleton<GooglePlayGamesManager> {
public:
    // What the client is set up with.
    static engine::platform::GamesPlatformConfig Config();

protected:
    void Start() override;
};

// Mirrors the titles the player holds into the games platform's achievements. Lives for the run.
class SocialManager : public MonoSingleton<SocialManager>, public ISocialManager {
public:
    void Init() override;

    // When signed in to the platform, replaces the achievement list with the platform's.
    void LoadAchievementsFromPlatform();
    // The title's achievement code; false when the title has no row or a blank code.
    static bool FindAchievementCode(std::int64_t titleId, std::string& code);
    static void ReportProgress(const std::string& code, double progress);
    void SendAchievemenProgressToPlatform(std::int64_t titleId, double progress) override;
    void RefreshAchievements(const std::vector<std::int64_t>& titleIds) override;

    const std::vector<engine::platform::PlatformAchievement>& Achievements() const { return m_achievements; }

protected:
    void OnDestroyPost() override;

private:
    std::vector<engine::platform::PlatformAchievement> m_achievements;
};

} // namespace Norvik::Start
