/*
 * Builds each sorted view by fetching a list from its store, dropping entries without a record and
 * ordering what is left. Shared templates do this work for plain record lists and observable lists
 * alike, so most views only choose a source, a key and a direction. The composition views of
 * fleets place matching records in front instead of sorting by a key. Ordering moves pointers
 * within a local list and leaves the records themselves unchanged.
 */
#include "player/PlayerSortViews.h"

#include "player/PlayerFleetPreset.h"

#include <algorithm>

namespace Norvik::Player {

namespace {

// The two overloads give key functions a plain record whether the list holds record pointers or
// observable entries. Neither checks for null, so missing entries must be dropped or skipped
// first.
template <class P> const auto& Record(const P& ptr) { return *ptr; }
template <class T> const T& Record(const std::shared_ptr<engine::ReactiveProperty<std::shared_ptr<T>>>& entry) { return *entry->Value(); }

template <class P> bool Present(const P& ptr) { return ptr != nullptr; }
// An observable entry can exist while holding no record, so both levels are tested.
template <class T> bool Present(const std::shared_ptr<engine::ReactiveProperty<std::shared_ptr<T>>>& entry) {
    return entry && entry->Value();
}

template <class List> List WithoutMissing(List list) {
    std::erase_if(list, [](const auto& e) { return !Present(e); });
    return list;
}

// One stable pass by `key`; equal keys keep their order.
template <class List, class Key> void StableBy(List& list, Key key, bool ascend) {
    // Descending swaps the operands instead of negating the result. Equal keys then compare false
    // both ways, as a strict ordering requires, and stay in their incoming order: keys 5, 7, 5
    // become 7, first 5, second 5.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        return ascend ? key(Record(a)) < key(Record(b)) : key(Record(b)) < key(Record(a));
    });
}

template <class List, class Key> List SortedBy(List list, Key key, bool ascend) {
    list = WithoutMissing(std::move(list));
    StableBy(list, key, ascend);
    return list;
}

// A tie-break pass first, then the main key, both in the same direction.
template <class List, class Key, class Tie> List SortedBy(List list, Key key, Tie tie, bool ascend) {
    list = WithoutMissing(std::move(list));
    // The tie pass has to run first, because the stable main pass keeps its order among equal main
    // keys. Descending pairs of key and tie (3,10), (5,7), (3,12) become (3,12), (3,10), (5,7) and
    // then (5,7), (3,12), (3,10).
    StableBy(list, tie, ascend);
    StableBy(list, key, ascend);
    return list;
}

// Matching records go to the front as they are met (so in reverse order), the others to the end.
template <class List, class Match> List FrontPlaced(const List& source, Match matches) {
    List out;
    for (const auto& e : source) {
        if (!Present(e)) continue;
        // With B and D matching, the source A, B, C, D grows as A; B A; B A C; D B A C. Each front
        // insertion shifts the whole list built so far.
        if (matches(Record(e))) out.insert(out.begin(), e);
        else out.push_back(e);
    }
    return out;
}

constexpr bool kDescend = false;

} // namespace

// Heroes.

PlayerSortHero::InfoList PlayerSortHero::GetInfoList() { return PlayerHero::Instance().GetInfoList(PlayerHero::Status{}); }
// The key is the record's `uid`; no date is read.
PlayerSortHero::InfoList PlayerSortHero::GetInfoListByDay(bool isAscend) {
    return SortedBy(GetInfoList(), [](const PlayerHeroInfo& h) { return h.uid; }, isAscend);
}
PlayerSortHero::InfoList PlayerSortHero::GetInfoListByGrade(bool isAscend) {
    return SortedBy(GetInfoList(), [](const PlayerHeroInfo& h) { return h.grade; }, [](const PlayerHeroInfo& h) { return h.img_idx; }, isAscend);
}
PlayerSortHero::InfoList PlayerSortHero::GetInfoListByAttack(bool isAscend) {
    return SortedBy(GetInfoList(), [](const PlayerHeroInfo& h) { return h.attack; }, isAscend);
}
PlayerSortHero::InfoList PlayerSortHero::GetInfoListByDefence(bool isAscend) {
    return SortedBy(GetInfoList(), [](const PlayerHeroInfo& h) { return h.defence; }, isAscend);
}
PlayerSortHero::InfoList PlayerSortHero::GetInfoListByGovern(bool isAscend) {
    return SortedBy(GetInfoList(), [](const PlayerHeroInfo& h) { return h.govern; }, isAscend);
}
// Heroes with the same `assign_id` end up next to each other, in store order within that group.
PlayerSortHero::InfoList PlayerSortHero::GetInfoListByComposition(bool isAscend) {
    return SortedBy(GetInfoList(), [](const PlayerHeroInfo& h) { return h.assign_id; }, isAscend);
}

