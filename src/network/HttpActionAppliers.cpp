// The shared appliers of list replies: one per kind of player record, used alike by the multi-queries and
// by the single list call of each feature, so both write the stores the same way.
#include "network/HttpAction.h"

#include "core/GameKindUtil.h"
#include "network/ReplyBadges.h"
#include "network/ReplyJson.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleet.h"
#include "player/PlayerFleetPart.h"
#include "player/PlayerFleetPreset.h"
#include "player/PlayerGiftBox.h"
#include "player/PlayerGremlin.h"
#include "player/PlayerHero.h"
#include "player/PlayerInfoJson.h"
#include "player/PlayerInventory.h"
#include "player/PlayerIsland.h"
#include "player/PlayerMissionDay.h"
#include "player/PlayerMissionMain.h"
#include "player/PlayerPendant.h"
#include "player/PlayerRaid.h"
#include "player/PlayerScienceReinforce.h"
#include "player/PlayerScienceTechnology.h"
#include "player/PlayerTitle.h"
#include "player/PlayerTutorial.h"
#include "start/ISocialManager.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Norvik::Network {

namespace {

using engine::json::Value;

using ReplyJson::Member;

// The records of an array member; empty for anything that is not a non-empty array.
template <class T>
std::vector<std::shared_ptr<T>> ListOf(const Value* reply, std::string_view key) {
    const Value* member = Member(reply, key);
    if (!member) return {};
    return Player::MakeInfoListFromJson<T>(*member, key);
}

// The records are handed over, not shared: each is stored as it is.
template <class Store>
void MergeAll(Store& store, std::vector<typename Store::InfoPtr> infos, bool forceNotify) {
    for (auto& info : infos) store.UpdateInfoIfNotExitThenCreate(std::move(info), forceNotify);
}

// Merges the records of the array member `key` into the store `Store`; false, with nothing done, when
// there are none.
template <class Store>
bool MergeListMember(const Value* reply, std::string_view key, bool forceNotify) {
    auto infos = ListOf<typename Store::Info>(reply, key);
    if (infos.empty()) return false;
    MergeAll(Store::Instance(), std::move(infos), forceNotify);
    return true;
}

// Replaces a mission tab's records with those of the array member `key`; false, with nothing done, when
// there are none.
template <class Store>
bool StoreMissionList(const Value* reply, std::string_view key, bool forceNotify) {
    auto infos = ListOf<Player::PlayerMissionInfo>(reply, key);
    if (infos.empty()) return false;
    Store::Instance().UpdateInfoList(infos, forceNotify);
    return true;
}

// Copies `fields` of each record of the array member `key` onto the stored record of the same `id`, told
// to its observers; a record the store does not hold is skipped, so the store never grows from such a
// reply. False, with nothing done, when there are none.
template <class Info, class Store, class Id, class... Fields>
bool PatchStoredFromList(const Value* reply, std::string_view key, Store& store, Id id, Fields... fields) {
    auto infos = ListOf<Info>(reply, key);
    if (infos.empty()) return false;
    for (const auto& info : infos) {
        auto stored = store.GetInfoOrNull((*info).*id);
        if (!stored) continue;
        (((*stored).*fields = (*info).*fields), ...);
        store.UpdateInfo(stored, true);
    }
    return true;
}

// Marks the stored record of `id` unlocked in place and tells its entry's observers, as the store's
// `UpdateInfo(record, true)` does, with one look-up instead of two: a full load unlocks hundreds. With
// `onlyWhenLocked` a record that is already unlocked is left as it is, untold.
template <class Store> void UnlockStored(Store& store, std::int64_t id, bool onlyWhenLocked) {
    const auto entry = store.GetRxInfoById(id);
    const auto& record = entry ? entry->Value() : nullptr;
    if (!record || (onlyWhenLocked && record->unlocked)) return;
    record->unlocked = true;
    entry->SetValueAndForceNotify(record);
}

} // namespace

