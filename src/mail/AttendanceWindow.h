#pragma once
// The two attendance calendars of the daily rewards hub: the monthly one (a
// take button for today) and the new-player one (today's cell is tapped). The
// server granted today's reward when the hub loaded the calendars; taking it
// only marks the day here, plays the effect and says where the reward went.
// Both panels belong to the hub and read their stores when the hub initialises
// them.
#include "player/PlayerMonthlyAttendance.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvik::Network {
class HttpAction;
}

namespace Norvik::Mail {

enum class RewardKindOfSubscribeAttendance : int { hero = 0, gremlin = 1, item = 2, resource = 3 };

// The take effect: moved onto a day cell and shown; its key moment comes at
// once, since the sample pack has no animation for it.
// The take effect of the calendars: its skeleton plays once over the taken day, runs the caller's step at
// its key event and hides when done. Without its skeleton the step runs at once and nothing shows.
class DailyTakeEffect : public engine::Behaviour {
public:
    static constexpr const char* kSkeleton = "spine/fx_daily_take";
    static constexpr const char* kAnimation = "take";
    static constexpr const char* kKeyEvent = "check";
    // A hidden effect under `parent`, its skeleton loading.
    static DailyTakeEffect& Build(engine::Scene& scene, engine::GameObject& parent);

    // A step still waiting for its key moment runs first.
    void PlayOn(engine::Transform& target, bool withSound, std::function<void()> atKeyMoment);
    bool IsPlayed() const { return m_played; }
    bool IsPlaying() const { return gameObject().activeSelf(); }

    engine::Ref<engine::SkeletonGraphic> m_skeleton;

private:
    void RunKeyMoment();

    bool m_played = false;
    std::function<void()> m_keyMoment;
};

// The widgets of a calendar day cell.
struct AttendanceOneView {
    engine::Ref<engine::Image> m_frame, m_dayDeco, m_rewardIcon;
    engine::Ref<engine::Text> m_dayNumber, m_rewardCount, m_rewardName;
    engine::Ref<engine::GameObject> m_checkRoot, m_daysPassRoot, m_todayRoot;

    // Shows the reward of `kind` and `id` with `count` (a hero or gremlin id is a
    // specials row id).
    void SetReward(RewardKindOfSubscribeAttendance kind, int id, int count);
    static void Build(engine::Scene& scene, engine::GameObject& go, AttendanceOneView& view);
};

// What the two calendars' day cells share: the cell's view, the day it shows and its taken mark.
template <class TDay> class AttendanceDayOne : public engine::Behaviour {
public:
    void SetRewardCheckVisible(bool visible);
    void Clear() { m_info.reset(); }
    int Day() const { return m_info ? m_info->day : 0; }

    AttendanceOneView m_view;

protected:
    std::shared_ptr<TDay> m_info;
};

class AttendanceOne : public AttendanceDayOne<Player::PlayerMonthInfo> {
public:
    void SetAttendance(const std::shared_ptr<Player::PlayerMonthInfo>& day, const Player::PlayerMonthAttendance& last);
};

class NewAttendanceOne : public AttendanceDayOne<Player::PlayerWeekInfo> {
public:
    void SetAttendance(const std::shared_ptr<Player::PlayerWeekInfo>& day, const Player::PlayerNewAttendance& last);

