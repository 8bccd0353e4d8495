#pragma once

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Image;
} // namespace engine

namespace Norvik::War {

class WarRaceMapWindow;

// The race board's drag, on the map window's object; the scene enables it only in the battle view. One
// world unit a pixel, within the part of the background beyond the visible world, measured once on the
// first frame; the board is clamped into those bounds after every frame. A drag never becomes a tap.
class WarRaceMapMover : public engine::Behaviour {
public:
    engine::Ref<WarRaceMapWindow> m_mapWindow;
    // None: the board's canvas covers the screen, one world unit a pixel.
    engine::Ref<engine::Camera> m_camera;
    // Its sprite's size sets the bounds.
    engine::Ref<engine::Image> m_background;
    bool m_pressedMouse = false;
    engine::Vector2 m_mousePosStart, m_mousePosLast;   // screen positions
    engine::Vector2 m_boundMin, m_boundMax;
    bool m_init = false;

    // The distance between the world points of the screen's corners.
    engine::Vector2 VisibleWorldSize() const;
    // Half the background's excess over the visible world on each axis, both ways.
    void InitBounds();

protected:
    void Update() override;
    void LateUpdate() override;
};

} // namespace Norvik::War
