/*
 * Sends the race-war battle calls and feeds their replies to the war stores. The preview fills the
 * war situation with the enemy side and the player's bonuses, and the attack and revenge calls can
 * then take their target from that situation's header. Attack, revenge and replay replies all end
 * in Response_BattleEnemyOrNPC, which hands the payload to the battle store or throws.
 * HttpAction_WarBase also holds the helpers for its derived calls that copy an empire number or
 * build a computer-side battle.
 */
#include "network/actions/HttpActionWar.h"

#include "core/EmpireSideKind.h"
#include "core/Helper.h"
#include "network/NetworkLog.h"
#include "network/ReplyJson.h"
#include "network/actions/HttpActionRequest.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerWarBattle.h"
#include "player/PlayerWarSituation.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Norvik::Network {

namespace {

// The preview reply under its own keys; `ResponseWarPreview` names some of them differently.
struct WarPreviewReply {
    std::string my_empire_name;
    int my_formation = 0;
    int my_empire_hero = 0;
    std::vector<std::optional<Player::ResponseWarPreview::Fleet>> my_fleets;
    std::optional<Player::ResponseWarPreview::Buff> buff;
    std::string enemy_empire_name;
    int enemy_formation = 0;
    int enemy_empire_hero = 0;
    std::vector<std::optional<Player::ResponseWarPreview::Fleet>> enemy_fleets;
};
// The described member names are the JSON keys that MapTo looks up, so renaming a member here
// changes what is read from the reply.
BOOST_DESCRIBE_STRUCT(WarPreviewReply, (),
                      (my_empire_name, my_formation, my_empire_hero, my_fleets, buff, enemy_empire_name, enemy_formation, enemy_empire_hero,
                       enemy_fleets))

} // namespace

// The pointer is borrowed from the war situation's header. Use it at once and do not keep it
// across calls that may replace that header.
const Player::PlayerWarSituationHeader* HttpAction_WarBase::SituationHeader() {
    const auto& header = Player::PlayerWarSituation::Instance().Header();
    return header ? &*header : nullptr;
}

void HttpAction_WarBase::SetNpcBattleRequest(const char* method, const char* key, std::int64_t Player::PlayerWarSituationHeader::*id) {
    const auto* header = SituationHeader();
    // The member pointer lets one helper serve different ids. Called with "NPCNumber" and
    // `bountNpcId`, and a header that holds 3 there, it sends NPCNumber 3; without a header it
    // sends 0.
    SetListMutation(DataParams, method, key, header ? header->*id : std::int64_t{0});
}

bool HttpAction_WarBase::CopyEmpireNumber(const engine::json::Value* empireMember, std::string_view key, int Player::PlayerEmpireInfo::*field,
                                          bool notify) {
    int32_t value = 0;
    // The number is read before the record is touched, so an absent member or an unreadable value
    // changes nothing. A missing empire record also gives false, which callers use to skip the
    // steps that depend on the new value.
    if (!empireMember || !TryValueInt(*empireMember, key, value)) return false;
    auto* empire = Player::PlayerEmpire::Instance();
    auto info = empire ? empire->GetInfo() : nullptr;
    if (!info) return false;
    (*info).*field = value;
    empire->UpdateInfo(std::move(info), notify);
    return true;
}

void HttpAction_WarBase::Response_BattleEnemyOrNPC(const ReplyObject& payload) {
    // A missing payload fails the call just as an unreadable one does, and testing it first keeps
    // a null from being dereferenced.
    if (!payload || !Player::PlayerWarBattle::Instance().ApplyBattleReply(*payload))
        throw std::runtime_error("the battle reply does not read; the previous battle is kept");
}

HttpAction_WarBattle_Situation::HttpAction_WarBattle_Situation(engine::Ref<engine::Behaviour> owner, std::int64_t enemyEmpireId, int tileId)
    : HttpAction_WarBase(std::move(owner)) {
    // Although it is a "mutation", the preview uses SetRequest and so does not raise the dirty
    // flag.
    SetRequest(DataParams, "mutation", "War_BattlePreview", "EnemyEID", enemyEmpireId, "TileID", tileId);
}

