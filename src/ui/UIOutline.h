#pragma once
// The outline effect of a label: its colour and distance, drawn by a renderer when enabled. State only.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Norvik {

class UIOutline : public engine::Behaviour {
public:
    engine::Color effectColor{0, 0, 0, 0.5f};
    engine::Vector2 effectDistance{1, -1};
};

} // namespace Norvik
