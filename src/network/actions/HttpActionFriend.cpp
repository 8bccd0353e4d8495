/*
 * Sends the social calls and folds their replies into the friend, block list, empire, profile and
 * ranking stores. The helpers at the top turn a reply member into records, and the apply steps
 * decide whether a list is cleared, extended or only corrected. Replies to invitations, answers
 * and hearts are matched by user name against a stored friend, and just the changed field is
 * copied over, so the rest of that entry survives. One player can be in several lists at once, and
 * a status change is therefore published to each list it concerns. The heart calls share one apply
 * step, which also works out the points earned.
 */
#include "network/actions/HttpActionFriend.h"

#include "network/actions/HttpActionReply.h"
#include "network/actions/HttpActionRequest.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerEmpireProfile.h"
#include "player/PlayerFriend.h"
#include "player/PlayerFriendBan.h"
#include "player/PlayerInfoJson.h"
#include "player/PlayerRank.h"

#include <string_view>
#include <vector>

namespace Norvik::Network {

namespace {

using engine::json::Value;
using Player::PlayerFriend;
using Kind = Player::PlayerFriendListKind;

// A missing member and an empty one both give an empty list, so a caller that must tell them apart
// tests the member itself, as FillList does. Several callers pass a reply they have not checked
// for null and rely on Reply::Member to cope with it.
std::vector<PlayerFriend::InfoPtr> Friends(const ReplyObject& reply, std::string_view key) {
    const Value* member = Reply::Member(reply, key);
    if (!member) return {};
    return Player::MakeInfoListFromJson<Player::PlayerFriendInfo>(*member, key);
}

// Upserts every record of the member into one list; true when the member was there.
bool FillList(const ReplyObject& reply, std::string_view key, Kind kind) {
    // An empty list in the reply still counts as present and returns true. Entries the reply no
    // longer holds are not removed here, so callers clear the list first when they want a
    // replacement.
    if (!Reply::Member(reply, key)) return false;
    auto& store = PlayerFriend::Instance();
    for (const auto& info : Friends(reply, key)) store.UpdateInfoIfNotExitThenCreate(kind, info, false);
    return true;
}

// Used for both the full list and the answer to a new block. Since it only adds, an answer holding
// a single record does not drop the others, and a record already there is not entered again.
void AppendBans(const ReplyObject& reply) {
    const Value* member = Reply::Member(reply, "ban");
    if (!member) return;
    auto& store = Player::PlayerFriendBan::Instance();
    for (const auto& info : Player::MakeInfoListFromJson<Player::PlayerFriendBanInfo>(*member, "ban")) store.AddInfoIfNotExit(info);
}

// Does not look for existing entries, so the caller must clear the store when the records are to
// replace the ranking and not extend it.
void AppendRanks(const Value& ranks) {
    auto& store = Player::PlayerRank::Instance();
    for (const auto& info : Player::MakeInfoListFromJson<Player::PlayerRankInfo>(ranks, "rank")) store.AddInfo(info);
}

// A call that names the other player: `key` = the user name.
void NameCall(HttpRequestDataParams& params, const char* method, const char* key, const std::string& userName) {
    // Sets the type as well as the method, so even the player search goes out as a mutation.
    // Callers add any further parameters afterwards.
    params.SetMethodType("mutation").SetMethod(method);
    params.AddParam(key, userName);
}

} // namespace

HttpAction_Friend_InfoList::HttpAction_Friend_InfoList(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "query", "FriendInfoList") {}

void HttpAction_Friend_InfoList::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    // The lists are emptied first, so a list the reply leaves out stays empty; the search results stay.
    auto& store = PlayerFriend::Instance();
    // This runs before the reply is fetched, so a null reply also leaves these four lists empty.
    // HttpAction_Friend_RequestList does it the other way round and keeps its list in that case.
    for (auto kind : {Kind::Own, Kind::Recieve, Kind::Send, Kind::Recommand}) store.Clear(kind);
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    if (!reply) return;
    // The follow-up step comes after the list is filled, so that it works on the new entries, and
    // is skipped if the reply left the list out.
    if (FillList(reply, "friend", Kind::Own)) Reply::AfterFriendOwnList();
    if (FillList(reply, "receive_friend", Kind::Recieve)) Reply::AfterFriendReceiveList(true);
    FillList(reply, "send_friend", Kind::Send);
    FillList(reply, "recommand_friend", Kind::Recommand);
}

