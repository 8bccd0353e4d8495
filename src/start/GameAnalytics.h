#pragma once
// The one analytics facade screens call for their milestones. It forwards each call to every registered
// back-end (the analytics, attribution and offer-wall services' own event forms); a failing back-end is
// logged and the others still hear the call. Nothing here changes the game. A persistent singleton
// component; its back-ends are components on the same object.
#include "core/MonoSingleton.h"

#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace Norvik {

class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;
    virtual void FirstInstall() = 0;
    virtual void SetUserLevel(int level) = 0;
    virtual void SetUserLevelUp(int level) = 0;
    virtual void CheckTerm() = 0;
    virtual void SelectSide(int side) = 0;
    virtual void SelectLogin(int login) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserFriendCount(int friendCount) = 0;
    virtual void SetCustom(const std::string& category, const std::string& name) = 0;
    virtual void TrackTutorial(const std::string& name) = 0;
    virtual void TrackTutorialSuccess() = 0;
};

class GameAnalytics : public MonoSingleton<GameAnalytics> {
public:
    static constexpr const char* KEY_FIRST_INSTALL = "first:install";
    static constexpr double kFirstInstallDelaySeconds = 5.0;

    // Puts the three back-ends on this object (each registers itself when enabled).
    void Init() override;

    // By identity; adding twice or removing an absent one does nothing.
    void Add(IGameAnalytics* analytics);
    void Remove(IGameAnalytics* analytics);
    size_t Count() const { return m_analyticsList.size(); }

    void CheckTerm();
    void SelectSide(int side);
    void SelectLogin(int login);
    void SetUserLevel(int level);
    void SetUserLevelUp(int level);
    void SetUserFriendCount(int friendCount);
    void SetCustom(const std::string& category, const std::string& name);
    void TrackTutorial(const std::string& name);
    void TrackTutorialSuccess();
    // The signed-in empire's name; nothing without an empire record.
    void SetUserId();

    // The login number's event name ("login_select_guest" for -1), empty for numbers without one.
    static std::string LoginEventName(int login);
    static std::string SideEventName(int side);

protected:
    void Start() override;

private:
    template <class F> void ForEach(const char* operation, F&& call);
    engine::Routine DoFirstInstall();

    std::vector<IGameAnalytics*> m_analyticsList;
};

// A back-end of the facade: a component on the facade's own object that hears the facade's calls while
// it is enabled.
class GameAnalyticsBackEnd : public engine::Behaviour, public IGameAnalytics {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Declares each call of `IGameAnalytics`, for the back-ends that answer every one of them.
#define NORVIK_GAME_ANALYTICS_OVERRIDES                                                                           \
    void FirstInstall() override;                                                                                \
    void SetUserLevel(int level) override;                                                                       \
    void SetUserLevelUp(int level) override;                                                                     \
    void CheckTerm() override;                                                                                   \
    void SelectSide(int side) override;                                                                          \
    void SelectLogin(int login) override;                                                                        \
    void SetUserId(const std::string& id) override;                                                              \
    void SetUserFriendCount(int friendCount) override;                                                           \
    void SetCustom(const std::string& category, const std::string& name) override;                               \
    void TrackTutorial(const std::string& name) override;                                                        \
    void TrackTutorialSuccess() override;

// The analytics service: custom events by name, its standard level-up and login events.
class GameAnalyticsGoogle : public GameAnalyticsBackEnd {
public:
    NORVIK_GAME_ANALYTICS_OVERRIDES
};

// The attribution service: three milestones as event tokens (settings, six lower-case characters).
class GameAnalyticsAdjust : public GameAnalyticsBackEnd {
public:
    static inline std::string s_tokenFirstInstall = "inst01";
    static inline std::string s_tokenLogin = "login1";
    static inline std::string s_tokenTutorialComplete = "tutor1";

    void FirstInstall() override;
    void SetUserLevel(int) override {}
    void SetUserLevelUp(int) override {}
    void CheckTerm() override {}
    void SelectSide(int) override {}
    void SelectLogin(int) override {}
    void SetUserId(const std::string& id) override;
    void SetUserFriendCount(int) override {}
    void SetCustom(const std::string&, const std::string&) override {}
    void TrackTutorial(const std::string&) override {}
    void TrackTutorialSuccess() override;
};

// The offer-wall service's event tracking; sends nothing while that service is not connected.
class GameAnalyticsTapjoy : public GameAnalyticsBackEnd {
public:
    NORVIK_GAME_ANALYTICS_OVERRIDES

private:
    static bool Connected();
    static void Track(const std::string& category, const std::string& name);
};

} // namespace Norvik
