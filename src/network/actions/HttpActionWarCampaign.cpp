/*
 * Sends the campaign and bounty calls and applies their replies to the campaign, bounty, pendant,
 * battle and empire stores. Both BattleNPC calls end in the battle reader of HttpAction_WarBase.
 * The bounty calls share one current run in PlayerBounty: Info replaces it whole, Start,
 * RefreshNPC, Next and End copy only the fields they name through CopyBounty, and Next drops it
 * when the reply has no bounty. Reward data is kept in the stores and not in the response's
 * `extra`.
 */
#include "network/actions/HttpActionWarCampaign.h"

#include "network/actions/HttpActionRequest.h"
#include "player/PlayerBounty.h"
#include "player/PlayerCampaign.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerInfoJson.h"
#include "player/PlayerPendant.h"
#include "player/PlayerWarBattle.h"
#include "player/PlayerWarSituation.h"
#include "tutorial/ITutorialManager.h"

#include <boost/describe/class.hpp>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Norvik::Network {

namespace {

using engine::json::Value;
using ReplyJson::Member;
using BountyInfo = Player::PlayerBounty::Info;

// The tutorial steps that fight the campaign's first rounds.
constexpr std::int64_t kTutorialCampaignFirst = 1011;
constexpr std::int64_t kTutorialCampaignSecond = 1061;

struct MoreRewardItem {
    int item_id = 0;
    int item_cnt = 0;
    bool gain = false;
};
BOOST_DESCRIBE_STRUCT(MoreRewardItem, (), (item_id, item_cnt, gain))

struct MoreRewardReply {
    Player::PlayerWarBattleRewardMoreEmpire empire;
    std::vector<std::optional<MoreRewardItem>> reward_item;
};
// As with the other described structs, the member names double as the reply's keys.
BOOST_DESCRIBE_STRUCT(MoreRewardReply, (), (empire, reward_item))

// Copies the named fields of the reply's "bounty" into the current run, made when there is none yet.
template <class... Fields>
bool CopyBounty(const Value* payload, Fields... fields) {
    // The member is read into a separate record, then only the named fields are copied. A reply
    // that leaves out `free_count`, for instance, cannot reset the stored one unless the caller
    // lists that field.
    BountyInfo read;
    if (!ReadWarMember(payload, "bounty", read)) return false;
    auto& store = Player::PlayerBounty::Instance();
    // A run made here starts with default values, so fields the caller does not name keep their
    // defaults.
    if (!store.BountyInfo) store.BountyInfo = std::make_shared<BountyInfo>();
    ((*store.BountyInfo.*fields = read.*fields), ...);
    return true;
}

} // namespace

HttpAction_WarCampaign_Info::HttpAction_WarCampaign_Info(engine::Ref<engine::Behaviour> owner)
    : HttpAction_WarBase(std::move(owner), "query", "CampaignInfo") {}

void HttpAction_WarCampaign_Info::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    int32_t round = 0;
    // Without a readable round number neither the saved progress nor the unlock state is touched.
    if (!payload || !TryValueInt(*payload, "round_id", round)) return;
    auto& rounds = Player::PlayerCampaignRound::Instance();
    int done = rounds.Load();
    // A device that never saved its progress takes the round before the server's current one as done,
    // unless the current round opens a chapter.
    if (round % 10 != 1 && done == Player::PlayerCampaignRound::NONE) {
        // With server round 25 and no saved progress, 24 is stored as done. For round 21, 21 % 10
        // is 1, so nothing is saved and `done` stays NONE.
        rounds.Save(round - 1);
        // Loaded again so that both unlock steps below work with the value just saved.
        done = rounds.Load();
    }
    // Rounds are unlocked first because the record that step returns names the chapter to unlock
    // next. Without a record the chapters stay as they are.
    if (auto record = rounds.UnlockedUntilId(round, done)) Player::PlayerCampaign::Instance().UnlockedUntilId(record->chapter_id, done);
}