HttpAction_Friend_RequestList::HttpAction_Friend_RequestList(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "query", "Friend_RequestList") {}

void HttpAction_Friend_RequestList::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    if (!reply) return;
    // Cleared once a reply exists, even if it has no "send_friend" member; the sent list is then
    // left empty.
    PlayerFriend::Instance().Clear(Kind::Send);
    FillList(reply, "send_friend", Kind::Send);
}

HttpAction_Friend_Search::HttpAction_Friend_Search(engine::Ref<engine::Behaviour> owner, const std::string& userName, int findType)
    : HttpAction(std::move(owner)) {
    NameCall(DataParams, "Friend_Find", "UserName", userName);
    DataParams.AddParam("eFindType", findType);
}

void HttpAction_Friend_Search::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    // A reply without the member keeps the previous search results, while an empty list clears
    // them, so a search that finds nobody does not show old hits.
    if (!Reply::Member(reply, "find_friend")) return;
    auto& store = PlayerFriend::Instance();
    store.Clear(Kind::Search);
    for (const auto& info : Friends(reply, "find_friend")) store.AddInfo(Kind::Search, info);
}

HttpAction_Friend_Invite::HttpAction_Friend_Invite(engine::Ref<engine::Behaviour> owner, const std::string& userName)
    : HttpAction(std::move(owner)) {
    NameCall(DataParams, "Friend_Request", "FName", userName);
}

// Moves nothing: the recommended entry stays, takes the status from the reply and is also entered
// among the sent requests. A player who was not recommended, for example one found by search, is
// skipped here and reaches the sent list only through a later list call.
void HttpAction_Friend_Invite::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    auto& store = PlayerFriend::Instance();
    for (const auto& info : Friends(reply, "friend")) {
        PlayerFriend::InfoPtr stored;
        if (!store.FindInfoByFriendName(Kind::Recommand, info->name, stored)) continue;
        stored->status = info->status;
        // May create the entry, as the player is usually new to the sent list; the recommended
        // list already holds it, so a plain update is enough there.
        store.UpdateInfoIfNotExitThenCreate(Kind::Send, stored, true);
        store.UpdateInfo(Kind::Recommand, stored, true);
    }
}

HttpAction_Friend_Accept::HttpAction_Friend_Accept(engine::Ref<engine::Behaviour> owner, const std::string& userName)
    : HttpAction(std::move(owner)) {
    NameCall(DataParams, "Friend_Acceptance", "FName", userName);
}

void HttpAction_Friend_Accept::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    auto& store = PlayerFriend::Instance();
    for (const auto& info : Friends(reply, "friend")) {
        PlayerFriend::InfoPtr stored;
        // Only a record the server marks "F" and that is found among the received requests is
        // taken; any other leaves both lists unchanged.
        if (info->status != "F" || !store.FindInfoByFriendName(Kind::Recieve, info->name, stored)) continue;
        // The entry stays among the received requests, now marked as a friend.
        stored->status = "F";
        store.UpdateInfo(Kind::Recieve, stored, true);
        // The stored request becomes the friend entry, so data the reply did not repeat is kept.
        // An entry already among the friends is updated instead of doubled.
        store.UpdateInfoIfNotExitThenCreate(Kind::Own, stored, false);
    }
}

HttpAction_Friend_Reject::HttpAction_Friend_Reject(engine::Ref<engine::Behaviour> owner, const std::string& userName)
    : HttpAction(std::move(owner)) {
    NameCall(DataParams, "Friend_Avoid", "FName", userName);
}

