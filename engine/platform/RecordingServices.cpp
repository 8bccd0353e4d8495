/*
 * Provides test fakes that write each call and its arguments, as strings, into a `CallRecorder`
 * and then answer from settable values. Where the desktop class holds state or works out the
 * result, the fake records first and forwards the call to it. Most completion callbacks go through
 * `Answer`, which runs them at once or, with `answerLater` set, queues them until the test calls
 * `RunPending`. Locks cover only the stored lists and handlers and are released before a callback
 * runs, so callbacks may call back into the same fake.
 */
#include "engine/platform/RecordingServices.h"

#include <fmt/format.h>

namespace engine::platform {

std::vector<PlatformCall> CallRecorder::Calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
}

// Returns copies in call order, so the result stays valid while other threads go on recording.
std::vector<PlatformCall> CallRecorder::CallsTo(std::string_view method) const {
    std::lock_guard lock(m_mutex);
    std::vector<PlatformCall> out;
    for (auto& c : m_calls) {
        if (c.method == method) out.push_back(c);
    }
    return out;
}

size_t CallRecorder::CountOf(std::string_view method) const { return CallsTo(method).size(); }

// An empty result means either no such call or a last call without arguments; `CountOf` tells the
// two apart.
std::vector<std::string> CallRecorder::LastArgs(std::string_view method) const {
    auto calls = CallsTo(method);
    return calls.empty() ? std::vector<std::string>{} : calls.back().args;
}

// Forgets the calls only; queued answers stay and still run at the next `RunPending`.
void CallRecorder::ClearCalls() {
    std::lock_guard lock(m_mutex);
    m_calls.clear();
}

// Runs the queued answers in the order they came and returns how many ran. The queue is swapped
// out first, so an answer queued by a running one waits for the next call: with two pending, the
// first of which queues a third, this returns 2 and leaves one.
size_t CallRecorder::RunPending() {
    std::vector<std::function<void()>> pending;
    {
        std::lock_guard lock(m_mutex);
        pending.swap(m_pending);
    }
    for (auto& answer : pending) answer();
    return pending.size();
}

void CallRecorder::Record(std::string method, std::vector<std::string> args) {
    std::lock_guard lock(m_mutex);
    m_calls.push_back({std::move(method), std::move(args)});
}

void CallRecorder::Answer(std::function<void()> answer) {
    // An empty function is dropped rather than queued, so it does not count in `RunPending`.
    if (!answer) return;
    if (answerLater) {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(std::move(answer));
        return;
    }
    answer();
}

bool RecordingPermissions::IsGranted(const std::string& permission) {
    Record("IsGranted", {permission});
    return DesktopPermissions::IsGranted(permission);
}

void RecordingPermissions::Request(const std::vector<std::string>& permissions,
                                   std::function<void(std::vector<PermissionAnswerKind>)> done) {
    Record("Request", permissions);
    // The desktop class works out the answers during the request and the wrapper only delays their
    // delivery. Changing `answers` before `RunPending` therefore does not alter a request already
    // made.
    DesktopPermissions::Request(permissions, [this, done = std::move(done)](std::vector<PermissionAnswerKind> answers) {
        if (done) Answer([done, answers = std::move(answers)] { done(answers); });
    });
}

std::vector<RecordingAnalytics::Event> RecordingAnalytics::Events() const {
    std::lock_guard lock(m_eventsMutex);
    return m_events;
}

void RecordingAnalytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    std::vector<std::string> args{name};
    for (auto& [key, value] : params) {
        // Writes each parameter as "key=value" whatever its variant type: the integer 5 under
        // "level" becomes "level=5". A string "5" would look the same, so the typed values are
        // kept in `m_events`. The init-capture gives the lambda a plain reference in place of the
        // structured binding.
        std::visit([&, &key = key](auto& v) { args.push_back(fmt::format("{}={}", key, v)); }, value);
    }
    Record("LogEvent", std::move(args));
    std::lock_guard lock(m_eventsMutex);
    m_events.push_back({name, params});
}

void RecordingAnalytics::SetUserId(const std::string& id) { Record("SetUserId", {id}); }

void RecordingAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty", {name, value});
}

void RecordingAttribution::TrackEvent(const std::string& eventToken) { Record("TrackEvent", {eventToken}); }

void RecordingOfferWall::Connect() {
    Record("Connect");
    // Forwarded directly and not through `Answer`, so `answerLater` is not applied here.
    DesktopOfferWall::Connect();
}

void RecordingOfferWall::TrackEvent(const std::string& category, const std::string& name, int64_t value) {
    Record("TrackEvent", {category, name, std::to_string(value)});
}

