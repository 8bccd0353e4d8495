#pragma once
// The battle camera with its two zooms, towards the player's side and towards the enemy's side. The
// zoom is our own tween of the camera's size; its end calls `CompletedZooming`, so a caller waiting while
// the camera zooms always goes on. Lives on the battle scene's camera object.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Camera.h"

#include <string>

namespace Norvik::War {

// The authored zoom: its length and the camera size while zoomed in, as a share of the normal size.
struct WarBattleCameraZoom {
    float duration = 0.4f;
    float sizeRatio = 0.8f;
};

class WarBattleCamera : public engine::Behaviour {
public:
    static constexpr const char* TAG = "BattleCamera";
    static constexpr const char* ANI_PARAM_MY_ZOOM = "my_zoom";
    static constexpr const char* ANI_PARAM_ENENY_ZOOM = "enemy_zoom";

    void SetUp(engine::Ref<engine::Camera> camera, engine::Ref<engine::Animator> animator, WarBattleCameraZoom zoom = {});

    bool MySide = true;

    void ZoomIn();
    void ZoomOut();
    bool IsZooming() const { return m_isZooming; }
    // The end of a zoom.
    void CompletedZooming() { m_isZooming = false; }

protected:
    void OnDestroy() override;

private:
    void Zoom(bool in);

    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::Animator> m_animator;
    WarBattleCameraZoom m_zoom;
    float m_normalSize = 0;
    bool m_isZooming = false;
};

} // namespace Norvik::War