HttpAction_WarCampaign_BattleNPC::HttpAction_WarCampaign_BattleNPC(engine::Ref<engine::Behaviour> owner)
    : HttpAction_WarBase(std::move(owner)) {
    const auto* header = SituationHeader();
    // Without a prepared fight the round id is sent as 0. The request does not raise the dirty
    // flag.
    SetRequest(DataParams, "mutation", "Campaign_BattleNPC", "RoundID", header ? header->campaignRoundId : 0);
    for (const auto id : {kTutorialCampaignFirst, kTutorialCampaignSecond}) {
        // Added after RoundID, and only for a step that is active now, so a fight outside these
        // tutorials carries no "Tutorial" key.
        if (TutorialIsActiveId(id)) DataParams.AddParam("Tutorial", id);
    }
}

void HttpAction_WarCampaign_BattleNPC::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    Response_BattleEnemyOrNPC(GetResponseOrNullAfterVerifyCompleted(true));
}

HttpAction_WarCampaign_MoreGainRewardItem::HttpAction_WarCampaign_MoreGainRewardItem(engine::Ref<engine::Behaviour> owner, int roundId)
    : HttpAction_WarBase(std::move(owner)) {
    SetRequest(DataParams, "mutation", "Campaign_MoreGainRewardItem", "RoundID", roundId);
}

void HttpAction_WarCampaign_MoreGainRewardItem::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(true);
    if (!payload || !payload->is_object()) return;
    MoreRewardReply reply;
    // A failed read returns before the stored bonus cards are cleared, so the previous ones
    // remain.
    if (const auto mapped = engine::json::MapTo(*payload, reply); !mapped) {
        engine::Log("network").Warn("bonus card reply does not read: {}", mapped.Summary());
        return;
    }
    auto& more = Player::PlayerWarBattle::Instance().RewardMore();
    more.empire = reply.empire;
    more.item_list.clear();
    for (const auto& item : reply.reward_item) {
        // Empty entries are skipped, so the stored list can be shorter than the one in the reply.
        if (item) more.item_list.push_back({item->item_id, item->item_cnt, item->gain});
    }
    // A reply without its diamonds leaves the player's as they are rather than showing none.
    CopyEmpireNumber(ReplyJson::Member(payload, "empire"), "credit", &Player::PlayerEmpireInfo::credit, false);
}

HttpAction_WarBounty_Info::HttpAction_WarBounty_Info(engine::Ref<engine::Behaviour> owner)
    : HttpAction_WarBase(std::move(owner), "query", "BountyInfo") {}

void HttpAction_WarBounty_Info::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    auto& store = Player::PlayerBounty::Instance();
    BountyInfo read;
    // Here the stored run is replaced whole, unlike in CopyBounty. A missing or unreadable
    // "bounty" leaves null, so an earlier run does not linger after this query.
    store.BountyInfo = ReadWarMember(PayloadPtr(payload), "bounty", read) ? std::make_shared<BountyInfo>(std::move(read)) : nullptr;
    const Value* pendants = Member(payload, "pendant");
    // The pendant list follows the same rule: anything but an array empties it instead of keeping
    // the previous one.
    if (pendants && pendants->is_array()) store.PendantInfoList = Player::MakeInfoListFromJson<Player::PlayerPendant::Info>(*pendants, "pendant");
    else store.PendantInfoList.reset();
}

HttpAction_WarBounty_Start::HttpAction_WarBounty_Start(engine::Ref<engine::Behaviour> owner, std::int64_t tutorialId)
    : HttpAction_WarBase(std::move(owner)) {
    SetRequest(DataParams, "mutation", "Bounty_Start", "Tutorial", tutorialId);
}