void RecordingOfferWall::SetUserId(const std::string& id) { Record("SetUserId", {id}); }
void RecordingOfferWall::SetUserLevel(int level) { Record("SetUserLevel", {std::to_string(level)}); }
void RecordingOfferWall::SetUserFriendCount(int count) { Record("SetUserFriendCount", {std::to_string(count)}); }
void RecordingOfferWall::SetDeviceToken(const std::string& pushToken) { Record("SetDeviceToken", {pushToken}); }

void RecordingOfferWall::SetPushDisabled(bool disabled) {
    Record("SetPushDisabled", {disabled ? "true" : "false"});
    // Forwarded because the flag that the desktop `IsPushDisabled` reads lives in the base class.
    DesktopOfferWall::SetPushDisabled(disabled);
}

void RecordingOfferWall::SetDebugEnabled(bool enabled) { Record("SetDebugEnabled", {enabled ? "true" : "false"}); }
void RecordingOfferWall::ShowOffers(const std::string& placement) { Record("ShowOffers", {placement}); }

void RecordingCloudMessaging::CheckDependencies(std::function<void(bool, const std::string&)> done) {
    Record("CheckDependencies");
    // Copies the answer values now, so a queued check reports what was set when it was made.
    Answer([done = std::move(done), available = answers.available, status = answers.status] {
        if (done) done(available, status);
    });
}

// Replaces both handlers together. Unlike the desktop class it sends no token by itself; the test
// does that with `EmitToken`.
void RecordingCloudMessaging::SetEvents(CloudMessagingEvents events) {
    Record("SetEvents");
    std::lock_guard lock(m_eventsMutex);
    m_events = std::move(events);
}

void RecordingCloudMessaging::SubscribeTopic(const std::string& topic) { Record("SubscribeTopic", {topic}); }

// Calls the handler at once on the calling thread, whatever `answerLater` says. It works on a copy
// taken under the lock, so the handler may itself call `SetEvents`. Without a handler nothing
// happens.
void RecordingCloudMessaging::EmitToken(const std::string& token) {
    std::function<void(const std::string&)> handler;
    {
        std::lock_guard lock(m_eventsMutex);
        handler = m_events.onToken;
    }
    if (handler) handler(token);
}

void RecordingCloudMessaging::EmitMessage(const CloudMessage& message) {
    std::function<void(const CloudMessage&)> handler;
    {
        std::lock_guard lock(m_eventsMutex);
        handler = m_events.onMessage;
    }
    if (handler) handler(message);
}

std::vector<RecordingLocalNotifications::Scheduled> RecordingLocalNotifications::Pending() const {
    std::lock_guard lock(m_scheduledMutex);
    return m_scheduled;
}

bool RecordingLocalNotifications::Init() {
    Record("Init");
    return answers.initOk;
}

int RecordingLocalNotifications::Schedule(const std::string& title, const std::string& text, WallTime fireTime) {
    // The recorded time is cut to whole seconds since the clock's epoch, while the entry in
    // `m_scheduled` keeps the exact `fireTime`.
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(fireTime.time_since_epoch()).count();
    Record("Schedule", {title, text, std::to_string(seconds)});
    std::lock_guard lock(m_scheduledMutex);
    int id = m_nextId++;
    m_scheduled.push_back({id, title, text, fireTime});
    return id;
}

void RecordingLocalNotifications::CancelAll() {
    Record("CancelAll");
    std::lock_guard lock(m_scheduledMutex);
    // `m_nextId` is left alone, so ids are not reused after a cancel.
    m_scheduled.clear();
}

bool RecordingGamesPlatform::IsSignedIn() {
    // State queries are recorded too, so a test that compares the whole list from `Calls` must
    // expect them.
    Record("IsSignedIn");
    return DesktopGamesPlatform::IsSignedIn();
}

void RecordingGamesPlatform::SignIn(std::function<void(const GamesSignInResult&)> done) {
    Record("SignIn");
    DesktopGamesPlatform::SignIn([this, done = std::move(done)](const GamesSignInResult& r) {
        if (done) Answer([done, r] { done(r); });
    });
}

void RecordingGamesPlatform::SignOut() {
    Record("SignOut");
    DesktopGamesPlatform::SignOut();
}

void RecordingGamesPlatform::Initialize(const GamesPlatformConfig& config) {
    auto flag = [](bool on) { return std::string(on ? "true" : "false"); };
    Record("Initialize", {flag(config.requestServerAuthCode), flag(config.forceRefreshServerAuthCode), flag(config.requestIdToken),
                          flag(config.requestEmail)});
    DesktopGamesPlatform::Initialize(config);
}