void HttpAction_WarBattle_Situation::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(false);
    if (!payload || !payload->is_object()) return;
    WarPreviewReply reply;
    // The whole reply has to map before the war situation is touched; on failure the previous
    // enemy and buff stay.
    if (const auto mapped = engine::json::MapTo(*payload, reply); !mapped) {
        Log().Warn("battle preview does not read: {}", mapped.Summary());
        return;
    }
    Player::ResponseWarPreview preview;
    preview.my_empire_name = std::move(reply.my_empire_name);
    preview.my_formation = reply.my_formation;
    preview.my_hero_image_id = reply.my_empire_hero;
    preview.my_fleets = std::move(reply.my_fleets);
    preview.my_buff = reply.buff;
    preview.enemy_empire_name = std::move(reply.enemy_empire_name);
    preview.enemy_formation = reply.enemy_formation;
    preview.enemy_hero_image_id = reply.enemy_empire_hero;
    preview.enemy_fleets = std::move(reply.enemy_fleets);

    auto* empire = Player::PlayerEmpire::Instance();
    const auto& info = empire ? empire->GetInfo() : nullptr;
    // Without an empire record the side falls back to 0, and the enemy side is derived from that
    // value.
    const auto mySide = static_cast<EmpireSideKind>(info ? info->side : 0);
    auto& situation = Player::PlayerWarSituation::Instance();
    // `preview` is passed without a move because its `my_buff` is still needed for the next call.
    situation.SetEnemy(std::make_shared<Player::PlayerWarSituationEnemyRace>(EmpireSideKindUtil::ToEnemy(mySide), preview));
    situation.SetBuff(preview.my_buff);
}

HttpAction_WarBattle_ChangePreset::HttpAction_WarBattle_ChangePreset(engine::Ref<engine::Behaviour> owner, int slot)
    : HttpAction_WarBase(std::move(owner)) {
    SetListMutation(DataParams, "War_ChangePreset", "Slot", slot);
}

void HttpAction_WarBattle_ChangePreset::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const auto payload = GetResponseOrNullAfterVerifyCompleted(true);
    // The new slot must be in the empire record before ReloadMy, which rebuilds the player's side
    // from the stores. If the number could not be copied, the reload is skipped and the old side
    // stays.
    if (!CopyEmpireNumber(ReplyJson::Member(payload, "empire"), "preset_slot", &Player::PlayerEmpireInfo::preset_slot, false)) return;
    Player::PlayerWarSituation::Instance().ReloadMy();
}

// SituationHeader is static, so it can be called here before the object exists. With no header the
// request carries 0 for both the enemy and the tile.
HttpAction_WarBattle_Enemy::HttpAction_WarBattle_Enemy(engine::Ref<engine::Behaviour> owner)
    : HttpAction_WarBattle_Enemy(std::move(owner), SituationHeader() ? SituationHeader()->enemyId : std::int64_t{0},
                                 SituationHeader() ? SituationHeader()->tileId : 0) {}

HttpAction_WarBattle_Enemy::HttpAction_WarBattle_Enemy(engine::Ref<engine::Behaviour> owner, std::int64_t enemyId, int tileId)
    : HttpAction_WarBase(std::move(owner)) {
    SetListMutation(DataParams, "War_BattleEnemy", "EnemyEID", enemyId, "TileID", tileId);
}

void HttpAction_WarBattle_Enemy::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    Response_BattleEnemyOrNPC(GetResponseOrNullAfterVerifyCompleted(true));
}

HttpAction_WarBattle_Revenge::HttpAction_WarBattle_Revenge(engine::Ref<engine::Behaviour> owner, const std::vector<std::int64_t>& itemIds)
    : HttpAction_WarBase(std::move(owner)) {
    const auto* header = SituationHeader();
    // The target comes from the header when the action is built, so the header has to name the
    // right enemy by then. The item ids travel as one JSON array under a single key.
    SetListMutation(DataParams, "War_RevengeBattle", "EnemyEID", header ? header->enemyId : std::int64_t{0}, "ItemIDList",
                    Helper::ToJsonArray(itemIds));
}

void HttpAction_WarBattle_Revenge::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    Response_BattleEnemyOrNPC(GetResponseOrNullAfterVerifyCompleted(true));
}

HttpAction_WarBattle_Replay::HttpAction_WarBattle_Replay(engine::Ref<engine::Behaviour> owner, int eReplayType, int index)
    : HttpAction_WarBase(std::move(owner)) {
    // A replay goes through SetRequest, so unlike the attack and revenge calls it does not mark
    // the main lists dirty.
    SetRequest(DataParams, "mutation", "War_ReplayBattle", "eReplayType", eReplayType, "Index", index);
}

void HttpAction_WarBattle_Replay::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    Response_BattleEnemyOrNPC(GetResponseOrNullAfterVerifyCompleted(true));
}

} // namespace Norvik::Network
