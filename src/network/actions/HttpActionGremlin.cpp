/*
 * Builds the requests for gremlin and pendant calls and carries their results into the player
 * stores. A constructor fills DataParams and, where the handler needs them later, keeps the ids of
 * the call in members; ApplyResponseToPlayerBeforeCallbackSuccessed then changes the shared
 * singleton stores for gremlins, heroes, pendants and inventory. Many handlers work out the new
 * state from those ids alone, while others copy counts or records from the reply. The wearing
 * links sit on the worn side: a gremlin's assign_id names its hero and a pendant's assign_id names
 * its gremlin, so the wearer's record is republished when such a link changes.
 */
#include "network/actions/HttpActionGremlin.h"

#include "network/actions/HttpActionLinks.h"
#include "network/actions/HttpActionReply.h"
#include "network/actions/HttpActionRequest.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerGremlinItem.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerPendant.h"
#include "player/PlayerSelect.h"
#include "tutorial/ITutorialManager.h"

namespace Norvik::Network {

using Player::PlayerEmpireInfo;
using Player::PlayerGremlin;
using Player::PlayerHero;
using Player::PlayerInventory;
using Player::PlayerPendant;

namespace {

// Tutorial ids that go out with a request only while TutorialIsActiveId reports that very id as
// active; otherwise the argument is absent, not zero.
constexpr std::int64_t kTutorialMakeStart = 1131;
constexpr std::int64_t kTutorialMakeEnd = 1132;
constexpr std::int64_t kTutorialPendantAssign = 1311;
// Values of the eBornType argument. The public MakeEnd constructor sends the first and MakeQuick
// sends the second; the reply handling is the same for both.
constexpr std::int32_t kBornAfterTimer = 101;
constexpr std::int32_t kBornQuick = 102;

// Submits the stored hero again without changing it, so that its observers react to a change held
// in another store, such as a gremlin's assign_id. An id the roster lacks does nothing.
void PublishHero(std::int64_t heroId) {
    auto& heroes = PlayerHero::Instance();
    if (auto hero = heroes.GetInfoOrNull(heroId)) heroes.UpdateInfo(hero, true);
}

// The same for a gremlin, whose pendant link is held on the pendant's record and so leaves the
// gremlin's own record untouched.
void PublishGremlin(std::int64_t gremlinId) {
    auto& gremlins = PlayerGremlin::Instance();
    if (auto gremlin = gremlins.GetInfoOrNull(gremlinId)) gremlins.UpdateInfo(gremlin, true);
}

// Sets a held item's count and tells its observers; items the store lacks are skipped.
void SetItemCount(std::int64_t itemId, int count) {
    auto& inventory = PlayerInventory::Instance();
    if (auto item = inventory.GetInfoOrNull(itemId)) {
        // The count replaces the old one and is not added to it: with 7 held and a count of 4, the
        // item ends at 4.
        item->item_cnt = count;
        inventory.UpdateInfo(item, true);
    }
}

} // namespace

HttpAction_Gremlin_MakeStart::HttpAction_Gremlin_MakeStart(engine::Ref<engine::Behaviour> owner, std::int64_t eggId,
                                                           std::int64_t tonicId, std::int64_t tubeId)
    : HttpAction(std::move(owner)), m_itemIds{eggId, tonicId, tubeId} {
    // The same three ids go into the request and into m_itemIds, because the handler spends the
    // items by id and does not read the ids back from the request.
    SetListMutation(DataParams, "Gremlin_Incubation", "ItemID1", eggId, "ItemID2", tonicId, "ItemID3", tubeId);
    if (TutorialIsActiveId(kTutorialMakeStart)) DataParams.AddParam("Tutorial", kTutorialMakeStart);
}

void HttpAction_Gremlin_MakeStart::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    // The three parts are spent whatever the reply holds.
    auto& inventory = PlayerInventory::Instance();
    // Goes by position, not by distinct id: an id passed twice with 5 held ends at 3. An id the
    // inventory lacks is skipped.
    for (auto itemId : m_itemIds) {
        if (auto item = inventory.GetInfoOrNull(itemId)) {
            item->item_cnt -= 1;
            inventory.UpdateInfo(item, false);
        }
    }
    // Read only after the items are spent, so a null reply or one without "gremlin" ends here with
    // the counts already lowered and no gremlin stored.
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    const auto* member = Reply::Member(*reply, "gremlin");
    if (!member) return;
    auto& gremlins = PlayerGremlin::Instance();
    // The member may be a list of gremlins or a single one; both shapes end in the same store
    // call.
    if (member->is_array()) {
        for (auto& info : gremlins.MakeInfoList(*member)) gremlins.UpdateInfoIfNotExitThenCreate(info, false);
    } else if (auto info = gremlins.MakeInfo(*member)) {
        gremlins.UpdateInfoIfNotExitThenCreate(info, false);
    }
}

