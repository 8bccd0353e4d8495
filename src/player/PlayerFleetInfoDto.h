#pragma once
// Read-only views over one fleet record for the fleet screens: the ship row of its body, upkeep, sell
// value, images and the commanding hero; and the production view with the ships a hero can lead. They
// read the live record and change no store.
#include "player/PlayerFleet.h"

#include "engine/ui/Sprite.h"

#include <functional>
#include <optional>
#include <tuple>
#include <utility>

namespace engine {
class Component;
}
namespace Norvik {
struct ShipInfo;
}

namespace Norvik::Player {

struct PlayerFleetPresetInfo;

class PlayerFleetInfoDto {
public:
    explicit PlayerFleetInfoDto(std::shared_ptr<PlayerFleetInfo> info);

    std::int64_t GetId() const { return m_info->uid; }
    int GetShipImageId() const { return m_info->body_type; }
    int GetBodyType() const { return m_info->body_type; }
    // The tier-8 hull of the body's class.
    int GetShipTopTierImageId() const;
    int GetImgaeId(bool topTier) const { return topTier ? GetShipTopTierImageId() : m_info->body_type; }
    float GetShipImageScale() const { return 1.0f; }
    std::string GetName() const;
    int GetGrade() const;
    // The power one ship of the body takes.
    int GetEnergy() const;
    int GetUpkeep() const;
    int GetShipNumber() const { return m_info->number; }
    int GetShipNumberMax() const { return m_info->max_output; }
    bool IsFullShip() const { return m_info->number >= m_info->max_output; }
    int GetHealth() const { return m_info->health; }
    int GetAttack() const { return m_info->attack; }
    int GetAccuracy() const;
    int GetRange() const;
    int GetReload() const;
    int GetTotalEvade() const;
    int GetTotalResist() const;
    // (gold, mineral): 80 % of the body's price per ship, each rounded down.
    std::pair<int, int> GetCalcSellCost() const;
    // A commanded fleet can be disbanded only while no preset lists it.
    bool CanDisband() const;
    std::optional<engine::Sprite> GetSprite(int side, bool topTier) const;
    std::optional<engine::Sprite> GetSpriteLong(int side, bool topTier) const;
    std::optional<engine::Sprite> GetSpriteSmall(int side, bool topTier) const;
    std::optional<engine::Sprite> GetSpriteGrade() const;
    // The single ship picture, handed to `onLoaded` while `owner` lives.
    void LoadSpriteSingleAsync(const engine::Component* owner, int side, bool topTier,
                               std::function<void(const engine::Sprite*)> onLoaded) const;
    // (has hero, portrait, hero image id).
    std::tuple<bool, std::optional<engine::Sprite>, int> GetSpriteHero() const;
    std::optional<engine::Sprite> GetSpriteHeroGrade() const;
    // (listed, no picture): mode 0 asks every preset, any other mode only `preset`.
    std::pair<bool, std::optional<engine::Sprite>> GetSpritePreset(const PlayerFleetPresetInfo* preset, std::int64_t fleetId,
                                                                   int mode) const;

    static int TopTierImageId(int bodyType);

private:
    std::shared_ptr<PlayerFleetInfo> m_info;
    const ShipInfo* m_ship = nullptr;
};

class PlayerFleetProductionDto {
public:
    PlayerFleetProductionDto(std::shared_ptr<PlayerFleetInfo> fleet, std::shared_ptr<PlayerHeroInfo> hero,
                             std::shared_ptr<PlayerEmpireInfo> empire);

    void SetShipInfo(const ShipInfo* ship) { m_ship = ship; }
    int GetShipMin() const { return 0; }
    int GetShipCur() const { return m_fleet ? m_fleet->number : 0; }
    int GetLeadership() const;
    // The ships the hero can lead: leadership over the per-ship power, 0 when that power is 0.
    int GetShipMax() const;
    int GetCostPerShip() const;

private:
    std::shared_ptr<PlayerFleetInfo> m_fleet;
    std::shared_ptr<PlayerHeroInfo> m_hero;
    std::shared_ptr<PlayerEmpireInfo> m_empire;
    const ShipInfo* m_ship = nullptr;
};

} // namespace Norvik::Player
