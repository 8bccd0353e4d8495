/*
 * Builds the fleet calls and applies their replies to the fleet, hero and empire stores. The apply
 * steps treat the "empire", "ship" and "fleet" members as optional: spent or gained resources are
 * patched field by field into the empire, and fleets are either rebuilt from a full "ship" record
 * or patched from a partial "fleet" one. Disbanding also frees the commander, shows what was
 * reclaimed and announces that the fleet is gone. The two cost queries change no store and leave
 * their result in the response's `extra` for the caller.
 */
#include "network/actions/HttpActionFleet.h"

#include "core/GameCommon.h"
#include "core/GameConstant.h"
#include "core/Helper.h"
#include "core/SfxKind.h"
#include "core/SoundPlayers.h"
#include "network/TermText.h"
#include "network/actions/HttpActionLinks.h"
#include "network/actions/HttpActionReply.h"
#include "network/actions/HttpActionRequest.h"
#include "player/PlayerFleetInfoDto.h"
#include "player/PlayerHero.h"
#include "player/PlayerSelect.h"
#include "tutorial/ITutorialManager.h"
#include "ui/DialogConfirm.h"

#include "engine/text/Format.h"

namespace Norvik::Network {

using Player::PlayerEmpireInfo;
using Player::PlayerFleet;

namespace {

constexpr std::int64_t kTutorialActivate = 1042;

// Copies the action points, gold and mineral a production spent.
void PatchProductionCosts(const engine::json::Value& empire) {
    // Only the pairs listed here are copied, so a further balance that a production changes needs
    // its own pair.
    Reply::PatchEmpire(empire, {{"a_point", &PlayerEmpireInfo::a_point},
                                {"gold", &PlayerEmpireInfo::gold},
                                {"mineral", &PlayerEmpireInfo::mineral}});
}

// The shared dialog in its reclaim view with one OK button, when the shared popups exist.
void ShowReclaimDialog(const HttpAction_Fleet_Disband::Reclaim& reclaim) {
    auto* common = GameCommon::Instance();
    auto* dialog = common ? common->GetDlgConfirm().Get<DialogConfirm>() : nullptr;
    if (!dialog) return;
    // The dialog is shared, so its mode, titles and list are all set anew before `Show`; otherwise
    // texts from an earlier use could appear.
    dialog->SetViewMode(ViewMode::ConfirmReclaim);
    dialog->SetTitle(reclaim.title);
    dialog->SetSubTitle(reclaim.subTitle);
    dialog->SetReclaimList(DialogConfirmItemList{DialogConfirmItemFactory::CreateReclaim(GameConstant::ITEM_ID_GOLD, reclaim.gold),
                                                 DialogConfirmItemFactory::CreateReclaim(GameConstant::ITEM_ID_MINERAL, reclaim.mineral)});
    dialog->Show(BoxButton::OK);
    SfxManager::Play(SfxKind::ui_popup_receive);
}

} // namespace

// `designed` only supplies the part ids for the request. The fleet that enters the store is built
// from the "ship" record of the reply.
HttpAction_Fleet_Activate::HttpAction_Fleet_Activate(engine::Ref<engine::Behaviour> owner, const Player::PlayerFleetInfo& designed)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Fleet_Activate", "ShipTypeID", designed.body_type, "WeaponID", designed.weapon1,
                    "ArmorID", designed.armor, "EngineID", designed.engine, "Device1", designed.device1, "Device2", designed.device2,
                    "Device3", designed.device3);
    // The id is both the condition and the value sent, and the parameter is left out entirely when
    // that tutorial step is not active.
    if (TutorialIsActiveId(kTutorialActivate)) DataParams.AddParam("Tutorial", kTutorialActivate);
}

void HttpAction_Fleet_Activate::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    const auto* ship = Reply::Member(*reply, "ship");
    if (!ship) return;
    auto& fleets = PlayerFleet::Instance();
    auto info = fleets.MakeInfo(*ship);
    if (!info) return;
    // The fleet is stored before it is selected and announced, so that code reacting to either can
    // already find it by its uid.
    fleets.UpdateInfoIfNotExitThenCreate(info, false);
    Player::PlayerSelect::Instance().Fleet.SetValue(info);
    Links::FleetArrived(info->uid);
}

HttpAction_Fleet_Disband::HttpAction_Fleet_Disband(engine::Ref<engine::Behaviour> owner, const Player::PlayerFleetInfo& fleet)
    : HttpAction(std::move(owner)), m_fleet(fleet) {
    SetListMutation(DataParams, "Fleet_Disband", "FleetID", fleet.uid);
}

