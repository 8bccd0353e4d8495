/*
 * Builds the requests for hero calls, such as recruiting, assigning, firing, upgrading, locking
 * and cost quotes, and carries their results into the player stores. Constructors fill DataParams
 * and keep the ids a handler will need; handlers that do any work stop first on an unsuccessful
 * response. The helpers at the top copy chosen reply values into stored hero, inventory and empire
 * records and tell observers once per record. A hero's place is the pair of status and assign_id,
 * and a fleet also caches its commander in LocalAssignId, so assignment handlers must keep the two
 * in step. Results meant for the caller go into Response()->extra.
 */
#include "network/actions/HttpActionHero.h"

#include "core/GameConstant.h"
#include "network/ReplyBadges.h"
#include "network/ReplyJson.h"
#include "network/TermText.h"
#include "network/actions/HttpActionRequest.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerIsland.h"
#include "tutorial/ITutorialManager.h"
#include "ui/ToastMessageBox.h"

#include <boost/describe/class.hpp>

#include <initializer_list>
#include <string>
#include <utility>

namespace Norvik::Network {

namespace {

using engine::json::Value;
using ReplyJson::Member;

// Copies the member `key` into `field` when the object has it as a 32-bit integer; true when copied.
bool CopyInt(const Value* obj, std::string_view key, int& field) {
    const Value* member = Member(obj, key);
    auto v = member ? engine::json::AsInt64(*member) : std::nullopt;
    // The range is tested before the cast, so 3000000000 is refused instead of being narrowed to
    // some other number. On refusal the field keeps its old value.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return false;
    field = static_cast<int>(*v);
    return true;
}

// The inventory record of an "inven" member takes the reply's count; an item the stock does not hold is
// not added.
void ApplyInventoryCount(const Value* inven) {
    const auto* itemId = Member(inven, "item_id");
    auto id = itemId ? engine::json::AsInt64(*itemId) : std::nullopt;
    if (!id) return;
    auto& inventory = Player::PlayerInventory::Instance();
    auto stored = inventory.GetInfoOrNull(*id);
    // The count is written straight into the stored record. When the reply has no usable count the
    // record is unchanged and its observers are not told.
    if (!stored || !CopyInt(inven, "item_cnt", stored->item_cnt)) return;
    inventory.UpdateInfo(stored, true);
}

// Copies the named members of an "empire" member into the current record, then tells its observers.
void ApplyEmpireValues(const Value* empireMember, std::initializer_list<std::pair<std::string_view, int Player::PlayerEmpire::Info::*>> fields) {
    auto* empire = Player::PlayerEmpire::Instance();
    // The empire store is reached through a pointer that may be null, and its record may be absent
    // too; either case, like a missing member, leaves everything unchanged.
    auto info = empire ? empire->GetInfo() : nullptr;
    if (!empireMember || !info) return;
    // Each field stands alone: a value missing from the reply keeps its old number and does not
    // stop the others. Observers are told once, after the whole list.
    for (const auto& [key, field] : fields) CopyInt(empireMember, key, (*info).*field);
    empire->UpdateInfo(std::move(info), true);
}

// The hero assigned to `assignId` under `status` goes back to the roster and its observers hear of it;
// false when no hero is assigned there.
bool ReleaseAssignedHero(std::string_view status, std::int64_t assignId) {
    auto& heroes = Player::PlayerHero::Instance();
    // The status is needed next to the id because islands and fleets share the assign_id field: a
    // hero on island 12 and one in fleet 12 differ only in status.
    auto hero = heroes.GetInfoByAssignId(status, assignId);
    if (!hero) return false;
    // Status and id are reset together, as an id left behind under Normal would name a place the
    // hero no longer holds.
    hero->status = Player::PlayerHeroStatus::Normal;
    hero->assign_id = 0;
    heroes.UpdateInfo(hero, true);
    return true;
}

// Sends the id only while that tutorial is active. The key is a parameter because most calls here
// use "Tutorial" but the tutorial upgrade uses "TutorialID".
void AddTutorialArgument(HttpRequestDataParams& params, std::string_view key, long long tutorialId) {
    if (TutorialIsActiveId(tutorialId)) params.AddParam(key, static_cast<std::int64_t>(tutorialId));
}

// The "hero" member of an upgrade reply: its named values go into the stored hero of the call.
void ApplyHeroValues(const Value* heroMember, std::int64_t heroUid, std::initializer_list<std::pair<std::string_view, int Player::PlayerHeroInfo::*>> fields) {
    auto& heroes = Player::PlayerHero::Instance();
    // The record is chosen by the uid of the call, not by an id in the reply. A hero that has left
    // the roster meanwhile is not brought back.
    auto hero = heroes.GetInfoOrNull(heroUid);
    if (!heroMember || !hero) return;
    for (const auto& [key, field] : fields) CopyInt(heroMember, key, (*hero).*field);
    heroes.UpdateInfo(hero, true);
}

void Toast(std::string_view termKey) { ToastMessageBox::Put(TermText::Term(termKey), 0); }

// One entry of the lock reply. The description below exposes the member names to the record
// reader, so they have to match the reply's keys.
struct HeroLock {
    std::int64_t uid = 0;
    int locked_sell = 0;
};
BOOST_DESCRIBE_STRUCT(HeroLock, (), (uid, locked_sell))

struct ResourceGain {
    int gold = 0;
    int mineral = 0;
};
BOOST_DESCRIBE_STRUCT(ResourceGain, (), (gold, mineral))

// The firing of one hero: out of the roster, its gremlins free, its badge off (saved by the caller).
void FireHero(std::int64_t heroUid) {
    Player::PlayerHero::Instance().RemoveInfoById(heroUid);
    auto& gremlins = Player::PlayerGremlin::Instance();
    // The gremlins survive the hero: they stay in their store with assign_id 0 and can be equipped
    // again.
    for (const auto& gremlin : gremlins.FindInfoListByHeroId(heroUid)) {
        gremlin->assign_id = 0;
        gremlins.UpdateInfo(gremlin, false);
    }
    ReplyBadges::HeroRemoved(heroUid);
}

// Compact JSON array text of the uids, as list arguments travel: [101,102].
std::string JsonIdList(const std::vector<std::int64_t>& ids) {
    // A comma goes before each id but the first, so 101 and 102 give [101,102], a single id gives
    // [101], and an empty list gives [].
    std::string text = "[";
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(ids[i]);
    }
    return text + "]";
}

} // namespace