void HttpAction_Friend_Reject::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    // Without this test a reply lacking the member would still run the follow-up step below.
    if (!Reply::Member(reply, "friend")) return;
    auto& store = PlayerFriend::Instance();
    for (const auto& info : Friends(reply, "friend")) {
        PlayerFriend::InfoPtr stored;
        // The refused request is not removed; it stays in the received list with status "A", so
        // code that counts open requests has to look at the status.
        if (info->status != "A" || !store.FindInfoByFriendName(Kind::Recieve, info->name, stored)) continue;
        stored->status = "A";
        store.UpdateInfo(Kind::Recieve, stored, true);
    }
    // Runs once after the loop, even when no record matched. It passes false where the full list
    // load passes true.
    Reply::AfterFriendReceiveList(false);
}

HttpAction_Friend_Delete::HttpAction_Friend_Delete(engine::Ref<engine::Behaviour> owner, const std::string& userName)
    : HttpAction(std::move(owner)) {
    NameCall(DataParams, "Friend_Delete", "FName", userName);
}

// A friend is removed only for a record with status "D", and by the name in that record, not by
// the name that was sent. If the reply confirms nothing, the list stays as it is.
void HttpAction_Friend_Delete::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    auto& store = PlayerFriend::Instance();
    for (const auto& info : Friends(reply, "friend")) {
        if (info->status == "D") store.RemoveByFriendName(Kind::Own, info->name);
    }
}

HttpAction_Friend_Info::HttpAction_Friend_Info(engine::Ref<engine::Behaviour> owner, std::int64_t friendId)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "query", "FriendInfo", "FriendID", friendId);
}

// No store is updated from this reply; fetching it is the whole step.
void HttpAction_Friend_Info::ApplyResponseToPlayerBeforeCallbackSuccessed() { GetResponseOrNullAfterVerifyCompleted(false); }

// Works in two independent stages: first the heart field of each matching friend, then the friend
// points in the empire record. A missing friend record therefore does not prevent the points from
// being booked.
void HttpAction_Friend_HeartBase::ApplyHearts(const std::string& userName, bool receive) {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    if (!reply) return;
    auto& store = PlayerFriend::Instance();
    for (const auto& info : Friends(reply, "friend")) {
        PlayerFriend::InfoPtr stored;
        if (!userName.empty() && info->name != userName) continue;
        if (!store.FindInfoByFriendName(Kind::Own, info->name, stored)) continue;
        // Only the direction this call concerns is copied, so the other heart field keeps its
        // stored value whatever the reply says about it.
        if (receive) stored->receive_heart = info->receive_heart;
        else stored->send_heart = info->send_heart;
        store.UpdateInfo(Kind::Own, stored, true);
    }
    const Value* empire = Reply::Member(reply, "empire");
    auto* empireStore = Player::PlayerEmpire::Instance();
    // On this exit `extra` is not set, so a success callback has to allow for a response without
    // it.
    if (!empire || !empireStore || !empireStore->GetInfo()) return;
    // The reply is parsed into a separate record from which only friend_point is used; the other
    // empire fields it carries are not taken over.
    auto replied = empireStore->MakeInfo(*empire);
    if (!replied) return;
    const auto& stored = empireStore->GetInfo();
    // Must be read before the assignment below, or the difference would come out as 0. With 120
    // points stored and 135 in the reply, the extra carries 15.
    const int before = stored->friend_point;
    stored->friend_point = replied->friend_point;
    empireStore->UpdateInfo(stored, true);
    Response()->extra = HttpActionFriendHeartExtra{stored->friend_point - before};
}

HttpAction_Friend_SendHeart::HttpAction_Friend_SendHeart(engine::Ref<engine::Behaviour> owner, const std::string& userName)
    : HttpAction_Friend_HeartBase(std::move(owner)), m_userName(userName) {
    NameCall(DataParams, "Friend_SendHeart", "FName", userName);
}

void HttpAction_Friend_SendHeart::ApplyResponseToPlayerBeforeCallbackSuccessed() { ApplyHearts(m_userName, false); }

HttpAction_Friend_SendHeartAll::HttpAction_Friend_SendHeartAll(engine::Ref<engine::Behaviour> owner)
    : HttpAction_Friend_HeartBase(std::move(owner)) {
    DataParams.SetMethodType("mutation").SetMethod("Friend_HeartAll");
}

