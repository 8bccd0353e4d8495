/*
 * Builds the small widgets the ship production screens are put together from, each created under
 * the given parent and returned by reference so the caller can go on styling it. The slider is
 * assembled by hand from a ground image, a fill layer and a handle, which are then wired to the
 * slider component.
 */
#include "fleet/ProduceWidgets.h"

#include "core/HelperColor.h"
#include "lobby/LobbyWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Norvik::Fleet::produce {

using namespace Lobby::widgets;

engine::Color Hex(const char* hex) { return HelperColor::Make(hex, 1.0f); }

// Gives null when there is no empire store, so callers test the result before reading it.
std::shared_ptr<const Player::PlayerEmpireInfo> Empire() {
    auto* store = Player::PlayerEmpire::Instance();
    return store ? store->GetInfo() : nullptr;
}

engine::Image& MakeFillBar(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& image = MakeImage(scene, name, parent, r);
    image.SetType(engine::ImageTypeKind::Filled);
    image.SetFillMethod(engine::FillMethodKind::Horizontal);
    image.SetFillAmount(0);
    return image;
}

engine::Text& MakeLightLabel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& label = MakeLabel(scene, name, parent, r);
    label.SetColor(engine::Color::White());
    return label;
}

engine::Slider& MakeBarSlider(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, bool touchable) {
    auto& go = MakeRect(scene, name, parent, r);
    auto& ground = go.AddComponent<engine::Image>();
    ground.SetColor(HelperColor::Make("#10161D", 1.0f));
    // This and SetInteractable below both follow `touchable`, so the two have to change together.
    ground.SetRaycastTarget(touchable);
    auto& slider = go.AddComponent<engine::Slider>();
    // The fill lies alone in its own layer, so bars stacked with it change order among themselves only.
    auto& bars = MakeRect(scene, "Bars", &go, {0, 0, r.width, r.height});
    auto& fill = MakeImage(scene, "Fill", &bars, {0, 0, 0, 0});
    fill.SetColor(Hex(kCurrent));
    // The handle is as wide as the bar is high and 10 taller: a bar 40 high gets a handle of 40 by
    // 50.
    auto& handle = MakeImage(scene, "Handle", &go, {0, 0, r.height, r.height + 10});
    slider.SetFillRect(fill.gameObject().rectTransform());
    slider.SetHandleRect(handle.gameObject().rectTransform());
    slider.SetInteractable(touchable);
    return slider;
}

} // namespace Norvik::Fleet::produce