HttpAction_Hero_InfoList::HttpAction_Hero_InfoList(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "query", "HeroInfoList") {}

void HttpAction_Hero_InfoList::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    // The list is not applied here but handed on whole to the shared hero list handler.
    if (reply) Response_Hero_InfoList(reply.get());
}

HttpAction_Hero_Info::HttpAction_Hero_Info(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid) : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "query", "HeroInfo", "HeroID", heroUid);
}

void HttpAction_Hero_Info::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    const Value* member = Member(reply, "hero");
    auto& heroes = Player::PlayerHero::Instance();
    // The record is built from the reply first, because the roster check that follows needs the
    // uid it carries.
    auto info = member ? heroes.MakeInfo(*member) : nullptr;
    // Only a hero of the roster is replaced; the reply never adds one.
    if (info && heroes.ExistsInfoById(info->uid)) heroes.UpdateInfo(std::move(info), false);
}

HttpAction_Hero_Invite::HttpAction_Hero_Invite(engine::Ref<engine::Behaviour> owner, int eInviteType, int ePaymentType, int eNumType)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Hero_Scout", "eInviteType", eInviteType, "ePaymentType", ePaymentType, "eNumType", eNumType);
    AddTutorialArgument(DataParams, "Tutorial", GameConstant::TUTORIAL_ID_HeroInvite);
}

void HttpAction_Hero_Invite::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    // The item count and empire values are applied before the heroes are looked at, so they take
    // effect even when the reply has no "hero" member.
    ApplyInventoryCount(Member(reply, "inven"));
    using Info = Player::PlayerEmpire::Info;
    ApplyEmpireValues(Member(reply, "empire"), {{"credit", &Info::credit}, {"mileage_point", &Info::mileage_point}, {"friend_point", &Info::friend_point}});
    if (const Value* heroes = Member(reply, "hero")) {
        // The new heroes are noted as new and handed to the caller in extra; this handler makes no
        // UpdateInfo call to put them in the roster.
        Extra received = Player::PlayerHero::Instance().MakeInfoList(*heroes);
        for (const auto& hero : received) Player::PlayerNewHeroUtil::Add(hero);
        // Moving the list out has to wait until the loop above has registered each hero.
        Response()->extra = std::move(received);
    }
}

