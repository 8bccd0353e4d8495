#pragma once
// The laser of a beam weapon: a line from its object to an end point, switched on and off.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Norvik::War {

class F2DLaser : public engine::Behaviour {
public:
    // Stores the end point and turns the laser towards it.
    void SetData(engine::Vector3 target);
    void EnablePrepare();
    void DisablePrepare();
    engine::Vector3 EndPosition() const { return m_endPosition; }

private:
    engine::Vector3 m_endPosition{};
};

} // namespace Norvik::War
