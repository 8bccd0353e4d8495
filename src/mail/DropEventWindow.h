#pragma once
// The drop-event exchange: the first running drop event's remaining time, the
// event items the player owns and the event's products with their price and
// stock; touching a product asks for confirmation and sends one exchange. The
// lobby hands it the event list, shows it and releases it when it closes.
#include "lobby/ILobbyWindows.h"
#include "ui/BaseWindow.h"

#include "data/ItemTables.h"
#include "player/PlayerDropEvent.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <string>
#include <vector>

namespace Norvik {
class ToolTip;
}
namespace Norvik::Mail {

class DropEventWindow;

// What a product cell shows, built from the product itself.
struct DropEventItemOneView {
    engine::Ref<engine::Text> m_step, m_itemCount, m_itemLabel, m_needCost;
    engine::Ref<engine::Image> m_itemIcon, m_needIcon, m_background;
    engine::Ref<engine::GameObject> m_soldOut;
    engine::Ref<engine::Button> m_button;
    engine::Ref<ToolTip> m_tooltip;
};

class DropEventItemOne : public engine::Behaviour {
public:
    static constexpr const char* kPrefabAddress = "DropEventItemOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Draws `product` (nothing for none). While it is not sold out the tooltip
    // opens the hero or gremlin card of the reward, or shows the strings of the
    // item or resource; a sold-out product has none.
    void SetInfo(const Player::PlayerDropEventProduct* product);
    // The shown record: the first entry of the first non-empty reward list
    // (gremlin, hero, item, resource), its count only while the product is not
    // sold out.
    static DropEventItemInfo CreateDropEventTableItemInfo(const Player::PlayerDropEventProduct& product);
    struct ViewData {
        std::optional<engine::Sprite> icon;
        int count = 0;
        std::string label;
        bool hero = false;
    };
    ViewData GetViewData() const;
    void OnClick_Select();
    // Shows the tooltip: the copy in the confirm dialog does only this.
    void OnClick_ToolTip();

    int BuyType() const { return m_buyType; }
    bool IsSoldOut() const { return m_soldOut; }
    const DropEventItemInfo& TableInfo() const { return m_tbInfo; }

    DropEventItemOneView m_view;

private:
    void SetToolTip();

    DropEventItemInfo m_tbInfo;
    Player::PlayerDropEventProduct m_product;
    int m_buyType = 0;
    bool m_soldOut = false;
};

class DropEventOwnOne : public engine::Behaviour {
public:
    static DropEventOwnOne& Build(engine::Scene& scene, engine::GameObject* parent);
    void SetInfo(const std::optional<engine::Sprite>& icon, int count);

    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_count;
};

class DropEventWindow : public BaseWindow, public Lobby::IDropEventWindow {
public:
    static constexpr const char* kPrefabAddress = "DropEventWindow";
    static DropEventWindow& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfoList(const std::vector<Player::PlayerDropEvent::InfoPtr>& list) override;
    // With no event to show the window closes again at once.
    void Show(Action completed = {}, bool ani = true) override;
    void SetupOne(const Player::PlayerDropEvent::Info& event);
    void SetupOwn(const Player::PlayerDropEvent::Info& event);
    void UpdateSec();
    void SetSelected(DropEventItemOne& cell);
    // Sends the exchange; a second one while the first is pending sends nothing.
    void Request_Drop_ExchangeProduct(int buyType, std::function<void(bool)> completed);
    bool IsExchangePending() const { return m_pending; }

    std::vector<DropEventItemOne*> Products(bool includeInactive) const;
    std::vector<DropEventOwnOne*> Owned(bool includeInactive) const;

    engine::Ref<engine::Text> m_title, m_timeLabel, m_timeText;
    engine::Ref<UIButtonOne> m_closeButton, m_arrowLeft, m_arrowRight;
    engine::Ref<engine::ScrollRect> m_productList;
    engine::Ref<engine::GameObject> m_ownRoot;

protected:
    void Start() override;

private:
    void Redraw();
    void SetProductsInteractable(bool value);

    std::vector<Player::PlayerDropEvent::InfoPtr> m_infoList;
    bool m_pending = false;
};

}   // namespace Norvik::Mail
