#pragma once
// The pulsing tint a running buff lays over the ships of one fleet: they flash to the buff's colours and
// fade back to normal over 2 s, again and again, while the fleet lives. The fleet adds one per running
// buff type on a child object and removes it when that buff ends.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace Norvik::War {

class WarBattleFleet;
class WarBattleFleetAnimator;

class WarBattleBuff : public engine::Behaviour {
public:
    static constexpr float PULSE_SECONDS = 2.0f;

    int BuffType = 0;
    engine::Ref<WarBattleFleet> Fleet;
    engine::Color TintColor = engine::Color::White();
    engine::Color BlackPoint = engine::Color::Black();

    // Every ship of the fleet back to white tint and black black point.
    void Clear();

    float Factor() const { return m_factor; }
    engine::Color FinalTintColor() const { return m_finalTintColor; }
    engine::Color FinalBlackPoint() const { return m_finalBlackPoint; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetColor(engine::Color tintColor, engine::Color blackPoint);

    // The fleet's ships, looked up once: a fleet keeps the ships it was built with.
    std::vector<engine::Ref<WarBattleFleetAnimator>> m_ships;
    const WarBattleFleet* m_shipsOf = nullptr;
    float m_factor = 0;
    float m_amountPerDelta = 0;
    engine::Color m_finalTintColor = engine::Color::White();
    engine::Color m_finalBlackPoint = engine::Color::Black();
};

} // namespace Norvik::War
