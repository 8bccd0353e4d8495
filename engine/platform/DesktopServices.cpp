/*
 * Answers the engine's platform services on a desktop, where most calls are only logged and their
 * results are read from each class's `answers` member. A `done` callback is skipped when empty and
 * otherwise runs before the method that took it returns, so callers must be ready for re-entry
 * from their own call. The parts that do real work are the local document reader, which turns a
 * file into plain text, the system URL opener, which starts a child process, and the device
 * queries, which read the environment, `uname` and the machine id. Preset device answers win over
 * those queries.
 */
#include "engine/platform/DesktopServices.h"

#include "engine/core/Log.h"
#include "engine/net/Url.h"

#include <openssl/evp.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

namespace engine::platform {

namespace {

const Log s_log("platform");

// Builds a UUID-shaped device id of 36 characters. With a readable machine id the result is the
// same on every call; without one the bytes are random and differ each time, so the caller has to
// keep the first result.
std::string MachineUuid() {
    std::string seed;
    // The second path is read only when the first is missing or gives an empty first line.
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
        if (in && std::getline(in, seed) && !seed.empty()) break;
    }
    // Sized for the largest digest OpenSSL can write. SHA-256 fills 32 bytes, of which the id uses
    // the first 16.
    unsigned char digest[EVP_MAX_MD_SIZE] = {};
    unsigned int length = 0;
    if (seed.empty()) {
        std::random_device random;
        for (int i = 0; i < 16; ++i) digest[i] = static_cast<unsigned char>(random());
    } else {
        // Hashed so the machine id itself never leaves the machine.
        seed += ":norvik-device";
        EVP_Digest(seed.data(), seed.size(), digest, &length, EVP_sha256(), nullptr);
    }
    // These two lines stamp the UUID version (4) and variant bits over the raw bytes and keep the
    // rest: 0xb7 in byte 6 becomes 0x47, and 0xff in byte 8 becomes 0xbf.
    digest[6] = static_cast<unsigned char>((digest[6] & 0x0f) | 0x40);
    digest[8] = static_cast<unsigned char>((digest[8] & 0x3f) | 0x80);
    std::string out;
    for (int i = 0; i < 16; ++i) {
        // Dashes go in before bytes 4, 6, 8 and 10, which gives the usual groups of 8-4-4-4-12 hex
        // digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out += fmt::format("{:02x}", digest[i]);
    }
    return out;
}

} // namespace

// A permission without a preset answer counts as granted, here and in `Request`, so both give the
// same verdict. It need not have been requested first.
bool DesktopPermissions::IsGranted(const std::string& permission) {
    auto it = answers.byPermission.find(permission);
    return it == answers.byPermission.end() || it->second == PermissionAnswerKind::Granted;
}

// Gives one answer per entry, in the order of `permissions` and with duplicates repeated, so the
// caller can match them by index.
void DesktopPermissions::Request(const std::vector<std::string>& permissions,
                                 std::function<void(std::vector<PermissionAnswerKind>)> done) {
    std::vector<PermissionAnswerKind> out;
    for (auto& p : permissions) {
        auto it = answers.byPermission.find(p);
        out.push_back(it == answers.byPermission.end() ? PermissionAnswerKind::Granted : it->second);
        s_log.Info("permission prompt: {} -> {}", p, static_cast<int>(out.back()));
    }
    if (done) done(std::move(out));
}

void DesktopAnalytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    s_log.Info("analytics event {} ({} parameters)", name, params.size());
}

void DesktopAnalytics::SetUserId(const std::string&) { s_log.Info("analytics user id set"); }

void DesktopAnalytics::SetUserProperty(const std::string& name, const std::string&) {
    s_log.Info("analytics user property {} set", name);
}

void DesktopAttribution::TrackEvent(const std::string&) { s_log.Info("attribution event tracked"); }

void DesktopOfferWall::TrackEvent(const std::string& category, const std::string& name, int64_t value) {
    s_log.Info("offer wall event {} {} {}", category, name, value);
}

// Success is seen only through `answers.connected`; just the failure path raises an event.
void DesktopOfferWall::Connect() {
    if (answers.connectSucceeds) {
        answers.connected = true;
        s_log.Info("offer wall connected");
        return;
    }
    s_log.Info("offer wall connection failed");
    connectFailure.Invoke();
}

