/*
 * Sorts item records into inventory categories and maps image ids to item-atlas pictures. IsFilter
 * dispatches to one yes-or-no rule per category, while ToCategory picks a single category by
 * testing in a fixed order. For pictures, GetSpriteName folds ids that share artwork into one
 * name, and GetSprite looks that name up.
 */
#include "player/PlayerInventoryUtil.h"

#include "core/ResourceAtlas.h"

#include "engine/text/Format.h"

namespace Norvik::Player {

bool PlayerInventoryUtil::IsFilterInventoryWindow(const PlayerInventoryInfo* info) {
    if (!info) return false;
    // Gremlin parts (type 10) and type 15 event items are left out of the window.
    switch (info->type) {
    case 4:
    case 5:
    case 6:
    case 9:
    case 11: return true;
    default: return false;
    }
}

bool PlayerInventoryUtil::IsFilter(InventoryCategoryKind kind, const PlayerInventoryInfo* info) {
    // Null records are handled by the individual rules, and a value outside the enum falls through
    // to false.
    switch (kind) {
    case InventoryCategoryKind::Consumable: return IsFilterConsumable(info);
    case InventoryCategoryKind::HireTicket: return IsFilterHireTicket(info);
    case InventoryCategoryKind::Booster: return IsFilterBooster(info);
    case InventoryCategoryKind::Event: return IsFilterEvent(info);
    case InventoryCategoryKind::BookAbiliby: return IsFilterBookAbility(info);
    case InventoryCategoryKind::BookSkill: return IsFilterBookSkill(info);
    case InventoryCategoryKind::BookLeader: return IsFilterBookLeader(info);
    case InventoryCategoryKind::None: break;
    }
    return false;
}

InventoryCategoryKind PlayerInventoryUtil::ToCategory(const PlayerInventoryInfo* info) {
    if (!info) return InventoryCategoryKind::None;
    switch (info->type) {
    case 4: return InventoryCategoryKind::Consumable;
    case 5: return InventoryCategoryKind::HireTicket;
    case 6: return InventoryCategoryKind::Booster;
    case 11: return InventoryCategoryKind::Event;
    case 9:
        // Order decides where rules overlap: attribute 3 with id 250 is a skill book, because the
        // id test comes before the leader test. A leader book needs both the id range and
        // attribute 3, as with id 3200.
        if (info->attribute == 1 || info->attribute == 2) return InventoryCategoryKind::BookAbiliby;
        if (info->item_id <= 300) return InventoryCategoryKind::BookSkill;
        if (IsLeaderBookId(info->item_id) && info->attribute == 3) return InventoryCategoryKind::BookLeader;
        return InventoryCategoryKind::None;
    default: return InventoryCategoryKind::None;
    }
}

std::string PlayerInventoryUtil::GetSpriteName(int imageId) {
    if (imageId <= 0) return {};
    // Families that share one picture.
    for (int first : {511, 521, 531}) {
        // Covers nine ids per family, so 519 gives item_0511.
        if (imageId >= first && imageId <= first + 8) return engine::text::Format("item_{0:D4}", first);
    }
    if (imageId == 608 || imageId == 609) return "item_0607";
    // These borrow the pictures ten ids lower: 611 uses item_0601 and 616 uses item_0606.
    if (imageId >= 611 && imageId <= 616) return engine::text::Format("item_{0:D4}", imageId - 10);
    // Gremlin parts: every grade of a family and tier shows the picture of its first grade.
    const int family = imageId / 100;
    const int tier = imageId / 10 % 10;
    // For 1234 the family is 12 and the tier 3, giving item_1231. An id ending in 0, such as 1230,
    // is not folded and keeps its own name.
    if (family >= 10 && family <= 18 && tier >= 1 && tier <= 3 && imageId % 10 >= 1) {
        return engine::text::Format("item_{0:D4}", family * 100 + tier * 10 + 1);
    }
    switch (imageId) {
    case 10001: return "item_drop_normal";
    case 10002: return "item_drop_advanced";
    case 10003: return "item_drop_special";
    default: break;
    }
    if (imageId >= 10004 && imageId <= 10029) return engine::text::Format("item_{0:D5}", imageId);
    return engine::text::Format("item_{0:D4}", imageId);
}

std::optional<engine::Sprite> PlayerInventoryUtil::GetSprite(int imageId) {
    std::string name = GetSpriteName(imageId);
    auto* atlas = ResourceAtlas::Instance();
    // The name is empty only for ids of 0 or below; any other id reaches the atlas, whether or not
    // a picture exists.
    if (name.empty() || !atlas) return std::nullopt;
    return atlas->GetItem(name);
}

} // namespace Norvik::Player