void HttpAction::Response_Empire_Info(const Value* reply) {
    const Value* member = Member(reply, "empire");
    auto* empire = Player::PlayerEmpire::Instance();
    if (!member || !empire) return;
    if (auto info = empire->MakeInfo(*member)) empire->UpdateInfo(std::move(info), true);
}

void HttpAction::Response_Title_InfoList(const Value* reply) {
    auto infos = ListOf<Player::PlayerTitle::Info>(reply, "title");
    if (infos.empty()) return;
    Player::PlayerTitle::Instance().UpdateInfoList(infos, false);
    ReplyBadges::AfterTitleList();
    if (auto* social = Start::SocialManagerLink::Get()) {
        std::vector<std::int64_t> ids;
        ids.reserve(infos.size());
        for (const auto& info : infos) ids.push_back(info->title_id);
        social->RefreshAchievements(ids);
    }
}

void HttpAction::Response_Island_InfoList(const Value* reply) {
    if (!MergeListMember<Player::PlayerIsland>(reply, "island", true)) return;
    ReplyBadges::AfterIslandList();
}

void HttpAction::Response_Hero_InfoList(const Value* reply) {
    auto infos = ListOf<Player::PlayerHero::Info>(reply, "hero");
    if (infos.empty()) return;
    Player::PlayerHero::Instance().UpdateInfoListIfNotExistThenCreate(std::move(infos), false);
    ReplyBadges::AfterHeroList();
}

void HttpAction::Response_Fleet_InfoList(const Value* reply) {
    MergeListMember<Player::PlayerFleet>(reply, "fleet", false);
}

void HttpAction::Response_Collection_InfoList(const Value* reply) {
    const Value* member = Member(reply, "collection");
    const auto* ids = member ? member->if_array() : nullptr;
    if (!ids || ids->empty()) return;
    auto& collection = Player::PlayerHeroCollection::Instance();
    for (const auto& id : *ids) {
        auto value = engine::json::AsInt64(id);
        if (value && *value >= INT32_MIN && *value <= INT32_MAX) collection.UpdateUnlockedInfo(static_cast<int>(*value), false);
    }
    ReplyBadges::AfterCollectionList();
}

void HttpAction::Response_Gremlin_InfoList(const Value* reply) {
    if (!MergeListMember<Player::PlayerGremlin>(reply, "gremlin", false)) return;
    // The heroes' cached totals count what they wear, and the full load applies heroes first.
    Player::PlayerHero::Instance().RefreshLocalTotals();
    ReplyBadges::AfterGremlinList();
}

void HttpAction::Response_Pendant_InfoList(const Value* reply) {
    if (!MergeListMember<Player::PlayerPendant>(reply, "pendant", false)) return;
    Player::PlayerHero::Instance().RefreshLocalTotals();
    ReplyBadges::AfterPendantList();
}

void HttpAction::Response_Inventory_ItemList(const Value* reply) {
    // Counts only: the stock holds one record per item row and never grows from a reply.
    using Info = Player::PlayerInventory::Info;
    if (!PatchStoredFromList<Info>(reply, "item", Player::PlayerInventory::Instance(), &Info::item_id, &Info::item_cnt, &Info::updatedAt)) return;
    ReplyBadges::AfterInventoryList();
}

void HttpAction::Response_Preset_InfoList(const Value* reply) {
    auto infos = ListOf<Player::PlayerFleetPreset::Info>(reply, "preset_list");
    if (infos.empty()) return;
    auto& presets = Player::PlayerFleetPreset::Instance();
    for (const auto& info : infos) {
        if (info->GetId() >= 0) presets.UpdateInfoIfNotExitThenCreate(info, true);
    }
    // Every slot the empire owns has a preset, an empty one where the server sent none.
    const auto* empire = Player::PlayerEmpire::Instance();
    const int presetMax = empire && empire->GetInfo() ? empire->GetInfo()->preset_max : 0;
    for (int index = 0; index < presetMax; ++index) {
        if (!presets.ExistsInfoById(index))
            presets.UpdateInfoIfNotExitThenCreate(std::make_shared<Player::PlayerFleetPreset::Info>(index), false);
    }
}

