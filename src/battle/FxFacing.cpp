/*
 * Stateless helpers that work on the transform or the camera reference handed in, so each floating
 * object keeps its own camera cache.
 */
#include "battle/FxFacing.h"

#include "battle/WarBattleCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"

namespace Norvik::War::FxFacing {

engine::Camera* FindBattleCamera(engine::Ref<engine::Camera>& cache) {
    if (auto* camera = cache.Get()) return camera;
    auto* world = engine::World::Current();
    auto* go = world ? world->FindWithTag(WarBattleCamera::TAG) : nullptr;
    auto* camera = go ? go->GetComponent<engine::Camera>() : nullptr;
    // A failed search stores null, so the next call searches the scene again; a camera that
    // appears later is still found.
    cache = camera;
    return camera;
}

void Rise(engine::Transform& t, float speed, float dt) {
    const engine::Vector3 up = engine::Quaternion::Euler(t.localEulerAngles()) * engine::Vector3{0, 1, 0};
    // An unrotated object with speed 2 and a step of 0.02 s gains 0.04 in y.
    t.SetPosition(t.position() + up * (speed * dt));
}

void FaceCamera(engine::Transform& t, const engine::Transform& camera) {
    const engine::Vector3 worldUp{0, 1, 0};
    engine::Vector3 d = camera.position() - t.position();
    const float len = d.Magnitude();
    // An object exactly at the camera's position has no direction; the test avoids dividing by
    // zero and leaves d as the zero vector.
    if (len > 0) d = d / len;
    const auto look = engine::Quaternion::LookRotation(d, worldUp);
    const auto rot = engine::Quaternion::Inverse(look) * engine::Quaternion::AngleAxis(180, worldUp);
    t.SetLocalEulerAngles(rot.EulerAngles());
}

} // namespace Norvik::War::FxFacing
