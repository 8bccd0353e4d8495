/*
 * Each zoom sets a bool on the animator and tweens the camera's orthographic size, and the flag
 * raised at its start falls when that tween completes. SetUp has to come first, since it records
 * the normal size that both zooms aim from. Without a camera there is nothing to tween, so the
 * zoom ends within the call.
 */
#include "battle/WarBattleCamera.h"

#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace Norvik::War {

void WarBattleCamera::SetUp(engine::Ref<engine::Camera> camera, engine::Ref<engine::Animator> animator, WarBattleCameraZoom zoom) {
    m_camera = std::move(camera);
    m_animator = std::move(animator);
    m_zoom = zoom;
    if (auto* cam = m_camera.Get()) m_normalSize = cam->orthographicSize();
}

void WarBattleCamera::ZoomIn() { Zoom(true); }
void WarBattleCamera::ZoomOut() { Zoom(false); }

void WarBattleCamera::Zoom(bool in) {
    m_isZooming = true;
    if (auto* animator = m_animator.Get()) animator->SetBool(MySide ? ANI_PARAM_MY_ZOOM : ANI_PARAM_ENENY_ZOOM, in);
    engine::KillTweensOf(this);
    auto* cam = m_camera.Get();
    if (!cam) {
        CompletedZooming();
        return;
    }
    engine::Ref<engine::Camera> camRef = m_camera;
    engine::Ref<WarBattleCamera> self(this);
    // With a normal size of 5 and a ratio of 0.8, zooming in goes to 4 and zooming out to 5, from
    // whatever size the killed tween left.
    const float to = in ? m_normalSize * m_zoom.sizeRatio : m_normalSize;
    engine::DOFloat([camRef] { auto* c = camRef.Get(); return c ? c->orthographicSize() : 0.f; },
                    [camRef](float v) { if (auto* c = camRef.Get()) c->SetOrthographicSize(v); }, to, m_zoom.duration)
        .SetTarget(this)
        .OnComplete([self] { if (auto* s = self.Get()) s->CompletedZooming(); });
}

void WarBattleCamera::OnDestroy() { engine::KillTweensOf(this); }

} // namespace Norvik::War
