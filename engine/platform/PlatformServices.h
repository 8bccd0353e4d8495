#pragma once
// One interface per platform service the game calls. Implementations: the desktop stand-ins
// (DesktopServices.h), the recording fakes for tests (RecordingServices.h); `Platform` holds the current
// one of each. Callbacks run on the main thread unless a service says otherwise.
#include "engine/core/Math.h"
#include "engine/rx/Event.h"

#include <chrono>
#include <filesystem>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::platform {

// ---- Runtime permissions ----
enum class PermissionAnswerKind : int { Denied = 0, Granted = 1, ShouldAsk = 2 };

class IPermissions {
public:
    virtual ~IPermissions() = default;
    virtual bool IsGranted(const std::string& permission) = 0;
    // Asks for all of them in one prompt; `done` gets one answer per permission, in the same order.
    virtual void Request(const std::vector<std::string>& permissions,
                         std::function<void(std::vector<PermissionAnswerKind>)> done) = 0;
};

// ---- Analytics (custom events) ----
using AnalyticsValue = std::variant<int64_t, double, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Whether the service's default app exists; events sent before are the caller's to skip.
    virtual bool IsReady() = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// Standard event and parameter names of the analytics service.
inline constexpr std::string_view kAnalyticsEventLevelUp = "level_up";
inline constexpr std::string_view kAnalyticsEventLogin = "login";
inline constexpr std::string_view kAnalyticsParamLevel = "level";
inline constexpr std::string_view kAnalyticsParamItemId = "item_id";

// ---- Attribution (event tokens) ----
class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void TrackEvent(const std::string& eventToken) = 0;
};

// ---- Ads and offer wall ----
class IOfferWall {
public:
    virtual ~IOfferWall() = default;
    virtual bool IsConnected() = 0;
    // Starts connecting; an attempt that fails raises `connectFailure` once, on the main thread.
    virtual void Connect() = 0;
    Event<> connectFailure;
    virtual void TrackEvent(const std::string& category, const std::string& name, int64_t value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserLevel(int level) = 0;
    virtual void SetUserFriendCount(int count) = 0;
    virtual void SetDeviceToken(const std::string& pushToken) = 0;
    virtual bool IsPushDisabled() = 0;
    virtual void SetPushDisabled(bool disabled) = 0;
    virtual void SetDebugEnabled(bool enabled) = 0;
    // Shows the offer wall for a placement.
    virtual void ShowOffers(const std::string& placement) = 0;
};

// ---- Cloud messaging (push) ----
struct CloudMessage {
    std::string from;
    std::vector<std::pair<std::string, std::string>> data;
    std::string title;
    std::string body;
};

struct CloudMessagingEvents {
    // May run on a service thread: handlers hand their work to the main thread.
    std::function<void(const std::string& token)> onToken;
    std::function<void(const CloudMessage& message)> onMessage;
};

class ICloudMessaging {
public:
    virtual ~ICloudMessaging() = default;
    // Checks (and where possible fixes) what the service needs; `done(available, status)` may run on a
    // service thread.
    virtual void CheckDependencies(std::function<void(bool available, const std::string& status)> done) = 0;
    virtual void SetEvents(CloudMessagingEvents events) = 0;
    virtual void SubscribeTopic(const std::string& topic) = 0;
};

// ---- Local notifications ----
using WallTime = std::chrono::system_clock::time_point;

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // Prepares the channel; false when notifications cannot be shown.
    virtual bool Init() = 0;
    // Returns an id (> 0), or 0 when nothing was scheduled.
    virtual int Schedule(const std::string& title, const std::string& text, WallTime fireTime) = 0;
    // Cancels every scheduled and shown notification of the application.
    virtual void CancelAll() = 0;
};

// ---- Games platform (sign-in, achievements) ----
struct GamesSignInResult {
    bool success = false;
    std::string userId;
    std::string idToken;
    std::string serverAuthCode;
    std::string email;
};