// Hero gallery.

PlayerSortCollection::InfoList PlayerSortCollection::GetInfoList() { return PlayerHeroCollection::Instance().GetInfoList(); }
PlayerSortCollection::InfoList PlayerSortCollection::GetInfoListByGrade(bool) {
    return SortedBy(GetInfoList(), [](const PlayerHeroCollectionInfo& c) { return c.grade; }, [](const PlayerHeroCollectionInfo& c) { return c.id; },
                    kDescend);
}
PlayerSortCollection::InfoList PlayerSortCollection::GetInfoListByType(bool) {
    return SortedBy(GetInfoList(), [](const PlayerHeroCollectionInfo& c) { return c.jobId; },
                    [](const PlayerHeroCollectionInfo& c) { return c.grade; }, kDescend);
}

// Islands.

namespace {
// The common source of the day, grade and environment views, so a change to these statuses reaches
// all three. The composition view passes its own copy of the same pair.
PlayerSortIsland::RxInfoList OwnedIslands() {
    return PlayerIsland::Instance().GetRxInfosByStatus({PlayerIslandStatus::Normal, PlayerIslandStatus::Occupy});
}
} // namespace

PlayerSortIsland::RxInfoList PlayerSortIsland::GetRxInfoList() { return PlayerIsland::Instance().GetRxInfosByStatus({}); }
PlayerSortIsland::RxInfoList PlayerSortIsland::GetRxInfoListByDay(bool) {
    return SortedBy(OwnedIslands(), [](const PlayerIslandInfo& i) { return i.uid; }, kDescend);
}
PlayerSortIsland::RxInfoList PlayerSortIsland::GetRxInfoListByGrade(bool) {
    return SortedBy(OwnedIslands(), [](const PlayerIslandInfo& i) { return i.degree; }, kDescend);
}
PlayerSortIsland::RxInfoList PlayerSortIsland::GetRxInfoListByEnv(bool) {
    return SortedBy(OwnedIslands(), [](const PlayerIslandInfo& i) { return i.env; }, kDescend);
}
// No sort happens here: the order is the one the store returns, and only entries without a record
// are dropped.
PlayerSortIsland::RxInfoList PlayerSortIsland::GetRxInfoListByComposition(bool) {
    return WithoutMissing(PlayerIsland::Instance().GetRxInfoListWithHero({PlayerIslandStatus::Normal, PlayerIslandStatus::Occupy}));
}

// Fleets.

PlayerSortFleet::InfoList PlayerSortFleet::GetInfoList() { return PlayerFleet::Instance().GetInfoList(); }
PlayerSortFleet::InfoList PlayerSortFleet::GetInfoListByDay(bool) {
    return SortedBy(GetInfoList(), [](const PlayerFleetInfo& f) { return f.uid; }, kDescend);
}
PlayerSortFleet::InfoList PlayerSortFleet::GetInfoListByType(bool) {
    return SortedBy(GetInfoList(), [](const PlayerFleetInfo& f) { return f.body_type; }, kDescend);
}
PlayerSortFleet::InfoList PlayerSortFleet::GetInfoListByComposition(bool) {
    return FrontPlaced(GetInfoList(), [](const PlayerFleetInfo& f) { return PlayerFleet::HasCommander(f.uid); });
}
PlayerSortFleet::RxInfoList PlayerSortFleet::GetRxInfoList() {
    RxInfoList list;
    // Copies the entry pointers into a local list, so that dropping missing ones does not touch
    // the store's observable collection.
    for (const auto& entry : *PlayerFleet::Instance().RxInfoList) list.push_back(entry);
    return WithoutMissing(std::move(list));
}
// The day, type and composition views below start from this list, so a change to what it holds
// changes them as well.
PlayerSortFleet::RxInfoList PlayerSortFleet::GetRxInfoListByGrade(bool) { return WithoutMissing(PlayerFleet::Instance().GetRxInfoListWithPreset()); }
PlayerSortFleet::RxInfoList PlayerSortFleet::GetRxInfoListByDay(bool isAscend) {
    return SortedBy(GetRxInfoListByGrade(isAscend), [](const PlayerFleetInfo& f) { return f.uid; }, kDescend);
}
PlayerSortFleet::RxInfoList PlayerSortFleet::GetRxInfoListByType(bool isAscend) {
    return SortedBy(GetRxInfoListByGrade(isAscend), [](const PlayerFleetInfo& f) { return f.body_type; }, kDescend);
}
// `uid` names a preset, not a fleet. The preset is looked up again for every fleet tested.
PlayerSortFleet::RxInfoList PlayerSortFleet::GetRxInfoListByComposition(std::int64_t uid, bool isAscend) {
    return FrontPlaced(GetRxInfoListByGrade(isAscend), [uid](const PlayerFleetInfo& f) { return CompareByUid(uid, f); });
}

