#pragma once
// The small pieces the windows of this folder share: the dimmed full-screen window frame with its panel, a
// list's empty marker, a picture that hides when it has no sprite, the grey material of greyed icons and
// buttons, and the icons of item and calendar reward ids.
#include "popups/PopupWidgets.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiLook.h"
#include "ui/UiForward.h"

#include <memory>
#include <optional>

namespace engine {
class Graphic;
} // namespace engine

namespace Norvik::Mail::widgets {

using Frame = Popups::widgets::WindowFrame;
// How far a window's panel stands below the middle of the screen, clear of the top bar: a panel up to 900
// high at the reference screen keeps its size.
inline constexpr float kPanelDrop = 60;
// An inactive full-screen root named `name` with a dimmer, and a panel of `panelSize` fitted to the screen.
Frame MakeWindowFrame(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Vector2 panelSize);
// The same frame for a window opened under a layer that already keeps below the top bar (the lobby's popup
// layer): its panel stands in the middle of that room, at full size when it fits there.
Frame MakeRoomWindowFrame(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Vector2 panelSize);
// A name or a count laid over a tile's picture, on a dark band of its own size so that it reads over any picture or
// grade colour.
engine::Text& MakeTileLabel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
// The colour of an open tab's name and of the band under it.
inline constexpr engine::Color kOpenTabColour{245 / 255.0f, 169 / 255.0f, 36 / 255.0f, 1};
// A tab is a switch whose words stand in its middle, not beside a check mark: its label spans the tab, and
// its mark of being open is a band along its foot.
void CentreTabLabel(engine::Toggle& tab);
// A tab's notice mark: the common "new" picture in the tab's upper right corner, inside the tab, hidden
// until its screen switches it on. Without the picture it draws nothing.
engine::GameObject& MakeTabBadge(engine::Scene& scene, engine::Toggle& tab);
// A hidden "Empty" marker under `parent` with the empty-list text.
engine::GameObject& MakeEmptyMarker(engine::Scene& scene, engine::GameObject* parent);
// The ground of a reward tile that has no grade: the dark control colour, so the item's picture and its count
// read on it.
inline constexpr engine::Color kNoGradeGround = engine::look::kDarkControl;
// Shows `sprite` in `image`, or switches the image off without one.
void SetSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite);

// The grey-scale material of greyed icons and buttons.
std::shared_ptr<const engine::Material> GreyMaterial();
void SetGrey(engine::Graphic* graphic, bool grey);
bool IsGrey(const engine::Graphic* graphic);

// The sprite of a resource reward id of the calendars and products (1 gold ... 7 rainbow ore, 11 action
// points, 12 war points, 13 mileage, 14 friendship; other ids as items).
std::optional<engine::Sprite> CalendarResourceSprite(int resId);
// The item-atlas sprite "item_{0:D4}" of an item id.
std::optional<engine::Sprite> ItemSprite(int itemId);

// Registers the prefab of a component whose `Build(scene, parent)` returns the component it built, under
// the component's own address.
template <class T>
void RegisterPrefabOf() {
    engine::PrefabRegistry::Register(T::kPrefabAddress, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return T::Build(scene, parent).gameObject();
    });
}

// Calls `refresh` on `window` each time the badges of `alerts` change, while the window lives.
template <class Window, class Alerts>
void RefreshOnAlerts(Window& window, Alerts& alerts, void (Window::*refresh)()) {
    engine::Ref<Window> self(&window);
    alerts.evtStatusChanged.Subscribe([self, refresh] {
        if (auto* me = self.Get()) (me->*refresh)();
    }).AddTo(window);
}

} // namespace Norvik::Mail::widgets
