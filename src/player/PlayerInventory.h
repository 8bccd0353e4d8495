#pragma once
// The player's item stock: one record for every item of the item table, with the count the server last
// reported. Built from the table on first use and rebuilt by `Clear` (log-out); replies change counts,
// never the set of records.
#include "player/PlayerBaseRxInfo.h"

#include "core/GameKindUtil.h"

#include "engine/core/DateTime.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace Norvik::Player {

enum class InventoryCategoryKind : int {
    None = 0,
    Consumable = 1,
    HireTicket = 2,
    Booster = 3,
    Event = 4,
    BookAbiliby = 5,
    BookSkill = 6,
    BookLeader = 7,
};

// From the last two digits of an item id.
enum class PlayerInventoryTier : int { Normal = 0, Adv = 1, Rare = 2 };

// One item of the stock (`PlayerInventory.Info`).
class PlayerInventoryInfo final : public Model::BaseInfo {
public:
    int item_id = 0;
    int item_cnt = 0;
    int type = 0;        // from the item row: 4 consumables, 5 hire tickets, 6 boosters, 9 books, 10 gremlin parts, 11 and 15 event items
    int attribute = 0;   // from the item row; above 0 the item can be used from the inventory
    int level = 0;
    engine::DateTime updatedAt;
    GremlinPartsKind gremlinPartsKind = GremlinPartsKind::None;   // computed from `item_id`

    std::int64_t GetId() const override { return item_id; }
    int GetCategory() const { return type; }
    std::shared_ptr<PlayerInventoryInfo> DeepCopy() const { return std::make_shared<PlayerInventoryInfo>(*this); }
};
BOOST_DESCRIBE_STRUCT(PlayerInventoryInfo, (), (item_id, item_cnt, type, attribute, level, updatedAt, gremlinPartsKind))

class PlayerInventory final : public PlayerBaseRxInfo<PlayerInventory, PlayerInventoryInfo> {
public:
    using Info = PlayerInventoryInfo;

    // One zero-count record per item row, in table order.
    void Init();
    // Empties the store, then builds it again.
    void Clear() override;

    int GetNumberById(int item_id) const;
    // A reply's count for an item: it replaces the stored count, or is added to it, and the record is
    // re-published with a forced notification. False, and nothing changes, for an item without a record.
    bool SetItemCount(int item_id, int item_cnt);
    bool AddItemCount(int item_id, int item_cnt);
    int GetLevelById(std::int64_t item_id) const;
    // The records of a category (counts of 0 included); none for `None` or an unknown value.
    std::vector<InfoPtr> GetInfosByCategory(InventoryCategoryKind kind) const;
    static int GetItemCountFrom(const std::vector<InfoPtr>& infos);
    // Consumables, hire tickets, boosters, books and type 11 event items, counts of 0 included.
    std::vector<InfoPtr> GetInfoListForInventoryWindow() const;
    // Every gremlin part's entry, counts of 0 included.
    std::vector<RxInfoPtr> GetGremlinPartsRxInfoList() const;
    // The gremlin parts held (count above 0), all or of one kind.
    std::vector<InfoPtr> GetGremlinPartsInfoList() const;
    std::vector<InfoPtr> GetGremlinPartsInfoList(GremlinPartsKind kind) const;
    std::vector<std::int64_t> GetGremlinPartsIds() const;
    // Whether any gremlin part record is an egg, a tonic, a tube, whatever its count.
    std::tuple<bool, bool, bool> ExitsGremlinParts() const;
    // The entries of the ticket item of a recruit type (1 normal, 2 advanced, 3 special); no list for any
    // other type.
    std::optional<std::vector<RxInfoPtr>> GetHeroInviteTiket(int ticketType) const;
    // The counts of the normal, advanced and special tickets; 0 for a ticket without a record.
    std::tuple<int, int, int> GetHeroTickets() const;

private:
    friend class SingletonPlayer<PlayerInventory>;
    PlayerInventory() { Init(); }

    template <class Pred> std::vector<InfoPtr> Filter(Pred pred) const;
};

} // namespace Norvik::Player
