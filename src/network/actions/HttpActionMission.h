#pragma once
// The mission window's calls: one list query and one reward claim for each of the four mission lists
// (daily, weekly, main, commander). A claim's reward tiles ride on `HttpResponse.extra`.
#include "network/HttpAction.h"

#include "player/PlayerRewardEntry.h"
#include "player/PlayerRewardUtil.h"

#include "engine/json/Json.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Norvik::Network {

// The reward members of a claim's reply.
struct ResponseMissionReward {
    using Item = Player::PlayerRewardItem;
    struct Resources {
        int gold = 0;
        int mineral = 0;
        int credit = 0;
    };
};
BOOST_DESCRIBE_STRUCT(ResponseMissionReward::Resources, (), (gold, mineral, credit))

NORVIK_HTTP_ACTION(HttpAction_MissionDaily_InfoList, HttpAction, MissionDaily_InfoList)
NORVIK_HTTP_ACTION(HttpAction_MissionWeekly_InfoList, HttpAction, MissionWeekly_InfoList)
NORVIK_HTTP_ACTION(HttpAction_MissionMain_InfoList, HttpAction, MissionMain_InfoList)
NORVIK_HTTP_ACTION(HttpAction_MissionCommander_InfoList, HttpAction, MissionCommander_InfoList)

// Base of the four reward claims.
class HttpAction_Mission_GetReward : public HttpAction {
protected:
    HttpAction_Mission_GetReward(engine::Ref<engine::Behaviour> owner, const char* method, std::int64_t missionId);
    // The reward tiles: items grouped by id, then the resources (which are credited to the empire here),
    // then heroes and gremlins. Items, heroes and gremlins reach their stores by other replies. A reward
    // member that does not read gives an empty list; resources already credited stay.
    Player::PlayerRewardUtil::Tiles GetRewards(const engine::json::Value& payload);
    // The claimed mission of `Store` marked rewarded and its badges refreshed (not saved).
    template <class Store> void MarkRewarded();
    // The claim of the daily, weekly and commander lists: the mission is marked even when the payload
    // does not parse.
    template <class Store> void ApplyReward();

    std::int64_t m_missionId = 0;
};

class HttpAction_MissionDaily_GetReward : public HttpAction_Mission_GetReward {
public:
    HttpAction_MissionDaily_GetReward(engine::Ref<engine::Behaviour> owner, std::int64_t missionId);
    HttpRequestKind Kind() const override { return HttpRequestKind::MissionDaily_GetReward; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_MissionWeekly_GetReward : public HttpAction_Mission_GetReward {
public:
    HttpAction_MissionWeekly_GetReward(engine::Ref<engine::Behaviour> owner, std::int64_t missionId);
    HttpRequestKind Kind() const override { return HttpRequestKind::MissionWeekly_GetReward; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// The main claim applies nothing, not even the mark, unless the payload parses.
class HttpAction_MissionMain_GetReward : public HttpAction_Mission_GetReward {
public:
    HttpAction_MissionMain_GetReward(engine::Ref<engine::Behaviour> owner, std::int64_t missionId);
    HttpRequestKind Kind() const override { return HttpRequestKind::MissionMain_GetReward; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_MissionCommander_GetReward : public HttpAction_Mission_GetReward {
public:
    HttpAction_MissionCommander_GetReward(engine::Ref<engine::Behaviour> owner, std::int64_t missionId);
    HttpRequestKind Kind() const override { return HttpRequestKind::MissionCommander_GetReward; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

} // namespace Norvik::Network
