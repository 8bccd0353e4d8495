#pragma once
// Recording fakes of the platform services for tests: each records every call (method name and its
// arguments as text, in call order) and answers from the same `answers` as its desktop stand-in.
// With `answerLater` set, callbacks wait until the test calls `RunPending`. Safe to call from any thread.
#include "engine/platform/DesktopServices.h"

#include <mutex>

namespace engine::platform {

struct PlatformCall {
    std::string method;
    std::vector<std::string> args;
};

class CallRecorder {
public:
    std::vector<PlatformCall> Calls() const;
    std::vector<PlatformCall> CallsTo(std::string_view method) const;
    size_t CountOf(std::string_view method) const;
    // The arguments of the last call to `method`; empty when there was none.
    std::vector<std::string> LastArgs(std::string_view method) const;
    void ClearCalls();

    // When true, answers are kept until `RunPending`.
    bool answerLater = false;
    // Runs the kept answers in the order they were given; returns how many ran.
    size_t RunPending();

protected:
    void Record(std::string method, std::vector<std::string> args = {});
    void Answer(std::function<void()> answer);

private:
    mutable std::mutex m_mutex;
    std::vector<PlatformCall> m_calls;
    std::vector<std::function<void()>> m_pending;
};

class RecordingPermissions : public DesktopPermissions, public CallRecorder {
public:
    bool IsGranted(const std::string& permission) override;
    void Request(const std::vector<std::string>& permissions,
                 std::function<void(std::vector<PermissionAnswerKind>)> done) override;
};

class RecordingAnalytics : public DesktopAnalytics, public CallRecorder {
public:
    // Events with their parameters, for checks on values.
    struct Event {
        std::string name;
        AnalyticsParams params;
    };
    std::vector<Event> Events() const;

    void LogEvent(const std::string& name, const AnalyticsParams& params) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    mutable std::mutex m_eventsMutex;
    std::vector<Event> m_events;
};

class RecordingAttribution : public DesktopAttribution, public CallRecorder {
public:
    void TrackEvent(const std::string& eventToken) override;
};

class RecordingOfferWall : public DesktopOfferWall, public CallRecorder {
public:
    void Connect() override;
    void TrackEvent(const std::string& category, const std::string& name, int64_t value) override;
    void SetUserId(const std::string& id) override;
    void SetUserLevel(int level) override;
    void SetUserFriendCount(int count) override;
    void SetDeviceToken(const std::string& pushToken) override;
    void SetPushDisabled(bool disabled) override;
    void SetDebugEnabled(bool enabled) override;
    void ShowOffers(const std::string& placement) override;
};

class RecordingCloudMessaging : public ICloudMessaging, public CallRecorder {
public:
    struct Answers {
        bool available = true;
        std::string status = "available";
    } answers;

    void CheckDependencies(std::function<void(bool, const std::string&)> done) override;
    void SetEvents(CloudMessagingEvents events) override;
    void SubscribeTopic(const std::string& topic) override;

    // Raise the service's events as a device would.
    void EmitToken(const std::string& token);
    void EmitMessage(const CloudMessage& message);

private:
    std::mutex m_eventsMutex;
    CloudMessagingEvents m_events;
};

class RecordingLocalNotifications : public DesktopLocalNotifications, public CallRecorder {
public:
    struct Scheduled {
        int id;
        std::string title;
        std::string text;
        WallTime fireTime;
    };
    // What is scheduled now (emptied by `CancelAll`).
    std::vector<Scheduled> Pending() const;

    bool Init() override;
    int Schedule(const std::string& title, const std::string& text, WallTime fireTime) override;
    void CancelAll() override;

private:
    mutable std::mutex m_scheduledMutex;
    std::vector<Scheduled> m_scheduled;
    int m_nextId = 1;
};

class RecordingGamesPlatform : public DesktopGamesPlatform, public CallRecorder {
public:
    // "Initialize" records the four flags as "true"/"false" in the order of `GamesPlatformConfig`.
    void Initialize(const GamesPlatformConfig& config) override;
    void Activate() override;
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;
    bool IsSignedIn() override;
    void SignIn(std::function<void(const GamesSignInResult&)> done) override;
    void SignOut() override;
    void UnlockAchievement(const std::string& id) override;
    void IncrementAchievement(const std::string& id, int steps) override;
    void ReportProgress(const std::string& id, double percent) override;
    void LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> done) override;
};

class RecordingSocialLogin : public DesktopSocialLogin, public CallRecorder {
public:
    // The SDK's state follows at once; only `onInitComplete` waits under `answerLater`.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) override;
    void ActivateApp() override;
    void SignIn(const std::string& provider, const std::vector<std::string>& permissions,
                std::function<void(const SocialLoginResult&)> done) override;
    void SignOut(const std::string& provider) override;
};

class RecordingWebView : public DesktopWebView, public CallRecorder {
public:
    bool Open(const std::string& url) override;
    bool OpenFile(const std::filesystem::path& file) override;
    void SetFrame(const Rect& screenRect) override;
    void Close() override;
};

class RecordingVideoPlayer : public DesktopVideoPlayer, public CallRecorder {
public:
    void Play(const std::string& address, bool skippable, std::function<void(VideoEndKind)> done) override;
    void Stop() override;
    bool IsPlaying() override { return m_playing; }

private:
    bool m_playing = false;
};

// Records only the addresses that passed the scheme check.
class RecordingUrlOpener : public UrlOpener, public CallRecorder {
public:
    bool answer = true;

protected:
    bool DoOpen(const std::string& url) override;
};

class RecordingMailComposer : public IMailComposer, public CallRecorder {
public:
    bool answer = true;
    bool Compose(const std::string& to, const std::string& subject, const std::string& body) override;
};

class RecordingDeviceInfo : public IDeviceInfo, public CallRecorder {
public:
    struct Answers {
        std::string model = "TestPhone";
        std::string osName = "TestOS";
        std::string osVersion = "1.0";
        std::string language = "en";
        std::string uuid = "00000000-0000-4000-8000-000000000001";
    } answers;

    std::string Model() override;
    std::string OsName() override;
    std::string OsVersion() override;
    std::string Language() override;
    std::string Uuid() override;
};

} // namespace engine::platform
