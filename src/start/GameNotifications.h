#pragma once
// Reminders while the game is in the background, the push consent, and the push token. The console
// schedules the local notifications when the application pauses and cancels them when it resumes; the
// cloud messaging manager keeps the device's push token in the account record. Both live for the run.
#include "core/MonoSingleton.h"

#include "engine/platform/PlatformServices.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Norvik::Start {

class IGameNotifications {
public:
    virtual ~IGameNotifications() = default;
    virtual bool Init() = 0;
    virtual void SendNotification(const std::string& title, const std::string& msg, engine::platform::WallTime fireTime) = 0;
    virtual void SendAll() = 0;
    virtual void CancelAll() = 0;
};

// The notifications on the platform's local-notification service (one channel).
class GameNotificationsAndroid : public IGameNotifications {
public:
    static constexpr const char* kChannelId = "channel_id";
    static constexpr const char* kChannelName = "Default Channel";
    static constexpr const char* kChannelDescription = "Generic notifications";
    static constexpr int kImportance = 4;

    bool Init() override;
    void SendNotification(const std::string& title, const std::string& msg, engine::platform::WallTime fireTime) override;
    // Action points full, island found, race war start, gremlin born: each only when its switch is on.
    void SendAll() override;
    void CancelAll() override;
};

class GameNotificationsConsole : public MonoSingleton<GameNotificationsConsole> {
public:
    static constexpr int kRefreshSeconds = 30;

    void Init() override;
    void CancelAll();
    // Initialised, signed in with both tokens, and an empire record held.
    bool IsInitialized() const;

    void OnApplicationPause(bool paused) override;
    void Update() override;

private:
    std::unique_ptr<IGameNotifications> m_notifications;
    bool m_initOk = false;
    double m_pausedAt = 0;
    bool m_refresh = false;
};

class RemotePushNotifications {
public:
    // True when the ad service is not connected.
    static bool IsDisabled();
    // Switches the push messages and the four notification switches, saves the settings and shows the
    // consent notice with today's date.
    static void SetEnabled(bool value);
};

// Connects cloud messaging and keeps the push token. The service's answers may come on its own thread;
// the token is handed to the main thread before it is written.
class FirebaseManager : public MonoSingleton<FirebaseManager> {
public:
    void Init() override;
    void Update() override;

private:
    // Written by the service's thread, taken by the main thread once a frame.
    static inline std::mutex s_mutex;
    static inline std::optional<std::string> s_pendingToken;
};

} // namespace Norvik::Start
