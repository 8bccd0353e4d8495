#pragma once
// The exchange of five parts of one tier for one of the next: the given part beside the result, one
// button for a single exchange and one for as many as the stock allows; the server decides the counts.
// Opened by the part window, which it sits beside.
#include "gremlin/GremlinItemWidgets.h"
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "network/actions/HttpActionGremlin.h"
#include "player/PlayerInventory.h"

#include "engine/core/Object.h"

#include <string_view>

namespace Norvik::Gremlin {

class DiscardItemWindow;
class PartsAllWindow;

class UpgradeItemWindowView : public engine::Behaviour, public PartWindowFace {
public:
    engine::Ref<engine::Text> m_optionNum;
    engine::Ref<engine::Text> m_itemname;
    engine::Ref<engine::Text> m_afternum;
    engine::Ref<engine::Text> m_afteritemname;
    engine::Ref<engine::Image> m_afterproductImage;
    engine::Ref<engine::Image> m_aftergrade;
    engine::Ref<engine::Button> m_closeButton;
};

class UpgradeItemWindow : public BaseWindow, public WithView<UpgradeItemWindowView> {
public:
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(Player::PlayerInventory::InfoPtr infoCur);
    void OnClick_Upgrade();
    void OnClick_UpgradeAll();
    void OnClick_OnCancel();
    void Request_Gremlin_UpgradeItem(Network::GremlinMergeKind changeType);

    // The picture's scale by its sprite name.
    static float PictureScaleOf(std::string_view spriteName);

    const Player::PlayerInventory::InfoPtr& GetInfo() const { return m_infoCur; }
    bool IsRequestPending() const { return m_requestPending; }

    engine::Ref<UIButtonOne> m_ok;
    engine::Ref<UIButtonOne> m_allUpgrade;
    engine::Ref<DiscardItemWindow> m_discard;
    engine::Ref<PartsAllWindow> m_partAllList;

protected:
    void Start() override;

private:
    Player::PlayerInventory::InfoPtr m_infoCur;
    bool m_requestPending = false;
};

} // namespace Norvik::Gremlin
