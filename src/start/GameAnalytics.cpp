/*
 * Fans each milestone out to the back-ends in m_analyticsList, in the order they joined. Init puts
 * the three back-end components on the facade's object; each enters the list through OnEnable and
 * leaves it through OnDisable, so the list holds raw pointers and owns nothing. The milestone
 * calls go through ForEach, which isolates the back-ends from each other's exceptions. Start
 * launches a routine that reports the first install once, guarded by a saved preference. Each
 * back-end then puts the call into its service's form: an event name, a fixed token, or a category
 * and name.
 */
#include "start/GameAnalytics.h"

#include "player/PlayerEmpire.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace Norvik {

using engine::platform::Platform;

namespace {
const engine::Log s_log("analytics");

// Pads to at least three digits, so event names sort in numeric order up to 999: 7 gives "007", 42
// gives "042", and 1000 stays "1000".
std::string Level3(int level) { return fmt::format("{:03}", level); }

// Back-ends sit on the facade's own object, so joining never makes a facade during a shut-down.
template <class B>
void Join(B* backEnd, bool add) {
    // With no facade on the object the lookup gives null and nothing happens, which makes a late
    // OnDisable harmless here.
    if (auto* facade = backEnd->gameObject().template GetComponent<GameAnalytics>()) add ? facade->Add(backEnd) : facade->Remove(backEnd);
}
} // namespace

// ---- GameAnalytics ----

void GameAnalytics::Init() {
    auto& go = gameObject();
    // Each type is added only when missing, so a back-end already placed on the object is kept. A
    // second component of the same type would be a different pointer, pass the identity check in
    // Add, and send every event twice.
    if (!go.GetComponent<GameAnalyticsGoogle>()) go.AddComponent<GameAnalyticsGoogle>();
    if (!go.GetComponent<GameAnalyticsAdjust>()) go.AddComponent<GameAnalyticsAdjust>();
    if (!go.GetComponent<GameAnalyticsTapjoy>()) go.AddComponent<GameAnalyticsTapjoy>();
}

void GameAnalytics::Start() { StartRoutine(DoFirstInstall()); }

engine::Routine GameAnalytics::DoFirstInstall() {
    // Counted in real time, so a changed or stopped game clock does not shift the delay.
    co_await engine::RealSeconds(kFirstInstallDelaySeconds);
    auto& prefs = engine::Prefs::Default();
    if (prefs.HasKey(KEY_FIRST_INSTALL)) co_return;
    // The mark is stored before the event goes out. If the run ends between the two, the event is
    // lost rather than sent again at the next start; the reverse order could count one install
    // twice.
    prefs.SetInt(KEY_FIRST_INSTALL, 1);
    prefs.Save();
    ForEach("FirstInstall", [](IGameAnalytics& a) { a.FirstInstall(); });
}

void GameAnalytics::Add(IGameAnalytics* analytics) {
    // Null is ignored, and the search by pointer keeps each back-end in the list once, so
    // re-enabling one cannot double its events.
    if (analytics && std::find(m_analyticsList.begin(), m_analyticsList.end(), analytics) == m_analyticsList.end())
        m_analyticsList.push_back(analytics);
}

void GameAnalytics::Remove(IGameAnalytics* analytics) { std::erase(m_analyticsList, analytics); }

template <class F>
void GameAnalytics::ForEach(const char* operation, F&& call) {
    // Working on the copy also means that a back-end removed during the loop can still hear this
    // call if its turn has not come, while one added during the loop hears only later calls.
    const auto list = m_analyticsList;   // a back-end may leave while it is called
    for (auto* a : list) {
        try {
            call(*a);
        } catch (const std::exception& e) {
            // One service's fault loses its own event only.
            s_log.Warn("analytics back-end failed in {}: {}", operation, e.what());
        }
    }
}

