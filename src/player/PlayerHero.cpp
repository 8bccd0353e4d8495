/*
 * Keeps the player's heroes with their derived stat totals, the collection of known heroes, and
 * the free-recruit clocks. A hero's totals are set before the record reaches the base store, so
 * observers don't meet stale ones. Heroes are placed by a pair of status and `assign_id`, and
 * look-ups scan the store and take the first match. A newly gained hero passes through all of it:
 * it is stored, gets its badge and then unlocks its collection entry.
 */
#include "player/PlayerHero.h"

#include "core/HelperDateTime.h"
#include "data/HeroTables.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerHeroCalculatorUtil.h"
#include "player/PlayerRecordJson.h"
#include "player/PlayerStoreRecords.h"

#include <algorithm>

namespace Norvik::Player {

namespace {

bool IsExcluded(const std::string& status, const PlayerHero::Status& excluded) {
    return std::find(excluded.begin(), excluded.end(), std::string_view(status)) != excluded.end();
}

// The tuple holds attack, defence, govern and leadership in that order. All four have the same
// type, so a swapped index would still compile.
void SetTotals(PlayerHeroInfo& info, const std::tuple<PlayerHeroCalculatorUtil::Status, PlayerHeroCalculatorUtil::Status,
                                                     PlayerHeroCalculatorUtil::Status, PlayerHeroCalculatorUtil::Status>& totals) {
    info.LocalTotalAttack = std::get<0>(totals).total;
    info.LocalTotalDefence = std::get<1>(totals).total;
    info.LocalTotalGovern = std::get<2>(totals).total;
    info.LocalTotalLeadership = std::get<3>(totals).total;
}

void SetTotals(PlayerHeroInfo& info) { SetTotals(info, PlayerHeroCalculatorUtil::GetTotal(info)); }

} // namespace

PlayerHero::InfoPtr PlayerHero::MakeInfo(const engine::json::Value& jv) const {
    return MakeRecord<Info>(jsonWriter, jv, "hero");
}

std::vector<PlayerHero::InfoPtr> PlayerHero::MakeInfoList(const engine::json::Value& jv) const {
    return MakeRecordList<Info>(jsonWriter, jv, "hero");
}

void PlayerHero::AddInfo(InfoPtr info) {
    if (!info) return;
    SetTotals(*info);
    PlayerBaseRxInfo::AddInfo(std::move(info));
}

// Code that edits a stored hero in place has to call this afterwards, as `AssignTo` and `Dismiss`
// do, or the totals keep their old values.
bool PlayerHero::UpdateInfo(InfoPtr info, bool forceNotify) {
    if (!info) return false;
    // The record may be the stored object itself; its totals are set before observers hear of it.
    SetTotals(*info);
    return PlayerBaseRxInfo::UpdateInfo(std::move(info), forceNotify);
}

// Recomputes the totals when something they share has changed, such as the shown title or the worn
// gremlins. The records are changed in place without passing through `UpdateInfo`, so this step
// sends no update of its own.
void PlayerHero::RefreshLocalTotals() {
    const PlayerHeroCalculatorUtil::TotalsBatch batch;
    for (const auto& info : Records(*this)) SetTotals(*info, batch.GetTotal(*info));
}

void PlayerHero::UpdateInfoListIfNotExistThenCreate(std::vector<InfoPtr> infos, bool forceNotify) {
    // No one sees the records before they are stored, so their totals are all set first, from one reading
    // of the shown title and the worn gremlins.
    {
        const PlayerHeroCalculatorUtil::TotalsBatch batch;
        for (const auto& info : infos) {
            if (info) SetTotals(*info, batch.GetTotal(*info));
        }
    }
    // The base steps, since the totals are already set.
    for (auto& info : infos) {
        if (!info) continue;
        // Existence is tested record by record, so if a new uid comes twice in the list, the first
        // copy is added and the second updates it.
        if (ExistsInfoById(info->GetId())) PlayerBaseRxInfo::UpdateInfo(std::move(info), forceNotify);
        else PlayerBaseRxInfo::AddInfo(std::move(info));
    }
}

std::vector<PlayerHero::InfoPtr> PlayerHero::GetInfoList(const Status& excluded) const {
    std::vector<InfoPtr> out;
    for (const auto& info : Records(*this)) {
        if (!IsExcluded(info->status, excluded)) out.push_back(info);
    }
    return out;
}

std::vector<PlayerHero::InfoPtr> PlayerHero::GetInfoLIstByHeroGrade(int grade, const Status& excluded) const {
    std::vector<InfoPtr> out;
    for (const auto& info : Records(*this)) {
        if (info->grade == grade && !IsExcluded(info->status, excluded)) out.push_back(info);
    }
    return out;
}

PlayerHero::InfoPtr PlayerHero::GetInfoByImgId(int imageId) const {
    for (const auto& info : Records(*this)) {
        if (info->img_idx == imageId) return info;
    }
    return nullptr;
}

// Both parts must match, since the same `assign_id` may occur under different statuses. An empty
// status matches nothing, even a record whose status is empty.
PlayerHero::InfoPtr PlayerHero::GetInfoByAssignId(std::string_view status, std::int64_t assignId) const {
    if (status.empty()) return nullptr;
    for (const auto& info : Records(*this)) {
        if (info->assign_id == assignId && info->status == status) return info;
    }
    return nullptr;
}

// `hero` is overwritten in either case and is null after a miss.
bool PlayerHero::FindInfoByAssignId(std::string_view status, std::int64_t assignId, InfoPtr& hero) const {
    hero = GetInfoByAssignId(status, assignId);
    return hero != nullptr;
}

bool PlayerHero::ExitsInfoByAssignId(std::string_view status, std::int64_t assignId) const {
    return GetInfoByAssignId(status, assignId) != nullptr;
}

std::vector<PlayerHero::InfoPtr> PlayerHero::GetInfoListByStatus(std::string_view status) const {
    std::vector<InfoPtr> out;
    for (const auto& info : Records(*this)) {
        if (info->status == status) out.push_back(info);
    }
    return out;
}

bool PlayerHero::ExitsInfoByStatus(std::string_view status) const {
    if (status.empty()) return false;
    for (const auto& info : Records(*this)) {
        if (info->status == status) return true;
    }
    return false;
}

std::map<std::int64_t, std::int64_t> PlayerHero::GetDictionaryByStatus(std::string_view status) const {
    std::map<std::int64_t, std::int64_t> out;
    for (const auto& info : Records(*this)) {
        // The first hero of a place wins, as every other look-up of the store.
        if (info->status == status) out.emplace(info->assign_id, info->uid);
    }
    return out;
}

// An `assign_id` of 0 means the hero holds no place, so this is true when at least one hero is
// free. An empty store gives false.
bool PlayerHero::IsEmptyAssign() const {
    for (const auto& info : Records(*this)) {
        if (info->assign_id == 0) return true;
    }
    return false;
}

// Puts a hero in a place and gives its old place to whoever was there. With hero 7 at place 1 and
// hero 9 at place 2 of one status, sending 7 to 2 moves 9 to 1. An unknown uid returns the default
// result; a hero already there returns with its present place and no occupant, and nothing is
// updated.
PlayerHeroAssignment PlayerHero::AssignTo(std::int64_t uid, std::string_view status, std::int64_t targetId) {
    PlayerHeroAssignment result;
    InfoPtr hero = GetInfoOrNull(uid);
    if (!hero) return result;
    result.hero = hero;
    result.prevStatus = hero->status;
    result.prevAssignId = hero->assign_id;
    // The occupant has to be looked up before the hero is changed; afterwards the hero itself
    // would match the place.
    InfoPtr occupant = GetInfoByAssignId(status, targetId);
    if (occupant == hero) return result;   // already there
    hero->status = std::string(status);
    hero->assign_id = targetId;
    if (occupant) {
        occupant->status = result.prevStatus;
        occupant->assign_id = result.prevAssignId;
        result.occupant = occupant;
    }
    // Both records are already changed when the first update goes out, so an observer doesn't find
    // two heroes in one place.
    UpdateInfo(hero, false);
    if (occupant) UpdateInfo(occupant, false);
    return result;
}

bool PlayerHero::Dismiss(std::int64_t uid) {
    InfoPtr hero = GetInfoOrNull(uid);
    if (!hero) return false;
    hero->status = std::string(PlayerHeroStatus::Normal);
    hero->assign_id = 0;
    return UpdateInfo(hero, false);
}

// The returned hero is the stored record after its dismissal: its status is Normal and its
// `assign_id` 0, so its old place can no longer be read from it. Null when no one held the place.
PlayerHero::InfoPtr PlayerHero::DismissByAssignId(std::string_view status, std::int64_t assignId) {
    InfoPtr hero = GetInfoByAssignId(status, assignId);
    if (hero) Dismiss(hero->uid);
    return hero;
}

PlayerHeroCollection::PlayerHeroCollection() { Seed(); }

// The entries are made again from the name table right after the base store is emptied. Without
// them `UpdateUnlockedInfo` would find no entry and drop each unlock.
void PlayerHeroCollection::Clear() {
    PlayerBaseRxInfo::Clear();
    Seed();
}

void PlayerHeroCollection::Seed() {
    for (const HeroNameInfo* row : HeroNameTable::Instance().GetInfoArray()) {
        // Only rows with `use` 1 get an entry, so an unlock for another hero id is ignored.
        if (row->use != 1) continue;
        auto entry = std::make_shared<Info>();
        entry->id = row->heroId;
        entry->jobId = row->jobid;
        entry->grade = row->herograde;
        AddInfo(std::move(entry));
    }
}

void PlayerHeroCollection::UpdateUnlockedInfo(int id, bool forceNotify) {
    InfoPtr entry = GetInfoOrNull(id);
    if (!entry) return;
    entry->unlocked = true;
    UpdateInfo(entry, forceNotify);
}

void PlayerHeroCollection::UpdateUnlockedInfo(const std::vector<int>& ids, bool forceNotify) {
    for (int id : ids) UpdateUnlockedInfo(id, forceNotify);
}

std::vector<PlayerHeroCollection::InfoPtr> PlayerHeroCollection::GetInfoLIstByGrade(int grade) const {
    std::vector<InfoPtr> out;
    for (const auto& entry : Records(*this)) {
        if (entry->grade == grade) out.push_back(entry);
    }
    return out;
}

// The entry with `firstId` goes to the front and the others keep store order: unlocked 3, 5 and 8
// with `firstId` 5 give 5, 3, 8. If that entry is locked or absent, the order is unchanged.
std::vector<PlayerHeroCollection::InfoPtr> PlayerHeroCollection::GetUnlockedInfoList(int firstId) const {
    std::vector<InfoPtr> out;
    for (const auto& entry : Records(*this)) {
        if (!entry->unlocked) continue;
        if (entry->id == firstId) out.insert(out.begin(), entry);
        else out.push_back(entry);
    }
    return out;
}

PlayerHeroRecruit::PlayerHeroRecruit() { m_rxInfo.SetValue(std::make_shared<Info>()); }

// Once a record exists it is overwritten in place, so holders of the pointer see the new values,
// but observers are told only with `forceNotify`. Without a record a new one is set, whatever the
// flag says.
void PlayerHeroRecruit::UpdateInfo(const Info& info, bool forceNotify) {
    auto& current = m_rxInfo.Value();
    if (!current) {
        m_rxInfo.SetValue(std::make_shared<Info>(info));
        return;
    }
    *current = info;
    if (forceNotify) m_rxInfo.SetValueAndForceNotify(current);
}

std::shared_ptr<PlayerHeroRecruit::Info> PlayerHeroRecruit::MakeInfo(const engine::json::Value& jv) const {
    return MakeRecord<Info>(jsonWriter, jv, "free recruit");
}

PlayerHeroRecruit::Due PlayerHeroRecruit::TickSecond() {
    auto& info = m_rxInfo.Value();
    if (!info) return {};
    // True only in the step that reaches 0: 1500 goes to 500 (false), then to 0 (true), and later
    // calls return false. So each free recruit is reported once per countdown.
    auto countDown = [](std::int64_t& remain) {
        if (remain <= 0) return false;
        remain = std::max<std::int64_t>(0, remain - 1000);
        return remain == 0;
    };
    Due due;
    due.normal = countDown(info->normal_remain_time);
    due.advance = countDown(info->adv_remain_time);
    return due;
}

std::tuple<int, std::string> PlayerHeroRecruitDto::GetNormalTicket() const {
    return {m_info.normal_free_count, HelperDateTime::MilliSecToHHMMSS(m_info.normal_remain_time)};
}

std::tuple<int, std::string> PlayerHeroRecruitDto::GetAdvanceTicket() const {
    return {m_info.adv_free_count, HelperDateTime::MilliSecToHHMMSS(m_info.adv_remain_time)};
}

void PlayerNewHeroUtil::Add(const std::shared_ptr<PlayerHeroInfo>& hero) {
    if (!hero || hero->uid <= 0) return;
    auto& heroes = PlayerHero::Instance();
    // A hero already in the store is left as it is and gets no second new-arrival badge.
    if (heroes.ExistsInfoById(hero->uid)) return;
    heroes.AddInfo(hero);
    PlayerAlertHeroOwn::Instance().SetOn(hero->uid, PlayerAlertItemKind::NewArrival, false);
    auto& collection = PlayerHeroCollection::Instance();
    // The collection is keyed by hero id, which `img_idx` carries, and not by the uid of the
    // single record. A second copy of a hero therefore finds its entry unlocked and leaves the
    // collection badges alone.
    auto entry = collection.GetInfoOrNull(hero->img_idx);
    if (entry && !entry->unlocked) {
        collection.UpdateUnlockedInfo(hero->img_idx, false);
        auto& badges = PlayerAlertHeroCollection::Instance();
        // The refresh comes after the unlock so that it runs with the entry already marked, and
        // the save comes last to keep its result.
        badges.Refresh();
        badges.Save();
    }
}

// Does one of two things. A negative uid sorts by grade, highest first, with equal grades in their
// old order; entries must not be null there. Any other uid sorts nothing and only brings that hero
// to the front: uids 4, 7, 9 with 9 first become 9, 4, 7. An unknown uid leaves the list as it
// was. The list is changed in place and returned.
std::vector<std::shared_ptr<PlayerHeroInfo>>& PlayerHeroSort::Grade(std::vector<std::shared_ptr<PlayerHeroInfo>>& list,
                                                                    std::int64_t firstHeroUid) {
    if (firstHeroUid < 0) {
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->grade > b->grade; });
        return list;
    }
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& h) { return h && h->uid == firstHeroUid; });
    if (it != list.end()) std::rotate(list.begin(), it, it + 1);
    return list;
}

} // namespace Norvik::Player
