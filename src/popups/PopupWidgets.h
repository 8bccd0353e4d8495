#pragma once
// The small widget builders the shared popups lay themselves out with: a sized rectangle, a caption that
// takes no touches, and a standard button.
#include "ui/UIButtonOne.h"

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class Text;
} // namespace engine

namespace Norvik::Popups::widgets {

engine::GameObject& MakeRect(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
// The colour labels start in: dark grey, for the light panels and buttons.
inline constexpr engine::Color kLabelColor{49 / 255.0f, 49 / 255.0f, 49 / 255.0f, 1};
engine::Text& MakeLabel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
// A button with a background and a label. A standard `kind` (close, OK, cancel...) labels itself with its
// kind's term each time it is enabled; a `Custom` one keeps the caption its screen sets.
UIButtonOne& MakeButton(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r,
                        UIButtonOne::Kind kind = UIButtonOne::Kind::Custom);
// A full-screen rectangle under `parent`.
engine::GameObject& MakeFull(engine::Scene& scene, const char* name, engine::GameObject* parent);
// Scales a centred panel laid out taller (or wider) than the 1920 x 1080 reference screen down evenly,
// so it and everything on it lie inside the screen with `margin` to spare; a panel that fits is left as is.
void FitToReferenceScreen(engine::GameObject& panel, float margin = 30);

} // namespace Norvik::Popups::widgets