void DesktopOfferWall::SetUserId(const std::string&) { s_log.Info("offer wall user id set"); }
void DesktopOfferWall::SetUserLevel(int level) { s_log.Info("offer wall user level {}", level); }
void DesktopOfferWall::SetUserFriendCount(int count) { s_log.Info("offer wall friend count {}", count); }
void DesktopOfferWall::SetDeviceToken(const std::string&) { s_log.Info("offer wall device token set"); }

void DesktopOfferWall::SetPushDisabled(bool disabled) {
    m_pushDisabled = disabled;
    s_log.Info("offer wall push {}", disabled ? "disabled" : "enabled");
}

void DesktopOfferWall::SetDebugEnabled(bool enabled) { s_log.Info("offer wall debug output {}", enabled ? "on" : "off"); }
void DesktopOfferWall::ShowOffers(const std::string& placement) { s_log.Info("offer wall would show {}", placement); }

void DesktopCloudMessaging::CheckDependencies(std::function<void(bool, const std::string&)> done) {
    s_log.Info("cloud messaging dependencies {}", answers.available ? "available" : "missing");
    if (done) done(answers.available, answers.available ? "available" : "missing");
}

// The token is handed out from inside this call, and again each time events are set. The events
// are stored first, so the handler already finds them in place. An empty token means no call.
void DesktopCloudMessaging::SetEvents(CloudMessagingEvents events) {
    m_events = std::move(events);
    if (!answers.token.empty() && m_events.onToken) {
        s_log.Info("cloud messaging token handed out");
        m_events.onToken(answers.token);
    }
}

void DesktopCloudMessaging::SubscribeTopic(const std::string& topic) { s_log.Info("cloud messaging subscribe {}", topic); }

bool DesktopLocalNotifications::Init() {
    s_log.Info("notification channel {}", answers.initOk ? "ready" : "unavailable");
    return answers.initOk;
}

// Nothing is queued; the call only yields a fresh id. The logged delay is cut to whole seconds
// (90.7 s shows as 90) and is negative for a time already past.
int DesktopLocalNotifications::Schedule(const std::string& title, const std::string&, WallTime fireTime) {
    auto in = std::chrono::duration_cast<std::chrono::seconds>(fireTime - std::chrono::system_clock::now()).count();
    s_log.Info("would notify \"{}\" in {} s", title, in);
    return m_nextId++;
}

void DesktopLocalNotifications::CancelAll() { s_log.Info("notifications cancelled"); }

void DesktopGamesPlatform::Initialize(const GamesPlatformConfig& config) {
    m_config = config;
    s_log.Info("games platform client set up (server auth code {}{}, id token {}, e-mail {})",
               config.requestServerAuthCode ? "on" : "off", config.forceRefreshServerAuthCode ? " refreshed" : "",
               config.requestIdToken ? "on" : "off", config.requestEmail ? "on" : "off");
}

void DesktopGamesPlatform::Activate() {
    m_active = true;
    s_log.Info("games platform is the active social platform");
}

void DesktopGamesPlatform::ShowLeaderboardUI() { s_log.Info("games platform would show its leaderboards"); }
void DesktopGamesPlatform::ShowAchievementsUI() { s_log.Info("games platform would show its achievements"); }

// Being signed in sticks: once a sign-in has succeeded, later calls succeed whatever
// `answers.signIn.success` says, until `SignOut`. The other fields of the result are still taken
// from `answers.signIn`.
void DesktopGamesPlatform::SignIn(std::function<void(const GamesSignInResult&)> done) {
    if (!m_signedIn) m_signedIn = answers.signIn.success;
    s_log.Info("games platform sign-in {}", m_signedIn ? "succeeded" : "failed");
    GamesSignInResult result = answers.signIn;
    result.success = m_signedIn;
    if (done) done(result);
}

void DesktopGamesPlatform::SignOut() {
    m_signedIn = false;
    s_log.Info("games platform signed out");
}

void DesktopGamesPlatform::UnlockAchievement(const std::string& id) { s_log.Info("achievement {} unlocked", id); }

void DesktopGamesPlatform::IncrementAchievement(const std::string& id, int steps) {
    s_log.Info("achievement {} incremented by {}", id, steps);
}

void DesktopGamesPlatform::ReportProgress(const std::string& id, double percent) {
    s_log.Info("achievement {} progress {}", id, percent);
}

void DesktopGamesPlatform::LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> done) {
    if (done) done(answers.achievements);
}

