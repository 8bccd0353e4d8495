/*
 * Builds the raid requests and applies their replies to the raid stores. The help request also
 * keeps the raid's uid in the object, because its reply is applied to the stored raid found by
 * that id. The join, help and ranking handlers leave their store unchanged when the member they
 * need does not read. The battle takes its raid from the war situation and hands its reply to the
 * handling shared with other battles.
 */
#include "network/actions/HttpActionWarRaid.h"

#include "network/actions/HttpActionRequest.h"
#include "player/PlayerInfoJson.h"
#include "player/PlayerRaid.h"
#include "player/PlayerWarSituation.h"

#include <boost/describe/class.hpp>

#include <utility>
#include <vector>

namespace Norvik::Network {

namespace {

using engine::json::Value;

// The small part of a raid that the help reply is read for; the full record stays in PlayerRaid.
struct RaidHelpState {
    std::int64_t uid = 0;
    bool request = false;
};
// Boost.Describe exposes just the members listed here, so a field added to the struct must be
// added to this list too.
BOOST_DESCRIBE_STRUCT(RaidHelpState, (), (uid, request))

} // namespace

HttpAction_WarRaid_Join::HttpAction_WarRaid_Join(engine::Ref<engine::Behaviour> owner, std::int64_t raidUid, std::int64_t giftId)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "mutation", "Raid_Join", "RaidUID", raidUid, "GiftID", giftId);
}

void HttpAction_WarRaid_Join::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    const Value* joined = ReplyJson::Member(payload, "raid_join");
    if (!joined) return;
    // Here `raid_join` is converted as one record, whereas the help reply reads a member of the
    // same name as a list. If no record can be made, nothing is stored.
    if (auto info = Player::MakeInfoFromJson<Player::PlayerRaid::Info>(*joined, "raid_join")) Player::PlayerRaid::Instance().StoreJoined(std::move(info));
}

HttpAction_WarRaid_GiveUp::HttpAction_WarRaid_GiveUp(engine::Ref<engine::Behaviour> owner, std::int64_t uid)
    : HttpAction(std::move(owner)), m_uid(uid) {
    SetRequest(DataParams, "mutation", "Raid_Giveup", "RaidUID", m_uid);
}

// The reply is not read, so this call itself leaves the raid in the store.
void HttpAction_WarRaid_GiveUp::ApplyResponseToPlayerBeforeCallbackSuccessed() {}

HttpAction_WarRaid_Request::HttpAction_WarRaid_Request(engine::Ref<engine::Behaviour> owner, std::int64_t uid)
    : HttpAction(std::move(owner)), m_uid(uid) {
    SetRequest(DataParams, "mutation", "Raid_Request", "RaidUID", m_uid);
}

void HttpAction_WarRaid_Request::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    std::vector<RaidHelpState> states;
    // The empty check has to come before front(), which is undefined on an empty vector.
    if (!ReadWarMember(PayloadPtr(payload), "raid_join", states) || states.empty()) return;
    auto& raids = Player::PlayerRaid::Instance();
    auto raid = raids.GetInfoOrNullById(m_uid);
    // The raid may not be in the store when the reply comes; there is then nothing to update.
    if (!raid) return;
    raid->request_time = 0;
    // Only the first state counts, and its `uid` is not compared: the raid was chosen by `m_uid`.
    raid->request = states.front().request;
    raids.UpdateInfo(std::move(raid), false);
}

HttpAction_WarRaid_InfoList::HttpAction_WarRaid_InfoList(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "query", "RaidInfoList") {}

void HttpAction_WarRaid_InfoList::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    Response_WarRaid_InfoList(PayloadPtr(payload));
}

HttpAction_WarRaid_BattleNPC::HttpAction_WarRaid_BattleNPC(engine::Ref<engine::Behaviour> owner) : HttpAction_WarBase(std::move(owner)) {
    // The member pointer names the header field that holds the id, which is why this constructor
    // takes no uid.
    SetNpcBattleRequest("Raid_BattleNPC", "RaidUID", &Player::PlayerWarSituationHeader::raidId);
}

void HttpAction_WarRaid_BattleNPC::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    Response_BattleEnemyOrNPC(GetResponseOrNullAfterVerifyCompleted(true));
}

HttpAction_WarRaid_BattleHistory::HttpAction_WarRaid_BattleHistory(engine::Ref<engine::Behaviour> owner, std::int64_t uid)
    : HttpAction_WarBase(std::move(owner)) {
    SetRequest(DataParams, "mutation", "Raid_BattleHistory", "RaidUID", uid);
}

void HttpAction_WarRaid_BattleHistory::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    std::vector<Player::PlayerRaidRecord::BattleRecord> records;
    // Replaces the whole list whichever raid it was for; the uid is not stored beside it.
    if (ReadWarMember(PayloadPtr(payload), "raid_history", records)) Player::PlayerRaidRecord::Instance().RecordList() = std::move(records);
}

} // namespace Norvik::Network
