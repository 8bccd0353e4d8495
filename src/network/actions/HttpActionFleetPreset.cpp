/*
 * Builds the requests for the preset, ship production and formation calls and carries their
 * replies into the player stores. A constructor only fills DataParams; the apply step of the same
 * class later fetches the reply and writes what it finds. Preset edits are stored from the reply
 * and not from what was sent, and a null reply leaves the presets, fleets and empire record as
 * they were. Production replies touch two stores, the empire balances and the fleets, while a
 * change of the ready slot is written to the empire record but announced through the presets it
 * affects.
 */
#include "network/actions/HttpActionFleetPreset.h"

#include "core/Helper.h"
#include "network/actions/HttpActionLinks.h"
#include "network/actions/HttpActionReply.h"
#include "network/actions/HttpActionRequest.h"
#include "player/PlayerFleet.h"
#include "player/PlayerResponse.h"
#include "player/PlayerSelect.h"
#include "tutorial/ITutorialManager.h"

#include "engine/text/Format.h"

namespace Norvik::Network {

using Player::PlayerEmpireInfo;
using Player::PlayerFleet;
using Player::PlayerFleetPreset;

namespace {

// Sent with a preset update only while this id is the active tutorial; kTutorialPresetProduction
// goes out with every tutorial production call, with no such test here.
constexpr std::int64_t kTutorialPresetUpdate = 1051;
constexpr std::int64_t kTutorialPresetProduction = 1041;

// The reply's "preset" replaces the stored preset of its index; an index the store lacks changes nothing.
void ApplyPresetMember(const engine::json::Value& reply) {
    const auto* member = Reply::Member(reply, "preset");
    if (!member) return;
    auto& presets = PlayerFleetPreset::Instance();
    auto info = presets.MakeInfo(*member);
    // The null test must come before the index is read. Creating presets is left to the limit
    // increase, so a reply for an unknown index cannot add one here.
    if (info && presets.ExistsInfoById(info->index)) presets.UpdateInfo(info, false);
}

// Shared by both production replies so that they patch the same three balances; no other empire
// field is named, and the rest of the reply's empire member is ignored.
void PatchProductionCosts(const engine::json::Value& empire) {
    Reply::PatchEmpire(empire, {{"a_point", &PlayerEmpireInfo::a_point},
                                {"gold", &PlayerEmpireInfo::gold},
                                {"mineral", &PlayerEmpireInfo::mineral}});
}

// Hands a stored preset back to its own store with no field changed. It serves changes that lie
// outside the preset record, such as the ready slot in the empire record; an index without a
// preset is skipped.
void RepublishPreset(std::int64_t index) {
    auto& presets = PlayerFleetPreset::Instance();
    if (auto preset = presets.GetInfoOrNull(index)) presets.UpdateInfo(preset, true);
}

} // namespace

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_FleetPreset_InfoList, "PresetInfoList", Response_Preset_InfoList)

HttpAction_FleetPreset_Update::HttpAction_FleetPreset_Update(engine::Ref<engine::Behaviour> owner,
                                                             const Player::PlayerFleetPresetInfo& preset)
    : HttpAction(std::move(owner)) {
    // The whole preset is sent, not just the edited part. Slot is cast to 32 bits, the width the
    // other preset calls take for their index.
    SetListMutation(DataParams, "Preset_Update", "Slot", static_cast<std::int32_t>(preset.index),
                    "Formation", static_cast<std::int32_t>(preset.formation), "ShipIDList", Helper::ToJsonArray(preset.GetFleets()));
    // Decided while the request is being built, so the tutorial active at that moment counts, not
    // the one active when the reply arrives.
    if (TutorialIsActiveId(kTutorialPresetUpdate)) DataParams.AddParam("Tutorial", kTutorialPresetUpdate);
}

// The edited copy given to the constructor is not kept, so the stored preset changes only if the
// reply carries a "preset" record.
void HttpAction_FleetPreset_Update::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (reply) ApplyPresetMember(*reply);
}

HttpAction_FleetPreset_DefaultSlot::HttpAction_FleetPreset_DefaultSlot(engine::Ref<engine::Behaviour> owner, std::int32_t index)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Preset_SetDefaultSlot", "Slot", index);
}