HttpAction_Hero_DismissFromIsland::HttpAction_Hero_DismissFromIsland(engine::Ref<engine::Behaviour> owner, std::int64_t islandUid)
    : HttpAction(std::move(owner)), m_islandUid(islandUid) {
    SetListMutation(DataParams, "Island_ReleaseAssignedHero", "IslandID", islandUid);
}

void HttpAction_Hero_DismissFromIsland::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    GetResponseOrNullAfterVerifyCompleted(true);
    // Whether a hero was found does not matter here: with nobody assigned to the island, nothing
    // changes.
    ReleaseAssignedHero(Player::PlayerHeroStatus::Island, m_islandUid);
}

HttpAction_Hero_DismissFromFleet::HttpAction_Hero_DismissFromFleet(engine::Ref<engine::Behaviour> owner, std::int64_t fleetUid)
    : HttpAction(std::move(owner)), m_fleetUid(fleetUid) {
    SetListMutation(DataParams, "Fleet_ReleaseAssignedHero", "FleetID", fleetUid);
}

void HttpAction_Hero_DismissFromFleet::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    GetResponseOrNullAfterVerifyCompleted(true);
    if (!ReleaseAssignedHero(Player::PlayerHeroStatus::Fleet, m_fleetUid)) return;
    // The fleet's cached commander must be cleared along with the hero's own assignment, or the
    // fleet would go on naming a hero that is back in the roster.
    if (auto fleet = Player::PlayerFleet::Instance().GetInfoOrNull(m_fleetUid)) fleet->LocalAssignId = 0;
}

HttpAction_Hero_AssignToIsland::HttpAction_Hero_AssignToIsland(engine::Ref<engine::Behaviour> owner, std::int64_t islandUid,
                                                               std::int64_t heroUid)
    : HttpAction(std::move(owner)), m_islandUid(islandUid), m_heroUid(heroUid) {
    SetListMutation(DataParams, "Island_AssignHero", "IslandID", islandUid, "HeroID", heroUid);
    AddTutorialArgument(DataParams, "Tutorial", GameConstant::TUTORIAL_ID_Hero_AssignTo_Island);
}

void HttpAction_Hero_AssignToIsland::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    GetResponseOrNullAfterVerifyCompleted(true);
    auto& heroes = Player::PlayerHero::Instance();
    auto& islands = Player::PlayerIsland::Instance();
    auto hero = heroes.GetInfoOrNull(m_heroUid);
    if (!hero) return;
    // Taken before AssignTo, which changes the hero's place. The status test matters because
    // assign_id is an island id only under Island; for a fleet commander it names a fleet.
    auto prevIsland = hero->status == Player::PlayerHeroStatus::Island ? islands.GetInfoOrNull(hero->assign_id) : nullptr;
    auto targetIsland = islands.GetInfoOrNull(m_islandUid);
    // The governor the target had swaps with the hero: it takes the hero's previous place.
    auto moved = heroes.AssignTo(m_heroUid, Player::PlayerHeroStatus::Island, m_islandUid);
    // Without a moved hero there is no toast and no island is published.
    if (!moved.hero) return;
    Toast(moved.occupant ? "toast_island_hero_switch" : "toast_island_hero_deploy");
    // The islands' own fields are not changed here; they are submitted again so that their
    // observers pick up the new governors. Both the island left behind and the target need this.
    if (prevIsland) islands.UpdateInfo(prevIsland, true);
    if (targetIsland) islands.UpdateInfo(targetIsland, true);
}

HttpAction_Hero_AssignToFleet::HttpAction_Hero_AssignToFleet(engine::Ref<engine::Behaviour> owner, std::int64_t fleetUid,
                                                             std::int64_t heroUid)
    : HttpAction(std::move(owner)), m_fleetUid(fleetUid), m_heroUid(heroUid) {
    SetListMutation(DataParams, "Fleet_AssignHeroTo", "FleetID", fleetUid, "HeroID", heroUid);
    AddTutorialArgument(DataParams, "Tutorial", GameConstant::TUTORIAL_ID_Hero_AssignTo_Fleet);
}

