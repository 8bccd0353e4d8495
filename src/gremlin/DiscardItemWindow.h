#pragma once
// The part window a tap in the parts tab opens: the part's kind as title, picture, grade, name, count
// and description, with Discard (the whole stack, after a confirmation) and Upgrade (the exchange
// window of five for one of the next tier). Both windows live beside the parts tab and are reused.
#include "gremlin/GremlinItemWidgets.h"
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "player/PlayerInventory.h"

#include "engine/core/Object.h"

#include <string>

namespace Norvik::Gremlin {

class PartsAllWindow;
class UpgradeItemWindow;

class DiscardItemWindowView : public engine::Behaviour, public PartWindowFace {
public:
    engine::Ref<engine::Text> m_itemName;
    engine::Ref<engine::Text> m_discardButtonLabel;
    engine::Ref<engine::Text> m_upgradeButtonLabel;

protected:
    void Start() override;
};

class DiscardItemWindow : public BaseWindow, public WithView<DiscardItemWindowView> {
public:
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(Player::PlayerInventory::InfoPtr info);
    void OnClick_Discard();
    void OnClick_Upgrade();
    void OnClick_Close();
    void Request_Gremlin_DumpItem();

    // The title term of a part id: egg, tonic or tube; empty for any other id (the title stays).
    static std::string TitleTermOf(int itemId);
    // The picture's scale: 0.75 for the tonics' and tubes' image ids (1101 to 1999), else 1.
    static float PictureScaleOf(int imageId);

    UpgradeItemWindow* GetUpgradeItem() const { return m_upgradeitem.Get(); }
    const Player::PlayerInventory::InfoPtr& GetInfo() const { return m_info; }
    bool IsRequestPending() const { return m_requestPending; }

    engine::Ref<engine::Button> m_close;
    engine::Ref<UIButtonOne> m_discard;
    engine::Ref<UIButtonOne> m_upgrade;
    engine::Ref<UpgradeItemWindow> m_upgradeitem;
    engine::Ref<PartsAllWindow> m_partsAllList;

protected:
    void Start() override;

private:
    Player::PlayerInventory::InfoPtr m_info;
    bool m_requestPending = false;
};

} // namespace Norvik::Gremlin