// `onInitComplete` runs after a failed start too, so it signals completion and not success.
// `answers.initialized` and the hide handler are set before it runs, which lets it call `SignIn`
// or `EmitHide` straight away.
void DesktopSocialLogin::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) {
    answers.initialized = answers.initSucceeds;
    m_onHide = std::move(onHide);
    s_log.Info("social network SDK {}", answers.initialized ? "initialised" : "failed to initialise");
    if (onInitComplete) onInitComplete();
}

void DesktopSocialLogin::ActivateApp() { s_log.Info("social network app events activated"); }

void DesktopSocialLogin::EmitHide(bool isGameShown) {
    if (m_onHide) m_onHide(isGameShown);
}

void DesktopSocialLogin::SignIn(const std::string& provider, const std::vector<std::string>&,
                                std::function<void(const SocialLoginResult&)> done) {
    // An SDK that never came up cannot log anybody in.
    SocialLoginResult result = answers.signIn;
    if (!answers.initialized) result = SocialLoginResult{};
    s_log.Info("{} sign-in {}", provider, result.success ? "succeeded" : "failed");
    if (done) done(result);
}

void DesktopSocialLogin::SignOut(const std::string& provider) { s_log.Info("{} signed out", provider); }

bool DesktopWebView::Open(const std::string& url) {
    // Mail addresses are refused here even where `IsAllowed` accepts them, since a web page view
    // cannot show one.
    if (!UrlOpener::IsAllowed(url) || net::UrlScheme(url) == "mailto") {
        s_log.Warn("web view refused an address with scheme \"{}\"", net::UrlScheme(url));
        return false;
    }
    m_open = true;
    s_log.Info("web view would show {}", net::UrlForLog(url));
    return true;
}

// Loads a local document as plain text. The members change only after the read has worked, so a
// refused file leaves whatever was shown before in place.
bool DesktopWebView::OpenFile(const std::filesystem::path& file) {
    // With the error code, a path that cannot be examined gives false where the other overload
    // would throw.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        s_log.Warn("web view: no document at {}", file.string());
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    // The buffer is the size cap: a longer file is cut there, and a shorter one is trimmed to the
    // count really read.
    std::string bytes(kMaxDocumentBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    // Tests `bad` and not `fail`, because a file shorter than the buffer ends the read with the
    // fail and eof bits set in the normal case.
    if (in.bad()) {
        s_log.Warn("web view: cannot read {}", file.string());
        return false;
    }
    m_file = file;
    m_text = PlainText(bytes);
    m_open = true;
    s_log.Info("web view shows the local document {} ({} characters)", file.filename().string(), m_text.size());
    return true;
}

void DesktopWebView::Close() {
    m_open = false;
    m_file.clear();
    m_text.clear();
}

// Reduces HTML to text in one pass; `put` does all the whitespace folding. For "<p>a
// b</p><p>c</p>" the first break is dropped because the output is empty, the double space becomes
// one, and "</p><p>" gives two line feeds, so the result is "a b", an empty line, then "c".
std::string DesktopWebView::PlainText(std::string_view document) {
    static const std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}};
    static const std::string_view kBreaks[] = {"br", "p", "/p", "div", "/div", "li", "/li", "tr", "/tr",
                                               "h1", "/h1", "h2", "/h2", "h3", "/h3", "h4", "/h4"};
    std::string out;
    auto put = [&out](char c) {
        const bool space = c == ' ' || c == '\t' || c == '\r';
        if (space) {
            if (!out.empty() && out.back() != ' ' && out.back() != '\n') out.push_back(' ');
            return;
        }
        // Blanks before a line feed are removed first, so the test below sees the real end of the
        // text. Line feeds at the very start are dropped.
        if (c == '\n') {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            // At most one empty line in a row.
            if (out.empty() || (out.size() >= 2 && out[out.size() - 1] == '\n' && out[out.size() - 2] == '\n')) return;
        }
        out.push_back(c);
    };
    // Without any '<' the input is taken as plain text: its own line feeds are kept and entities
    // such as "&amp;" stay as written.
    const bool html = document.find('<') != std::string_view::npos;
    for (size_t i = 0; i < document.size();) {
        const char c = document[i];
        if (html && c == '<') {
            const size_t end = document.find('>', i);
            // A tag that is never closed by '>' ends the output; the text gathered so far is still
            // returned.
            if (end == std::string_view::npos) break;
            std::string tag;
            for (size_t j = i + 1; j < end && !std::isspace(static_cast<unsigned char>(document[j])) && document[j] != '>'; ++j)
                tag.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(document[j]))));
            // Makes "<br/>" match "br". "<br />" needs no help, as the name stops at the space.
            if (!tag.empty() && tag.back() == '/') tag.pop_back();
            i = end + 1;
            // The content of these elements is not text to show. The scan resumes at the closing
            // tag, which then passes through the loop as a tag without a break; with no closing
            // tag found, the rest of the document is skipped.
            if (tag == "script" || tag == "style" || tag == "head") {
                const size_t close = document.find("</" + tag, i);
                i = close == std::string_view::npos ? document.size() : close;
                continue;
            }
            for (auto b : kBreaks)
                if (tag == b) put('\n');
            continue;
        }
        // In HTML a source line feed is only a space; line breaks come from the tags in `kBreaks`.
        if (html && c == '\n') {
            put(' ');
            ++i;
            continue;
        }
        if (html && c == '&') {
            bool matched = false;
            // Scanning goes on after the replaced entity, so each is decoded once: "&amp;lt;"
            // gives "&lt;" and not "<". An unknown entity falls through and is copied character by
            // character.
            for (auto [entity, text] : kEntities) {
                if (document.substr(i, entity.size()) == entity) {
                    for (char t : text) put(t);
                    i += entity.size();
                    matched = true;
                    break;
                }
            }
            if (matched) continue;
        }
        put(c);
        ++i;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
    return out;
}

