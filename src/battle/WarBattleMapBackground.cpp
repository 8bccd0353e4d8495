#include "battle/WarBattleMapBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Norvik::War {

void WarBattleMapBackground::SetUp(std::vector<engine::Ref<engine::GameObject>> clouds, Drift drift) {
    m_cloudArray = std::move(clouds);
    m_coudSpeed = drift.speed;
    m_coudOffsetY = drift.offsetY;
    m_coudMinX = drift.minX;
    m_cloundMaxX = drift.maxX;
}

// A cloud past the left edge jumps forward by the width of the range and takes a new height; its z stays.
void WarBattleMapBackground::Update() {
    const float dt = engine::Time::deltaTime();
    for (const auto& ref : m_cloudArray) {
        auto* cloud = ref.Get();
        if (!cloud) continue;
        auto& t = cloud->transform();
        engine::Vector3 p = t.localPosition() + m_coudSpeed * dt;
        if (p.x < m_coudMinX) {
            p.x += m_cloundMaxX - m_coudMinX;
            p.y = engine::Random::Range(-m_coudOffsetY, m_coudOffsetY);
        }
        t.SetLocalPosition(p);
    }
}

} // namespace Norvik::War
