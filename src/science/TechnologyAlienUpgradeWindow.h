#pragma once
// The alien-technology window: an alien technology's abilities, what it would need and cost, and a
// comparison with the items it lists. It cannot be researched from here: OK does nothing. Opened by the
// tree navigator from its prefab ("TechnologyAlienUpgradeWindow") and reused; closing it forgets the
// tapped technology of the selection store, so the same cell opens it again.
#include "ui/BaseWindow.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

namespace Norvik::Science {

class TechnologyCompareWindow;

class TechnologyAlienUpgradeWindowView : public engine::Behaviour {
public:
    struct Element {
        engine::Ref<engine::Text> need, current;
    };
    engine::Ref<engine::Image> m_frame;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Image> m_researchIcon;
    engine::Ref<engine::Text> m_mainAbilityNote;
    engine::Ref<engine::Text> m_subAbilityNote;
    engine::Ref<engine::Image> m_blueprintIcon;
    engine::Ref<engine::Text> m_blueprintTitle;
    Element m_essence, m_elemnet_1, m_elemnet_2, m_elemnet_3;
    engine::Ref<engine::Text> m_costApNumber, m_costMineralNumber, m_costGoldNumber;
    engine::Ref<engine::Button> m_cancelButton, m_compareButton, m_okButton;
    engine::Ref<engine::Text> m_cancelTitle, m_compareTitle, m_okTitle;

protected:
    void Start() override;
};

class TechnologyAlienUpgradeWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "TechnologyAlienUpgradeWindow";
    static constexpr int kMainAbilityLines = 4;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    engine::Ref<TechnologyAlienUpgradeWindowView> m_view;
    engine::Ref<TechnologyCompareWindow> m_compare;

    void SetInfo(int techId);
    void OnClick_Ok() {}
    void OnClick_Cancel();
    void OnClick_Compare();
    void Close(Action completed = {}, bool ani = true) override;

    TechnologyAlienUpgradeWindowView* GetView() const { return m_view.Get(); }
    TechnologyCompareWindow* GetCompare() const { return m_compare.Get(); }

protected:
    void Start() override;
};

} // namespace Norvik::Science
