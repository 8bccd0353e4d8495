#pragma once
// The battle field's background: its clouds drift at one speed and wrap around from the left edge to the
// right with a new height. A scene component of the battle map.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Norvik::War {

class WarBattleMapBackground : public engine::Behaviour {
public:
    // The authored drift: units per second in each cloud's local space, the height range a wrapped cloud
    // takes and the x range it wraps within.
    struct Drift {
        engine::Vector3 speed{-0.2f, 0, 0};
        float offsetY = 1.0f;
        float minX = -12.0f;
        float maxX = 12.0f;
    };

    void SetUp(std::vector<engine::Ref<engine::GameObject>> clouds, Drift drift);

protected:
    void Update() override;

private:
    std::vector<engine::Ref<engine::GameObject>> m_cloudArray;
    engine::Vector3 m_coudSpeed{};
    float m_coudOffsetY = 0;
    float m_coudMinX = 0;
    float m_cloundMaxX = 0;
};

} // namespace Norvik::War
