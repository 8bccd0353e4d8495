#include "network/actions/HttpActionMission.h"

#include "network/ReplyBadges.h"
#include "network/actions/HttpActionReply.h"
#include "network/actions/HttpActionRequest.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerMissionDay.h"
#include "player/PlayerMissionInfo.h"
#include "player/PlayerMissionMain.h"
#include "player/PlayerRewardEntry.h"
#include "ui/DialogConfirmItem.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

#include <vector>

namespace Norvik::Network {

namespace {

using engine::json::Value;
using Player::PlayerRewardUtil;

// The badge refresh of one mission list after a claim; the claim does not save the badges.
template <class Store> void RefreshBadges();
template <> void RefreshBadges<Player::PlayerMissionDay>() { ReplyBadges::AfterMissionDay(false); }
template <> void RefreshBadges<Player::PlayerMissionWeekly>() { ReplyBadges::AfterMissionWeekly(false); }
template <> void RefreshBadges<Player::PlayerMissionMain>() { ReplyBadges::AfterMissionMain(false, false); }
template <> void RefreshBadges<Player::PlayerMissionCommander>() { ReplyBadges::AfterMissionCommander(false); }

template <class T>
bool Read(const Value& member, T& out) {
    if (auto mapped = engine::json::MapTo(member, out); !mapped) {
        engine::Log("network").Warn("mission reward does not read: {}", mapped.Summary());
        return false;
    }
    return true;
}

} // namespace

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_MissionDaily_InfoList, "MissionDailyInfoList", Response_MissionDaily_InfoList)

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_MissionWeekly_InfoList, "MissionWeeklyInfoList", Response_MissionWeekly_InfoList)

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_MissionMain_InfoList, "MissionInfoList", Response_MissionMain_InfoList)

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_MissionCommander_InfoList, "MissionCommanderInfoList", Response_MissionCommander_InfoList)

HttpAction_Mission_GetReward::HttpAction_Mission_GetReward(engine::Ref<engine::Behaviour> owner, const char* method, std::int64_t missionId)
    : HttpAction(std::move(owner)), m_missionId(missionId) {
    SetRequest(DataParams, "mutation", method, "MissionID", missionId);
}

PlayerRewardUtil::Tiles HttpAction_Mission_GetReward::GetRewards(const Value& payload) {
    PlayerRewardUtil::Tiles tiles;
    if (const auto* member = Reply::Member(&payload, "item")) {
        std::vector<ResponseMissionReward::Item> items;
        if (!Read(*member, items)) return {};
        tiles = PlayerRewardUtil::MakeItemTiles(items);
    }
    if (const auto* member = Reply::Member(&payload, "resources")) {
        ResponseMissionReward::Resources resources;
        if (!Read(*member, resources)) return {};
        auto* empire = Player::PlayerEmpire::Instance();
        if (empire && empire->GetInfo()) {
            const auto& info = empire->GetInfo();
            info->gold += resources.gold;
            info->mineral += resources.mineral;
            info->credit += resources.credit;
        }
        // Resources show as the items that picture them: gold, mineral, diamonds.
        for (auto [id, amount] : {std::pair{5001, resources.gold}, {6001, resources.mineral}, {4001, resources.credit}}) {
            if (amount > 0) tiles.push_back(DialogConfirmItemFactory::CreateRewardItem(id, amount));
        }
        Reply::PublishEmpire();
    }
    if (const auto* member = Reply::Member(&payload, "hero")) {
        for (const auto& hero : Player::PlayerHero::Instance().MakeInfoList(*member))
            tiles.push_back(DialogConfirmItemFactory::CreateRewardHero(*hero));
    }
    if (const auto* member = Reply::Member(&payload, "gremlin")) {
        for (const auto& gremlin : Player::PlayerGremlin::Instance().MakeInfoList(*member))
            tiles.push_back(DialogConfirmItemFactory::CreateRewardGremlin(*gremlin));
    }
    return tiles;
}

template <class Store>
void HttpAction_Mission_GetReward::MarkRewarded() {
    auto& store = Store::Instance();
    typename Store::InfoPtr info;
    if (!store.FindInfoById(m_missionId, info)) return;
    info->status = Player::PlayerMissionStatus::Rewarded;
    store.UpdateInfo(info, true);
    RefreshBadges<Store>();
}

template <class Store>
void HttpAction_Mission_GetReward::ApplyReward() {
    if (const auto payload = GetResponseOrNullAfterVerifyCompleted(true)) Response()->extra = GetRewards(*payload);
    MarkRewarded<Store>();
}

HttpAction_MissionDaily_GetReward::HttpAction_MissionDaily_GetReward(engine::Ref<engine::Behaviour> owner, std::int64_t missionId)
    : HttpAction_Mission_GetReward(std::move(owner), "Mission_GetDailyReward", missionId) {}

void HttpAction_MissionDaily_GetReward::ApplyResponseToPlayerBeforeCallbackSuccessed() { ApplyReward<Player::PlayerMissionDay>(); }

HttpAction_MissionWeekly_GetReward::HttpAction_MissionWeekly_GetReward(engine::Ref<engine::Behaviour> owner, std::int64_t missionId)
    : HttpAction_Mission_GetReward(std::move(owner), "Mission_GetWeeklyReward", missionId) {}

void HttpAction_MissionWeekly_GetReward::ApplyResponseToPlayerBeforeCallbackSuccessed() { ApplyReward<Player::PlayerMissionWeekly>(); }

HttpAction_MissionMain_GetReward::HttpAction_MissionMain_GetReward(engine::Ref<engine::Behaviour> owner, std::int64_t missionId)
    : HttpAction_Mission_GetReward(std::move(owner), "Mission_GetReward", missionId) {}

void HttpAction_MissionMain_GetReward::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(true);
    if (!payload) return;
    MarkRewarded<Player::PlayerMissionMain>();
    Response()->extra = GetRewards(*payload);
}

HttpAction_MissionCommander_GetReward::HttpAction_MissionCommander_GetReward(engine::Ref<engine::Behaviour> owner, std::int64_t missionId)
    : HttpAction_Mission_GetReward(std::move(owner), "Mission_GetCommanderReward", missionId) {}

void HttpAction_MissionCommander_GetReward::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    ApplyReward<Player::PlayerMissionCommander>();
}

} // namespace Norvik::Network
