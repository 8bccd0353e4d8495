/*
 * Turns the sort popup's switches into sort state and that state into ordered record lists, with
 * one controller per kind of list. The shared base lays out the popup, hooks its toggles to the
 * state it was given by reference, and remembers the state at opening so that a caller can ask
 * whether anything changed. Each derived controller gathers records from a player store by the
 * selected filter bits, then passes them through SortByKey with a function that maps a key and a
 * record to numbers. Gathering order matters, because the sort is stable and equal keys keep it.
 * Handlers are replaced on each Show, so the popup writes into the state of the controller that
 * showed it last.
 */
#include "popups/SortPopupControls.h"

#include "player/PlayerSortData.h"
#include "player/PlayerStoreRecords.h"

#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

namespace Norvik::Popups {

using namespace Player;
using G1 = SortData::Group1;

namespace {

// Compared by `primary` first and by `tie` only when the primaries match. A tie of 0 for all
// records means equal primaries stay in list order.
struct SortKey {
    std::int64_t primary = 0;
    std::int64_t tie = 0;
};

// Orders `list` by `keyOf(record)` in the chosen direction, ties by the second key in the same direction,
// equal keys in list order. Keys are read once per record, so the sort compares plain numbers.
template <class P, class KeyOf>
void StableSortBy(std::vector<P>& list, bool ascending, KeyOf keyOf) {
    // The key travels with the record's position in the unsorted list, so sorting swaps small
    // values instead of shared pointers.
    struct Decorated {
        SortKey key;
        std::uint32_t index;
    };
    std::vector<Decorated> keys;
    keys.reserve(list.size());
    // Keys are taken before any record is moved, because `keyOf` still has to read the entries of
    // `list`.
    for (std::uint32_t i = 0; i < list.size(); ++i) keys.push_back({keyOf(list[i]), i});
    auto less = [](const SortKey& a, const SortKey& b) { return a.primary != b.primary ? a.primary < b.primary : a.tie < b.tie; };
    if (ascending) {
        std::stable_sort(keys.begin(), keys.end(), [&](const Decorated& a, const Decorated& b) { return less(a.key, b.key); });
    } else {
        // Descending swaps the arguments instead of reversing an ascending result, which keeps
        // equal keys in list order. Keys 5a, 5b, 7 give 7, 5a, 5b; a reversal would give 7, 5b,
        // 5a.
        std::stable_sort(keys.begin(), keys.end(), [&](const Decorated& a, const Decorated& b) { return less(b.key, a.key); });
    }
    std::vector<P> sorted;
    sorted.reserve(list.size());
    // Each index occurs once in `keys`, so no entry is moved from twice, and the emptied `list` is
    // replaced right after.
    for (const auto& d : keys) sorted.push_back(std::move(list[d.index]));
    list = std::move(sorted);
}

// Drops absent entries; observable entries count as absent without a record.
template <class P> void DropAbsent(std::vector<P>& list) {
    std::erase_if(list, [](const P& p) { return !p; });
}
// This overload is the more specialised one and wins for observable entries. A check of the outer
// pointer alone would let an entry with an empty value through to RecordOf.
template <class T> void DropAbsent(std::vector<std::shared_ptr<engine::ReactiveProperty<std::shared_ptr<T>>>>& list) {
    std::erase_if(list, [](const auto& p) { return !p || !p->Value(); });
}

// Neither overload checks for null, so entries must have passed DropAbsent or an equal test first.
template <class T> const T& RecordOf(const std::shared_ptr<T>& p) { return *p; }
template <class T> const T& RecordOf(const std::shared_ptr<engine::ReactiveProperty<std::shared_ptr<T>>>& p) { return *p->Value(); }

// Sorts by the key that `keyOf(key, record)` gives; a key it does not know (nullopt) leaves the list.
template <class P, class KeyOf>
void SortByKey(std::vector<P>& list, G1 key, bool ascending, KeyOf keyOf) {
    // Has to come before the probe and the sort, since both dereference entries through RecordOf.
    // Absent entries are therefore dropped even when the key turns out to be unknown.
    DropAbsent(list);
    if (list.empty()) return;
    // One record answers for the whole list, because whether a key is known must depend on the key
    // alone. The unchecked dereference in the sort below relies on that: a `keyOf` that returned
    // nullopt for some records only would break it.
    if (!keyOf(key, RecordOf(list.front()))) return;
    StableSortBy(list, ascending, [&](const P& p) { return *keyOf(key, RecordOf(p)); });
}

// Each value of a flag enumeration selected in `set`, in declaration order, with the record value it maps to.
template <class E, class Fn> void ForEachSelected(SortFlagKind kind, E set, int (*mapOf)(E), Fn fn) {
    for (const auto& v : SortDataUtil::Values(kind)) {
        // Skips entries that have no bit or all 31 lower bits set, as neither picks out a single
        // choice.
        if (v.value == 0 || v.value == 0x7FFFFFFF) continue;
        if (!SortDataUtil::IsSelected(static_cast<int>(set), v.value)) continue;
        int mapped = mapOf(static_cast<E>(v.value));
        // A mapped 0 means the flag has no record value. Callers can thus rely on 0 never being
        // among the collected groups.
        if (mapped != 0) fn(mapped);
    }
}

// The records of `store` whose `groupOf(record)` is in `groups`, group by group in the order of `groups`
// and in store order within a group: what filtering the store once per group and joining the parts
// gives. The store is walked once; the chosen records are then moved into their groups' places.
template <class Store, class GroupOf>
std::vector<typename Store::InfoPtr> GroupedBy(const Store& store, const std::vector<int>& groups, GroupOf groupOf) {
    // Counting sort by group. With groups {3, 1} and store values 1a, 3, 2, 1b, `chosen` is 1a, 3,
    // 1b and `placeOf` is 1, 0, 1. The counts in `start` are 0, 1, 2 and become the offsets 0, 1,
    // 3, which yields 3, 1a, 1b.
    std::vector<typename Store::InfoPtr> chosen;
    std::vector<std::size_t> placeOf;
    chosen.reserve(static_cast<std::size_t>(store.Count()));
    placeOf.reserve(static_cast<std::size_t>(store.Count()));
    // One slot more than there are groups: counts are stored one place to the right, so that the
    // running sum turns each slot into the first output position of its group.
    std::vector<std::size_t> start(groups.size() + 1, 0);
    for (const auto& info : Player::Records(store)) {
        const auto it = std::find(groups.begin(), groups.end(), groupOf(*info));
        if (it == groups.end()) continue;
        const auto place = static_cast<std::size_t>(it - groups.begin());
        chosen.push_back(info);
        placeOf.push_back(place);
        ++start[place + 1];
    }
    // With one group the store order is already the result, and with none `chosen` is empty, so
    // nothing selected means an empty list.
    if (groups.size() <= 1) return chosen;
    for (std::size_t g = 1; g < start.size(); ++g) start[g] += start[g - 1];
    std::vector<typename Store::InfoPtr> out(chosen.size());
    // The offset is advanced after each use, which places the next record of the same group
    // directly behind and preserves store order.
    for (std::size_t i = 0; i < chosen.size(); ++i) out[start[placeOf[i]]++] = std::move(chosen[i]);
    return out;
}

// `from` is taken by value so that its elements can be moved out without touching a list the
// caller still holds.
template <class V> void Append(V& to, V from) { to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end())); }

} // namespace

