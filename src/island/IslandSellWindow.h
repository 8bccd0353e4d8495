#pragma once
// The sell window: confirms selling an island or giving up its colonisation, shows what it returns,
// sends the request and reports the result to its opener once it has closed. Made once per island scene
// by the detail window and reused; its result is reset on every showing.
#include "island/IslandCosts.h"
#include "ui/BaseWindow.h"

#include "core/IslandRules.h"
#include "player/PlayerIsland.h"
#include "ui/UiForward.h"

#include <array>
#include <any>
#include <functional>
#include <optional>

namespace Norvik::Island {

class IslandScene;
class IslandOwnWindow;

struct IslandSellElementItem {
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> number;
};

class IslandSellWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_desc;
    std::array<IslandSellElementItem, 3> m_elements;
    engine::Ref<engine::Text> m_goldLabel, m_goldAmount;
    engine::Ref<engine::Text> m_mineralLabel, m_mineralAmount;
    engine::Ref<UIButtonOne> m_okButton;
    engine::Ref<UIButtonOne> m_cancelButton;

protected:
    void Start() override;
};

class IslandSellWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "IslandSellWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    enum class ViewKind : int { Sell = 0, DevelopeAbandon = 1 };
    using ClosedCallback = std::function<void(bool result, int level)>;

    void SetInfo(ViewKind viewKind, Player::PlayerIsland::InfoPtr islandInfo, const SellCost& cost);
    void SetCallbacks(ClosedCallback onClosed) { m_onClosed = std::move(onClosed); }
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void Onclick_OkButton();
    void OnClick_CancelButton();

    IslandSellWindowView* GetView() const { return m_view.Get(); }
    ViewKind GetViewKind() const { return m_viewKind; }
    bool IsRequesting() const { return m_requesting; }

    engine::Ref<IslandSellWindowView> m_view;
    engine::Ref<IslandScene> m_islandScene;
    engine::Ref<IslandOwnWindow> m_islandOwnWindow;
    ClosedCallback m_onClosed;

protected:
    void Start() override;

private:
    void Redraw();
    void OnSucceeded(const std::any& extra);
    void OnFailed(Network::HttpStatusCode status);

    ViewKind m_viewKind = ViewKind::Sell;
    SellCost m_cost;
    Player::PlayerIsland::InfoPtr m_islandInfo;
    bool m_result = false;
    std::optional<IslandReward> m_resultIslandReward;
    int m_resultLevel = -1;
    bool m_requesting = false;
};

} // namespace Norvik::Island
