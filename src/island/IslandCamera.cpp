/*
 * Scrolls the map camera sideways with a drag and zooms it onto an island and back. LateUpdate
 * moves it only while m_isMove is set; ZoomIn clears that flag and stores the view that ZoomOut
 * returns to. The zooms and MoveTo go through Animate, which runs position and field of view
 * together.
 */
#include "island/IslandCamera.h"

#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace Norvik::Island {

void IslandCamera::SetSkyBoxes(std::shared_ptr<const engine::Material> bright, std::shared_ptr<const engine::Material> dark) {
    m_bright = std::move(bright);
    m_dark = std::move(dark);
    // Follows the current mode, so replacing the materials after ZoomIn keeps the dark one in use.
    m_skyBox = m_isMove ? m_bright : m_dark;
}

engine::Camera* IslandCamera::Cam() const { return GetComponent<engine::Camera>(); }

void IslandCamera::Start() {
    transform().SetPosition(kStartPosition);
    m_isMove = true;
    m_skyBox = m_bright;
}

void IslandCamera::LateUpdate() {
    auto& input = engine::Input::Get();
    // A drag that starts or runs over a panel belongs to that panel, not to the sea.
    if (engine::EventSystem::current().IsPointerOverGameObject()) return;
    // A touch released this frame is still listed, but no longer held.
    const engine::Touch* held = nullptr;
    for (const auto& touch : input.touches()) {
        if (touch.phase != engine::TouchPhaseKind::Ended && touch.phase != engine::TouchPhaseKind::Canceled) {
            held = &touch;
            break;
        }
    }
    if (!held) {
        m_isPressed = false;
        return;
    }
    if (!m_isMove) return;
    const engine::Vector2 pointer = held->position;
    if (!m_isPressed) {
        m_isPressed = true;
        m_inputPos = pointer;
        return;
    }
    // Dragging 40 pixels to the left gives 2, so the camera moves right by 2 units; 20 pixels give
    // 1, which is still inside the dead zone.
    const float d = (m_inputPos.x - pointer.x) * ScrollSpeed;
    // Small moves add up against the recorded point until they leave the dead zone.
    if (std::fabs(d) <= Move_Result) return;
    engine::Vector3 position = transform().position();
    position.x = std::clamp(position.x + d, kMinX, kMaxX);
    transform().SetPosition(position);
    m_inputPos = pointer;
}

void IslandCamera::Animate(engine::Vector3 position, float fieldOfView, Callback complete) {
    // Each tween holds its own copy of done, so the count is shared through a pointer, and
    // complete runs when the second one ends. Without a camera, done is called once directly to
    // stand in for the missing tween.
    auto left = std::make_shared<int>(2);
    auto done = [left, complete = std::move(complete)] {
        if (--*left == 0 && complete) complete();
    };
    engine::KillTweensOf(this, true);
    engine::DOMove(transform(), position, kZoomSec).SetTarget(this).OnComplete(done);
    if (auto* camera = Cam()) {
        engine::Ref<engine::Camera> ref(camera);
        engine::DOFloat([ref] { return ref.Get() ? ref->fieldOfView() : 0.0f; },
                        [ref](float v) {
                            if (auto* c = ref.Get()) c->SetFieldOfView(v);
                        },
                        fieldOfView, kZoomSec)
            .SetTarget(this)
            .OnComplete(done);
    } else {
        done();
    }
}

void IslandCamera::ZoomIn(engine::Vector3 target, Callback complete) {
    m_savedPosition = transform().position();
    if (auto* camera = Cam()) m_savedFieldOfView = camera->fieldOfView();
    m_skyBox = m_dark;
    m_isMove = false;
    Animate(target - kZoomOffset, kZoomFieldOfView, std::move(complete));
}

void IslandCamera::ZoomOut(Callback complete) {
    m_skyBox = m_bright;
    m_isMove = true;
    Animate(m_savedPosition, m_savedFieldOfView, std::move(complete));
}

// Saves no view, unlike ZoomIn, so a later ZoomOut still returns to the view that ZoomIn stored.
void IslandCamera::MoveTo(engine::Vector3 target, Callback complete) {
    m_skyBox = m_dark;
    Animate(target - kZoomOffset, kZoomFieldOfView, std::move(complete));
}

} // namespace Norvik::Island