// ---- SortPopupListControl ----

SortPopupListControl::SortPopupListControl(SortPopup& popup, bool& orderBy, SortData::Group1& group1, SortData::Group1 keys,
                                           SortData::Group2 views)
    : SortPopupControl(popup), m_orderBy(&orderBy), m_group1(&group1), m_keys(keys), m_views(views) {
    // Only lays out the toggles; their handlers are set by Init. `orderBy` and `group1` are kept
    // by address, so the state behind them must outlive both this controller and the handlers it
    // leaves in the popup.
    popup.SetViewByGroup(keys, views);
}

// Asks for inactive toggles too, since handlers and on/off states are set while the popup is still
// hidden. The result is empty once the popup is gone.
std::vector<SortToggle*> SortPopupListControl::TogglesOf(Block block) const {
    auto* popup = m_sortPopup.Get();
    if (!popup) return {};
    switch (block) {
    case Block::Single: return popup->GetType1Array(true);
    case Block::Left: return popup->GetType2LeftArray(true);
    case Block::Right: return popup->GetType2RightArray(true);
    }
    return {};
}

// Can be run again at will, because it replaces handlers and does not add to them. It has to
// follow every layout: a toggle created by the layout has no handler yet, and an existing one may
// still write into another list's state.
void SortPopupListControl::Init() {
    auto* popup = m_sortPopup.Get();
    if (!popup) return;
    // The handler captures the state's address and not `this`, so it does not depend on the
    // controller staying alive.
    bool* orderBy = m_orderBy;
    popup->SetChangedOrderBy([orderBy](bool value) { *orderBy = value; });
    // The index is read when the toggle changes, so a toggle laid out again later writes its new bit.
    auto bitWriter = [](SortToggle* one, std::function<int()> get, std::function<void(int)> set) {
        engine::Ref<SortToggle> ref(one);
        return [ref, get = std::move(get), set = std::move(set)](bool on) {
            // The toggle is looked up at the time of the change, and a change from one that no
            // longer exists is ignored.
            auto* me = ref.Get();
            if (!me) return;
            // Only this toggle's bit changes. If the bit is 8 and the state 5, switching on stores
            // 13 and switching off again stores 5. The mask on the off path keeps the sign bit
            // clear.
            int bit = SortDataUtil::BitOf(me->Index());
            set(on ? (get() | bit) : (get() & ~bit & 0x7FFFFFFF));
        };
    };
    SortData::Group1* group1 = m_group1;
    // Moving the choice to another key can take two calls, one clearing the old bit and one
    // setting the new. Between them the state may hold both bits or none.
    for (auto* one : popup->GetGroup1Array(true)) {
        one->onChanged = bitWriter(
            one, [group1] { return static_cast<int>(*group1); }, [group1](int v) { *group1 = static_cast<SortData::Group1>(v); });
    }
    for (const auto& filter : m_filters) {
        for (auto* one : TogglesOf(filter.block)) one->onChanged = bitWriter(one, filter.get, filter.set);
    }
}

