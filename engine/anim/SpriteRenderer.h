#pragma once
// What a sprite on an object shows: the sprite's name, tint, flips, sorting and whether it draws. State
// for logic; a window front end may draw it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {

class SpriteRenderer : public Behaviour {
public:
    std::string sprite;  // the sprite's name in its atlas; empty: none
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    Vector2 size{1, 1};
};

} // namespace engine