void HttpAction_WarBounty_Start::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(true);
    // `m_date` is not in this list, so the stored date stays as it was.
    CopyBounty(PayloadPtr(payload), &BountyInfo::status, &BountyInfo::degree, &BountyInfo::pendant_id1, &BountyInfo::pendant_id2,
               &BountyInfo::target_id1, &BountyInfo::target_id2, &BountyInfo::target_id3, &BountyInfo::free_count);
    Response_Empire_Info(PayloadPtr(payload));
}

HttpAction_WarBounty_RefreshNPC::HttpAction_WarBounty_RefreshNPC(engine::Ref<engine::Behaviour> owner)
    : HttpAction_WarBase(std::move(owner), "mutation", "Bounty_RefreshNPC") {}

void HttpAction_WarBounty_RefreshNPC::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(true);
    // Only the three targets change; the status, degree and pendants of the current run are kept.
    CopyBounty(PayloadPtr(payload), &BountyInfo::target_id1, &BountyInfo::target_id2, &BountyInfo::target_id3);
    // This copy asks for a notification, while the bonus card call stores the same number without
    // one.
    CopyEmpireNumber(Member(payload, "empire"), "credit", &Player::PlayerEmpireInfo::credit, true);
}

HttpAction_WarBounty_BattleNPC::HttpAction_WarBounty_BattleNPC(engine::Ref<engine::Behaviour> owner) : HttpAction_WarBase(std::move(owner)) {
    // The opponent comes from the ready room's header, so that header has to be filled before this
    // action is built.
    SetNpcBattleRequest("Bounty_BattleNPC", "NPCNumber", &Player::PlayerWarSituationHeader::bountNpcId);
}

void HttpAction_WarBounty_BattleNPC::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    Response_BattleEnemyOrNPC(GetResponseOrNullAfterVerifyCompleted(true));
}

HttpAction_WarBounty_Next::HttpAction_WarBounty_Next(engine::Ref<engine::Behaviour> owner)
    : HttpAction_WarBase(std::move(owner), "mutation", "Bounty_Next") {}

void HttpAction_WarBounty_Next::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(true);
    // CopyBounty returns false both for an absent member and for an unreadable one, so absence is
    // tested on its own. Only an absent or null "bounty" ends the run; an unreadable one is logged
    // and the run stays.
    if (!Member(payload, "bounty")) {
        Player::PlayerBounty::Instance().BountyInfo.reset();
        return;
    }
    CopyBounty(PayloadPtr(payload), &BountyInfo::status, &BountyInfo::degree, &BountyInfo::m_date);
}

HttpAction_WarBounty_End::HttpAction_WarBounty_End(engine::Ref<engine::Behaviour> owner) : HttpAction_WarBase(std::move(owner)) {
    DataParams.SetMethodType("mutation").SetMethod("Bounty_End");
    // Set by hand because this request does not go through SetListMutation; the next scene change
    // then asks the multi-query again.
    s_IsDirtyMultiQuery = true;
}

void HttpAction_WarBounty_End::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(true);
    CopyBounty(PayloadPtr(payload), &BountyInfo::status, &BountyInfo::degree, &BountyInfo::pendant_id1, &BountyInfo::pendant_id2,
               &BountyInfo::m_date);
    auto& store = Player::PlayerBounty::Instance();
    // Both rewards are reset before they are read, so a reply without one of them cannot show the
    // reward of an earlier run.
    store.RewardItem.reset();
    Player::PlayerBounty::Item item;
    if (ReadWarMember(PayloadPtr(payload), "reward_item", item)) store.RewardItem = item;
    store.RewardPendant.reset();
    if (const Value* pendant = Member(payload, "reward_pendant")) {
        if (auto info = Player::MakeInfoFromJson<Player::PlayerPendant::Info>(*pendant, "reward_pendant")) {
            // Must come before the next statement, which moves `info` away. The reward is kept for
            // display, and the same record is then handed to the pendant store.
            store.RewardPendant = info;
            Player::PlayerPendant::Instance().UpdateInfoIfNotExitThenCreate(std::move(info), false);
        }
    }
}

} // namespace Norvik::Network
