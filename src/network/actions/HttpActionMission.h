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

NORVIK_HTTP_ACTION_WITH(HttpAction_MissionDaily_GetReward, HttpAction_Mission_GetReward, MissionDaily_GetReward, (std::int64_t missionId))

NORVIK_HTTP_ACTION_WITH(HttpAction_MissionWeekly_GetReward, HttpAction_Mission_GetReward, MissionWeekly_GetReward, (std::int64_t missionId))

// The main claim applies nothing, not even the mark, unless the payload parses.
NORVIK_HTTP_ACTION_WITH(HttpAction_MissionMain_GetReward, HttpAction_Mission_GetReward, MissionMain_GetReward, (std::int64_t missionId))

NORVIK_HTTP_ACTION_WITH(HttpAction_MissionCommander_GetReward, HttpAction_Mission_GetReward, MissionCommander_GetReward,
                        (std::int64_t missionId))

} // namespace Norvik::Network
