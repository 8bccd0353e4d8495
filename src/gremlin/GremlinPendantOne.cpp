/*
 * Draws one slot button with two faces, switched by whether a sprite is given, and animates it in
 * by scale. Build leaves it empty and disabled. Show and Close act on the button's scale alone and
 * leave its picture and enabled state as they are.
 */
#include "gremlin/GremlinPendantOne.h"

#include "island/IslandWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "ui/UIEquipSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Gremlin {

using namespace Lobby::widgets;
using Island::SetActive;

engine::GameObject& GremlinPendantOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeRect(scene, "GremlinPendantOne", parent, {0, 0, 120, 120});
    root.AddComponent<engine::Image>();
    auto& one = root.AddComponent<GremlinPendantOne>();
    one.m_button = &root.AddComponent<engine::Button>();
    auto& slot = MakeRect(scene, "EquipSlot", &root, {0, 0, 120, 120});
    one.m_equipSlot = &slot.AddComponent<UIEquipSlot>();
    one.m_equipFrame = &MakeImage(scene, "EquipFrame", &slot, {0, 0, 120, 120}).gameObject();
    one.m_icon = &MakeImage(scene, "Icon", &slot, {0, 0, 100, 100});
    one.m_addIcon = &MakeImage(scene, "AddIcon", &root, {0, 12, 56, 56}).gameObject();
    one.m_title = &MakeLabel(scene, "Title", &root, {0, -36, 120, 36});
    // Has to come last, as it works through the refs set above.
    one.Clear();
    return root;
}

void GremlinPendantOne::Start() { SetText(m_title.Get(), Term("tab_pendants")); }

void GremlinPendantOne::SetPendantImage(const std::optional<engine::Sprite>& sprite) {
    Island::SetSpriteNative(m_icon.Get(), sprite);
    SetActive(m_addIcon, !sprite);
    if (auto* title = m_title.Get()) title->gameObject().SetActive(!sprite);
    SetActive(m_equipFrame, sprite.has_value());
}

void GremlinPendantOne::Clear() {
    SetPendantImage(std::nullopt);
    // SetPendantImage does not enable the button again; whoever fills the slot must do that.
    if (auto* button = m_button.Get()) button->SetInteractable(false);
}

void GremlinPendantOne::Show() {
    auto* button = m_button.Get();
    if (!button) return;
    // The tween runs from the current scale, so that is set to 0 first.
    button->transform().SetLocalScale({0, 0, 0});
    engine::DOScale(button->transform(), 1.0f, m_showDuration).SetEase(engine::Ease::OutElastic);
}

void GremlinPendantOne::Close() {
    if (auto* button = m_button.Get()) {
        // A Show tween still running would go on changing the scale, so it is killed before the
        // scale is set to 0.
        engine::KillTweensOf(&button->transform());
        button->transform().SetLocalScale({0, 0, 0});
    }
}

void PendantSort::Start() { SetText(m_SortTitle.Get(), Term("button_gremlin_sort")); }

} // namespace Norvik::Gremlin
