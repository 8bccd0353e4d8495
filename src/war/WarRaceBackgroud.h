#pragma once
// The race war board's moving decorations: the drifting clouds and the bobbing crumbs.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace Norvik::War {

// A decoration of the board that bobs up and down without end.
class WarRaceMapCrumbsOne : public engine::Behaviour {
public:
    float m_pixelsPerUnit = 100;   // the board's pixels per world unit of the bob's height

protected:
    void Start() override;
    void OnDestroy() override;
};

// The clouds over the board: they drift at their own speeds and come back in from the right.
class WarRaceBackgroud : public engine::Behaviour {
public:
    struct Cloude {
        engine::Ref<engine::GameObject> root;
        engine::Vector3 speed;   // per second, in the board's units
    };
    std::vector<Cloude> m_cloudArray;
    float m_cloudOffsetY = 40;
    float m_cloudMinX = -1400, m_cloundMaxX = 1400;
    float m_cloudRanMin = -10, m_cloudRanMax = 10;
    float ran = 0;

    float RandomSpeed();

protected:
    void Update() override;
};

} // namespace Norvik::War