HttpAction_Fleet_Disband::Reclaim HttpAction_Fleet_Disband::MakeReclaim(const Player::PlayerFleetInfo& fleet, int goldGained,
                                                                        int mineralGained) {
    Reclaim reclaim;
    reclaim.title = TermText::Term("popup_title_ship_disband");
    // The name comes from a wrapper that takes a shared pointer, so a temporary copy of the fleet
    // is made for it.
    const std::string shipName = Player::PlayerFleetInfoDto(std::make_shared<Player::PlayerFleetInfo>(fleet)).GetName();
    // For fleet number 3 with the name "Falcon" the text ends in " : 3(Falcon)".
    reclaim.subTitle = engine::text::Format("{0} : {1}({2})", TermText::Term("popup_msg_ship_disband_num"), fleet.number, shipName);
    reclaim.gold = goldGained;
    reclaim.mineral = mineralGained;
    return reclaim;
}

void HttpAction_Fleet_Disband::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    const std::int64_t uid = m_fleet.uid;
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (reply) {
        if (const auto* empire = Reply::Member(*reply, "empire")) {
            auto* store = Player::PlayerEmpire::Instance();
            const auto info = store ? store->GetInfo() : nullptr;
            // The dialog shows gains, worked out as the difference between the balances before and
            // after the patch: 1000 gold before and 1250 after shows 250. The first values must be
            // read ahead of `PatchEmpire`, and the result relies on the patch writing into the
            // very record `info` points to. Without a stored empire both sides are 0 and so are
            // the gains.
            const int goldBefore = info ? info->gold : 0;
            const int mineralBefore = info ? info->mineral : 0;
            Reply::PatchEmpire(*empire, {{"gold", &PlayerEmpireInfo::gold}, {"mineral", &PlayerEmpireInfo::mineral}});
            const int goldAfter = info ? info->gold : 0;
            const int mineralAfter = info ? info->mineral : 0;
            ShowReclaimDialog(MakeReclaim(m_fleet, goldAfter - goldBefore, mineralAfter - mineralBefore));
        }
    }
    // The uid comes from the request, so the removal and the steps after it do not depend on the
    // reply's content.
    PlayerFleet::Instance().RemoveInfoById(uid);
    // The commander is freed in place; the refresh the dirty mark asks for tells the hero screens.
    if (auto hero = Player::PlayerHero::Instance().GetInfoByAssignId(Player::PlayerHeroStatus::Fleet, uid)) {
        // The status and the assigned id form a pair, and the lookup above goes by both, so they
        // are reset together.
        hero->status = std::string(Player::PlayerHeroStatus::Normal);
        hero->assign_id = 0;
    }
    // Announced last, when the fleet has left the store and its commander is free, so that code
    // reacting to it sees the final state.
    Links::FleetGone(uid);
}

HttpAction_Fleet_ProduceShips::HttpAction_Fleet_ProduceShips(engine::Ref<engine::Behaviour> owner, std::int64_t fleetUid,
                                                             std::int32_t createCount)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Fleet_CreateShip", "FleetID", fleetUid, "CreateCount", createCount);
}

void HttpAction_Fleet_ProduceShips::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    // The costs and the new ship count are applied independently; either may be missing.
    if (const auto* empire = Reply::Member(*reply, "empire")) PatchProductionCosts(*empire);
    if (const auto* fleet = Reply::Member(*reply, "fleet")) {
        std::int64_t uid = 0;
        auto& fleets = PlayerFleet::Instance();
        if (Reply::CopyInt64(*fleet, "uid", uid)) {
            // `CopyInt` writes the number into the stored fleet and tells whether it did, so the
            // update is published only after a real copy. A fleet that is not in the store is
            // skipped, because this partial record is not enough to create one.
            if (auto info = fleets.GetInfoOrNull(uid); info && Reply::CopyInt(*fleet, "number", info->number))
                fleets.UpdateInfo(info, true);
        }
    }
}

HttpAction_Fleet_EquipDevice::HttpAction_Fleet_EquipDevice(engine::Ref<engine::Behaviour> owner, std::int64_t fleetUid,
                                                           std::int64_t techId, std::int32_t equipmentType)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Fleet_EquipDevice", "FleetID", fleetUid, "TechID", techId, "eEquipmentType", equipmentType);
}

