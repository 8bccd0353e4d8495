/*
 * Keeps one record per item row and answers questions about counts, categories, gremlin parts and
 * recruit tickets. Init lays down the zero-count records, the two count setters change and publish
 * them, and the queries scan the store. Most list queries go through Filter and return records;
 * those that need the store's entries walk it by index instead. Because unowned items have records
 * too, a query about what is held must also test the count.
 */
#include "player/PlayerInventory.h"

#include "player/PlayerInventoryUtil.h"

#include "core/GameConstant.h"
#include "data/ItemTables.h"

namespace Norvik::Player {

// Does not empty the store first, so it must run on an empty one: from the constructor, or after
// the base Clear.
void PlayerInventory::Init() {
    for (const ItemInfo* row : ItemTable::Instance().GetInfoArray()) {
        auto info = std::make_shared<Info>();
        info->item_id = row->id;
        info->type = row->type;
        info->attribute = row->attribute;
        info->level = row->level;
        info->item_cnt = 0;
        info->updatedAt = row->updatedAt;
        info->gremlinPartsKind = GremlinPartsKindUtil::GetPartKind(row->id);
        AddInfo(std::move(info));
    }
}

void PlayerInventory::Clear() {
    // The base must empty the store before Init fills it; in the opposite order the new records
    // would be wiped and later count updates would find nothing to change.
    PlayerBaseRxInfo::Clear();
    Init();
}

// Keeps store order and hands the predicate a reference, so it relies on the store list holding no
// null records.
template <class Pred>
std::vector<PlayerInventory::InfoPtr> PlayerInventory::Filter(Pred pred) const {
    std::vector<InfoPtr> list;
    for (const auto& info : GetInfoList()) {
        if (pred(*info)) list.push_back(info);
    }
    return list;
}

int PlayerInventory::GetNumberById(int item_id) const {
    auto info = GetInfoOrNull(item_id);
    return info ? info->item_cnt : 0;
}

bool PlayerInventory::SetItemCount(int item_id, int item_cnt) {
    auto info = GetInfoOrNull(item_id);
    if (!info) return false;
    // The count is written before UpdateInfo, so what gets published already carries it. Applying
    // the same reply twice leaves the same count, unlike AddItemCount.
    info->item_cnt = item_cnt;
    return UpdateInfo(info, true);
}

bool PlayerInventory::AddItemCount(int item_id, int item_cnt) {
    auto info = GetInfoOrNull(item_id);
    if (!info) return false;
    // Takes a difference, not a total: 5 in stock and a reply of 3 gives 8, and a negative value
    // lowers the count.
    info->item_cnt += item_cnt;
    return UpdateInfo(info, true);
}

// A result of 0 can mean a level 0 item or an id without a record.
int PlayerInventory::GetLevelById(std::int64_t item_id) const {
    auto info = GetInfoOrNull(item_id);
    return info ? info->level : 0;
}

std::vector<PlayerInventory::InfoPtr> PlayerInventory::GetInfosByCategory(InventoryCategoryKind kind) const {
    // Uses the list rules rather than ToCategory, so a record may appear in two categories: a type
    // 9 book with attribute 1 and id 200 is listed under both ability and skill.
    return Filter([kind](const Info& info) { return PlayerInventoryUtil::IsFilter(kind, &info); });
}

int PlayerInventory::GetItemCountFrom(const std::vector<InfoPtr>& infos) {
    int total = 0;
    for (const auto& info : infos) {
        // Null entries are skipped, but a record listed twice is counted twice.
        if (info) total += info->item_cnt;
    }
    return total;
}

std::vector<PlayerInventory::InfoPtr> PlayerInventory::GetInfoListForInventoryWindow() const {
    return Filter([](const Info& info) { return PlayerInventoryUtil::IsFilterInventoryWindow(&info); });
}

std::vector<PlayerInventory::RxInfoPtr> PlayerInventory::GetGremlinPartsRxInfoList() const {
    std::vector<RxInfoPtr> list;
    for (int i = 0; i < Count(); ++i) {
        auto entry = GetRxInfoByIndex(i);
        // The filter accepts a null record, so an entry without a value is simply left out.
        if (entry && PlayerInventoryUtil::IsFilterGremlinPart(entry->Value().get())) list.push_back(entry);
    }
    return list;
}

std::vector<PlayerInventory::InfoPtr> PlayerInventory::GetGremlinPartsInfoList() const {
    return Filter([](const Info& info) { return PlayerInventoryUtil::IsFilterGremlinPart(&info) && info.item_cnt > 0; });
}

std::vector<PlayerInventory::InfoPtr> PlayerInventory::GetGremlinPartsInfoList(GremlinPartsKind kind) const {
    return Filter([kind](const Info& info) {
        return PlayerInventoryUtil::IsFilterGremlinPart(&info) && info.item_cnt > 0 && info.gremlinPartsKind == kind;
    });
}

std::vector<std::int64_t> PlayerInventory::GetGremlinPartsIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& info : GetGremlinPartsInfoList()) ids.push_back(info->item_id);
    return ids;
}

std::tuple<bool, bool, bool> PlayerInventory::ExitsGremlinParts() const {
    bool egg = false, tonic = false, tube = false;
    for (const auto& info : GetInfoList()) {
        if (!PlayerInventoryUtil::IsFilterGremlinPart(info.get())) continue;
        egg = egg || info->gremlinPartsKind == GremlinPartsKind::Egg;
        tonic = tonic || info->gremlinPartsKind == GremlinPartsKind::Tonic;
        tube = tube || info->gremlinPartsKind == GremlinPartsKind::Tube;
    }
    return {egg, tonic, tube};
}

std::optional<std::vector<PlayerInventory::RxInfoPtr>> PlayerInventory::GetHeroInviteTiket(int ticketType) const {
    int itemId = 0;
    switch (ticketType) {
    case 1: itemId = GameConstant::ITEM_ID_HERO_RECRUIT_TICKER_NORMAL; break;
    case 2: itemId = GameConstant::ITEM_ID_HERO_RECRUIT_TICKER_ADV; break;
    case 3: itemId = GameConstant::ITEM_ID_HERO_RECRUIT_TICKER_SPECIAL; break;
    // An unknown type gives no list at all, whereas a known ticket without a record gives an empty
    // list.
    default: return std::nullopt;
    }
    std::vector<RxInfoPtr> list;
    for (int i = 0; i < Count(); ++i) {
        auto entry = GetRxInfoByIndex(i);
        if (entry && entry->Value() && entry->Value()->item_id == itemId) list.push_back(entry);
    }
    return list;
}

std::tuple<int, int, int> PlayerInventory::GetHeroTickets() const {
    auto countOf = [this](int ticketType) {
        auto list = GetHeroInviteTiket(ticketType);
        // The front entry's value needs no null test, since GetHeroInviteTiket keeps only entries
        // that have one.
        return list && !list->empty() ? list->front()->Value()->item_cnt : 0;
    };
    return {countOf(1), countOf(2), countOf(3)};
}

} // namespace Norvik::Player