void SortPopupListControl::LayOut() {
    if (auto* popup = m_sortPopup.Get()) popup->SetViewByGroup(m_keys, m_views);
}

void SortPopupListControl::Show() {
    // The order counts: the layout decides which toggles exist and which index each has, and Init
    // then points them at this list's state before any toggle is set.
    LayOut();
    Init();
    // The state is remembered before the toggles are touched, so IsSkip compares against what the
    // list had when the popup opened.
    orderBy_last = *m_orderBy;
    m_group1_last = *m_group1;
    for (auto& filter : m_filters) filter.last = filter.get();
    // Both values are passed by copy, so handlers that fire while the toggles are being set cannot
    // shift the target halfway through.
    Group1Setting(*m_group1, *m_orderBy);
    for (const auto& filter : m_filters) {
        // Read once before the loop for the same reason: setting a toggle may write the filter
        // back while the remaining toggles still need the old value.
        int set = filter.get();
        for (auto* one : TogglesOf(filter.block)) {
            if (auto* toggle = one->Toggle()) toggle->SetIsOn(SortDataUtil::IsSelected(set, SortDataUtil::BitOf(one->Index())));
        }
    }
    if (auto* popup = m_sortPopup.Get()) popup->Show();
}

// True when order, key and filters equal their values at the last Show, so the list need not be
// rebuilt. A switch flipped and flipped back counts as unchanged.
bool SortPopupListControl::IsSkip() const {
    if (*m_orderBy != orderBy_last || *m_group1 != m_group1_last) return false;
    for (const auto& filter : m_filters) {
        if (filter.get() != filter.last) return false;
    }
    return true;
}

// ---- Heroes ----

SortPopupHero::SortPopupHero(SortPopup& popup)
    : SortPopupListControl(popup, PlayerSortDataHero::OrderBy, PlayerSortDataHero::Group1,
                           static_cast<G1>(SortData::Group1Composition::_Hero), SortData::Group2::Grade) {
    // Bound before Init runs, since Init and Show walk the filters known at that moment.
    BindFilter(Block::Single, PlayerSortDataHero::GradeFlag);
}

// Heroes come out grade by grade in the order the flags are declared. The stable sort keeps that
// order among heroes with equal keys.
std::vector<SortPopupHero::InfoPtr> SortPopupHero::Filtered() const {
    std::vector<int> grades;
    ForEachSelected(SortFlagKind::Grade, PlayerSortDataHero::GradeFlag, &SortDataUtil::HeroGradeOf,
                    [&](int grade) { grades.push_back(grade); });
    return GroupedBy(PlayerHero::Instance(), grades, [](const PlayerHeroInfo& h) { return h.grade; });
}

