/*
 * Selects training books by id range, finds item sprites and loads the shop goods twice, the
 * second time for English names.
 */
#include "data/ItemTables.h"

#include "core/ResourceAtlas.h"

namespace Norvik {

std::vector<const ItemInfo*> ItemTable::GetHeroTrainingBookList(int grade) const {
    return FindAll([&](const ItemInfo& r) {
        if (r.type != kTypeHeroTrainingBook) return false;
        if (grade == 1) return r.id < 98;
        if (grade == 2) return r.id >= 3111 && r.id <= 3341;
        return r.id >= 200 && r.id <= 297;
    });
}

std::optional<engine::Sprite> DropEventNeedItemUtil::GetSprite(int id) {
    const ResourceAtlas* atlas = ResourceAtlas::Instance();
    return atlas ? atlas->GetItem(GetSpriteName(id)) : std::nullopt;
}

engine::Routine ShopTable::DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) {
    auto doc = std::make_shared<JsonDocumentResult>();
    // onPercent is copied here because the second load still needs it; that one may take it by
    // move.
    engine::Routine load = DoLoadTableDocument(kLabel, percentMin, percentMax, onPercent, doc);
    co_await std::move(load);
    // The main rows are in place before the English copy is requested, so a failure there costs
    // only the English names.
    if (!ApplyDocument(*doc)) co_return;
    auto en = std::make_shared<JsonDocumentResult>();
    engine::Routine loadEn = DoLoadTableDocument(kLabel, percentMin, percentMax, std::move(onPercent), en, true);
    co_await std::move(loadEn);
    const engine::json::Value* list = FindTableList(*en, "shop (en)", kRoot, kList);
    if (!list) co_return;
    std::vector<ItemInfo> rows;
    // Mapping into a local list keeps m_enInfoList unchanged when the rows cannot be read.
    if (MapTableRows(*list, rows, "shop (en)", kList)) m_enInfoList = std::move(rows);
}

std::string ShopTable::GetEnNameById(long long id) const {
    for (const auto& r : m_enInfoList)
        if (r.id == id) return r.name;
    return std::string();
}

} // namespace Norvik
