/*
 * Joins an inventory record with its item row and derives image, grade, time and tier from the
 * item id. Both constructors replace a null record with a default one, which lets the getters
 * dereference it without a test. The general view copies its row, while the gremlin view keeps a
 * pointer into the table and therefore needs the table's row to stay alive.
 */
#include "player/PlayerInventoryInfoDto.h"

#include "player/PlayerAlertStores.h"
#include "player/PlayerInventoryUtil.h"

namespace Norvik::Player {

namespace {
bool InGradedFamily(int id) { return id >= 511 && id <= 540; }
} // namespace

PlayerInventoryInfoDto::PlayerInventoryInfoDto(PlayerInventory::InfoPtr info) : m_info(std::move(info)) {
    if (!m_info) m_info = std::make_shared<PlayerInventoryInfo>();
    if (const auto* row = ItemTable::Instance().GetInfoById(m_info->item_id)) {
        m_tbInfo = *row;
        m_hasRow = true;
    }
}

// Items of a graded family share one image id, so 537 gives 531 while GetGradeId tells it apart
// with 7.
int PlayerInventoryInfoDto::GetImageId() const {
    const int id = m_info->item_id;
    if (id >= 511 && id <= 520) return 511;
    if (id >= 521 && id <= 530) return 521;
    if (id >= 531 && id <= 540) return 531;
    return id;
}

int PlayerInventoryInfoDto::GetGradeId() const { return InGradedFamily(m_info->item_id) ? m_info->item_id % 10 : 0; }

int PlayerInventoryInfoDto::GetTimeId() const {
    const int id = m_info->item_id;
    return m_hasRow && id >= 601 && id <= 610 ? m_tbInfo.value : 0;
}

// Only the last two digits count: 1020 is Normal, 1021 is Adv and 1031 is Rare.
PlayerInventoryTier PlayerInventoryInfoDto::GetTier() const {
    const int tier = GetTierId();
    if (tier <= 20) return PlayerInventoryTier::Normal;
    if (tier <= 30) return PlayerInventoryTier::Adv;
    return PlayerInventoryTier::Rare;
}

// Converts on the first call and stores the result in this view's own copy of the row, leaving the
// table untouched. Later calls find no written break and return at once. The reference is valid
// only as long as the view.
const std::string& PlayerInventoryInfoDto::GetDesc() {
    const std::string& desc = m_tbInfo.desc;
    if (desc.find("\\n") == std::string::npos) return desc;
    std::string converted;
    converted.reserve(desc.size());
    for (std::size_t i = 0; i < desc.size(); ++i) {
        if (desc[i] == '\\' && i + 1 < desc.size() && desc[i + 1] == 'n') {
            converted.push_back('\n');
            ++i;
        } else {
            converted.push_back(desc[i]);
        }
    }
    m_tbInfo.desc = std::move(converted);
    return m_tbInfo.desc;
}

InventoryCategoryKind PlayerInventoryInfoDto::GetCategoryKind() const { return PlayerInventoryUtil::ToCategory(m_info.get()); }

bool PlayerInventoryInfoDto::IsAlertNewArrival() const { return PlayerAlertInventory::Instance().IsOn(m_info->item_id); }

PlayerInventoryInfoGremlinPartsDto::PlayerInventoryInfoGremlinPartsDto(PlayerInventory::InfoPtr info) : m_info(std::move(info)) {
    if (!m_info) m_info = std::make_shared<PlayerInventoryInfo>();
    m_row = ItemTable::Instance().GetInfoById(m_info->item_id);
}

std::optional<engine::Sprite> PlayerInventoryInfoGremlinPartsDto::GetSprite() const {
    // Integer division drops the grade digit, so 1013 asks for the picture of 1011.
    return PlayerInventoryUtil::GetSprite(m_info->item_id / 10 * 10 + 1);
}

} // namespace Norvik::Player
