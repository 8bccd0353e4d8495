/*
 * Schedules local reminders from the player's current records when the game pauses and withdraws
 * them when it resumes. GameNotificationsConsole drives this: a pause leads to SendAll, a resume
 * to CancelAll, which also raises a flag that the next Update uses to decide whether to request
 * the empire record again. RemotePushNotifications applies the player's consent to the offer-wall
 * service and the saved settings, and clears reminders through the console when consent is
 * withdrawn. FirebaseManager passes the push token from the service's callback to Update through a
 * slot guarded by a mutex.
 */
#include "start/GameNotifications.h"

#include "core/HelperDateTime.h"
#include "core/TermLookup.h"
#include "network/actions/HttpActionEmpire.h"
#include "player/PlayerAccount.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerIsland.h"
#include "player/PlayerSetting.h"
#include "player/PlayerWarRace.h"
#include "ui/ToastSimpleBox.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/text/Format.h"

namespace Norvik::Start {

namespace {

const engine::Log s_log("notifications");

using engine::platform::Platform;

engine::platform::WallTime Now() { return engine::GetClock().UtcNow(); }

} // namespace

// ---- GameNotificationsAndroid ----

bool GameNotificationsAndroid::Init() { return Platform::LocalNotifications().Init(); }

void GameNotificationsAndroid::SendNotification(const std::string& title, const std::string& msg, engine::platform::WallTime fireTime) {
    Platform::LocalNotifications().Schedule(title, msg, fireTime);
}

// Works out each fire time from the records held at this moment, as now plus the time left. Every
// reminder is independent: a switch that is off, a missing record or no time left skips that one
// and the rest still go out.
void GameNotificationsAndroid::SendAll() {
    using std::chrono::milliseconds;
    using std::chrono::minutes;
    const auto empire = Player::PlayerEmpire::CurrentInfo();
    if (Player::PlayerSetting::IsNotiApFull() && empire) {
        // One action point comes back per minute.
        const int missing = empire->max_ap - empire->a_point;
        if (missing > 0) SendNotification("AP", TermLookup::GetValue("toast_max_etc"), Now() + minutes(missing));
    }
    if (Player::PlayerSetting::IsNotiIslandFind()) {
        Player::PlayerIsland::InfoPtr island;
        // The time left is in milliseconds, so 90000 fires in a minute and a half. Zero or less
        // means the moment has passed, and no reminder is made.
        if (Player::PlayerIsland::Instance().FindInfoByStatus("E", island) && island && island->remain_time > 0)
            SendNotification(TermLookup::GetValue("button_island"), TermLookup::GetValue("toast_island_discover"),
                             Now() + milliseconds(island->remain_time));
    }
    // The text depends on the side, so a player on neither side 1 nor side 2 gets no war reminder.
    if (Player::PlayerSetting::IsNotiWarRaceStart() && empire && (empire->side == 1 || empire->side == 2)) {
        const auto schedule = Player::PlayerWarRace::Instance().RxInfoSchedule().Value();
        if (schedule && schedule->remain_time > 0)
            SendNotification(TermLookup::GetValue("info_war"),
                             TermLookup::GetValue(empire->side == 1 ? "msg_push_war_start_1" : "msg_push_war_start_2"),
                             Now() + milliseconds(schedule->remain_time));
    }
    if (Player::PlayerSetting::IsNotiGremlinBorn()) {
        Player::PlayerGremlin::InfoPtr gremlin;
        if (Player::PlayerGremlin::Instance().FindInfoByStatus("I", gremlin) && gremlin && gremlin->remain_time > 0)
            SendNotification(TermLookup::GetValue("button_gremlin"), TermLookup::GetValue("popup_msg_hatch_end"),
                             Now() + milliseconds(gremlin->remain_time));
    }
}

void GameNotificationsAndroid::CancelAll() { Platform::LocalNotifications().CancelAll(); }

// ---- GameNotificationsConsole ----

void GameNotificationsConsole::Init() {
    // The object is kept even when its Init fails; m_initOk alone records the outcome.
    m_notifications = std::make_unique<GameNotificationsAndroid>();
    m_initOk = m_notifications->Init();
    if (!m_initOk) s_log.Warn("local notifications are not available");
}

// m_initOk becomes true only after m_notifications is created, so a true result also lets
// OnApplicationPause use the pointer without a null check.
bool GameNotificationsConsole::IsInitialized() const {
    const auto& account = Player::PlayerAccount::Instance();
    return m_initOk && !account.AccessToken.empty() && !account.RefreshToken.empty() && Player::PlayerEmpire::CurrentInfo() != nullptr;
}

void GameNotificationsConsole::CancelAll() {
    if (m_notifications) m_notifications->CancelAll();
    // Only asks for a refresh; Update does the work on a later frame. This is raised even when
    // there is no notification object.
    m_refresh = true;
}

void GameNotificationsConsole::OnApplicationPause(bool paused) {
    if (!IsInitialized()) return;
    if (paused) {
        m_notifications->SendAll();
        m_pausedAt = engine::GetClock().MonotonicSeconds();
        // Drops a refresh still waiting from an earlier resume, so that none starts while the game
        // is going into the background.
        m_refresh = false;
    } else {
        CancelAll();
    }
}

void GameNotificationsConsole::Update() {
    if (!m_refresh) return;
    // Lowered before the checks, so a refresh turned down below is not tried again each frame but
    // waits for the next CancelAll. For a pause at second 100, a check at 125 sends nothing and
    // one at 140 sends the request.
    m_refresh = false;
    const auto empire = Player::PlayerEmpire::CurrentInfo();
    if (!empire || empire->name.find_first_not_of(" \t\r\n") == std::string::npos) return;
    // A pause of half a minute or longer (in total) refreshes the empire record.
    if (engine::GetClock().MonotonicSeconds() - m_pausedAt < kRefreshSeconds) return;
    std::make_shared<Network::HttpAction_Empire_Info>(this)->RequestAsyncOnce();
}

// ---- RemotePushNotifications ----

bool RemotePushNotifications::IsDisabled() {
    auto& offers = Platform::OfferWall();
    return offers.IsConnected() ? offers.IsPushDisabled() : true;
}

void RemotePushNotifications::SetEnabled(bool value) {
    auto& offers = Platform::OfferWall();
    // Without a connection the service is not told, but the local switches below are still changed
    // and saved.
    if (offers.IsConnected()) offers.SetPushDisabled(!value);
    std::string key;
    if (value) {
        Player::PlayerSetting::SetIsNotiAll(true);
        key = "toast_adinfo_agree";
    } else {
        // Withdraws reminders that are already scheduled, since the switches are read only when
        // SendAll runs.
        if (auto* console = GameNotificationsConsole::Instance()) console->CancelAll();
        Player::PlayerSetting::SetIsNotiAll(false);
        key = "toast_adinfo_disagree";
    }
    Player::PlayerSetting::Save();
    ToastSimpleBox::Put(engine::text::Format(TermLookup::GetValue(key), HelperDateTime::DeviceToday()), 3.0f);
}

// ---- FirebaseManager ----

void FirebaseManager::Init() {
    // If the dependencies are missing, no handlers are set, no token arrives through them, and
    // Update returns early each frame.
    Platform::CloudMessaging().CheckDependencies([](bool available, const std::string& status) {
        // May run on the service's thread: only the event handlers are set here.
        if (!available) {
            s_log.Error("cloud messaging dependencies are not available: {}", status);
            return;
        }
        engine::platform::CloudMessagingEvents events;
        events.onToken = [](const std::string& token) {
            std::lock_guard lock(s_mutex);
            // The slot holds one token: a newer one replaces an older one that Update has not
            // taken yet.
            s_pendingToken = token;
        };
        events.onMessage = [](const engine::platform::CloudMessage& message) { s_log.Info("push message received from {}", message.from); };
        Platform::CloudMessaging().SetEvents(std::move(events));
    });
}

void FirebaseManager::Update() {
    std::optional<std::string> token;
    {
        std::lock_guard lock(s_mutex);
        // Swapping with an empty optional takes the token and clears the slot in one step, so each
        // token is handled once. The lock ends with this block, and the service's thread is not
        // held up by the calls below.
        token.swap(s_pendingToken);
    }
    if (!token) return;
    Platform::OfferWall().SetDeviceToken(*token);
    Player::PlayerAccount::Instance().SetToken(*token);
}

} // namespace Norvik::Start
