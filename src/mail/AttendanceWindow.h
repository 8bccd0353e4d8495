#pragma once
// The two attendance calendars of the daily rewards hub: the monthly one (a take button for today) and
// the new-player one (today's cell is tapped). The server granted today's reward when the hub loaded the
// calendars; taking it only marks the day here, plays the effect and says where the reward went. Both
// panels belong to the hub and read their stores when the hub initialises them.
#include "player/PlayerMonthlyAttendance.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
} // namespace engine

namespace Norvik {
class UIButtonOne;
}

namespace Norvik::Mail {

enum class RewardKindOfSubscribeAttendance : int { hero = 0, gremlin = 1, item = 2, resource = 3 };

// The take effect: moved onto a day cell and shown; its key moment comes at once, since the sample pack
// has no animation for it.
class DailyTakeEffect : public engine::Behaviour {
public:
    void PlayOn(engine::Transform& target, std::function<void()> atKeyMoment);
    bool IsPlayed() const { return m_played; }

private:
    bool m_played = false;
};

// The widgets of a calendar day cell.
struct AttendanceOneView {
    engine::Ref<engine::Image> m_frame, m_dayDeco, m_rewardIcon;
    engine::Ref<engine::Text> m_dayNumber, m_rewardCount, m_rewardName;
    engine::Ref<engine::GameObject> m_checkRoot, m_daysPassRoot, m_todayRoot;

    // Shows the reward of `kind` and `id` with `count` (a hero or gremlin id is a specials row id).
    void SetReward(RewardKindOfSubscribeAttendance kind, int id, int count);
    static void Build(engine::Scene& scene, engine::GameObject& go, AttendanceOneView& view);
};

class AttendanceOne : public engine::Behaviour {
public:
    void SetAttendance(const std::shared_ptr<Player::PlayerMonthInfo>& day, const Player::PlayerMonthAttendance& last);
    void SetRewardCheckVisible(bool visible);
    void Clear() { m_info.reset(); }
    int Day() const { return m_info ? m_info->day : 0; }

    AttendanceOneView m_view;

private:
    std::shared_ptr<Player::PlayerMonthInfo> m_info;
};

class NewAttendanceOne : public engine::Behaviour {
public:
    void SetAttendance(const std::shared_ptr<Player::PlayerWeekInfo>& day, const Player::PlayerNewAttendance& last);
    void SetRewardCheckVisible(bool visible);
    void Clear() { m_info.reset(); }
    int Day() const { return m_info ? m_info->day : 0; }

    AttendanceOneView m_view;
    engine::Ref<engine::Button> m_button;

private:
    std::shared_ptr<Player::PlayerWeekInfo> m_info;
};

// The toast for today's reward status: sent by mail, granted, or none.
void PutTodayRewardToast(int status);

class AttendanceWindow : public engine::Behaviour {
public:
    static constexpr int kDays = 14;
    static AttendanceWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void Init(std::function<void()> completed);
    void Show(std::function<void()> completed, bool ani);
    void Close(std::function<void()> completed, bool ani);
    void UpdateInfo();
    void SetAlready();
    void TakeReward();
    void Request_Event_MonthlyAttendanceList(std::function<void()> completed);
    bool IsShow() const { return gameObject().activeSelf(); }

    std::vector<engine::Ref<AttendanceOne>> m_oneArray;
    engine::Ref<UIButtonOne> m_btnOk;
    engine::Ref<DailyTakeEffect> m_fx;

private:
    void MarkTaken();

    const std::vector<std::shared_ptr<Player::PlayerMonthInfo>>* m_infoList = nullptr;
    Player::PlayerMonthAttendance* m_lastAttendance = nullptr;
    Player::PlayerMonthReward* m_todayReward = nullptr;
};

class NewAttendanceWindow : public engine::Behaviour {
public:
    static constexpr int kDays = 7;
    static NewAttendanceWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void Init(std::function<void()> completed);
    void Show(std::function<void()> completed, bool ani);
    void Close(std::function<void()> completed, bool ani);
    void UpdateInfo();
    void SetAlready();
    void SetSelected(NewAttendanceOne& cell);
    void Request_Event_WeeklyAttendanceList(std::function<void()> completed);
    bool IsShow() const { return gameObject().activeSelf(); }

    std::vector<engine::Ref<NewAttendanceOne>> m_oneArray;
    engine::Ref<DailyTakeEffect> m_fx;

private:
    const std::vector<std::shared_ptr<Player::PlayerWeekInfo>>* m_infoList = nullptr;
    Player::PlayerNewAttendance* m_lastAttendance = nullptr;
    Player::PlayerWeekReward* m_todayReward = nullptr;
};

} // namespace Norvik::Mail