HttpAction_Gremlin_MakeEnd::HttpAction_Gremlin_MakeEnd(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId)
    : HttpAction_Gremlin_MakeEnd(std::move(owner), gremlinId, kBornAfterTimer) {}

// Lets a derived class choose the born type while it shares the request layout and the reply
// handler below.
HttpAction_Gremlin_MakeEnd::HttpAction_Gremlin_MakeEnd(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId,
                                                       std::int32_t bornType)
    : HttpAction(std::move(owner)), m_gremlinId(gremlinId) {
    SetListMutation(DataParams, "Gremlin_Born", "GremlinID", gremlinId, "eBornType", bornType);
}

void HttpAction_Gremlin_MakeEnd::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    // The result is dropped: the gremlin to change is known from m_gremlinId and its new status is
    // fixed, so nothing in the reply is needed.
    GetResponseOrNullAfterVerifyCompleted(true);
    auto& gremlins = PlayerGremlin::Instance();
    if (auto gremlin = gremlins.GetInfoOrNull(m_gremlinId)) {
        gremlin->status = std::string(Player::PlayerGremlinStatus::Normal);
        gremlins.UpdateInfo(gremlin, false);
    }
}

HttpAction_Gremlin_MakeQuick::HttpAction_Gremlin_MakeQuick(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId)
    : HttpAction_Gremlin_MakeEnd(std::move(owner), gremlinId, kBornQuick) {}

HttpAction_Tutorial_Gremlin_MakeEnd::HttpAction_Tutorial_Gremlin_MakeEnd(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId)
    : HttpAction_Gremlin_MakeQuick(std::move(owner), gremlinId) {
    // The base constructors have already set the request up as Gremlin_Born with born type 102, so
    // the method name has to be replaced here, after they have run.
    DataParams.SetMethod("Tutorial_Gremlin_Born");
    // This method takes the tutorial id under "TutorialID", whereas the incubation and pendant
    // calls send it as "Tutorial".
    if (TutorialIsActiveId(kTutorialMakeEnd)) DataParams.AddParam("TutorialID", kTutorialMakeEnd);
}

HttpAction_Gremlin_MakeCancel::HttpAction_Gremlin_MakeCancel(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId)
    : HttpAction(std::move(owner)), m_gremlinId(gremlinId) {
    s_IsDirtyMultiQuery = true;
    DataParams.AddParam("GremlinID", gremlinId);
}

// Works from the stored id alone and does not look at the reply.
void HttpAction_Gremlin_MakeCancel::ApplyResponseToPlayerBeforeCallbackSuccessed() { PlayerGremlin::Instance().RemoveInfoById(m_gremlinId); }

HttpAction_Gremlin_Release::HttpAction_Gremlin_Release(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId)
    : HttpAction(std::move(owner)), m_gremlinId(gremlinId) {
    SetListMutation(DataParams, "Gremlin_Release", "GremlinID", gremlinId);
}

void HttpAction_Gremlin_Release::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    // The worn pendant goes with its gremlin.
    auto& pendants = PlayerPendant::Instance();
    // The pendant is found through its assign_id, which holds the wearer's id, but is removed by
    // its own uid. A gremlin without a pendant skips this.
    if (auto pendant = pendants.GetInfoByAssignId(m_gremlinId)) pendants.RemoveInfoById(pendant->uid);
    PlayerGremlin::Instance().RemoveInfoById(m_gremlinId);
    Links::GremlinGone(m_gremlinId);

    // The gremlin and its pendant are gone from the stores by now, so a missing reply costs only
    // the reward list and the item counts.
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    const auto* items = Reply::Member(*reply, "item");
    if (!items || !items->is_array()) return;
    auto& rewards = Player::PlayerSelect::Instance().GremlinRewardItems;
    // Cleared only once an item array has arrived, so the list then holds this release alone. On
    // the earlier returns it keeps what the previous release left in it.
    rewards.clear();
    for (const auto& entry : items->get_array()) {
        if (!entry.is_object()) continue;
        Player::PlayerGremlinItem item;
        engine::json::MapTo(entry, item);
        // The reply's count is the new total, not the amount gained. An item the inventory lacks
        // is not added there, yet it still enters the reward list on the next line.
        SetItemCount(item.item_id, item.item_cnt);
        rewards.push_back(item);
    }
}

