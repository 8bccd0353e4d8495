/*
 * Turns sprites with the camera each frame and slides a cloud's texture by game time, doing
 * nothing while the camera or renderer is missing.
 */
#include "battle/BattleFieldDecor.h"

#include "engine/anim/MeshRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Norvik::War {

void BattleFieldBillboard::Start() { originalRotation = engine::Quaternion::Euler(transform().localEulerAngles()); }

void BattleFieldBillboard::Update() {
    auto* cam = camTransform.Get();
    if (!cam) return;
    // Each frame starts again from the rotation saved in Start, so the camera's turn is applied
    // once and does not build up.
    const auto rot = engine::Quaternion::Euler(cam->localEulerAngles()) * originalRotation;
    transform().SetLocalEulerAngles(rot.EulerAngles());
}

void BattleFieldCloud::Start() {
    auto* target = targetObject.Get();
    renderer = target ? target->GetComponent<engine::MeshRenderer>() : nullptr;
}

void BattleFieldCloud::LateUpdate() {
    if (auto* r = renderer.Get()) r->material.SetTextureOffset("_MainTex", {-static_cast<float>(engine::Time::time() * speed), 0});
}

} // namespace Norvik::War
