#pragma once
// Desktop stand-ins for the platform services: they answer from their `answers` (settable by the app
// or a test) and write to the "platform" log what a device would do. They never log secrets: no
// tokens, uuids, mail bodies or query strings. Callbacks run at once, on the calling thread.
#include "engine/platform/PlatformServices.h"

#include <map>
#include <mutex>
#include <optional>

namespace engine::platform {

class DesktopPermissions : public IPermissions {
public:
    struct Answers {
        // Permissions not listed are granted.
        std::map<std::string, PermissionAnswerKind> byPermission;
    } answers;

    bool IsGranted(const std::string& permission) override;
    void Request(const std::vector<std::string>& permissions,
                 std::function<void(std::vector<PermissionAnswerKind>)> done) override;
};

class DesktopAnalytics : public IAnalytics {
public:
    struct Answers {
        bool ready = true;
    } answers;

    bool IsReady() override { return answers.ready; }
    void LogEvent(const std::string& name, const AnalyticsParams& params) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
};

class DesktopAttribution : public IAttribution {
public:
    void TrackEvent(const std::string& eventToken) override;
};

class DesktopOfferWall : public IOfferWall {
public:
    struct Answers {
        bool connected = false;
        // What a connection attempt ends in.
        bool connectSucceeds = true;
    } answers;

    bool IsConnected() override { return answers.connected; }
    void Connect() override;
    void TrackEvent(const std::string& category, const std::string& name, int64_t value) override;
    void SetUserId(const std::string& id) override;
    void SetUserLevel(int level) override;
    void SetUserFriendCount(int count) override;
    void SetDeviceToken(const std::string& pushToken) override;
    bool IsPushDisabled() override { return m_pushDisabled; }
    void SetPushDisabled(bool disabled) override;
    void SetDebugEnabled(bool enabled) override;
    void ShowOffers(const std::string& placement) override;

private:
    bool m_pushDisabled = false;
};

class DesktopCloudMessaging : public ICloudMessaging {
public:
    struct Answers {
        bool available = true;
        // Handed to `onToken` once the events are set; empty sends none.
        std::string token;
    } answers;

    void CheckDependencies(std::function<void(bool, const std::string&)> done) override;
    void SetEvents(CloudMessagingEvents events) override;
    void SubscribeTopic(const std::string& topic) override;

private:
    CloudMessagingEvents m_events;
};

class DesktopLocalNotifications : public ILocalNotifications {
public:
    struct Answers {
        bool initOk = true;
    } answers;

    bool Init() override;
    int Schedule(const std::string& title, const std::string& text, WallTime fireTime) override;
    void CancelAll() override;

private:
    int m_nextId = 1;
};

class DesktopGamesPlatform : public IGamesPlatform {
public:
    struct Answers {
        // What a sign-in answers; the user id and identity token are used while signed in.
        GamesSignInResult signIn{true, "desktop-player", "desktop-id-token", "", ""};
        std::vector<PlatformAchievement> achievements;
    } answers;

    void Initialize(const GamesPlatformConfig& config) override;
    void Activate() override;
    bool IsSignedIn() override { return m_signedIn; }
    void SignIn(std::function<void(const GamesSignInResult&)> done) override;
    void SignOut() override;
    std::string GetUserId() override { return m_signedIn ? answers.signIn.userId : std::string(); }
    std::string GetIdToken() override { return m_signedIn ? answers.signIn.idToken : std::string(); }
    void UnlockAchievement(const std::string& id) override;
    void IncrementAchievement(const std::string& id, int steps) override;
    void ReportProgress(const std::string& id, double percent) override;
    void LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> done) override;
    // Nothing to show on the desktop: a log line says which screen a device would open.
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;

    // The set-up the game made, none before `Initialize`.
    const std::optional<GamesPlatformConfig>& Config() const { return m_config; }
    bool IsActive() const { return m_active; }

private:
    bool m_signedIn = false;
    bool m_active = false;
    std::optional<GamesPlatformConfig> m_config;
};

class DesktopSocialLogin : public ISocialLogin {
public:
    struct Answers {
        // Whether the SDK is up; `Init` sets it to `initSucceeds`.
        bool initialized = false;
        bool initSucceeds = true;
        SocialLoginResult signIn{false, "", "", ""};
    } answers;

    bool IsInitialized() override { return answers.initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) override;
    void ActivateApp() override;
    // What the SDK's own screens would do to the game: calls the hide callback given to `Init`.
    void EmitHide(bool isGameShown);
    void SignIn(const std::string& provider, const std::vector<std::string>& permissions,
                std::function<void(const SocialLoginResult&)> done) override;
    void SignOut(const std::string& provider) override;

private:
    std::function<void(bool)> m_onHide;
};

// Shows web addresses nowhere (it logs them) and local documents as plain text, which the window front
// end draws inside the view's frame.
class DesktopWebView : public IWebView {
public:
    // Longer documents are cut here.
    static constexpr size_t kMaxDocumentBytes = 256 * 1024;

    bool Open(const std::string& url) override;
    bool OpenFile(const std::filesystem::path& file) override;
    void SetFrame(const Rect& screenRect) override { m_frame = screenRect; }
    void Close() override;
    bool IsOpen() override { return m_open; }

    // The local document shown, empty when none is.
    const std::filesystem::path& OpenedFile() const { return m_file; }
    // Its text without markup: tags dropped, block ends and <br> as line breaks, common entities read.
    const std::string& DocumentText() const { return m_text; }
    const Rect& Frame() const { return m_frame; }

    // The readable text of an HTML or plain-text document.
    static std::string PlainText(std::string_view document);

private:
    bool m_open = false;
    std::filesystem::path m_file;
    std::string m_text;
    Rect m_frame;
};

class DesktopVideoPlayer : public IVideoPlayer {
public:
    struct Answers {
        VideoEndKind end = VideoEndKind::Finished;
    } answers;

    // Nothing is shown on the desktop: the video ends at once with `answers.end`.
    void Play(const std::string& address, bool skippable, std::function<void(VideoEndKind)> done) override;
    void Stop() override {}
    bool IsPlaying() override { return false; }
};

class DesktopUrlOpener : public UrlOpener {
protected:
    bool DoOpen(const std::string& url) override;
};

// The desktop's own opener: the address goes as one argument to "xdg-open", started without a shell;
// nothing waits for it. The windowed client installs it; tests keep the logging stand-in.
class SystemUrlOpener : public UrlOpener {
protected:
    bool DoOpen(const std::string& url) override;
};

class DesktopMailComposer : public IMailComposer {
public:
    bool Compose(const std::string& to, const std::string& subject, const std::string& body) override;
};

class DesktopDeviceInfo : public IDeviceInfo {
public:
    struct Answers {
        // Empty fields are taken from the machine (uname, LANG, a hash of the machine id).
        std::string model, osName, osVersion, language, uuid;
    } answers;

    std::string Model() override;
    std::string OsName() override;
    std::string OsVersion() override;
    std::string Language() override;
    std::string Uuid() override;

private:
    std::mutex m_mutex;
    std::string m_uuid;
};

} // namespace engine::platform
