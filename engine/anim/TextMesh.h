#pragma once
// A text drawn in the world rather than on a canvas (floating numbers over a battle field): the text, its
// face colour or a four-corner colour gradient preset, and an outline.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace engine {

struct ColorGradient {
    Color topLeft = Color::White();
    Color topRight = Color::White();
    Color bottomLeft = Color::White();
    Color bottomRight = Color::White();
};
// Presets are shared by every text that uses them.
using ColorGradientPreset = std::shared_ptr<const ColorGradient>;

class TextMesh : public Behaviour {
public:
    std::string text;
    Color color = Color::White();
    // Null: the face colour alone.
    ColorGradientPreset colorGradientPreset;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
    float fontSize = 36;
    int sortingOrder = 0;
};

} // namespace engine