HttpAction_Gremlin_AssignToHero::HttpAction_Gremlin_AssignToHero(engine::Ref<engine::Behaviour> owner, std::int64_t heroId,
                                                                 std::int64_t gremlinId, Player::GremlinTypeKind gremlinType)
    : HttpAction(std::move(owner)), m_heroId(heroId), m_gremlinId(gremlinId), m_gremlinType(gremlinType) {
    SetListMutation(DataParams, "Gremlin_AssignToHero", "GremlinID", gremlinId, "HeroID", heroId);
}

void HttpAction_Gremlin_AssignToHero::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    // The moves below follow from the ids of the call. For example, gremlin 7 goes from hero 1 to
    // hero 2, who wears gremlin 9 of the same type: 7 is freed and hero 1 published, 9 is freed, 7
    // is assigned to 2, and hero 2 is published last.
    GetResponseOrNullAfterVerifyCompleted(true);
    auto& gremlins = PlayerGremlin::Instance();
    auto gremlin = gremlins.GetInfoOrNull(m_gremlinId);
    // Off the hero that wore it.
    if (gremlin && PlayerHero::Instance().ExistsInfoById(gremlin->assign_id)) {
        // Kept before the field is cleared, as the old hero can be published only after its
        // gremlin is off.
        const std::int64_t previousHero = gremlin->assign_id;
        gremlin->assign_id = 0;
        gremlins.UpdateInfo(gremlin, true);
        PublishHero(previousHero);
    }
    // The target's gremlin of the same type comes off.
    if (auto worn = gremlins.GetInfoByHeroId(m_heroId, m_gremlinType)) {
        // Has to come before the new assignment. Afterwards two gremlins of the type would name
        // this hero, and the lookup could return the one just put on.
        worn->assign_id = 0;
        gremlins.UpdateInfo(worn, true);
    }
    if (gremlin) {
        gremlin->assign_id = m_heroId;
        gremlins.UpdateInfo(gremlin, true);
    }
    // Comes after the gremlin records are settled, so observers of the hero find the final
    // equipment.
    PublishHero(m_heroId);
}

HttpAction_Gremlin_ReleaseFromHero::HttpAction_Gremlin_ReleaseFromHero(engine::Ref<engine::Behaviour> owner, std::int64_t heroId,
                                                                       std::int64_t gremlinId)
    : HttpAction(std::move(owner)), m_heroId(heroId), m_gremlinId(gremlinId) {
    // The request names only the gremlin; the hero id is kept solely to publish that hero once the
    // gremlin is off.
    SetListMutation(DataParams, "Gremlin_ReleaseAssignedFromHero", "GremlinID", gremlinId);
}

void HttpAction_Gremlin_ReleaseFromHero::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    GetResponseOrNullAfterVerifyCompleted(true);
    auto& gremlins = PlayerGremlin::Instance();
    if (auto gremlin = gremlins.GetInfoOrNull(m_gremlinId)) {
        gremlin->assign_id = 0;
        gremlins.UpdateInfo(gremlin, true);
    }
    PublishHero(m_heroId);
}

HttpAction_Gremlin_IncreaseLimit::HttpAction_Gremlin_IncreaseLimit(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "mutation", "Gremlin_AddSlot") {}

void HttpAction_Gremlin_IncreaseLimit::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    // Only the two listed members are taken from "empire", each paired with the field that
    // receives it.
    if (const auto* empire = Reply::Member(*reply, "empire"))
        Reply::PatchEmpire(*empire, {{"credit", &PlayerEmpireInfo::credit}, {"gremlin_slot_max", &PlayerEmpireInfo::gremlin_slot_max}});
}

HttpAction_Gremlin_MergeItem::HttpAction_Gremlin_MergeItem(engine::Ref<engine::Behaviour> owner, std::int64_t itemId,
                                                           GremlinMergeKind changeType)
    : HttpAction(std::move(owner)) {
    // The merge kind travels as its number, 121 for Once or 250 for All, so the enum values are
    // part of the protocol and must not be renumbered.
    SetRequest(DataParams, "mutation", "Gremlin_UpgradeItem", "ItemID", itemId, "eChangeType", static_cast<int32_t>(changeType));
}

void HttpAction_Gremlin_MergeItem::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    const auto* items = Reply::Member(*reply, "item");
    if (!items || !items->is_array()) return;
    for (const auto& entry : items->get_array()) {
        std::int64_t itemId = 0;
        int count = 0;
        // An entry is applied only when both values were read, so a missing count never sets an
        // item to the initial 0. The counts are totals and replace the held ones.
        if (Reply::CopyInt64(entry, "item_id", itemId) && Reply::CopyInt(entry, "item_cnt", count)) SetItemCount(itemId, count);
    }
}