// Moves the ready mark from one preset to another. The slot is taken from the reply's empire
// member, not from the index that was requested; if it is missing, the stored slot stays.
void HttpAction_FleetPreset_DefaultSlot::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    const auto* empire = Reply::Member(*reply, "empire");
    int newSlot = 0;
    if (!empire || !Reply::CopyInt(*empire, "preset_slot", newSlot)) return;
    auto* store = Player::PlayerEmpire::Instance();
    const auto info = store ? store->GetInfo() : nullptr;
    if (!info) return;
    // Has to be read before the record is overwritten, as the preset losing the mark could not be
    // found afterwards. Going from slot 0 to 2 republishes presets 0 and 2; a reply that repeats
    // slot 2 republishes preset 2 once.
    const int oldSlot = info->preset_slot;
    // Written in place: the two presets redraw their ready marks, the empire record is not re-published.
    info->preset_slot = newSlot;
    RepublishPreset(oldSlot);
    if (newSlot != oldSlot) RepublishPreset(newSlot);
}

HttpAction_FleetPreset_ChangeName::HttpAction_FleetPreset_ChangeName(engine::Ref<engine::Behaviour> owner, std::int32_t index,
                                                                     const std::string& name)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "mutation", "Preset_ChangeName", "Slot", index, "Name", name);
}

// The new name reaches the store only inside the returned preset; the name that was sent is not
// written locally.
void HttpAction_FleetPreset_ChangeName::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (reply) ApplyPresetMember(*reply);
}

HttpAction_FleetPreset_IncreaseLimit::HttpAction_FleetPreset_IncreaseLimit(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "mutation", "Preset_AddSlot") {}

void HttpAction_FleetPreset_IncreaseLimit::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    const auto* empire = Reply::Member(*reply, "empire");
    int presetMax = 0;
    if (!empire || !empire->is_object()) return;
    // Patched before the new limit is examined, so the credit balance is still brought up to date
    // when the reply has no usable "preset_max".
    Reply::PatchEmpire(*empire, {{"credit", &PlayerEmpireInfo::credit}, {"preset_max", &PlayerEmpireInfo::preset_max}});
    // Without a new limit there is no new preset to make.
    if (!Reply::CopyInt(*empire, "preset_max", presetMax) || presetMax < 1) return;
    // Indexes start at 0 while the shown number starts at 1: a new limit of 5 creates index 4,
    // named "Preset5". The earlier check for a limit below 1 keeps the index from going negative.
    auto preset = std::make_shared<Player::PlayerFleetPresetInfo>(presetMax - 1);
    preset->name = engine::text::Format("Preset{0}", presetMax);
    PlayerFleetPreset::Instance().UpdateInfoIfNotExitThenCreate(preset, false);
}

HttpAction_FleetPreset_Cost_CreateShipToMax::HttpAction_FleetPreset_Cost_CreateShipToMax(engine::Ref<engine::Behaviour> owner,
                                                                                         std::int32_t index)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "query", "PresetCost_CreateShipToMax", "Slot", index);
}

void HttpAction_FleetPreset_Cost_CreateShipToMax::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply || !reply->is_object()) return;
    // Mapped into a local first, so a reply that does not fit leaves the previous quotation in
    // place.
    Player::ResponsePreset::ResourceShipMax quote;
    if (engine::json::MapTo(*reply, quote)) Player::PlayerResponse::Instance().presetResourceShipMax = quote;
}

HttpAction_FleetPreset_CreateShipToMax::HttpAction_FleetPreset_CreateShipToMax(engine::Ref<engine::Behaviour> owner, std::int32_t index)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Preset_CreateShipToMax", "Slot", index);
}

// Needs both members before it writes anything, so balances are not changed without the fleet
// list. The fleet entries are parsed as full records, unlike the create-and-disband reply, from
// which only the ship count is taken.
void HttpAction_FleetPreset_CreateShipToMax::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    const auto* empire = Reply::Member(*reply, "empire");
    const auto* fleetList = Reply::Member(*reply, "fleet");
    if (!empire || !fleetList) return;
    PatchProductionCosts(*empire);
    auto& fleets = PlayerFleet::Instance();
    for (auto& info : fleets.MakeInfoList(*fleetList)) fleets.UpdateInfo(info, true);
}

HttpAction_FleetPreset_CreateAndDisbandShip::HttpAction_FleetPreset_CreateAndDisbandShip(engine::Ref<engine::Behaviour> owner,
                                                                                         std::int32_t index,
                                                                                         const std::vector<int>& fleetNumList)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Preset_CreateAndDisbandShip", "Slot", index, "FleetNumList", Helper::ToJsonArray(fleetNumList));
}

