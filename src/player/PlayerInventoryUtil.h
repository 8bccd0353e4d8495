#pragma once
// The inventory's category rules over item records, and the image ids and pictures of items.
#include "player/PlayerInventory.h"

#include "engine/ui/Sprite.h"

#include <optional>
#include <string>

namespace Norvik::Player {

class PlayerInventoryUtil {
public:
    // The list rules of the categories; each is false for a missing record.
    static bool IsFilterConsumable(const PlayerInventoryInfo* info) { return info && info->type == 4; }
    static bool IsFilterHireTicket(const PlayerInventoryInfo* info) { return info && info->type == 5; }
    static bool IsFilterBooster(const PlayerInventoryInfo* info) { return info && info->type == 6; }
    static bool IsFilterEvent(const PlayerInventoryInfo* info) { return info && info->type == 15; }
    static bool IsFilterBookAbility(const PlayerInventoryInfo* info) {
        return info && info->type == 9 && (info->attribute == 1 || info->attribute == 2);
    }
    static bool IsFilterBookSkill(const PlayerInventoryInfo* info) { return info && info->type == 9 && info->item_id <= 300; }
    static bool IsFilterBookLeader(const PlayerInventoryInfo* info) {
        return info && info->type == 9 && info->attribute == 3 && IsLeaderBookId(info->item_id);
    }
    static bool IsFilterInventoryWindow(const PlayerInventoryInfo* info);
    static bool IsFilterGremlinPart(const PlayerInventoryInfo* info) { return info && info->type == 10; }
    static bool IsFilter(InventoryCategoryKind kind, const PlayerInventoryInfo* info);

    // The category a record shows under. Unlike the list rules, type 11 is Event here and a book is
    // tested ability first, so a book with attribute 1 and id up to 300 is an ability book.
    static InventoryCategoryKind ToCategory(const PlayerInventoryInfo* info);
    // The id with its last digit set to 1.
    static int GetImageId(const PlayerInventoryInfo& info) { return info.item_id / 10 * 10 + 1; }
    // The item-atlas picture name of an image id; empty for an id of 0 or below.
    static std::string GetSpriteName(int imageId);
    static std::optional<engine::Sprite> GetSprite(int imageId);

    static bool IsLeaderBookId(int itemId) { return itemId >= 3111 && itemId <= 3341; }
};

} // namespace Norvik::Player