void HttpAction_Hero_AssignToFleet::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto& heroes = Player::PlayerHero::Instance();
    auto& fleets = Player::PlayerFleet::Instance();
    auto hero = heroes.GetInfoOrNull(m_heroUid);
    if (!hero) return;
    // The fleet left behind has to be found before AssignTo overwrites the hero's assign_id. It
    // stays null when the hero comes from the roster or from an island.
    auto prevFleet = hero->status == Player::PlayerHeroStatus::Fleet ? fleets.GetInfoOrNull(hero->assign_id) : nullptr;
    auto targetFleet = fleets.GetInfoOrNull(m_fleetUid);
    // The ship number before the call, read now because the record from the reply replaces this
    // one further down.
    const int countPrev = targetFleet ? targetFleet->number : 0;

    auto moved = heroes.AssignTo(m_heroUid, Player::PlayerHeroStatus::Fleet, m_fleetUid);
    if (!moved.hero) return;
    // A finished assignment is good news: the toast takes the success style.
    Toast(moved.occupant ? "toast_cap_change" : "toast_cap_set");
    // The commanders the fleets cache follow the swap.
    if (prevFleet) {
        // Suppose hero 10 leads fleet 1 and hero 20 leads fleet 2. Assigning 10 to fleet 2 sends
        // 20 to fleet 1, so fleet 1 caches 20. With no occupant, or one that went elsewhere, fleet
        // 1 caches 0.
        const bool occupantMovedIn = moved.occupant && moved.occupant->status == Player::PlayerHeroStatus::Fleet &&
                                     moved.occupant->assign_id == prevFleet->uid;
        prevFleet->LocalAssignId = occupantMovedIn ? moved.occupant->uid : 0;
        fleets.UpdateInfo(prevFleet, true);
    }
    if (targetFleet) {
        // Written after the previous fleet on purpose: when both are the same fleet, this later
        // write decides and the hero stays its commander.
        targetFleet->LocalAssignId = m_heroUid;
        fleets.UpdateInfo(targetFleet, true);
    }

    // The swap above rests on the ids of the call, so it stands even when there is no reply to
    // read; only ship numbers, resources and the caller's result depend on it.
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    int countCur = 0;
    if (const Value* ship = Member(reply, "ship")) {
        if (auto record = fleets.MakeInfo(*ship)) {
            // Read before the record is moved into the store two lines below.
            countCur = record->number;
            // This record is built from the reply and takes the place of the one updated above, so
            // the cached commander has to be set on it again.
            record->LocalAssignId = m_heroUid;
            fleets.UpdateInfo(std::move(record), true);
            // Done only when a new ship record was stored, as that is the change the presets have
            // to follow.
            Player::PlayerFleetPreset::Instance().SetDirty(true);
        }
    }
    using Info = Player::PlayerEmpire::Info;
    ApplyEmpireValues(Member(reply, "empire"), {{"gold", &Info::gold}, {"mineral", &Info::mineral}});
    // The order is ship number before, ship number after, gold, mineral: going from 50 to 40 with
    // a gain of 300 and 200 gives {50, 40, 300, 200}. The second value stays 0 when no ship record
    // came, and without "empire_gain" extra is not set.
    if (auto gain = ReplyJson::Record<ResourceGain>(Member(reply, "empire_gain"), "Fleet_AssignHeroTo"))
        Response()->extra = Extra{countPrev, countCur, gain->gold, gain->mineral};
}

HttpAction_Hero_Fire::HttpAction_Hero_Fire(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid)
    : HttpAction(std::move(owner)), m_heroUid(heroUid) {
    SetListMutation(DataParams, "Hero_Fire", "HeroID", heroUid);
}

void HttpAction_Hero_Fire::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    GetResponseOrNullAfterVerifyCompleted(true);
    FireHero(m_heroUid);
    // FireHero takes the badge off but does not save it, so the save has to follow.
    ReplyBadges::SaveHeroOwn();
}