// Turns wanted ship counts into the differences the server call takes. With targets 10, 0 and 5
// for a fleet of 7, a fleet of 4 and an empty position, the result begins 3, -4, 0. The preset's
// positions index `targets` directly, so there must not be more than five of them.
std::vector<int> HttpAction_FleetPreset_CreateAndDisbandShip::FleetNumChanges(const Player::PlayerFleetPresetInfo& preset,
                                                                              const std::array<int, 5>& targets) {
    std::vector<int> changes;
    changes.reserve(preset.list.size());
    auto& fleets = PlayerFleet::Instance();
    for (std::size_t i = 0; i < preset.list.size(); ++i) {
        // The EMPTY marker is sorted out first so that it is not looked up as a fleet uid.
        const auto fleet = preset.list[i] == Player::PlayerFleetPresetFleetList::EMPTY ? nullptr : fleets.GetInfoOrNull(preset.list[i]);
        // A position without a fleet still gets an entry; leaving it out would shift the later
        // changes onto the wrong fleets.
        changes.push_back(fleet ? targets[i] - fleet->number : 0);
    }
    return changes;
}

// The two parts are independent: balances are patched even if the reply has no fleet array.
void HttpAction_FleetPreset_CreateAndDisbandShip::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    if (const auto* empire = Reply::Member(*reply, "empire")) PatchProductionCosts(*empire);
    const auto* fleetList = Reply::Member(*reply, "fleet");
    if (!fleetList || !fleetList->is_array()) return;
    auto& fleets = PlayerFleet::Instance();
    for (const auto& entry : fleetList->get_array()) {
        std::int64_t uid = 0;
        if (!Reply::CopyInt64(entry, "uid", uid)) continue;
        auto info = fleets.GetInfoOrNull(uid);
        // The count is copied straight into the record the store returned, keeping its other
        // fields. A fleet the store lacks, or an entry without "number", is passed over and not
        // published.
        if (info && Reply::CopyInt(entry, "number", info->number)) fleets.UpdateInfo(info, true);
    }
}

HttpAction_Tutorial_Preset_CreateAndDisbandShip::HttpAction_Tutorial_Preset_CreateAndDisbandShip(engine::Ref<engine::Behaviour> owner,
                                                                                                 std::int32_t index,
                                                                                                 const std::vector<int>& fleetNumList)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "mutation", "Tutorial_Preset_CreateAndDisbandShip", "Slot", index, "TutorialID", kTutorialPresetProduction,
               "FleetNumList", Helper::ToJsonArray(fleetNumList));
}

// Writes no balances or ship counts, unlike the ordinary call. The fetch is made for its own
// effect and its result is dropped.
void HttpAction_Tutorial_Preset_CreateAndDisbandShip::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    GetResponseOrNullAfterVerifyCompleted(true);
}

HttpAction_Fleet_Formation_Save::HttpAction_Fleet_Formation_Save(engine::Ref<engine::Behaviour> owner, std::int32_t formationId)
    : HttpAction(std::move(owner)), m_formationId(formationId) {
    DataParams.AddParam("formation", std::int32_t{1}).AddParam("formation_id", formationId);
}

void HttpAction_Fleet_Formation_Save::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    GetResponseOrNullAfterVerifyCompleted(true);
    // The reply is not read for the selection, which is why the constructor keeps the id.
    Player::PlayerSelect::Instance().FleetFormationId.SetValue(m_formationId);
}

HttpAction_Fleet_Formation_Info::HttpAction_Fleet_Formation_Info(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner)) {}

void HttpAction_Fleet_Formation_Info::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    if (!reply || !reply->is_object()) return;
    // Starts from a new record instead of the stored one, so earlier formation data is not mixed
    // in here. A reply that is not an object returns before this and leaves the store alone.
    auto info = std::make_shared<Player::PlayerFleetFormation::Info>();
    engine::json::MapTo(*reply, *info);
    Player::PlayerFleetFormation::Instance().UpdateInfo(std::move(info));
}

HttpAction_Fleet_Formation_Arrange::HttpAction_Fleet_Formation_Arrange(engine::Ref<engine::Behaviour> owner, std::int32_t formationId,
                                                                       const std::string& fleetPos)
    : HttpAction(std::move(owner)) {
    DataParams.AddParam("formation_id", formationId).AddParam("fleet_pos", fleetPos);
}

void HttpAction_Fleet_Formation_Arrange::ApplyResponseToPlayerBeforeCallbackSuccessed() { GetResponseOrNullAfterVerifyCompleted(true); }

} // namespace Norvik::Network
