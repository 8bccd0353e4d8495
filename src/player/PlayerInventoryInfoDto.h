#pragma once
// Read-only views of an inventory record joined with its item row: any item, and gremlin parts.
#include "player/PlayerInventory.h"

#include "data/ItemTables.h"

#include "engine/ui/Sprite.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Norvik::Player {

// An item without a row reads as unnamed, without description, time or grade.
class PlayerInventoryInfoDto {
public:
    explicit PlayerInventoryInfoDto(PlayerInventory::InfoPtr info);

    std::int64_t GetId() const { return m_info->item_id; }
    // The first id of the graded families 511-520, 521-530, 531-540; any other item its own id.
    int GetImageId() const;
    // The grade within a graded family; 0 for other items.
    int GetGradeId() const;
    // The time id of a timed item (601-610); 0 for other items.
    int GetTimeId() const;
    int GetTierId() const { return m_info->item_id % 100; }
    PlayerInventoryTier GetTier() const;
    std::int64_t GetUpgradeId() const { return static_cast<std::int64_t>(m_info->item_id) + 10; }
    bool HaveEnoughAmountToUpgrade() const { return m_info->item_cnt > 4; }
    GremlinPartsKind GetPartKind() const { return m_info->gremlinPartsKind; }
    int GetGrade() const { return m_info->item_id % 10; }
    int GetTypeOfInfo() const { return m_info->type; }
    bool IsClickable() const { return m_info->attribute > 0; }
    int GetNumber() const { return m_info->item_cnt; }
    const std::string& GetName() const { return m_tbInfo.name; }
    const std::string& GetItemUse() const { return m_tbInfo.msg_item_use; }
    // The row's description with each written "\n" turned into a line break.
    const std::string& GetDesc();
    InventoryCategoryKind GetCategoryKind() const;
    // The inventory badge store has this item's badge on.
    bool IsAlertNewArrival() const;

private:
    PlayerInventory::InfoPtr m_info;
    ItemInfo m_tbInfo;
    bool m_hasRow = false;
};

class PlayerInventoryInfoGremlinPartsDto {
public:
    explicit PlayerInventoryInfoGremlinPartsDto(PlayerInventory::InfoPtr info);

    std::int64_t GetId() const { return m_info->item_id; }
    GremlinPartsKind GetPartKind() const { return GremlinPartsKindUtil::GetPartKind(m_info->item_id); }
    int GetGradeImageId() const { return m_info->item_id % 10; }
    int GetNumber() const { return m_info->item_cnt; }
    // "none" when the item has no row.
    std::string GetName() const { return m_row ? m_row->name : "none"; }
    std::string GetDesc() const { return m_row ? m_row->desc : "none"; }
    std::optional<engine::Sprite> GetSprite() const;

private:
    PlayerInventory::InfoPtr m_info;
    const ItemInfo* m_row = nullptr;
};

} // namespace Norvik::Player