HttpAction_Hero_FireList::HttpAction_Hero_FireList(engine::Ref<engine::Behaviour> owner, std::vector<std::int64_t> heroUids)
    : HttpAction(std::move(owner)), m_heroUids(std::move(heroUids)) {
    // Must read the member and not the parameter, whose contents were moved away in the
    // initializer list. The uids 101 and 102 are sent as the text [101,102].
    SetListMutation(DataParams, "Hero_FireList", "HeroIDList", JsonIdList(m_heroUids));
}

void HttpAction_Hero_FireList::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    GetResponseOrNullAfterVerifyCompleted(true);
    // The heroes removed are those of the request, not a list from the reply. The badges are saved
    // once after the loop instead of once per hero.
    for (auto uid : m_heroUids) FireHero(uid);
    ReplyBadges::SaveHeroOwn();
}

HttpAction_Hero_FreeScoutInfo::HttpAction_Hero_FreeScoutInfo(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "mutation", "Hero_GetFreeScoutInfo") {}

void HttpAction_Hero_FreeScoutInfo::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    auto* recruit = Player::PlayerHeroRecruit::Instance();
    // A null reply, a missing recruit store and a record that cannot be built all end up as a null
    // info, which leaves the recruit state and its badge alone.
    auto info = reply && recruit ? recruit->MakeInfo(*reply) : nullptr;
    if (!info) return;
    recruit->UpdateInfo(*info, true);
    // Follows the store update so that the badge is worked out from the new recruit state.
    ReplyBadges::AfterHeroRecruit();
}

HttpAction_Hero_AbilityUpgrade::HttpAction_Hero_AbilityUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid)
    : HttpAction_Hero_AbilityUpgrade(std::move(owner), "Hero_Ability_Upgrade", heroUid) {}

// Takes the method name so that the tutorial variant can send a different one and still share the
// stored uid and the reply handler.
HttpAction_Hero_AbilityUpgrade::HttpAction_Hero_AbilityUpgrade(engine::Ref<engine::Behaviour> owner, std::string method, std::int64_t heroUid)
    : HttpAction(std::move(owner)), m_heroUid(heroUid) {
    SetListMutation(DataParams, std::move(method), "HeroID", heroUid);
}

void HttpAction_Hero_AbilityUpgrade::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    using Empire = Player::PlayerEmpire::Info;
    using Hero = Player::PlayerHeroInfo;
    // An upgrade touches three stores: the gold left, the hero's new level and value, and the
    // count left of the item used. Each part is skipped on its own when the reply lacks it.
    ApplyEmpireValues(Member(reply, "empire"), {{"gold", &Empire::gold}});
    ApplyHeroValues(Member(reply, "hero"), m_heroUid,
                    {{"ability_lvl", &Hero::ability_lvl}, {"ability_val", &Hero::ability_val}});
    ApplyInventoryCount(Member(reply, "inven"));
}

HttpAction_Tutorial_Hero_AbilityUpgrade::HttpAction_Tutorial_Hero_AbilityUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid)
    : HttpAction_Hero_AbilityUpgrade(std::move(owner), "Tutorial_Hero_Ability_Upgrade", heroUid) {
    // Added after the base constructor has built the request under the tutorial method name.
    AddTutorialArgument(DataParams, "TutorialID", GameConstant::TUTORIAL_ID_Hero_Ability_Upgrade);
}

HttpAction_Hero_SkillUpgrade::HttpAction_Hero_SkillUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid)
    : HttpAction(std::move(owner)), m_heroUid(heroUid) {
    SetListMutation(DataParams, "Hero_Skill_Upgrade", "HeroID", heroUid);
}

void HttpAction_Hero_SkillUpgrade::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    if (!reply) return;
    using Empire = Player::PlayerEmpire::Info;
    ApplyEmpireValues(Member(reply, "empire"), {{"gold", &Empire::gold}});
    // Only the skill level is taken over; the stored hero keeps its other values, including those
    // of the ability upgrade.
    ApplyHeroValues(Member(reply, "hero"), m_heroUid,
                    {{"skill_lvl", &Player::PlayerHeroInfo::skill_lvl}});
    ApplyInventoryCount(Member(reply, "inven"));
}