void SortPopupHero::Sort(std::vector<InfoPtr>& list) const {
    // Titles, gremlins and pendants may have changed since the totals were cached.
    PlayerHero::Instance().RefreshLocalTotals();
    SortByKey(list, Key(), Ascending(), [](G1 key, const PlayerHeroInfo& h) -> std::optional<SortKey> {
        switch (key) {
        case G1::Day: return SortKey{h.uid, 0};
        // Heroes of one grade are ordered by `img_idx`, in the same direction as the grade.
        case G1::Grade: return SortKey{h.grade, h.img_idx};
        case G1::Attack: return SortKey{h.LocalTotalAttack, 0};
        case G1::Defence: return SortKey{h.LocalTotalDefence, 0};
        case G1::Govern: return SortKey{h.LocalTotalGovern, 0};
        case G1::Composition: return SortKey{h.assign_id, 0};
        default: return std::nullopt;
        }
    });
}

std::vector<SortPopupHero::InfoPtr> SortPopupHero::LoadInfoList() {
    auto list = Filtered();
    Sort(list);
    return list;
}

std::vector<SortPopupHero::InfoPtr> SortPopupHero::LoadInfoListByFleet() {
    auto list = Filtered();
    // Leaves out only heroes on an island; those already on a fleet stay in the list. Filtering
    // first also spares the sort their keys.
    std::erase_if(list, [](const InfoPtr& h) { return h && h->status == PlayerHeroStatus::Island; });
    Sort(list);
    return list;
}

std::vector<SortPopupHero::InfoPtr> SortPopupHero::LoadInfoListByIsland() {
    auto list = Filtered();
    // The mirror case: heroes on a fleet are left out, those on an island stay.
    std::erase_if(list, [](const InfoPtr& h) { return h && h->status == PlayerHeroStatus::Fleet; });
    Sort(list);
    return list;
}

// ---- Hero collection ----

SortPopupCollection::SortPopupCollection(SortPopup& popup)
    : SortPopupListControl(popup, PlayerSortDataHeroCollection::OrderBy, PlayerSortDataHeroCollection::Group1,
                           static_cast<G1>(SortData::Group1Composition::_Collection), SortData::Group2::Grade) {
    BindFilter(Block::Single, PlayerSortDataHeroCollection::GradeFlag);
}

std::vector<SortPopupCollection::InfoPtr> SortPopupCollection::LoadInfoList() {
    std::vector<InfoPtr> list;
    auto& store = PlayerHeroCollection::Instance();
    ForEachSelected(SortFlagKind::Grade, PlayerSortDataHeroCollection::GradeFlag, &SortDataUtil::HeroGradeOf,
                    [&](int grade) { Append(list, store.GetInfoLIstByGrade(grade)); });
    SortByKey(list, Key(), Ascending(), [](G1 key, const PlayerHeroCollectionInfo& c) -> std::optional<SortKey> {
        // Only these two keys are known here. Within one `jobId` the entries stay in the grade
        // order in which they were appended.
        if (key == G1::Grade) return SortKey{c.grade, 0};
        if (key == G1::Type) return SortKey{c.jobId, 0};
        return std::nullopt;
    });
    return list;
}

// ---- Fleets ----

namespace {
// For Composition this reads `LocalAssignId`, so AssignPass has to run before the sort.
std::optional<SortKey> FleetKey(G1 key, const PlayerFleetInfo& f) {
    switch (key) {
    case G1::Day: return SortKey{f.uid, 0};
    // Compares ship classes and not body types, so different bodies of one class tie and keep
    // their gathered order.
    case G1::Type: return SortKey{PlayerFleetInfo::ShipClassOf(f.body_type), 0};
    case G1::Composition: return SortKey{f.LocalAssignId, 0};
    default: return std::nullopt;
    }
}

// Gives each listed fleet commanded by a hero that hero's uid; when two heroes name one fleet, the first
// in store order wins.
template <class P> void AssignPass(const std::vector<P>& list) {
    std::map<std::int64_t, std::int64_t> commanders;
    for (const auto& hero : PlayerHero::Instance().GetInfoListByStatus(PlayerHeroStatus::Fleet)) {
        if (hero) commanders.emplace(hero->assign_id, hero->uid);
    }
    for (const auto& p : list) {
        if (!p) continue;
        // Writes into the shared record itself, so the value is visible to other holders of that
        // fleet and not just in this list.
        auto& fleet = const_cast<PlayerFleetInfo&>(RecordOf(p));
        if (auto it = commanders.find(fleet.uid); it != commanders.end()) fleet.LocalAssignId = it->second;
    }
}
} // namespace

