/*
 * Builds the requests for calls on the empire as a whole and folds their replies into the player's
 * state. A constructor puts the method and its parameters into `DataParams`; once the call is
 * answered, the apply step checks for success, reads the payload and writes the part it is
 * responsible for. Steps that change the empire record fetch the current one, change it through
 * that pointer and finish with `NotifyEmpire`, which publishes it. A missing reply, member or
 * empire record leaves the stored values as they were.
 */
#include "network/actions/HttpActionEmpire.h"

#include "core/GameContentLocker.h"
#include "core/HelperDateTime.h"
#include "network/NetworkLog.h"
#include "network/ReplyJson.h"
#include "network/actions/HttpActionRequest.h"
#include "player/PlayerAccount.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

#include <utility>

namespace Norvik::Network {

namespace {

// Without a `PlayerEmpire` instance the update is dropped silently, so callers need no check of
// their own.
void NotifyEmpire(Player::PlayerEmpire::InfoPtr info) {
    if (auto* empire = Player::PlayerEmpire::Instance()) empire->UpdateInfo(std::move(info), true);
}

} // namespace

HttpAction_Empire_Info::HttpAction_Empire_Info(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "query", "EmpireInfo") {}

void HttpAction_Empire_Info::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    if (reply) Response_Empire_Info(reply.get());
}

HttpAction_Empire_InfoRaw::HttpAction_Empire_InfoRaw(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "query", "Empire_RawInfo") {}

void HttpAction_Empire_InfoRaw::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    // `member` points into `payload`, so the payload has to stay alive until the mapping below is
    // done.
    const auto* member = payload ? engine::json::Find(*payload, "empire") : nullptr;
    if (!member || !member->is_object()) return;
    // A record that does not read changes nothing.
    Response_Empire_InfoRaw raw;
    // Stricter than `ReplyJson::Record`, which returns a record with defaults in its mistyped
    // fields: those defaults are 0 here and would be copied over real balances. Mapping into a
    // local keeps the stored empire untouched until the whole record has been read.
    if (const auto mapped = engine::json::MapTo(*member, raw); !mapped) {
        Log().Warn("short empire record does not read: {}", mapped.Summary());
        return;
    }
    // The short record cannot stand in for a full one, so it is dropped when no empire is stored
    // yet.
    auto info = Player::PlayerEmpire::CurrentInfo();
    if (!info) return;
    // The values that move between full replies, in place; everything else, `buff_list` included, stays.
    info->gold = raw.gold;
    info->mineral = raw.mineral;
    info->credit = raw.credit;
    info->medal = raw.medal;
    info->a_point = raw.a_point;
    info->max_ap = raw.max_ap;
    info->element1 = raw.element1;
    info->element2 = raw.element2;
    info->element3 = raw.element3;
    info->system_buff_list = std::move(raw.system_buff_list);
    NotifyEmpire(std::move(info));
}

HttpAction_Empire_Create::HttpAction_Empire_Create(engine::Ref<engine::Behaviour> owner, const std::string& userName, int sideId,
                                                   std::int64_t serverNumber)
    : HttpAction(std::move(owner)) {
    // The name is read back under the key "UserName" when the reply is applied, so the two
    // spellings must stay the same.
    SetRequest(DataParams, "mutation", "Empire_Create", "UserName", userName, "SideID", sideId, "ServerNumber", serverNumber);
}

void HttpAction_Empire_Create::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    auto& account = Player::PlayerAccount::Instance();
    // An unreadable id keeps the one the account had; the next login reply names the empire again.
    const auto* uid = ReplyJson::Member(reply, "uid");
    if (auto id = uid ? engine::json::AsInt64(*uid) : std::nullopt) account.EmpireId = *id;
    else Log().Warn("Empire_Create: the reply has no empire id; the account keeps its id");
    // The name comes from the request, not from the reply, and is written even when no id could be
    // read.
    account.EmpireName = DataParams.GetParam("UserName");
}

HttpAction_Empire_SelectChannel::HttpAction_Empire_SelectChannel(engine::Ref<engine::Behaviour> owner, int channelNum)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "mutation", "Empire_SelectChannel", "ChannelNum", channelNum);
}

void HttpAction_Empire_SelectChannel::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    const auto* addHour = ReplyJson::Member(reply, "add_hour");
    auto hours = addHour ? engine::json::AsInt64(*addHour) : std::nullopt;
    // The range is checked before the cast: 9 or -5 is set, while 3000000000 fits the 64-bit read
    // but not an int and is only logged. A missing or null "add_hour" keeps the offset without a
    // warning.
    if (hours && *hours >= INT32_MIN && *hours <= INT32_MAX) HelperDateTime::SetOffsetHourForStdNow(static_cast<int>(*hours));
    else if (addHour) Log().Warn("Empire_SelectChannel: \"add_hour\" is no hour offset; standard time keeps its offset");
}

HttpAction_Empire_HeroIcon::HttpAction_Empire_HeroIcon(engine::Ref<engine::Behaviour> owner, int heroImgId)
    : HttpAction(std::move(owner)), m_heroImageId(heroImgId) {
    SetRequest(DataParams, "mutation", "Empire_SetHeroIcon", "HeroImgID", heroImgId);
}

// The reply's content is not read; success alone confirms the change, which is why the constructor
// keeps the portrait id.
void HttpAction_Empire_HeroIcon::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto info = Player::PlayerEmpire::CurrentInfo();
    if (!info) return;
    info->hero_img_id = m_heroImageId;
    NotifyEmpire(std::move(info));
}

HttpAction_Empire_AddBuff::HttpAction_Empire_AddBuff(engine::Ref<engine::Behaviour> owner, int eBuffType, int ratio, std::int64_t addTime)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Empire_AddBuff", "eBuffType", eBuffType, "Ratio", ratio, "AddTime", addTime);
}

void HttpAction_Empire_AddBuff::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    auto info = Player::PlayerEmpire::CurrentInfo();
    // The payload itself is the array of boosters, not an object holding one.
    if (!reply || !reply->is_array() || !info) return;
    std::vector<Player::PlayerEmpire::Buff> buffs;
    auto result = engine::json::MapTo(*reply, buffs);
    // A mapping error is logged but does not stop the step: the list still takes the place of the
    // old one. An empty array therefore clears `buff_list`.
    if (!result) Log().Warn("Empire_AddBuff: {}", result.Summary());
    info->buff_list = std::move(buffs);
    NotifyEmpire(std::move(info));
}

HttpAction_Empire_Reset::HttpAction_Empire_Reset(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "mutation", "Empire_Reset") {}

void HttpAction_Empire_Reset::ApplyResponseToPlayerBeforeCallbackSuccessed() {}

HttpAction_Contents_Unlock::HttpAction_Contents_Unlock(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner)) {
    // Set when the call is built, not when it is answered, so the mark stays set even if the call
    // fails.
    s_IsDirtyMultiQuery = true;
    DataParams.SetMethodType("query").SetMethod("SettingInfo");
}

void HttpAction_Contents_Unlock::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    auto limits = ReplyJson::Record<Response_Contents_Unlock>(ReplyJson::Member(reply, "setting"), "SettingInfo");
    // Without a "setting" object both caps keep their values. With one that holds only
    // "limit_hero_level" 30, the player cap becomes 0 and the hero cap 30.
    if (!limits) return;
    // Both caps are written even when one is missing from the member.
    GameContentLocker::PLAYER_LEVEL = limits->limit_empire_level;
    GameContentLocker::HERO_LEVEL = limits->limit_hero_level;
}

} // namespace Norvik::Network
