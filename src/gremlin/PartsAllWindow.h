#pragma once
// The dashboard's parts tab: the gremlin parts in stock (eggs, tonics, tubes) as a recycled list over
// the inventory's records, each with its picture, grade, name, count and new badge; a tap opens the
// part window. Registered under its class name for the gremlin scene's builder.
#include "gremlin/GremlinItemCell.h"
#include "gremlin/GremlinItemTab.h"

#include "core/GameKindUtil.h"
#include "player/PlayerInventory.h"
#include "popups/SortPopupControls.h"

#include <cstdint>
#include <vector>

namespace engine {
class Scene;
}

namespace Norvik::Gremlin {

class DiscardItemWindow;

class PartsAllOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_thumbnail;
    engine::Ref<engine::Image> m_grade;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_number;
};

class PartsAllOne : public GremlinItemCell<Player::PlayerInventoryInfo, PartsAllOneView> {
public:
    static constexpr const char* kPrefabAddress = "PartsAllOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetRxInfo(RxInfoPtr rxInfo) override;
    void OnClick_One() override;
    GremlinPartsKind GetPartsKind() const { return m_partsKind; }

protected:
    void UpdateInfo(const InfoPtr& infoOrNull) override;

private:
    GremlinPartsKind m_partsKind = GremlinPartsKind::None;
};

class PartsAllWindow : public GremlinItemTab<Player::PlayerInventoryInfo, Popups::SortPopupGremlinParts, PartsAllOne> {
public:
    static constexpr const char* kPrefabAddress = "PartsAllWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Opens the part window for the cell's record.
    void SetSelectedOne(PartsAllOne* one);
    // After a release returned items: the listed entries of those ids take the store's counts.
    void UpgradeItemInfoIfExists(const std::vector<std::int64_t>& itemIds);
    void RemoveItemInfo(std::int64_t itemId) { RemoveById(itemId); }
    // The sort-change step, then the list is rebuilt.
    void RefreshOnesAfterReload();
    DiscardItemWindow* GetDiscardItem() const { return m_discardItem.Get(); }

    engine::Ref<DiscardItemWindow> m_discardItem;

protected:
    PartsAllOne::RxInfoPtr RxInfoOf(const InfoPtr& info) const override;
};

} // namespace Norvik::Gremlin
