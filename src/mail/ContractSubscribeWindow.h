#pragma once
// The contract reward calendar of the daily rewards hub, one panel per contract
// (normal and premium): one cell per contract day with its resource reward, the
// days received or missed, today's cell and a take button. The panel reads the
// store's own list and records the hub hands it; taking today's reward only
// marks it here.
#include "mail/AttendanceWindow.h"

#include "player/PlayerSubscribe.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace Norvik::Mail {

class SubscribeOne : public engine::Behaviour {
public:
    void SetInfo(const std::shared_ptr<Player::PlayerSubscribeMonthInfo>& day, Player::PlayerSubscribeSubscription* subscription);
    void SetRewardCheckVisible(bool visible);
    void Clear();
    int Day() const { return m_info ? m_info->day : 0; }

    AttendanceOneView m_view;
    engine::Ref<engine::GameObject> m_unreceivedRoot;

private:
    std::shared_ptr<Player::PlayerSubscribeMonthInfo> m_info;
    Player::PlayerSubscribeSubscription* m_subscription = nullptr;
};

class SubscribeWindow : public engine::Behaviour {
public:
    // The layout's cells: a month's days; a longer contract adds more.
    static constexpr int kDays = 31;
    static SubscribeWindow& Build(engine::Scene& scene, engine::GameObject* parent, const char* name);

    using MonthList = std::vector<std::shared_ptr<Player::PlayerSubscribeMonthInfo>>;

    void Init(std::function<void()> completed);
    void SetInfo(MonthList* monthInfos, Player::PlayerSubscribeSubscription* subscription, Player::PlayerSubscribeMonthlyReward* todayReward);
    void Show(std::function<void()> completed);
    void Close(std::function<void()> completed);
    void UpdateInfo();
    void RefreshButton();
    void OnClick_Take();
    void SetAlready();
    // Forgets the records and empties the store's month list (the hub's next load
    // fills it again).
    void Clear();
    bool IsShow() const { return gameObject().activeSelf(); }

    std::function<void()> onAlreay;
    engine::Ref<engine::GameObject> m_contensRoot, m_advertise, m_btnRoot;
    engine::Ref<UIButtonOne> m_btnOk;
    std::vector<engine::Ref<SubscribeOne>> m_oneArray;
    engine::Ref<DailyTakeEffect> m_fx;

private:
    void AddDay(engine::Scene& scene);

    MonthList* m_monthInfos = nullptr;
    Player::PlayerSubscribeSubscription* m_subscription = nullptr;
    Player::PlayerSubscribeMonthlyReward* m_todayReward = nullptr;
};

}   // namespace Norvik::Mail
