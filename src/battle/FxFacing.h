#pragma once
// What the floating objects of the battle field share: finding the battle camera, rising along their own
// up axis and turning to face the camera after every frame's updates.
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Norvik::War::FxFacing {

// `cache` when set; else the camera of the object tagged "BattleCamera", then kept in `cache`. Null for a
// scene without one.
engine::Camera* FindBattleCamera(engine::Ref<engine::Camera>& cache);
// Moves `t` along its own up axis by `speed` x `dt`.
void Rise(engine::Transform& t, float speed, float dt);
// With d the normalised direction from `t` to the camera, L the look rotation towards d with world up and
// R a half turn about world up, the rotation becomes inverse(L) x R.
void FaceCamera(engine::Transform& t, const engine::Transform& camera);

} // namespace Norvik::War::FxFacing
