#pragma once
// Goods: every inventory item, the drop-event exchange steps and the diamond-priced goods of the quick
// purchase (with an English copy of their rows for language-independent reports).
#include "data/ListTable.h"

#include "engine/core/DateTime.h"
#include "engine/ui/Sprite.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Norvik {

struct ItemInfo {
    int id = 0;
    std::string name, desc, msg_item_use, msg_result;
    int type = 0, attribute = 0, value = 0, level = 0;
    engine::DateTime updatedAt;   // read from the document's ISO date text; a bad text keeps the zero date (logged)
    bool IsClickable() const { return attribute > 0; }
};
BOOST_DESCRIBE_STRUCT(ItemInfo, (), (id, name, desc, msg_item_use, msg_result, type, attribute, value, level, updatedAt))

class ItemTable : public IdListTable<ItemTable, ItemInfo> {
public:
    using ItemInfo = Norvik::ItemInfo;
    static constexpr int kTypeBooster = 6;
    static constexpr int kTypeHeroTrainingBook = 9;
    static constexpr int kTypeGremlinIncubatorMaterial = 10;

    bool ExistsIdAndType(int id, int type) const {
        return FindFirst([&](const ItemInfo& r) { return r.id == id && r.type == type; }) != nullptr;
    }
    bool ExistsIdAndAttribute(int id, int attr) const {
        return FindFirst([&](const ItemInfo& r) { return r.id == id && r.attribute == attr; }) != nullptr;
    }
    std::vector<const ItemInfo*> GetInfoListBy(int type) const {
        return FindAll([&](const ItemInfo& r) { return r.type == type; });
    }
    std::vector<const ItemInfo*> GetGremlinIncubatorMaterialList() const { return GetInfoListBy(kTypeGremlinIncubatorMaterial); }
    // Training books of a grade: grade 1 ids below 98, grade 2 ids 3111..3341, any other grade 200..297.
    std::vector<const ItemInfo*> GetHeroTrainingBookList(int grade) const;

    NORVIK_LIST_TABLE(ItemTable, "item", "item_list", "item_data")
};

// A null-safe view of one item row.
class ItemTableInfoDto {
public:
    explicit ItemTableInfoDto(const ItemInfo* info) : m_info(info) {}
    long long GetId() const { return m_info ? m_info->id : 0; }
    int GetImageId() const { return m_info ? m_info->id : 0; }
    std::string GetName() const { return m_info && !m_info->name.empty() ? m_info->name : "Unknown Name"; }
    std::string GetDesc() const { return m_info && !m_info->desc.empty() ? m_info->desc : "Unknown Desc"; }
    int GetValue() const { return m_info ? m_info->value : 0; }

private:
    const ItemInfo* m_info;
};

struct DropEventItemInfo {
    long long id = 0;
    int needitem = 0, price = 0, category = 0, rank = 0;
    long long hero_id = 0;
    int hero_num = 0;
    long long gremlin_id = 0;
    int gremlin_num = 0, diamonds = 0, item_id = 0, item_cnt = 0;
    std::string name;
    int res_id = 0;
};
BOOST_DESCRIBE_STRUCT(DropEventItemInfo, (),
                      (id, needitem, price, category, rank, hero_id, hero_num, gremlin_id, gremlin_num, diamonds, item_id, item_cnt, name,
                       res_id))

class DropEventTable : public IdListTable<DropEventTable, DropEventItemInfo> {
public:
    using ItemInfo = DropEventItemInfo;

    const ItemInfo* GetInfoByCategory(int category) const {
        return FindFirst([&](const ItemInfo& r) { return r.category == category; });
    }
    const ItemInfo* GetInfoByCategoryAndRank(int category, int rank) const {
        return FindFirst([&](const ItemInfo& r) { return r.category == category && r.rank == rank; });
    }
    const ItemInfo* GetLastInfoByCategory(int category) const {
        for (auto it = m_infoList.rbegin(); it != m_infoList.rend(); ++it)
            if (it->category == category) return &*it;
        return nullptr;
    }
    std::vector<const ItemInfo*> GetInfoListByCategory(int category) const {
        return FindAll([&](const ItemInfo& r) { return r.category == category; });
    }

    NORVIK_LIST_TABLE(DropEventTable, "drop_event", "event_shopdata", "shopdata")
};

class DropEventNeedItemUtil {
public:
    // The item-atlas sprite name of the item an exchange asks for: "item_<id>", not padded.
    static std::string GetSpriteName(int id) { return "item_" + std::to_string(id); }
    // That sprite from the item atlas; none when the atlas lacks it or is not loaded.
    static std::optional<engine::Sprite> GetSprite(int id);
};

struct ShopItemInfo {
    long long id = 0;
    int category = 0, amount2 = 0, min_lv = 0, max_lv = 0, price_type = 0;
    float price = 0, sale_price = 0;
    std::string name, desc_amount, msg_desc;
};
BOOST_DESCRIBE_STRUCT(ShopItemInfo, (), (id, category, amount2, min_lv, max_lv, price_type, price, sale_price, name, desc_amount, msg_desc))

class ShopTable : public ListTable<ShopTable, ShopItemInfo> {
public:
    using ItemInfo = ShopItemInfo;

    engine::Routine DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) override;

    const ItemInfo* GetInfoOrNullById(long long item_id) const {
        return FindFirst([&](const ItemInfo& r) { return r.id == item_id; });
    }
    std::vector<const ItemInfo*> GetInfoListByCategory(int category) const {
        return FindAll([&](const ItemInfo& r) { return r.category == category; });
    }
    // The English name of the goods; empty when the English copy lacks them or did not load.
    std::string GetEnNameById(long long id) const;

private:
    std::vector<ItemInfo> m_enInfoList;

    NORVIK_LIST_TABLE(ShopTable, "shop", "shop", "shopdata")
};

} // namespace Norvik