HttpAction_Hero_SkillChangeToAdv::HttpAction_Hero_SkillChangeToAdv(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid)
    : HttpAction(std::move(owner)) {
    SetListMutation(DataParams, "Hero_Skill_ChangeToAdv", "HeroID", heroUid);
}

void HttpAction_Hero_SkillChangeToAdv::ApplyResponseToPlayerBeforeCallbackSuccessed() {}

HttpAction_Hero_IncreaseLimit::HttpAction_Hero_IncreaseLimit(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "mutation", "Hero_AddSlot") {}

void HttpAction_Hero_IncreaseLimit::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    using Info = Player::PlayerEmpire::Info;
    // Both numbers are new totals: with a limit of 50 and a reply of 55, max_hero becomes 55. A
    // reply without "empire" changes nothing.
    ApplyEmpireValues(Member(reply, "empire"), {{"max_hero", &Info::max_hero}, {"credit", &Info::credit}});
}

HttpAction_Hero_CollectionList::HttpAction_Hero_CollectionList(engine::Ref<engine::Behaviour> owner)
    : HttpAction(std::move(owner), "query", "CollectionInfo") {}

void HttpAction_Hero_CollectionList::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    // As with the hero list, the whole reply goes to a shared handler and no record is touched
    // here.
    if (reply) Response_Collection_InfoList(reply.get());
}

// Common base of the cost queries: derived classes supply only the method name, and the request
// argument and reply handling stay the same.
HttpAction_Hero_CostBase::HttpAction_Hero_CostBase(engine::Ref<engine::Behaviour> owner, std::string method, std::int64_t heroUid)
    : HttpAction(std::move(owner)) {
    SetRequest(DataParams, "query", std::move(method), "HeroID", heroUid);
}

void HttpAction_Hero_CostBase::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(true);
    // Both members must be present before the reply is read as a quote. Otherwise extra stays
    // unset, and the caller can tell a missing quote from a cost of zero.
    if (!Member(reply, "cost") || !Member(reply, "cost_item")) return;
    if (auto quote = ReplyJson::Record<Extra>(reply.get(), "hero cost")) Response()->extra = *quote;
}

// This class and the two after it differ only in the query they name. They change no store; the
// quote reaches the caller through extra.
HttpAction_Hero_CostSkillUpgrade::HttpAction_Hero_CostSkillUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid)
    : HttpAction_Hero_CostBase(std::move(owner), "HeroCost_SkillUpgrade", heroUid) {}

HttpAction_Hero_CostAbilityUpgrade::HttpAction_Hero_CostAbilityUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid)
    : HttpAction_Hero_CostBase(std::move(owner), "HeroCost_AbilityUpgrade", heroUid) {}

HttpAction_Hero_CostChangeToAdv::HttpAction_Hero_CostChangeToAdv(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid)
    : HttpAction_Hero_CostBase(std::move(owner), "HeroCost_ChangeToAdv", heroUid) {}

HttpAction_Hero_LockedSelll::HttpAction_Hero_LockedSelll(engine::Ref<engine::Behaviour> owner, std::int64_t heroUid, int eLock)
    : HttpAction(std::move(owner)) {
    // The wanted lock state is only sent, not kept: the handler takes the state from the reply, so
    // the store shows what the server answered.
    SetRequest(DataParams, "mutation", "Hero_Lock", "HeroID", heroUid, "eLock", eLock);
}

void HttpAction_Hero_LockedSelll::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    if (!IsResponseSuccess()) return;
    auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    const Value* member = Member(reply, "hero");
    // Here "hero" is a list, unlike in the upgrade replies, where it is a single object. Any other
    // shape is ignored.
    const auto* list = member ? member->if_array() : nullptr;
    if (!list) return;
    auto& heroes = Player::PlayerHero::Instance();
    for (const auto& element : *list) {
        auto lock = ReplyJson::Record<HeroLock>(&element, "Hero_Lock");
        // An entry that cannot be read, or whose hero is not in the roster, is passed over without
        // stopping the entries after it.
        auto hero = lock ? heroes.GetInfoOrNull(lock->uid) : nullptr;
        if (!hero) continue;
        hero->locked_sell = lock->locked_sell;
        heroes.UpdateInfo(hero, true);
    }
}

} // namespace Norvik::Network
