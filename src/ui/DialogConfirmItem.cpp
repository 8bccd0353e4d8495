/*
 * Sorts ids into reward kinds by an ordered range table, looks up what a tile shows in the item
 * and gremlin tables, and splits entry lists by kind. The list filters read the entry's `kind`
 * field, not its id, and only the hero and gremlin constructors set that field. Entries from the
 * other constructors keep None and count as neither.
 */
#include "ui/DialogConfirmItem.h"

#include "core/TermLookup.h"
#include "data/GremlinTables.h"
#include "data/ItemTables.h"
#include "player/PlayerRewardUtil.h"

#include <limits>

namespace Norvik {

namespace {

struct IdRange {
    int from, to;  // inclusive
    DialogRewardKind kind;
};

// Tested in order; the first range holding the id wins.
constexpr IdRange kRanges[] = {
    {401, 409, DialogRewardKind::Discover},
    {std::numeric_limits<int>::min(), 600, DialogRewardKind::Item},
    {601, 699, DialogRewardKind::Booster},
    {700, 1000, DialogRewardKind::Item},
    {1001, 1899, DialogRewardKind::GremlinParts},
    {1900, 1900, DialogRewardKind::Item},
    {1901, 1919, DialogRewardKind::Pendant},
    {4001, 4009, DialogRewardKind::Credit},
    {5001, 5009, DialogRewardKind::Gold},
    {6001, 6009, DialogRewardKind::Mineral},
    {7501, 7509, DialogRewardKind::Fyrite},
    {8001, 8009, DialogRewardKind::Crimsonite},
    {8501, 8509, DialogRewardKind::Razulite},
    {9001, 9009, DialogRewardKind::Rainbow},
};

// False for a null entry too, so a caller that negates it has to test for null itself.
bool IsHeroOrGremlin(const DialogConfirmItemPtr& item) {
    return item && (item->kind == DialogRewardKind::Hero || item->kind == DialogRewardKind::Gremlin);
}

} // namespace

DialogRewardKind DialogConfirmItem::KindOfId(int id) {
    // The narrow 401..409 row must stay ahead of the open-ended one up to 600: 405 gives Discover,
    // while 400, 0 and negative ids give Item.
    for (const IdRange& r : kRanges)
        if (id >= r.from && id <= r.to) return r.kind;
    // Gaps such as 1950 or 4010 and everything above 9009 count as items, hero picture ids
    // included.
    return DialogRewardKind::Item;
}

// Narrower than the Discover range: 408 is of that kind but has no text.
std::string DialogConfirmItem::DiscoverDesc(int itemId) {
    switch (itemId) {
    case 405: return TermLookup::GetValue("info_discover_instant_405");
    case 406: return TermLookup::GetValue("info_discover_instant_406");
    case 407: return TermLookup::GetValue("info_discover_instant_407");
    default: return {};
    }
}

// A missing row loses the count as well: an unknown id with count 5 gives 0, an empty name and 0.
DialogConfirmItem::Values DialogConfirmItem::ItemValues(int itemId, int count) {
    const ItemInfo* row = ItemTable::Instance().GetInfoById(itemId);
    if (!row) return {};
    return {row->id, row->name, count};
}

// `id` may be a resource id, so it is translated first and the result is the key into the item
// table.
DialogConfirmItem::Values DialogConfirmItemRewardResource::GetValues() const {
    return ItemValues(Player::PlayerRewardUtil::GetSpriteIdByReward(id), cnt);
}

// Without a table row the species id is still given as picture id and only the name is empty.
DialogConfirmItem::Values DialogConfirmItemRewardGremlin::GetValues() const {
    const GremlinData* row = GremlinDataTable::Instance().GetInfoById(info.species_id);
    return {info.species_id, row ? row->name : std::string(), 0};
}

DialogConfirmItemList DialogConfirmItem::GetExceptHeroOrGremlins(const DialogConfirmItemList& items) {
    DialogConfirmItemList out;
    for (const auto& item : items)
        if (item && !IsHeroOrGremlin(item)) out.push_back(item);
    return out;
}

DialogConfirmItemList DialogConfirmItem::GetOnlyHeroOrGremlins(const DialogConfirmItemList& items) {
    DialogConfirmItemList out;
    for (const auto& item : items)
        if (IsHeroOrGremlin(item)) out.push_back(item);
    return out;
}

// Every non-null entry lands in exactly one list: hero, null, gold, gremlin gives one entry in
// each. The entries themselves stay shared with the input.
std::tuple<DialogConfirmItemList, DialogConfirmItemList, DialogConfirmItemList> DialogConfirmItem::GetHeroAndGremlinAndOthers(
    const DialogConfirmItemList& items) {
    DialogConfirmItemList heroes, gremlins, others;
    for (const auto& item : items) {
        if (!item) continue;
        if (item->kind == DialogRewardKind::Hero) heroes.push_back(item);
        else if (item->kind == DialogRewardKind::Gremlin) gremlins.push_back(item);
        else others.push_back(item);
    }
    return {std::move(heroes), std::move(gremlins), std::move(others)};
}

} // namespace Norvik
