#pragma once
// One ship of a battle fleet: its skeletal animation and the colours its material is drawn with. The
// fleet's running buffs tint it through `SetColor`. Lives on a child object of its fleet.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Norvik::War {

class WarBattleFleetAnimator : public engine::Behaviour {
public:
    // The material's "_Color" (tint) and "_Black" (black point).
    virtual void SetColor(engine::Color tintColor, engine::Color blackPoint) {
        m_tintColor = tintColor;
        m_blackPoint = blackPoint;
    }
    engine::Color TintColor() const { return m_tintColor; }
    engine::Color BlackPoint() const { return m_blackPoint; }

private:
    engine::Color m_tintColor = engine::Color::White();
    engine::Color m_blackPoint = engine::Color::Black();
};

} // namespace Norvik::War
