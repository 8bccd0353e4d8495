// The race war board's decorations: the bobbing crumbs and the drifting clouds.
#include "war/WarRaceBackgroud.h"

#include "war/CampaignUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Shortcuts.h"

namespace Norvik::War {

using namespace campaignui;

void WarRaceMapCrumbsOne::Start() {
    const float up = engine::Random::Range(0.05f, 0.1f) * m_pixelsPerUnit;
    const float duration = engine::Random::Range(1.5f, 2.2f);
    engine::DOMoveY(transform(), up, duration)
        .SetRelative()
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void WarRaceMapCrumbsOne::OnDestroy() { engine::DOKill(&transform()); }

float WarRaceBackgroud::RandomSpeed() {
    ran = engine::Random::Range(m_cloudRanMin, m_cloudRanMax);
    return ran;
}

void WarRaceBackgroud::Update() {
    // The clouds keep to the board, so they drift in its own (local) units.
    const float dt = engine::Time::deltaTime();
    for (auto& cloud : m_cloudArray) {
        auto* go = cloud.root.Get();
        if (!go) continue;
        auto& t = go->transform();
        engine::Vector3 p = t.localPosition() + cloud.speed * dt;
        if (p.x < m_cloudMinX) {
            p.x += m_cloundMaxX - m_cloudMinX;
            p.y = engine::Random::Range(p.y - m_cloudOffsetY, p.y + m_cloudOffsetY);
        }
        t.SetLocalPosition(p);
    }
}

} // namespace Norvik::War