void GameAnalytics::CheckTerm() { ForEach("CheckTerm", [](IGameAnalytics& a) { a.CheckTerm(); }); }
void GameAnalytics::SelectSide(int side) { ForEach("SelectSide", [side](IGameAnalytics& a) { a.SelectSide(side); }); }
void GameAnalytics::SelectLogin(int login) { ForEach("SelectLogin", [login](IGameAnalytics& a) { a.SelectLogin(login); }); }
void GameAnalytics::SetUserLevel(int level) { ForEach("SetUserLevel", [level](IGameAnalytics& a) { a.SetUserLevel(level); }); }
void GameAnalytics::SetUserLevelUp(int level) { ForEach("SetUserLevelUp", [level](IGameAnalytics& a) { a.SetUserLevelUp(level); }); }
void GameAnalytics::SetUserFriendCount(int n) { ForEach("SetUserFriendCount", [n](IGameAnalytics& a) { a.SetUserFriendCount(n); }); }
void GameAnalytics::SetCustom(const std::string& category, const std::string& name) {
    ForEach("SetCustom", [&](IGameAnalytics& a) { a.SetCustom(category, name); });
}
void GameAnalytics::TrackTutorial(const std::string& name) { ForEach("TrackTutorial", [&](IGameAnalytics& a) { a.TrackTutorial(name); }); }
void GameAnalytics::TrackTutorialSuccess() { ForEach("TrackTutorialSuccess", [](IGameAnalytics& a) { a.TrackTutorialSuccess(); }); }

void GameAnalytics::SetUserId() {
    const auto* empire = Player::PlayerEmpire::Instance();
    // An empire store without a signed-in record holds no name.
    if (!empire || !empire->GetInfo() || empire->GetInfo()->name.empty()) return;
    // Taken as a copy, so the string handed to the back-ends does not depend on the empire record
    // staying unchanged while they run.
    const std::string name = empire->GetInfo()->name;
    ForEach("SetUserId", [&name](IGameAnalytics& a) { a.SetUserId(name); });
}

// Shared by the back-ends that report logins, so both use the same names. An unlisted number such
// as 9 gives an empty string, which those callers take as the sign to send nothing.
std::string GameAnalytics::LoginEventName(int login) {
    switch (login) {
    case 0: return "login_select_android_game_center";
    case 1: return "login_select_ios_game_center";
    case 2: return "login_select_google_email";
    case 3: return "login_select_facebook";
    case 4: return "login_select_twitter";
    case -1: return "login_select_guest";
    default: return {};
    }
}

// A two-way choice with no empty result: 1 gives the first name, and any other number, 0 included,
// gives the second. Callers therefore send it without a check.
std::string GameAnalytics::SideEventName(int side) { return side == 1 ? "select_nation_arvon" : "select_nation_tessal"; }

// ---- GameAnalyticsBackEnd ----

void GameAnalyticsBackEnd::OnEnable() { Join(this, true); }
// Takes the raw pointer out of the facade's list, so a disabled back-end hears no further calls.
// Enabling it again appends it at the end of the list.
void GameAnalyticsBackEnd::OnDisable() { Join(this, false); }

// ---- GameAnalyticsGoogle ----