void DesktopVideoPlayer::Play(const std::string& address, bool skippable, std::function<void(VideoEndKind)> done) {
    s_log.Info("would play video {}{}", address, skippable ? " (skippable)" : "");
    if (done) done(answers.end);
}

// Reports success without opening anything; `SystemUrlOpener` is the variant that starts a
// program.
bool DesktopUrlOpener::DoOpen(const std::string& url) {
    s_log.Info("would open {}", net::UrlForLog(url));
    return true;
}

// C linkage makes this name the C library's own variable although it is declared inside a
// namespace.
extern "C" char** environ;

// True means that the opener was started, not that it could show the address: its exit status is
// collected and dropped.
bool SystemUrlOpener::DoOpen(const std::string& url) {
    std::string program = "xdg-open";
    // `posix_spawnp` takes pointers to non-const characters, hence the local copies. The address
    // is passed as one argument without a shell command line, so characters such as '&' need no
    // quoting.
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        s_log.Warn("could not start the desktop's opener for {}", net::UrlForLog(url));
        return false;
    }
    // Reaped on the side so the opener leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    s_log.Info("opened {}", net::UrlForLog(url));
    return true;
}

bool DesktopMailComposer::Compose(const std::string& to, const std::string& subject, const std::string&) {
    s_log.Info("would compose a mail to {} ({} characters of subject)", to, subject.size());
    return true;
}

std::string DesktopDeviceInfo::Model() {
    if (!answers.model.empty()) return answers.model;
    utsname u{};
    return uname(&u) == 0 ? std::string(u.machine) : std::string("desktop");
}

std::string DesktopDeviceInfo::OsName() {
    if (!answers.osName.empty()) return answers.osName;
    utsname u{};
    return uname(&u) == 0 ? std::string(u.sysname) : std::string("Linux");
}

std::string DesktopDeviceInfo::OsVersion() {
    if (!answers.osVersion.empty()) return answers.osVersion;
    utsname u{};
    return uname(&u) == 0 ? std::string(u.release) : std::string();
}

// Gives the bare language code: "de_DE.UTF-8" becomes "de", and a value without a separator, such
// as "pt", is returned whole.
std::string DesktopDeviceInfo::Language() {
    if (!answers.language.empty()) return answers.language;
    // The order is the locale system's own precedence, and the first variable that is set and not
    // empty decides. With LC_ALL=C and LANG=de_DE the loop stops at "C" and the answer is "en".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string v(value);
        if (v == "C" || v.starts_with("C.") || v == "POSIX") break;
        auto end = v.find_first_of("_.@");
        return v.substr(0, end);
    }
    return "en";
}

// The id is computed on first use and then kept, which holds it steady for this object even when
// `MachineUuid` falls back to random bytes. The lock stops two threads from each making their own.
std::string DesktopDeviceInfo::Uuid() {
    if (!answers.uuid.empty()) return answers.uuid;
    std::lock_guard lock(m_mutex);
    if (m_uuid.empty()) m_uuid = MachineUuid();
    return m_uuid;
}

} // namespace engine::platform