SortPopupFleet::SortPopupFleet(SortPopup& popup)
    : SortPopupListControl(popup, PlayerSortDataFleet::OrderBy, PlayerSortDataFleet::Group1,
                           static_cast<G1>(SortData::Group1Composition::_Fleet), SortData::Group2::Fleet) {
    BindFilter(Block::Single, PlayerSortDataFleet::Flag);
}

// Returns the controller's own list. The next call overwrites it, so a caller that needs the old
// content must copy it.
std::vector<SortPopupFleet::InfoPtr>& SortPopupFleet::LoadInfoList() {
    std::vector<int> hulls;
    ForEachSelected(SortFlagKind::Fleet, PlayerSortDataFleet::Flag, &SortDataUtil::HullClassOf, [&](int hull) { hulls.push_back(hull); });
    m_infoList = GroupedBy(PlayerFleet::Instance(), hulls,
                           [](const PlayerFleetInfo& f) { return PlayerFleetInfo::ShipClassOf(f.body_type); });
    if (Key() == G1::Composition) AssignPass(m_infoList);
    SortByKey(m_infoList, Key(), Ascending(), &FleetKey);
    return m_infoList;
}

std::vector<SortPopupFleet::RxInfoPtr>& SortPopupFleet::LoadRxInfoList() {
    m_rxInfoList.clear();
    auto& store = PlayerFleet::Instance();
    ForEachSelected(SortFlagKind::Fleet, PlayerSortDataFleet::Flag, &SortDataUtil::HullClassOf,
                    [&](int hull) { Append(m_rxInfoList, store.GetRxInfoListByBodyType(hull)); });
    // Needed ahead of AssignPass, which checks the outer pointer but not whether the observable
    // holds a record.
    DropAbsent(m_rxInfoList);
    if (Key() == G1::Composition) AssignPass(m_rxInfoList);
    SortByKey(m_rxInfoList, Key(), Ascending(), &FleetKey);
    return m_rxInfoList;
}

// ---- Fleet weapons ----

SortPopupWeaponEquip::SortPopupWeaponEquip(SortPopup& popup)
    : SortPopupListControl(popup, PlayerSortDataWeapon::OrderBy, PlayerSortDataWeapon::Group1,
                           static_cast<G1>(SortData::Group1Composition::_FleetWeapon), SortData::Group2::FleetWeapon) {
    BindFilter(Block::Single, PlayerSortDataWeapon::Flag);
}

void SortPopupWeaponEquip::Show(std::vector<int> partGroupsInOtherSlots) {
    // Kept until the next call of this overload, because LoadRxInfoList uses it to ask the store
    // which parts to offer.
    m_partGroupsInOtherSlots = std::move(partGroupsInOtherSlots);
    SortPopupListControl::Show();
}

