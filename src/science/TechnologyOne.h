#pragma once
// The technology cell of the tree navigator's leaves: one technology of the leaf's graph with its
// picture, tier, name and state. A tap makes it the tapped technology of the selection store, which the
// leaf answers by opening the research or the alien window. Made by the leaf with `Build`.
#include "data/ScienceTables.h"

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

namespace Norvik::Science {

class ScienceNode;

class TechnologyOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_tier;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::GameObject> m_locked;
    engine::Ref<engine::GameObject> m_done;
};

class TechnologyOne : public engine::Behaviour {
public:
    static TechnologyOne& Build(engine::Scene& scene, engine::GameObject* parent, engine::Rect r);

    engine::Ref<TechnologyOneView> m_view;
    int TechId = 0;

    // Fills the cell from the slot's id; the technology's table row, or null (the cell unchanged but
    // for its id) without one.
    const TechItemInfo* SetData(const ScienceNode& sciNode);
    const TechItemInfo* SetData(int techId);
    void OnClick_One();

protected:
    void Start() override;
};

} // namespace Norvik::Science