bool PlayerSortFleet::CompareByUid(std::int64_t uid, const PlayerFleetInfo& fleet) {
    const auto preset = PlayerFleetPreset::Instance().GetInfoOrNullById(uid);
    // An unknown preset matches no fleet, so the composition view then returns the ready fleets in
    // their incoming order.
    if (!preset) return false;
    const auto ids = PlayerFleetPresetInfoDto(preset).GetFleetIdsList();
    return std::find(ids.begin(), ids.end(), fleet.uid) != ids.end();
}

// Gremlins and pendants.

template <class Store, auto TypeKey> auto PlayerSortWorn<Store, TypeKey>::GetInfoList() -> InfoList { return Store::Instance().GetInfoList(); }
template <class Store, auto TypeKey> auto PlayerSortWorn<Store, TypeKey>::GetInfoListByDay(bool) -> InfoList {
    return SortedBy(GetInfoList(), [](const auto& r) { return r.uid; }, kDescend);
}
template <class Store, auto TypeKey> auto PlayerSortWorn<Store, TypeKey>::GetInfoListByGrade(bool) -> InfoList {
    return SortedBy(GetInfoList(), [](const auto& r) { return r.grade; }, kDescend);
}
template <class Store, auto TypeKey> auto PlayerSortWorn<Store, TypeKey>::GetInfoListByType(bool) -> InfoList {
    // `TypeKey` is a pointer to member fixed at compile time: `option_type1` for gremlins,
    // `main_type` for pendants.
    return SortedBy(GetInfoList(), [](const auto& r) { return r.*TypeKey; }, kDescend);
}
template <class Store, auto TypeKey> auto PlayerSortWorn<Store, TypeKey>::GetInfoListByComposition(bool) -> InfoList {
    return SortedBy(GetInfoList(), [](const auto& r) { return r.assign_id; }, kDescend);
}

// The member bodies are defined only in this source file, so other users link against these two
// instantiations. A further store needs its own line here as well as the extern declaration in the
// header.
template class PlayerSortWorn<PlayerGremlin, &PlayerGremlinInfo::option_type1>;
template class PlayerSortWorn<PlayerPendant, &PlayerPendantInfo::main_type>;

// Gremlin parts.

PlayerSortInventory::InfoList PlayerSortInventory::GetInfoList() { return PlayerInventory::Instance().GetGremlinPartsInfoList(); }
// Parts are ordered by `updatedAt`, unlike the other day views, which use `uid`.
PlayerSortInventory::InfoList PlayerSortInventory::GetInfoListByDay(bool) {
    return SortedBy(GetInfoList(), [](const PlayerInventoryInfo& i) { return i.updatedAt; }, kDescend);
}
PlayerSortInventory::InfoList PlayerSortInventory::GetInfoListByGrade(bool) {
    // The remainder is the last decimal digit, so an item id of 1203 sorts as grade 3. Parts with
    // the same digit keep store order.
    return SortedBy(GetInfoList(), [](const PlayerInventoryInfo& i) { return i.item_id % 10; }, kDescend);
}
// The whole item id is the key, so parts with the same id form one group.
PlayerSortInventory::InfoList PlayerSortInventory::GetInfoListByType(bool) {
    return SortedBy(GetInfoList(), [](const PlayerInventoryInfo& i) { return i.item_id; }, kDescend);
}

} // namespace Norvik::Player
