#pragma once
// The colours and widgets the ship production window and its fleet cells share.
#include "player/PlayerEmpire.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Norvik::Fleet::produce {

inline constexpr const char* kPlanAdd = "#FCFA53";      // ships or power beyond what there is now
inline constexpr const char* kCurrent = "#60CFFF";
inline constexpr const char* kPlanRemove = "#FF3E97";   // ships or power the plan gives up
inline constexpr const char* kUnaffordable = "#AEAEAE";

engine::Color Hex(const char* hex);
std::shared_ptr<const Player::PlayerEmpireInfo> Empire();

// An image filled from the left, empty to begin with.
engine::Image& MakeFillBar(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
engine::Text& MakeLightLabel(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r);
// A slider over `r` with a fill and a handle; `touchable` false leaves it to code alone.
engine::Slider& MakeBarSlider(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, bool touchable);

} // namespace Norvik::Fleet::produce