// Builds the list in the order filter, current part, sort, move to front. `partInfoCur` is the id
// of the part in use; 0 or less means there is none, and both special steps are skipped.
std::vector<SortPopupWeaponEquip::RxInfoPtr>& SortPopupWeaponEquip::LoadRxInfoList(std::int64_t partInfoCur) {
    m_rxInfoList.clear();
    auto& store = PlayerFleetPart::Instance();
    auto offered = store.GetUnlockedRxInfoListBy(FleetPartKind::Weapon, m_partGroupsInOtherSlots);
    DropAbsent(offered);
    ForEachSelected(SortFlagKind::FleetWeapon, PlayerSortDataWeapon::Flag, &SortDataUtil::WeaponClassOf, [&](int cls) {
        for (const auto& entry : offered) {
            // The class is the hundreds digit of the id: 2345 / 100 is 23, and 23 % 10 is 3.
            if ((entry->Value()->id / 100) % 10 == cls) m_rxInfoList.push_back(entry);
        }
    });
    // Checks for null because an entry added by id below has not been through DropAbsent yet;
    // SortByKey does that later.
    auto isCurrent = [partInfoCur](const RxInfoPtr& e) { return e && e->Value() && e->Value()->id == partInfoCur; };
    // The current part is listed even when the class filter excludes it, and the check avoids
    // listing it twice.
    if (partInfoCur > 0 && std::none_of(m_rxInfoList.begin(), m_rxInfoList.end(), isCurrent)) {
        if (auto entry = store.GetRxInfoById(partInfoCur)) m_rxInfoList.push_back(entry);
    }
    SortByKey(m_rxInfoList, Key(), Ascending(), [](G1 key, const PlayerFleetPartInfo& p) -> std::optional<SortKey> {
        if (key == G1::Day) return SortKey{p.id, 0};
        // Sorts by the last two digits of the id, so 2345 counts as 45 and parts of different
        // classes can tie.
        if (key == G1::Type) return SortKey{p.id % 100, 0};
        return std::nullopt;
    });
    if (partInfoCur > 0) {
        auto it = std::find_if(m_rxInfoList.begin(), m_rxInfoList.end(), isCurrent);
        // Has to follow the sort, which would move the part again. The rotation turns a, b, c, d
        // with c current into c, a, b, d, so the others keep their sorted order.
        if (it != m_rxInfoList.end() && it != m_rxInfoList.begin()) std::rotate(m_rxInfoList.begin(), it, it + 1);
    }
    return m_rxInfoList;
}

// ---- Gremlins ----

SortPopupGremlinBase::SortPopupGremlinBase(SortPopup& popup, bool& orderBy, SortData::Group1& group1, SortData::Group2 view,
                                           SortData::GremlinFlag& flag, int offered, bool withTies, bool incubatingFirst)
    : SortPopupListControl(popup, orderBy, group1, static_cast<G1>(SortData::Group1Composition::_Gremlin), view),
      m_flag(&flag), m_offered(offered), m_withTies(withTies), m_incubatingFirst(incubatingFirst) {
    BindFilter(Block::Single, flag);
}

std::vector<SortPopupGremlinBase::InfoPtr> SortPopupGremlinBase::LoadInfoList() {
    std::vector<InfoPtr> list;
    auto& store = PlayerGremlin::Instance();
    // Restricts the stored selection to what this view offers. A selection of 7 with 5 offered
    // leaves 5, so a bit without a toggle here cannot bring in records.
    auto selected = static_cast<SortData::GremlinFlag>(static_cast<int>(*m_flag) & m_offered);
    std::vector<int> species;
    ForEachSelected(SortFlagKind::Gremlin, selected, &SortDataUtil::SpeciesOf, [&](int one) { species.push_back(one); });
    // Incubating gremlins are never in a species' list.
    list = GroupedBy(store, species, [](const PlayerGremlinInfo& g) {
        // Group 0 matches nothing, because ForEachSelected never passes on a mapped 0.
        return g.status == PlayerGremlinStatus::Incubation ? 0 : g.species_id;
    });
    bool ties = m_withTies;
    SortByKey(list, Key(), Ascending(), [ties](G1 key, const PlayerGremlinInfo& g) -> std::optional<SortKey> {
        switch (key) {
        case G1::Day: return SortKey{g.uid, 0};
        // With ties on, the second key follows the chosen direction too: descending by grade puts
        // the higher uid first among equals. With ties off, equal grades stay in species order.
        case G1::Grade: return SortKey{g.grade, ties ? g.uid : 0};
        case G1::Type: return SortKey{g.species_id, ties ? g.grade : 0};
        case G1::Composition: return SortKey{g.assign_id, ties ? g.grade : 0};
        default: return std::nullopt;
        }
    });
    // Done after the sort and outside the species filter, so incubating gremlins lead the list
    // whatever key is chosen. Each goes in at the front, so x, y from the store appear as y, x.
    if (m_incubatingFirst) {
        for (auto& g : store.GetInfoListByIncubation()) {
            if (g) list.insert(list.begin(), std::move(g));
        }
    }
    return list;
}

SortPopupGremlin::SortPopupGremlin(SortPopup& popup)
    : SortPopupGremlinBase(popup, PlayerSortDataGremlin::OrderBy, PlayerSortDataGremlin::Group1, SortData::Group2::Gremlin,
                           PlayerSortDataGremlin::GremlinFlag, 0x7FFFFFFF, true, true) {}