void GameAnalyticsGoogle::FirstInstall() {
    auto& service = Platform::Analytics();
    // When the service is not ready the event is dropped, not queued.
    if (service.IsReady()) service.LogEvent("first_install");
}
void GameAnalyticsGoogle::SetUserLevel(int level) { Platform::Analytics().LogEvent("level_" + Level3(level)); }
// Sends two events for one level-up: a name that carries the level, and the standard event with
// the level as a number parameter. Level 12 gives "levelup_012" and then the standard event with
// 12.
void GameAnalyticsGoogle::SetUserLevelUp(int level) {
    auto& service = Platform::Analytics();
    service.LogEvent("levelup_" + Level3(level));
    service.LogEvent(std::string(engine::platform::kAnalyticsEventLevelUp),
                     {{std::string(engine::platform::kAnalyticsParamLevel), static_cast<int64_t>(level)}});
}
void GameAnalyticsGoogle::CheckTerm() { Platform::Analytics().LogEvent("term_agreement"); }
void GameAnalyticsGoogle::SelectSide(int side) { Platform::Analytics().LogEvent(GameAnalytics::SideEventName(side)); }
void GameAnalyticsGoogle::SelectLogin(int login) {
    const std::string name = GameAnalytics::LoginEventName(login);
    if (!name.empty()) Platform::Analytics().LogEvent(name);
}
// Follows the same pattern as the level-up: the id is part of the custom event's name, then goes
// as the item parameter of the standard login event.
void GameAnalyticsGoogle::SetUserId(const std::string& id) {
    auto& service = Platform::Analytics();
    service.LogEvent("login_" + id);
    service.LogEvent(std::string(engine::platform::kAnalyticsEventLogin), {{std::string(engine::platform::kAnalyticsParamItemId), id}});
}
void GameAnalyticsGoogle::SetUserFriendCount(int n) { Platform::Analytics().LogEvent(fmt::format("friendcount_{}", n)); }
void GameAnalyticsGoogle::SetCustom(const std::string& category, const std::string& name) {
    Platform::Analytics().LogEvent(category + "_" + name);
}
void GameAnalyticsGoogle::TrackTutorial(const std::string& name) { Platform::Analytics().LogEvent("tutorial_" + name); }
void GameAnalyticsGoogle::TrackTutorialSuccess() { Platform::Analytics().LogEvent("tutorial_success"); }

// ---- GameAnalyticsAdjust ----

void GameAnalyticsAdjust::FirstInstall() { Platform::Attribution().TrackEvent(s_tokenFirstInstall); }
// The id is ignored: this service gets only the token that marks a login.
void GameAnalyticsAdjust::SetUserId(const std::string&) { Platform::Attribution().TrackEvent(s_tokenLogin); }
void GameAnalyticsAdjust::TrackTutorialSuccess() { Platform::Attribution().TrackEvent(s_tokenTutorialComplete); }

// ---- GameAnalyticsTapjoy ----

bool GameAnalyticsTapjoy::Connected() { return Platform::OfferWall().IsConnected(); }
// The one gate for events to this service, so callers that only track need no connection check of
// their own. Events raised while disconnected are discarded.
void GameAnalyticsTapjoy::Track(const std::string& category, const std::string& name) {
    if (Connected()) Platform::OfferWall().TrackEvent(category, name, 0);
}

void GameAnalyticsTapjoy::FirstInstall() { Track("start", "install"); }
void GameAnalyticsTapjoy::SetUserLevel(int level) {
    // Needed besides the check in Track, because SetUserLevel on the service is called directly.
    // The level is set first, so it is already in place when the event is sent.
    if (!Connected()) return;
    Platform::OfferWall().SetUserLevel(level);
    Track("level", Level3(level));
}
// Differs from SetUserLevel only in the category: level 7 is tracked as "levelup" with "007"
// instead of "level" with "007".
void GameAnalyticsTapjoy::SetUserLevelUp(int level) {
    if (!Connected()) return;
    Platform::OfferWall().SetUserLevel(level);
    Track("levelup", Level3(level));
}
void GameAnalyticsTapjoy::CheckTerm() { Track("start", "terms_agreement"); }
void GameAnalyticsTapjoy::SelectSide(int side) { Track("start", GameAnalytics::SideEventName(side)); }
void GameAnalyticsTapjoy::SelectLogin(int login) {
    const std::string name = GameAnalytics::LoginEventName(login);
    if (!name.empty()) Track("start", name);
}
void GameAnalyticsTapjoy::SetUserId(const std::string& id) {
    if (Connected()) Platform::OfferWall().SetUserId(id);
}
void GameAnalyticsTapjoy::SetUserFriendCount(int n) {
    if (Connected()) Platform::OfferWall().SetUserFriendCount(n);
}
void GameAnalyticsTapjoy::SetCustom(const std::string& category, const std::string& name) { Track(category, name); }
void GameAnalyticsTapjoy::TrackTutorial(const std::string& name) { Track("tutorial", name); }
void GameAnalyticsTapjoy::TrackTutorialSuccess() { Track("tutorial", "success"); }

} // namespace Norvik