// No single friend is named in this request, so the empty name lets every returned record through
// the filter.
void HttpAction_Friend_SendHeartAll::ApplyResponseToPlayerBeforeCallbackSuccessed() { ApplyHearts({}, false); }

HttpAction_Friend_ReceiveHeart::HttpAction_Friend_ReceiveHeart(engine::Ref<engine::Behaviour> owner, const std::string& userName)
    : HttpAction_Friend_HeartBase(std::move(owner)), m_userName(userName) {
    NameCall(DataParams, "Friend_ReceiveHeart", "FName", userName);
}

void HttpAction_Friend_ReceiveHeart::ApplyResponseToPlayerBeforeCallbackSuccessed() { ApplyHearts(m_userName, true); }

HttpAction_Friend_BanList::HttpAction_Friend_BanList(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "query", "BanList") {}

void HttpAction_Friend_BanList::ApplyResponseToPlayerBeforeCallbackSuccessed() { AppendBans(GetResponseOrNullAfterVerifyCompleted(false)); }

HttpAction_Friend_BanAdd::HttpAction_Friend_BanAdd(engine::Ref<engine::Behaviour> owner, const std::string& userName)
    : HttpAction(std::move(owner)) {
    NameCall(DataParams, "Ban_Registration", "BName", userName);
}

// The block list changes only by what the reply returns, not by the name that was sent, and the
// friend lists are not touched here.
void HttpAction_Friend_BanAdd::ApplyResponseToPlayerBeforeCallbackSuccessed() { AppendBans(GetResponseOrNullAfterVerifyCompleted(false)); }

HttpAction_Friend_BanRemove::HttpAction_Friend_BanRemove(engine::Ref<engine::Behaviour> owner, const std::string& userName)
    : HttpAction(std::move(owner)), m_userName(userName) {
    NameCall(DataParams, "Ban_Unregistration", "BName", userName);
}

void HttpAction_Friend_BanRemove::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    GetResponseOrNullAfterVerifyCompleted(false);
    Player::PlayerFriendBan::Instance().RemoveByName(m_userName);
}

HttpAction_Empire_Profile::HttpAction_Empire_Profile(engine::Ref<engine::Behaviour> owner, const std::string& userName)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "query", "Empire_Profile", "UserName", userName);
}

void HttpAction_Empire_Profile::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    const Value* profile = Reply::Member(reply, "profile");
    auto* store = Player::PlayerEmpireProfile::Instance();
    if (!profile || !store) return;
    // Parsed before the store is cleared, so a profile that cannot be read leaves the previous one
    // in place. After a successful call the store holds just this one profile.
    auto info = Player::MakeInfoFromJson<Player::PlayerEmpireProfileInfo>(*profile, "profile");
    if (!info) return;
    store->Clear();
    store->Add(std::move(info));
}

HttpAction_Empire_RankByCount::HttpAction_Empire_RankByCount(engine::Ref<engine::Behaviour> owner, int count)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "query", "RankList_ByCount", "Count", count);
}

void HttpAction_Empire_RankByCount::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    const Value* ranks = Reply::Member(reply, "rank");
    // Leaving before the clear keeps the old ranking when the reply has no "rank" member;
    // otherwise the new records replace it completely.
    if (!ranks) return;
    Player::PlayerRank::Instance().Clear();
    AppendRanks(*ranks);
}

HttpAction_Empire_RankByPage::HttpAction_Empire_RankByPage(engine::Ref<engine::Behaviour> owner, int page)
    : HttpAction(std::move(owner)), m_page(page) {
    SetRequest(DataParams, "query", "RankList_ByCount", "Page", page);
}

void HttpAction_Empire_RankByPage::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    const Value* ranks = Reply::Member(reply, "rank");
    if (!ranks) return;
    // Later pages are added behind what is already stored, so pages should be asked for in order
    // from 1. Loading 1, 2 and then 1 again leaves only the first page. The page number is kept
    // from the constructor, as the reply is not consulted for it.
    if (m_page == 1) Player::PlayerRank::Instance().Clear();
    AppendRanks(*ranks);
}

} // namespace Norvik::Network