// Offers only the battle species, orders equal keys by gathering order and adds no incubating
// gremlins. The support variant below differs only in its state, view and species mask.
SortPopupGremlinBattle::SortPopupGremlinBattle(SortPopup& popup)
    : SortPopupGremlinBase(popup, PlayerSortDataGremlinBattle::OrderBy, PlayerSortDataGremlinBattle::Group1,
                           SortData::Group2::BattleGremlin, PlayerSortDataGremlinBattle::GremlinBattleFlag,
                           static_cast<int>(SortData::GremlinComposition::_battle), false, false) {}

SortPopupGremlinSupport::SortPopupGremlinSupport(SortPopup& popup)
    : SortPopupGremlinBase(popup, PlayerSortDataGremlinSupport::OrderBy, PlayerSortDataGremlinSupport::Group1,
                           SortData::Group2::SupportGremlin, PlayerSortDataGremlinSupport::GremlinSupportFlag,
                           static_cast<int>(SortData::GremlinComposition::_support), false, false) {}

// ---- Gremlin parts ----

SortPopupGremlinParts::SortPopupGremlinParts(SortPopup& popup)
    : SortPopupListControl(popup, PlayerSortDataGremlinParts::OrderBy, PlayerSortDataGremlinParts::Group1,
                           static_cast<G1>(SortData::Group1Composition::_GremlinParts), SortData::Group2::GremlinParts) {
    BindFilter(Block::Single, PlayerSortDataGremlinParts::GremlinPartsFlag);
}

std::vector<SortPopupGremlinParts::InfoPtr> SortPopupGremlinParts::LoadInfoList() {
    std::vector<InfoPtr> list;
    auto& store = PlayerInventory::Instance();
    ForEachSelected(SortFlagKind::GremlinParts, PlayerSortDataGremlinParts::GremlinPartsFlag, &SortDataUtil::PartsKindOf,
                    [&](int kind) { Append(list, store.GetGremlinPartsInfoList(static_cast<GremlinPartsKind>(kind))); });
    SortByKey(list, Key(), Ascending(), [](G1 key, const PlayerInventoryInfo& i) -> std::optional<SortKey> {
        switch (key) {
        case G1::Day: return SortKey{i.updatedAt.Ticks(), 0};
        // The grade is read from the last digit of the item id, so 1203 sorts as 3.
        case G1::Grade: return SortKey{i.item_id % 10, 0};
        case G1::Type: return SortKey{static_cast<std::int64_t>(i.gremlinPartsKind), 0};
        default: return std::nullopt;
        }
    });
    return list;
}

// ---- Pendants ----

SortPopupPendant::SortPopupPendant(SortPopup& popup)
    : SortPopupListControl(popup, PlayerSortDataPendant::OrderBy, PlayerSortDataPendant::Group1,
                           static_cast<G1>(SortData::Group1Composition::_Pendant), SortData::Group2::Pendant) {
    BindFilter(Block::Single, PlayerSortDataPendant::PendantFlag);
}

// Shared by the pendant list and the equip list, so that both order alike. For a key without a
// case here the list keeps its order.
void SortPopupPendant::SortPendants(std::vector<InfoPtr>& list, SortData::Group1 key, bool ascending) {
    SortByKey(list, key, ascending, [](G1 k, const PlayerPendantInfo& p) -> std::optional<SortKey> {
        switch (k) {
        case G1::Day: return SortKey{p.uid, 0};
        case G1::Grade: return SortKey{p.grade, 0};
        case G1::Level: return SortKey{p.level, 0};
        default: return std::nullopt;
        }
    });
}

std::vector<SortPopupPendant::InfoPtr> SortPopupPendant::LoadInfoList() {
    std::vector<InfoPtr> list;
    auto& store = PlayerPendant::Instance();
    ForEachSelected(SortFlagKind::Pendant, PlayerSortDataPendant::PendantFlag, &SortDataUtil::PendantMainTypeOf,
                    [&](int type) { Append(list, store.GetInfoListByMainType(type)); });
    SortPendants(list, Key(), Ascending());
    return list;
}

// Uses the same order and key state as SortPopupPendant, so a change made in one list also applies
// to the other. It binds no filter, which leaves the key and the order as its only settings.
SortPopupPendantEquip::SortPopupPendantEquip(SortPopup& popup)
    : SortPopupListControl(popup, PlayerSortDataPendant::OrderBy, PlayerSortDataPendant::Group1,
                           static_cast<G1>(SortData::Group1Composition::_Pendant), SortData::Group2::None) {}

