/*
 * Keeps the drop-event records, patches them after an exchange, and turns their products into what
 * the window draws. A product's buy_type and number are the key into the drop-event table, so a
 * merge that moves number to another step also changes the row that GetExchangeGoodsOne picks
 * next. The merge writes into the stored records themselves, so whoever shares one sees the new
 * step at once.
 */
#include "player/PlayerDropEvent.h"

#include "core/ResourceAtlas.h"
#include "data/ItemTables.h"

#include "engine/text/Format.h"

#include <algorithm>

namespace Norvik::Player {

std::vector<std::int64_t> PlayerDropEvent::GetIds() const {
    std::vector<std::int64_t> ids;
    ids.reserve(InfoList.size());
    for (const auto& info : InfoList) ids.push_back(info->uid);
    return ids;
}

// Nothing is cleared and duplicates are kept, so a caller that wants to replace the list has to
// call Clear first. Nulls are dropped because GetIds and MergeExchange dereference stored entries
// unchecked.
void PlayerDropEvent::UpdateList(const std::vector<InfoPtr>& infos) {
    for (const auto& info : infos) {
        if (info) InfoList.push_back(info);
    }
}

namespace {

// True means the reply lists this kind, even when the stored list is empty and nothing was copied;
// MergeProduct stops there either way.
template <class T, class Count>
bool CopyFirstCount(const std::vector<T>& from, std::vector<T>& to, Count count) {
    if (from.empty()) return false;
    if (!to.empty()) to.front().*count = from.front().*count;
    return true;
}

// The stored need_id and all reward fields other than the one count stay as they were.
void MergeProduct(const PlayerDropEventProduct& reply, PlayerDropEventProduct& stored) {
    stored.number = reply.number;
    stored.need_value = reply.need_value;
    const auto& from = reply.reward_list;
    auto& to = stored.reward_list;
    // One count, of the first kind the reply lists.
    if (CopyFirstCount(from.item, to.item, &PlayerDropEventItemCount::item_cnt)) return;
    if (CopyFirstCount(from.hero, to.hero, &PlayerDropEventHero::specialhero_cnt)) return;
    if (CopyFirstCount(from.gremlin, to.gremlin, &PlayerDropEventGremlin::specialgremlin_cnt)) return;
    CopyFirstCount(from.resource, to.resource, &PlayerDropEventResource::res_cnt);
}

} // namespace

void PlayerDropEvent::MergeExchange(const std::vector<InfoPtr>& replyInfos) {
    for (const auto& reply : replyInfos) {
        if (!reply) continue;
        auto stored = std::find_if(InfoList.begin(), InfoList.end(), [&](const InfoPtr& info) { return info->category == reply->category; });
        if (stored == InfoList.end()) continue;
        for (const auto& product : reply->product_list) {
            auto& products = (*stored)->product_list;
            auto match = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.buy_type == product.buy_type; });
            if (match != products.end()) MergeProduct(product, *match);
        }
    }
}

namespace {
std::optional<engine::Sprite> ItemPicture(int itemId) {
    auto* atlas = ResourceAtlas::Instance();
    return atlas ? atlas->GetItem(engine::text::Format("item_{0:D4}", itemId)) : std::nullopt;
}

PlayerDropEventItem FromRow(const DropEventItemInfo& row, bool soldOut) {
    PlayerDropEventItem item;
    item.step = row.rank;
    item.itemIcon = ItemPicture(row.item_id);
    item.itemNum = row.item_cnt;
    if (!soldOut) item.itemLabel = row.name;
    item.needIcon = DropEventNeedItemUtil::GetSprite(row.needitem);
    item.needNum = row.price;
    item.isSoldOut = soldOut;
    return item;
}
} // namespace

PlayerDropEventItem PlayerDropEventDto::GetExchangeGoodsOne(const PlayerDropEventProduct* product) {
    if (!product) return {};
    const auto& table = DropEventTable::Instance();
    // With number 3 the good shows the chain's row of rank 3; with 0 it shows the chain's last
    // row, marked sold out and without a label.
    if (product->number <= 0) {
        const auto* last = table.GetLastInfoByCategory(product->buy_type);
        return last ? FromRow(*last, true) : PlayerDropEventItem{};
    }
    const auto* row = table.GetInfoByCategoryAndRank(product->buy_type, product->number);
    return row ? FromRow(*row, false) : PlayerDropEventItem{};
}

std::vector<int> PlayerDropEventDto::GetOwnItemIds() const {
    std::vector<int> ids;
    const auto& table = DropEventTable::Instance();
    for (const auto& product : m_info->product_list) {
        const auto* row = table.GetInfoByCategory(product.buy_type);
        if (!row || row->item_id <= 0) continue;
        // Keeps the first occurrence only: costs 5, 3, 5 give 5, 3.
        if (std::find(ids.begin(), ids.end(), row->needitem) == ids.end()) ids.push_back(row->needitem);
    }
    return ids;
}

} // namespace Norvik::Player