void HttpAction::Response_MissionDaily_InfoList(const Value* reply) {
    if (StoreMissionList<Player::PlayerMissionDay>(reply, "daily", false)) ReplyBadges::AfterMissionDay(true);
}

void HttpAction::Response_MissionWeekly_InfoList(const Value* reply) {
    if (StoreMissionList<Player::PlayerMissionWeekly>(reply, "weekly", false)) ReplyBadges::AfterMissionWeekly(true);
}

void HttpAction::Response_MissionMain_InfoList(const Value* reply) {
    auto infos = ListOf<Player::PlayerMissionInfo>(reply, "mission");
    if (infos.empty()) return;
    Player::PlayerMissionMain::Instance().UpdateInfoListIfNotExistThenCreate(infos, false);
    ReplyBadges::AfterMissionMain(true, true);
}

void HttpAction::Response_MissionCommander_InfoList(const Value* reply) {
    if (StoreMissionList<Player::PlayerMissionCommander>(reply, "commander", true)) ReplyBadges::AfterMissionCommander(true);
}

void HttpAction::Response_Technology_InfoList(const Value* reply) {
    const Value* member = Member(reply, "technology");
    const auto* list = member ? member->if_array() : nullptr;
    if (!list) return;
    for (const auto& element : *list) {
        const auto* obj = element.if_object();
        const auto* itemId = obj ? obj->if_contains("item_id") : nullptr;
        auto id = itemId ? engine::json::AsInt64(*itemId) : std::nullopt;
        if (id) Apply_Science_Technology_Info(*id);
    }
}

void HttpAction::Apply_Science_Technology_Info(std::int64_t techId) {
    Player::PlayerScienceTechnology::Instance().ApplyDone(techId);
    // A part that is already unlocked is left untold; a formation is told in either case.
    if (FleetPartKindUtil::ToKind(techId) != FleetPartKind::None) UnlockStored(Player::PlayerFleetPart::Instance(), techId, true);
    if (ScienceTechnologyKindUtil::ToKind(techId) == ScienceTechnologyKind::Fomation)
        UnlockStored(Player::PlayerFormation::Instance(), techId, false);
}

void HttpAction::Response_Reinforce_InfoList(const Value* reply) {
    using Info = Player::PlayerScienceReinforce::Info;
    PatchStoredFromList<Info>(reply, "research", Player::PlayerScienceReinforce::Instance(), &Info::research_id, &Info::current, &Info::level);
}

void HttpAction::Response_GiftBox_InfoList(const Value* reply) {
    auto infos = ListOf<Player::PlayerGiftBox::Info>(reply, "gift");
    if (infos.empty()) return;
    // The mailbox is replaced as a whole: mails the reply leaves out are gone.
    auto& gifts = Player::PlayerGiftBox::Instance();
    gifts.Clear();
    MergeAll(gifts, std::move(infos), false);
    ReplyBadges::AfterGiftList();
}

void HttpAction::Response_WarRaid_InfoList(const Value* reply) {
    auto& raids = Player::PlayerRaid::Instance();
    raids.Clear();
    MergeAll(raids, ListOf<Player::PlayerRaid::Info>(reply, "raid_join"), false);
}

void HttpAction::Response_Tutorial_List(const Value* reply) {
    const Value* member = Member(reply, "tutorial");
    const auto* list = member ? member->if_array() : nullptr;
    if (!list) return;
    auto& tutorials = Player::PlayerTutorial::Instance();
    // A null element ends the list; the records before it stay written.
    for (const auto& element : *list) {
        auto info = Player::MakeInfoFromJson<Player::PlayerTutorial::Info>(element, "tutorial");
        if (!info) return;
        tutorials.UpdateInfoIfNotExitThenCreate(std::move(info), false);
    }
}

} // namespace Norvik::Network
