#pragma once
// The small layout pieces the mailbox and the inventory share: the dimmed full-screen window frame with
// its panel, a list's empty marker, and a picture that hides when it has no sprite.
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <optional>

namespace engine {
class GameObject;
class Image;
class Scene;
} // namespace engine

namespace Norvik::Mail::widgets {

struct Frame {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
};
// An inactive full-screen root named `name` with a dimmer, and a panel of `panelSize` fitted to the screen.
Frame MakeWindowFrame(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Vector2 panelSize);
// A hidden "Empty" marker under `parent` with the empty-list text.
engine::GameObject& MakeEmptyMarker(engine::Scene& scene, engine::GameObject* parent);
// Shows `sprite` in `image`, or switches the image off without one.
void SetSprite(engine::Image* image, const std::optional<engine::Sprite>& sprite);

} // namespace Norvik::Mail::widgets