// A null argument is ignored and the gremlin set earlier stays in effect.
void SortPopupPendantEquip::SetGremlinInfo(std::shared_ptr<PlayerGremlinInfo> info) {
    if (info) m_gremlinInfo = std::move(info);
}

std::vector<SortPopupPendantEquip::InfoPtr> SortPopupPendantEquip::LoadInfoList() {
    std::vector<InfoPtr> list;
    // Until a gremlin has been set the list stays empty, which the sort accepts.
    if (m_gremlinInfo) list = PlayerPendant::Instance().GetEquipableInfoListByGremlinInfo(*m_gremlinInfo);
    SortPopupPendant::SortPendants(list, Key(), Ascending());
    return list;
}

// ---- Islands ----

SortPopupIsland::SortPopupIsland(SortPopup& popup)
    : SortPopupListControl(popup, PlayerSortDataIsland::OrderBy, PlayerSortDataIsland::Group1,
                           static_cast<G1>(SortData::Group1Composition::_Island),
                           SortData::Group2::Island | SortData::Group2::IslandGrade) {
    BindFilter(Block::Left, PlayerSortDataIsland::Flag);
    BindFilter(Block::Right, PlayerSortDataIsland::GradeFlag);
}

// Environments select islands in, grades then take islands out, and two stable sorts follow. The
// result is the controller's own list, overwritten by the next call.
std::vector<SortPopupIsland::RxInfoPtr>& SortPopupIsland::LoadRxInfoList() {
    m_rxInfoList.clear();
    auto candidates = PlayerIsland::Instance().GetRxInfosByStatus({"N", "O"});
    // From here on the loops and sorts read `Value()` unchecked and depend on this step.
    DropAbsent(candidates);
    ForEachSelected(SortFlagKind::Island, PlayerSortDataIsland::Flag, &SortDataUtil::IslandEnvOf, [&](int env) {
        for (const auto& entry : candidates) {
            if (entry->Value()->env == env) m_rxInfoList.push_back(entry);
        }
    });
    for (const auto& v : SortDataUtil::Values(SortFlagKind::Grade)) {
        if (v.value == 0 || v.value == 0x7FFFFFFF) continue;
        if (SortDataUtil::IsSelected(static_cast<int>(PlayerSortDataIsland::GradeFlag), v.value)) continue;
        int degree = SortDataUtil::IslandDegreeOf(static_cast<SortData::GradeFlag>(v.value));
        // Removes the degree of each grade that is switched off. An island whose degree belongs to
        // no grade flag is therefore never filtered out by grade.
        if (degree != 0) std::erase_if(m_rxInfoList, [degree](const RxInfoPtr& e) { return e->Value()->degree == degree; });
    }
    bool ascending = Ascending();
    // Sorting by size first makes size the second key of the stable sort below. Descending by
    // grade, degree and size pairs 2/10, 2/30, 1/20 end up as 2/30, 2/10, 1/20. Size order also
    // remains when the key is unknown.
    StableSortBy(m_rxInfoList, ascending, [](const RxInfoPtr& e) { return SortKey{e->Value()->max_size, 0}; });
    std::map<std::int64_t, std::int64_t> governors;
    // The map from island to governing hero is filled for this key alone, as no other key reads
    // it. If two heroes name one island, the first in the store's list counts.
    if (Key() == G1::Composition) {
        for (const auto& hero : PlayerHero::Instance().GetInfoListByStatus(PlayerHeroStatus::Island)) {
            if (hero) governors.emplace(hero->assign_id, hero->uid);
        }
    }
    SortByKey(m_rxInfoList, Key(), ascending, [&governors](G1 key, const PlayerIslandInfo& i) -> std::optional<SortKey> {
        switch (key) {
        case G1::Day: return SortKey{i.uid, 0};
        case G1::Grade: return SortKey{i.degree, 0};
        case G1::Environment: return SortKey{i.env, 0};
        case G1::Composition: {
            auto it = governors.find(i.uid);
            // An island without a governor gets 0, which puts it ahead of positive uids when
            // ascending and behind them when descending.
            return SortKey{it == governors.end() ? 0 : it->second, 0};
        }
        default: return std::nullopt;
        }
    });
    return m_rxInfoList;
}

} // namespace Norvik::Popups
