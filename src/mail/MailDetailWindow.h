#pragma once
// The items a claim brought, listed in inventory item cells under the "received" title, with a close
// button. The cells only show: they open no item detail.
#include "ui/BaseWindow.h"

#include "player/PlayerInventory.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <vector>

namespace Norvik::Mail {

class InventoryItemOne;

class MailDetailWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "MailDetailWindow";
    static MailDetailWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    // One cell per received item, in order; cells of an earlier list left over are hidden.
    void SetInfo(const std::vector<Player::PlayerInventory::InfoPtr>& items);
    // The cells that show an item now, in list order.
    std::vector<InventoryItemOne*> ShownCells() const;

    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::ScrollRect> m_scroll;

protected:
    void Start() override;
};

void RegisterMailDetailPrefab();

} // namespace Norvik::Mail
