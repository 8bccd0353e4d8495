#include "battle/F2DLaser.h"

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Norvik::War {

void F2DLaser::SetData(engine::Vector3 target) {
    m_endPosition = target;
    auto& t = transform();
    const auto from = t.position();
    if (target.x != from.x || target.y != from.y) t.SetLocalEulerAngles({0, 0, std::atan2(target.y - from.y, target.x - from.x) * 57.29578f});
    if (auto* line = GetComponent<engine::LineRenderer>()) line->SetPositions({from, target});
}

void F2DLaser::EnablePrepare() {
    if (auto* line = GetComponent<engine::LineRenderer>()) line->SetEnabled(true);
    for (auto* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        if (!ps->isPlaying()) ps->Play(false);
}

void F2DLaser::DisablePrepare() {
    if (auto* line = GetComponent<engine::LineRenderer>()) line->SetEnabled(false);
    for (auto* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        if (ps->isPlaying()) ps->Stop(false);
}

} // namespace Norvik::War
