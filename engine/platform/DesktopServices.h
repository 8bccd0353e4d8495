#pragma once
// Desktop stand-ins for the platform services: they answer from their `answers` (settable by the app
// or a test) and write to the "platform" log what a device would do. They never log secrets: no
// tokens, uuids, mail bodies or query strings. Callbacks run at once, on the calling thread.
#include "engine/platform/PlatformServices.h"

#include <map>
#include <mutex>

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

    bool IsSignedIn() override { return m_signedIn; }
    void SignIn(std::function<void(const GamesSignInResult&)> done) override;
    void SignOut() override;
    std::string GetUserId() override { return m_signedIn ? answers.signIn.userId : std::string(); }
    std::string GetIdToken() override { return m_signedIn ? answers.signIn.idToken : std::string(); }
    void UnlockAchievement(const std::string& id) override;
    void IncrementAchievement(const std::string& id, int steps) override;
    void ReportProgress(const std::string& id, double percent) override;
    void LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> done) override;

private:
    bool m_signedIn = false;
};

class DesktopSocialLogin : public ISocialLogin {
public:
    struct Answers {
        bool initialized = true;
        SocialLoginResult signIn{false, "", "", ""};
    } answers;

    bool IsInitialized() override { return answers.initialized; }
    void SignIn(const std::string& provider, const std::vector<std::string>& permissions,
                std::function<void(const SocialLoginResult&)> done) override;
    void SignOut(const std::string& provider) override;
};

class DesktopWebView : public IWebView {
public:
    bool Open(const std::string& url) override;
    void Close() override;
    bool IsOpen() override { return m_open; }

private:
    bool m_open = false;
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
