/*
 * Pulses the ships of a living fleet from the buff colours towards white tint and black point.
 * `Start` sets the pace, `Update` moves the factor and passes both colours to `SetColor`, and
 * `Clear` restores the neutral pair.
 */
#include "battle/WarBattleBuff.h"

#include "battle/WarBattleFleet.h"
#include "battle/WarBattleFleetAnimator.h"
#include "core/Helper.h"

#include "engine/core/World.h"

namespace Norvik::War {

void WarBattleBuff::Start() {
    m_factor = 0;
    m_amountPerDelta = Helper::ToAmountPerDelta(PULSE_SECONDS);
}

// The pulse restarts at 0 once it passes 1, so the ships snap back to the full buff colour.
void WarBattleBuff::Update() {
    auto* fleet = Fleet.Get();
    // A dead fleet's ships keep the last colours set.
    if (!fleet || fleet->IsDead()) return;
    m_factor += engine::Time::deltaTime() * m_amountPerDelta;
    if (m_factor > 1) m_factor = 0;
    m_finalTintColor = engine::Color::Lerp(TintColor, engine::Color::White(), m_factor);
    m_finalBlackPoint = engine::Color::Lerp(BlackPoint, engine::Color::Black(), m_factor);
    SetColor(m_finalTintColor, m_finalBlackPoint);
}

void WarBattleBuff::Clear() { SetColor(engine::Color::White(), engine::Color::Black()); }

void WarBattleBuff::SetColor(engine::Color tintColor, engine::Color blackPoint) {
    auto* fleet = Fleet.Get();
    if (!fleet) return;
    // The ship list is built once per fleet and again when `Fleet` changes; ships destroyed since
    // are skipped through their references.
    if (m_shipsOf != fleet) {
        m_ships.clear();
        for (auto* ship : fleet->Ships()) m_ships.emplace_back(ship);
        m_shipsOf = fleet;
    }
    for (const auto& ref : m_ships)
        if (auto* ship = ref.Get()) ship->SetColor(tintColor, blackPoint);
}

} // namespace Norvik::War
