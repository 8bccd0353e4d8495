#pragma once
// One gremlin slot of a hero on the design window: the gremlin's picture in its frame, or the add mark
// with the slot's caption while the slot is empty. Its equip-slot widget (holding the picture) is lifted
// into the gremlin equip window while that window is open. A component of the slot's object, owned by
// the design window's view.
#include "ui/UiForward.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Norvik {
class UIEquipSlot;
}

namespace Norvik::Hero {

class HeroGremlinOne : public engine::Behaviour {
public:
    static constexpr float kDefaultShowDuration = 0.5f;

    // The slot under `parent`: button, caption, add mark, and the equip-slot widget with frame and picture.
    static HeroGremlinOne& Create(engine::Scene& scene, engine::GameObject* parent, const char* name, engine::Rect rect);

    // Draws the slot from a gremlin image id: 0 or less is the empty slot (add mark and caption); above 0
    // the gremlin's picture at native size (when the atlas has it) in its frame.
    void UpdateView(int imageId);
    // The empty slot, not clickable.
    void Clear();
    void SetInteractable(bool value);
    // Pops in from nothing over `m_showDuration` (out-elastic); `Close` shrinks it to nothing at once.
    void Show();
    void Close();

    engine::Button* Button() const { return m_button.Get(); }
    UIEquipSlot* EquipSlot() const { return m_equipSlot.Get(); }
    // The image id drawn last (0 for the empty slot).
    int ImageId() const { return m_imageId; }

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::GameObject> m_addIcon;
    engine::Ref<engine::GameObject> m_equipFrame;
    engine::Ref<UIEquipSlot> m_equipSlot;
    float m_showDuration = kDefaultShowDuration;

private:
    int m_imageId = 0;
};

} // namespace Norvik::Hero