void RecordingGamesPlatform::Activate() {
    Record("Activate");
    DesktopGamesPlatform::Activate();
}

void RecordingGamesPlatform::ShowLeaderboardUI() { Record("ShowLeaderboardUI"); }
void RecordingGamesPlatform::ShowAchievementsUI() { Record("ShowAchievementsUI"); }

void RecordingGamesPlatform::UnlockAchievement(const std::string& id) { Record("UnlockAchievement", {id}); }

void RecordingGamesPlatform::IncrementAchievement(const std::string& id, int steps) {
    Record("IncrementAchievement", {id, std::to_string(steps)});
}

void RecordingGamesPlatform::ReportProgress(const std::string& id, double percent) {
    // `fmt` writes the shortest exact form, 12.5 as "12.5", where `std::to_string` would give
    // "12.500000".
    Record("ReportProgress", {id, fmt::format("{}", percent)});
}

void RecordingGamesPlatform::LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> done) {
    Record("LoadAchievements");
    Answer([done = std::move(done), list = answers.achievements] {
        if (done) done(list);
    });
}

void RecordingSocialLogin::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) {
    Record("Init");
    // The desktop class gets an empty completion callback, because the real one must go through
    // `Answer` to be delayable. It runs after the base `Init`, so `IsInitialized` is already
    // settled when it is called.
    DesktopSocialLogin::Init({}, std::move(onHide));
    Answer(std::move(onInitComplete));
}

void RecordingSocialLogin::ActivateApp() { Record("ActivateApp"); }

void RecordingSocialLogin::SignIn(const std::string& provider, const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) {
    // The provider comes first, followed by one argument per permission.
    std::vector<std::string> args{provider};
    args.insert(args.end(), permissions.begin(), permissions.end());
    Record("SignIn", std::move(args));
    Answer([done = std::move(done), r = answers.signIn] {
        if (done) done(r);
    });
}

void RecordingSocialLogin::SignOut(const std::string& provider) { Record("SignOut", {provider}); }

bool RecordingWebView::Open(const std::string& url) {
    Record("Open", {url});
    return DesktopWebView::Open(url);
}

bool RecordingWebView::OpenFile(const std::filesystem::path& file) {
    Record("OpenFile", {file.string()});
    return DesktopWebView::OpenFile(file);
}

void RecordingWebView::SetFrame(const Rect& screenRect) {
    // The whole rectangle is one argument: x, y, width and height separated by spaces.
    Record("SetFrame", {fmt::format("{} {} {} {}", screenRect.x, screenRect.y, screenRect.width, screenRect.height)});
    DesktopWebView::SetFrame(screenRect);
}

void RecordingWebView::Close() {
    Record("Close");
    DesktopWebView::Close();
}

void RecordingVideoPlayer::Play(const std::string& address, bool skippable, std::function<void(VideoEndKind)> done) {
    Record("Play", {address, skippable ? "true" : "false"});
    // Must be set before `Answer`, which may run the callback at once and clear it again; set
    // afterwards, the flag would stay true after the video ended.
    m_playing = true;
    Answer([this, done = std::move(done), end = answers.end] {
        // Cleared before `done`, so a callback that starts another video does not have its flag
        // wiped.
        m_playing = false;
        if (done) done(end);
    });
}

void RecordingVideoPlayer::Stop() {
    Record("Stop");
    m_playing = false;
}

bool RecordingUrlOpener::DoOpen(const std::string& url) {
    // Recorded under the public name "Open". Calls through `UrlOpener::Open` get here only if the
    // address was allowed, so a refused one leaves no record.
    Record("Open", {url});
    return answer;
}

bool RecordingMailComposer::Compose(const std::string& to, const std::string& subject, const std::string& body) {
    Record("Compose", {to, subject, body});
    return answer;
}

std::string RecordingDeviceInfo::Model() {
    Record("Model");
    // The set value is returned as it is; an empty one is not filled from the machine as in the
    // desktop class.
    return answers.model;
}

std::string RecordingDeviceInfo::OsName() {
    Record("OsName");
    return answers.osName;
}

std::string RecordingDeviceInfo::OsVersion() {
    Record("OsVersion");
    return answers.osVersion;
}

std::string RecordingDeviceInfo::Language() {
    Record("Language");
    return answers.language;
}

std::string RecordingDeviceInfo::Uuid() {
    Record("Uuid");
    return answers.uuid;
}

} // namespace engine::platform
