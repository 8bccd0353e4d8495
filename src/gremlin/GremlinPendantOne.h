#pragma once
// The pendant slot button of the gremlin design window: the worn pendant's picture in its frame, or the
// add icon with its title; the slot widget inside is lifted into the pendant popup while it is open.
// Part of the design window's layout; `PendantSort` labels a pendant sort button.
#include "ui/UiForward.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

#include <optional>

namespace Norvik {
class UIEquipSlot;
}

namespace Norvik::Gremlin {

class GremlinPendantOne : public engine::Behaviour {
public:
    static constexpr const char* kPrefabAddress = "GremlinPendantOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // A sprite shows the pendant in its frame; none shows the add icon and the title.
    void SetPendantImage(const std::optional<engine::Sprite>& sprite);
    // No pendant and the button disabled.
    void Clear();
    // Pops the button in from scale 0 over `m_showDuration`, out-elastic.
    void Show();
    // Scale 0 at once.
    void Close();
    UIEquipSlot* GetEquipSlot() const { return m_equipSlot.Get(); }

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::GameObject> m_addIcon;
    engine::Ref<engine::GameObject> m_equipFrame;
    engine::Ref<UIEquipSlot> m_equipSlot;
    float m_showDuration = 0.5f;

protected:
    void Start() override;
};

class PendantSort : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_SortTitle;

protected:
    void Start() override;
};

} // namespace Norvik::Gremlin
