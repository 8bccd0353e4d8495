#pragma once
// Read-only views of the island screens: one island record joined with its governor, table rows, texts,
// pictures and badges (`PlayerIslandInfoDto`), and one building of an island (`PlayerBuildingInfoDto`).
// They read the live record and change no store. Beside them the local cost estimates of colonising,
// abandoning and selling an island (`PlayerIslandCost`), which no screen shows.
#include "player/PlayerAlertItem.h"
#include "player/PlayerIsland.h"

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace Norvik {
struct BuildingInfo;
struct IslandCost;
}

namespace Norvik::Player {

class PlayerIslandInfoDto {
public:
    explicit PlayerIslandInfoDto(std::shared_ptr<PlayerIslandInfo> info) : m_info(std::move(info)) {}

    std::int64_t GetId() const { return m_info->uid; }
    const std::string& GetName() const { return m_info->name; }
    const std::string& GetStatus() const { return m_info->status; }
    int GetImageId() const { return m_info->env; }
    int GetEnvNum() const { return m_info->env; }
    int GetEnvKind() const { return m_info->env; }
    std::string GetEnvName() const;
    int GetEnvRate() const { return m_info->env_rate; }
    // (bonus title of the environment, "{0}%" of the rate).
    std::pair<std::string, std::string> GetEnviormentBonus() const;
    int GetGrade() const { return m_info->degree; }
    // degree - 1 within 0..5 for owned, found and colonising islands; 999 otherwise.
    int GetGradeImageId() const;
    int GetMaxLevel() const { return m_info->max_size; }
    int GetDevelop() const { return m_info->cur_size; }
    int GetDevelopeLevel() const { return m_info->cur_size; }
    int GetDevelopePercent() const { return m_info->cur_size; }
    bool IsDevelopeDone() const { return m_info->cur_size > 9; }
    std::pair<BuildingKind, int> GetCityHall() const { return {BuildingKind::CITYHALL, m_info->b_0}; }
    std::pair<BuildingKind, int> GetMine() const { return {BuildingKind::MINE, m_info->b_1}; }
    std::pair<BuildingKind, int> GetPowerPlant() const { return {BuildingKind::POWERPLANT, m_info->b_2}; }
    std::pair<BuildingKind, int> GetLaboratory() const { return {BuildingKind::LABORATORY, m_info->b_3}; }
    std::pair<BuildingKind, int> GetShipYard() const { return {BuildingKind::SHIPYARD, m_info->b_4}; }
    std::pair<BuildingKind, int> GetRefinery() const { return {BuildingKind::REFINERY, m_info->b_5}; }
    // (found, the governor).
    std::pair<bool, std::shared_ptr<PlayerHeroInfo>> GetHero() const;
    bool CanHarvestMode() const;
    bool CanHarvest() const { return CanHarvestMode() && CanTakeHarvestItems(); }
    // Every running clock has reached its minimum, with the city hall and the mine built.
    bool CanTakeHarvestItems() const;
    // (min, max, cur) of a clock; all 0 while the gold clock has no maximum.
    std::tuple<std::int64_t, std::int64_t, std::int64_t> GetTakeHarvestItemInfo(int index) const;
    bool IsExploring() const { return m_info->remain_time >= 1000; }
    int GetExploreMaxSec() const;
    std::int64_t GetExploreLeftSec() const { return m_info->remain_time / 1000; }
    std::int64_t GetExploreElapsedSec() const { return GetExploreMaxSec() - GetExploreLeftSec(); }
    float GetExploreFactor() const;
    std::int64_t GetPoint() const { return GetIslandWealth(); }
    std::int64_t GetIslandWealth() const;
    std::int64_t BuildingWealth(BuildingKind kind) const;
    std::optional<engine::Sprite> GetSpriteSmall() const;
    std::optional<engine::Sprite> GetSpriteLong() const;
    std::optional<engine::Sprite> GetSpriteDevelop() const;
    std::optional<engine::Sprite> GetSpriteGrade() const;
    std::optional<engine::Sprite> GetSpriteHero() const;
    // A random speed in 0.6 .. 1.6, so the islands of a map do not sway together.
    float GetSpineTimeScale() const;
    engine::Color GetSpineColor() const;
    bool IsAlertNewArrival() const { return IsAlert(PlayerAlertItemKind::NewArrival); }
    bool IsAlertExplored() const { return IsAlert(PlayerAlertItemKind::Island_DoneExploring); }
    bool IsAlertFullResources() const { return IsAlert(PlayerAlertItemKind::Island_FullResouces); }

    static constexpr int EXPLORE_MAX_HOURS = 4;

private:
    bool IsAlert(PlayerAlertItemKind kind) const;

    std::shared_ptr<PlayerIslandInfo> m_info;
};

class PlayerBuildingInfoDto {
public:
    PlayerBuildingInfoDto(BuildingKind kind, std::shared_ptr<PlayerIslandInfo> info);

    std::string GetName() const;
    std::string GetDesc() const;
    // The level-1 base costs of the building.
    int GetCostAp() const;
    int GetCostGold() const;
    int GetCostMineral() const;
    int GetLevel() const { return m_info ? m_info->GetLevel(m_kind) : 0; }

private:
    BuildingKind m_kind;
    const BuildingInfo* m_row = nullptr;
    std::shared_ptr<PlayerIslandInfo> m_info;
};

// Local estimates of island costs from the island-cost row of the island count.
class PlayerIslandCost {
public:
    enum class Kind : int { DevelopUp = 0, DevelopAbandon = 1, Sell = 2 };

    virtual ~PlayerIslandCost() = default;
    // The estimate of the kind; null for any other kind value.
    static std::unique_ptr<PlayerIslandCost> Factory(Kind kind, int islandCount, std::shared_ptr<PlayerIslandInfo> info);

    virtual int GetAP() const { return 15; }
    virtual float GetFinalScale() const { return 1.0f; }
    int GetGold() const;
    int GetMineral() const;
    int GetElement(int n) const;
    // 2.0 from grade 5, 1.6 at 4, 1.3 at 3, else 1.0.
    float GetScaleByDegree() const;

protected:
    PlayerIslandCost(int islandCount, std::shared_ptr<PlayerIslandInfo> info);

    std::shared_ptr<PlayerIslandInfo> m_info;
    int m_islandCount = 0;
    const IslandCost* m_cost = nullptr;
    int m_developLevel = 0;
};

class PlayerIslandCostDevelopUp : public PlayerIslandCost {
public:
    PlayerIslandCostDevelopUp(int islandCount, std::shared_ptr<PlayerIslandInfo> info) : PlayerIslandCost(islandCount, std::move(info)) {}
    float GetFinalScale() const override { return GetScaleByDegree(); }
};

class PlayerIslandCostDevelopAbandon : public PlayerIslandCost {
public:
    PlayerIslandCostDevelopAbandon(int islandCount, std::shared_ptr<PlayerIslandInfo> info)
        : PlayerIslandCost(islandCount, std::move(info)) {}
    float GetFinalScale() const override;
};

class PlayerIslandCostSell : public PlayerIslandCost {
public:
    PlayerIslandCostSell(int islandCount, std::shared_ptr<PlayerIslandInfo> info) : PlayerIslandCost(islandCount, std::move(info)) {}
    float GetFinalScale() const override;
};

} // namespace Norvik::Player
