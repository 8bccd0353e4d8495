#pragma once
// The fleet cards of one side: a column of five cards, each bound to one fleet record of the battle. The
// scene fills both columns when it opens and shows each card as its fleet enters the field. Scene
// components that live with the battle scene.
#include "player/PlayerWarBattle.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rx/Subscription.h"

#include <array>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Norvik::War {

class WarBattleFleetOne : public engine::Behaviour {
public:
    // Binds the card to a fleet record (null unbinds it); the card shows the fleet's position and ships.
    void SetRxFleet(int empireSide, Player::PlayerWarBattle::RxFleetPtr rxFleet);
    // The fleet shown, or null.
    const Player::PlayerWarBattleFleet* Fleet() const { return m_fleet.get(); }
    void Show() { gameObject().SetActive(true); }
    void Close() { gameObject().SetActive(false); }

    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Text> m_slotNumber;
    engine::Ref<engine::Text> m_shipNumber;

private:
    void Redraw();

    Player::PlayerWarBattle::FleetPtr m_fleet;
    engine::Subscription m_sub;
};

class WarBattleFleetOwn : public engine::Behaviour {
public:
    static constexpr int FLEET_MAX = 5;

    // Fills the cards in order with the records that have ships, hiding each; the cards left over are
    // unbound and hidden.
    void SetData(int empireSide, const std::vector<Player::PlayerWarBattle::RxFleetPtr>& fleetList);
    void Clear();
    void Show() { gameObject().SetActive(true); }
    void Close() { gameObject().SetActive(false); }
    WarBattleFleetOne* GetOne(int index) const;

    std::array<engine::Ref<WarBattleFleetOne>, FLEET_MAX> m_oneArray;

private:
    int m_empireSide = 0;
};

} // namespace Norvik::War