struct PlatformAchievement {
    std::string id;
    bool completed = false;
};

// What the game asks the platform client to hand out with a sign-in.
struct GamesPlatformConfig {
    bool requestServerAuthCode = false;
    bool forceRefreshServerAuthCode = false;
    bool requestIdToken = false;
    bool requestEmail = false;
};

class IGamesPlatform {
public:
    virtual ~IGamesPlatform() = default;
    // Sets the client up with `config`; done once per run, before the first sign-in.
    virtual void Initialize(const GamesPlatformConfig& config) = 0;
    // Makes the client the engine's active social platform.
    virtual void Activate() = 0;
    virtual bool IsSignedIn() = 0;
    // Signs the local user in (asks the platform unless already signed in).
    virtual void SignIn(std::function<void(const GamesSignInResult&)> done) = 0;
    virtual void SignOut() = 0;
    // Empty while signed out.
    virtual std::string GetUserId() = 0;
    // The signed-in user's identity token, for the game's server to check the user id with; empty while
    // signed out. A secret: never logged.
    virtual std::string GetIdToken() = 0;
    virtual void UnlockAchievement(const std::string& id) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps) = 0;
    virtual void ReportProgress(const std::string& id, double percent) = 0;
    virtual void LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> done) = 0;
    // The platform's own screens.
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
};

// ---- Social network login ----
struct SocialLoginResult {
    bool success = false;
    std::string userId;
    std::string idToken;
    std::string accessToken;
};

class ISocialLogin {
public:
    virtual ~ISocialLogin() = default;
    virtual bool IsInitialized() = 0;
    // Starts the network's SDK. `onInitComplete` runs once it has tried (`IsInitialized` tells how it
    // went); `onHide(isGameShown)` runs each time the SDK's own screens cover (false) or uncover (true)
    // the game.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHide) = 0;
    // Reports the app's activation to the network's app events.
    virtual void ActivateApp() = 0;
    // `provider` names the network ("facebook"); `permissions` are its read permissions.
    virtual void SignIn(const std::string& provider, const std::vector<std::string>& permissions,
                        std::function<void(const SocialLoginResult&)> done) = 0;
    virtual void SignOut(const std::string& provider) = 0;
};

// ---- Web view ----
class IWebView {
public:
    virtual ~IWebView() = default;
    // A web address (http or https).
    virtual bool Open(const std::string& url) = 0;
    // A local document, already joined safely under its folder by the caller; false when it is no
    // readable file.
    virtual bool OpenFile(const std::filesystem::path& file) = 0;
    // Fits the view to a rectangle of the game's screen (pixels, origin lower left).
    virtual void SetFrame(const Rect& screenRect) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() = 0;
};

// ---- Full-screen video ----
enum class VideoEndKind : int { Finished = 0, Skipped = 1, Failed = 2 };

class IVideoPlayer {
public:
    virtual ~IVideoPlayer() = default;
    virtual void Play(const std::string& address, bool skippable, std::function<void(VideoEndKind)> done) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() = 0;
};

// ---- URL opener ----
// Only http, https and mailto addresses are handed to the platform; everything else is refused and
// logged. The check lives here so no implementation can skip it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    bool Open(const std::string& url);
    static bool IsAllowed(std::string_view url);

protected:
    virtual bool DoOpen(const std::string& url) = 0;
};

// ---- Mail composer ----
class IMailComposer {
public:
    virtual ~IMailComposer() = default;
    virtual bool Compose(const std::string& to, const std::string& subject, const std::string& body) = 0;
};

// ---- Device information ----
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual std::string Model() = 0;
    virtual std::string OsName() = 0;
    virtual std::string OsVersion() = 0;
    // Two-letter language code of the device ("en").
    virtual std::string Language() = 0;
    // Stable per device; a secret: never logged.
    virtual std::string Uuid() = 0;
};

} // namespace engine::platform