// Device slots share one number range with the other parts: they start from 3, so `deviceSlot` 1
// gives 4. For other kinds the slot is ignored and the enumerator's own value is sent, which makes
// the values of `FleetPartKind` part of the request format.
std::int32_t HttpAction_Fleet_EquipDevice::EquipmentType(FleetPartKind kind, int deviceSlot) {
    if (kind == FleetPartKind::Device) return 3 + deviceSlot;
    return static_cast<std::int32_t>(kind);
}

void HttpAction_Fleet_EquipDevice::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    const auto* ship = Reply::Member(*reply, "ship");
    if (!ship) return;
    auto& fleets = PlayerFleet::Instance();
    // The reply carries the whole ship, so a new record is built from it instead of patching
    // single fields; one that cannot be built leaves the store alone.
    if (auto info = fleets.MakeInfo(*ship)) fleets.UpdateInfo(info, true);
}

HttpAction_Fleet_UpgradeBody::HttpAction_Fleet_UpgradeBody(engine::Ref<engine::Behaviour> owner, std::int64_t fleetUid)
    : HttpAction(std::move(owner)), m_fleetUid(fleetUid) {
    SetListMutation(DataParams, "Fleet_UpgradeBody", "FleetID", fleetUid);
}

void HttpAction_Fleet_UpgradeBody::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    const auto* fleet = Reply::Member(*reply, "fleet");
    if (!fleet) return;
    auto& fleets = PlayerFleet::Instance();
    // The fleet is found by the uid kept from the request; the reply is asked only for the new
    // body type.
    if (auto info = fleets.GetInfoOrNull(m_fleetUid); info && Reply::CopyInt(*fleet, "body_type", info->body_type))
        fleets.UpdateInfo(info, true);
    if (const auto* empire = Reply::Member(*reply, "empire")) PatchProductionCosts(*empire);
}

HttpAction_Fleet_CostUpgradeBody::HttpAction_Fleet_CostUpgradeBody(engine::Ref<engine::Behaviour> owner, std::int64_t fleetUid)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "query", "FleetCost_UpgradeBody", "FleetID", fleetUid);
}

void HttpAction_Fleet_CostUpgradeBody::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    // When "cost" is missing or does not map, `extra` is not set here, so the caller has to check
    // for it before use.
    if (auto cost = Reply::MapMember<FleetCostUpgradeBody>(*reply, "cost")) Response()->extra = Extra{*cost};
}

HttpAction_Fleet_IncreaseLimit::HttpAction_Fleet_IncreaseLimit(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "mutation", "Fleet_AddSlot") {}

void HttpAction_Fleet_IncreaseLimit::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    // The new slot limit and the remaining credit are patched together, so the limit and the price
    // paid for it change in one step.
    if (const auto* empire = Reply::Member(*reply, "empire"))
        Reply::PatchEmpire(*empire, {{"fleet_slot_max", &PlayerEmpireInfo::fleet_slot_max}, {"credit", &PlayerEmpireInfo::credit}});
}

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_Fleet_InfoList, "FleetInfoList", Response_Fleet_InfoList)

HttpAction_Fleet_CostProduceShip::HttpAction_Fleet_CostProduceShip(engine::Ref<engine::Behaviour> owner, std::int64_t fleetUid)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "query", "FleetCost_CreateShip", "FleetID", fleetUid);
}

void HttpAction_Fleet_CostProduceShip::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    // This uses the same `extra` as the body upgrade query but with another cost type, so the
    // reader must ask for the type that belongs to its call.
    if (auto cost = Reply::MapMember<FleetCostProduceShip>(*reply, "cost")) Response()->extra = Extra{*cost};
}

HttpAction_Fleet_ProduceFullShips::HttpAction_Fleet_ProduceFullShips(engine::Ref<engine::Behaviour> owner,
                                                                     const std::vector<std::int64_t>& fleetUids)
    : HttpAction(std::move(owner)) {
    // All uids travel as one JSON array in a single parameter, so one request covers every listed
    // fleet. Despite the name "ShipIDList" the values are fleet uids.
    SetListMutation(DataParams, "Fleet_CreateShip_All", "ShipIDList", Helper::ToJsonArray(fleetUids));
}

// Unlike the production for a single fleet, this step patches neither costs nor ship counts, so
// the stores must be brought up to date by other means.
void HttpAction_Fleet_ProduceFullShips::ApplyResponseToPlayerBeforeCallbackSuccessed() {}

} // namespace Norvik::Network