    engine::Ref<engine::Button> m_button;
};

// The room each calendar panel of the daily hub fills at the reference screen.
inline constexpr engine::Vector2 kCalendarSize{1160, 780};
// The month's days stand in four rows of eight, each cell tall enough for the day number over the reward's
// picture at its own size and the count under it.
inline constexpr int kMonthColumns = 8;
inline constexpr engine::Vector2 kMonthCell{134, 166};
inline constexpr engine::Vector2 kMonthPitch{140, 170};
// The take button under the month's rows.
inline constexpr engine::Rect kTakeButton{0, -340, 300, 90};
// A past day's cell is dimmed, today's lit, a missed contract day's reddened; the words stay readable on each.
inline constexpr engine::Color kPastDayCover{0, 0, 0, 0.45f};
inline constexpr engine::Color kTodayCover{245 / 255.0f, 169 / 255.0f, 36 / 255.0f, 0.35f};
inline constexpr engine::Color kMissedDayCover{0.6f, 0.1f, 0.1f, 0.4f};
// Day cell `index` of a calendar grid of `columns` columns of `cell`-sized cells `pitch` apart, the first
// row at the top of the calendar room.
engine::GameObject& DayCell(engine::Scene& scene, engine::GameObject* parent, int index, int columns, engine::Vector2 cell, engine::Vector2 pitch);

// The toast for today's reward status: sent by mail, granted, or none.
void PutTodayRewardToast(int status);
// Sends one calendar's list call: on success `reread` runs (the panel reads its store again), on failure
// the status text is toasted; `completed` runs either way.
void RequestCalendarList(const std::shared_ptr<Network::HttpAction>& call, std::function<void()> reread, std::function<void()> completed);

// What the two calendars share: the store's day list and today's records, the
// day cells and the effect.
template <class TDay, class TLast, class TReward, class TOne> class AttendancePanel : public engine::Behaviour {
public:
    void Show(std::function<void()> completed, bool /*ani*/) {
        UpdateInfo();
        gameObject().SetActive(true);
        if (completed) completed();
    }
    void Close(std::function<void()> completed, bool /*ani*/) {
        for (auto& one : m_oneArray)
            if (auto* o = one.Get()) o->Clear();
        gameObject().SetActive(false);
        if (completed) completed();
    }
    // Gives cell k day k, for as many days as there are cells.
    virtual void UpdateInfo() {
        if (!m_infoList || !m_lastAttendance) return;
        const std::size_t n = std::min(m_infoList->size(), m_oneArray.size());
        for (std::size_t k = 0; k < n; ++k)
            if (auto* one = m_oneArray[k].Get()) one->SetAttendance((*m_infoList)[k], *m_lastAttendance);
    }
    void SetAlready() {
        if (m_lastAttendance) m_lastAttendance->already = true;
    }
    bool IsShow() const { return gameObject().activeSelf(); }

    std::vector<engine::Ref<TOne>> m_oneArray;
    engine::Ref<DailyTakeEffect> m_fx;

protected:
    template <class TStore> void Bind(TStore& store) {
        m_infoList = &store.GetInfoList();
        m_lastAttendance = &store.LastAttendance;
        m_todayReward = &store.TodayReward;
    }
    // Whether today's reward is still to be taken (marking it taken when so).
    bool TakeToday() {
        if (!m_lastAttendance || m_lastAttendance->already) return false;
        SetAlready();
        return true;
    }
    int TodayStatus() const { return m_todayReward ? m_todayReward->status : 0; }

    const std::vector<std::shared_ptr<TDay>>* m_infoList = nullptr;
    TLast* m_lastAttendance = nullptr;
    TReward* m_todayReward = nullptr;
};

class AttendanceWindow : public AttendancePanel<Player::PlayerMonthInfo, Player::PlayerMonthAttendance, Player::PlayerMonthReward, AttendanceOne> {
public:
    // One cell for every day a month can have.
    static constexpr int kDays = 31;
    static AttendanceWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void Init(std::function<void()> completed);
    void UpdateInfo() override;
    void TakeReward();
    void Request_Event_MonthlyAttendanceList(std::function<void()> completed);

    engine::Ref<UIButtonOne> m_btnOk;

private:
    void MarkTaken();
};

class NewAttendanceWindow : public AttendancePanel<Player::PlayerWeekInfo, Player::PlayerNewAttendance, Player::PlayerWeekReward, NewAttendanceOne> {
public:
    static constexpr int kDays = 7;
    static NewAttendanceWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void Init(std::function<void()> completed);
    void SetSelected(NewAttendanceOne& cell);
    void Request_Event_WeeklyAttendanceList(std::function<void()> completed);
};

}   // namespace Norvik::Mail
