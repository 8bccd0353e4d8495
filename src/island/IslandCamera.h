#pragma once
// The world map's camera: the player drags it sideways over the sea, and the island scene zooms it onto
// one island and back. A component on the map camera's object; it ends with the island scene.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>

namespace engine {
class Camera;
}

namespace Norvik::Island {

class IslandCamera : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    static constexpr float ScrollSpeed = 0.05f;   // world units per pixel of drag
    static constexpr float Move_Result = 1.0f;    // dead zone in world units
    static constexpr float kMinX = -15.0f;
    static constexpr float kMaxX = 15.0f;
    static constexpr float kZoomSec = 1.0f;
    static constexpr float kZoomFieldOfView = 59.0f;
    static inline const engine::Vector3 kStartPosition{-15.0f, 0.0f, -20.0f};
    static inline const engine::Vector3 kZoomOffset{1.6f, 0.0f, 13.0f};

    void ZoomIn(engine::Vector3 target, Callback complete);
    void ZoomOut(Callback complete);
    void MoveTo(engine::Vector3 target, Callback complete);

    bool IsMove() const { return m_isMove; }
    bool IsPressed() const { return m_isPressed; }
    // The skybox material in use: bright over the world view, dark while zoomed.
    const std::shared_ptr<const engine::Material>& SkyBox() const { return m_skyBox; }
    void SetSkyBoxes(std::shared_ptr<const engine::Material> bright, std::shared_ptr<const engine::Material> dark);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Camera* Cam() const;
    // Field of view and position together over `kZoomSec`; `complete` once both have arrived.
    void Animate(engine::Vector3 position, float fieldOfView, Callback complete);

    std::shared_ptr<const engine::Material> m_skyBox;
    std::shared_ptr<const engine::Material> m_bright;
    std::shared_ptr<const engine::Material> m_dark;
    bool m_isPressed = false;
    bool m_isMove = true;
    engine::Vector2 m_inputPos{};
    engine::Vector3 m_savedPosition{};
    float m_savedFieldOfView = 60.0f;
};

} // namespace Norvik::Island