HttpAction_Gremlin_DumpItem::HttpAction_Gremlin_DumpItem(engine::Ref<engine::Behaviour> owner, std::int64_t itemId)
    : HttpAction(std::move(owner)), m_itemId(itemId) {
    SetRequest(DataParams, "mutation", "Gremlin_DumpItem", "ItemID", itemId);
}

void HttpAction_Gremlin_DumpItem::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    GetResponseOrNullAfterVerifyCompleted(true);
    SetItemCount(m_itemId, 0);
}

HttpAction_Pendant_AssignToGremlin::HttpAction_Pendant_AssignToGremlin(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId,
                                                                       std::int64_t pendantId)
    : HttpAction(std::move(owner)), m_gremlinId(gremlinId), m_pendantId(pendantId) {
    SetListMutation(DataParams, "Pendant_AssignToGremlin", "GremlinID", gremlinId, "PendantID", pendantId);
    if (TutorialIsActiveId(kTutorialPendantAssign)) DataParams.AddParam("Tutorial", kTutorialPendantAssign);
}

void HttpAction_Pendant_AssignToGremlin::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    GetResponseOrNullAfterVerifyCompleted(true);
    auto& pendants = PlayerPendant::Instance();
    // A replaced pendant is used up. Putting on the pendant the gremlin already wears replaces nothing.
    if (auto old = pendants.GetInfoByAssignId(m_gremlinId); old && old->uid != m_pendantId) pendants.RemoveInfoById(old->uid);
    // Looked up after the replaced pendant is removed. The uid test above keeps that removal from
    // taking away this very pendant when it is already worn here.
    auto pendant = pendants.GetInfoOrNull(m_pendantId);
    if (!pendant) return;
    // Folds zero and negative ids into 0, meaning no previous wearer, and must be read before
    // assign_id is overwritten.
    const std::int64_t previousWearer = pendant->assign_id > 0 ? pendant->assign_id : 0;
    pendant->assign_id = m_gremlinId;
    pendants.UpdateInfo(pendant, true);
    PublishGremlin(m_gremlinId);
    // A pendant moved from gremlin 5 to gremlin 8 publishes both. Put on 8 again, it publishes 8
    // once, through the line above.
    if (previousWearer > 0 && previousWearer != m_gremlinId) PublishGremlin(previousWearer);
}

HttpAction_Pendant_ReleaseFromGremlin::HttpAction_Pendant_ReleaseFromGremlin(engine::Ref<engine::Behaviour> owner, std::int64_t gremlinId)
    : HttpAction(std::move(owner)), m_gremlinId(gremlinId) {
    SetListMutation(DataParams, "Pendant_ReleaseAssignedFromGremlin", "GremlinID", gremlinId);
}

void HttpAction_Pendant_ReleaseFromGremlin::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    // Only the credit depends on the reply; without one the pendant still comes off below.
    if (reply) {
        if (const auto* empire = Reply::Member(*reply, "empire"))
            Reply::PatchEmpire(*empire, {{"credit", &PlayerEmpireInfo::credit}});
    }
    auto& pendants = PlayerPendant::Instance();
    if (auto pendant = pendants.GetInfoByAssignId(m_gremlinId)) {
        pendant->assign_id = 0;
        pendants.UpdateInfo(pendant, false);
        PublishGremlin(m_gremlinId);
    }
    PublishGremlin(m_gremlinId);
}

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_Gremlin_InfoList, "GremlinInfoList", Response_Gremlin_InfoList)

NORVIK_HTTP_LIST_QUERY_DEFINE(HttpAction_Pendant_InfoList, "PendantInfoList", Response_Pendant_InfoList)

HttpAction_Pendant_Detail::HttpAction_Pendant_Detail(engine::Ref<engine::Behaviour> owner, std::int64_t pendantId)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "query", "PendantInfo", "PendantID", pendantId);
}

void HttpAction_Pendant_Detail::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    if (!reply) return;
    auto& pendants = PlayerPendant::Instance();
    // The reply itself is the pendant record here, not a member of it, so it goes to MakeInfo
    // whole.
    if (auto info = pendants.MakeInfo(*reply)) pendants.UpdateInfoIfNotExitThenCreate(info, false);
}

HttpAction_Pendant_Destory::HttpAction_Pendant_Destory(engine::Ref<engine::Behaviour> owner, std::int64_t pendantId)
    : HttpAction(std::move(owner)), m_pendantId(pendantId) {
    SetListMutation(DataParams, "Pendant_Destroy", "PendantID", pendantId);
}

// The id kept by the constructor is all that is needed; the reply is not read.
void HttpAction_Pendant_Destory::ApplyResponseToPlayerBeforeCallbackSuccessed() { PlayerPendant::Instance().RemoveInfoById(m_pendantId); }

} // namespace Norvik::Network
