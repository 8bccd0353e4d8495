#pragma once
// Read-only views of the science screens over one reinforcement chain or one research node, joined with
// their table rows and pictures, and the building bonuses the reinforcements give. They read the live
// record they were built with and change no store.
#include "player/PlayerScienceReinforce.h"
#include "player/PlayerScienceTechnology.h"

#include "engine/ui/Sprite.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Norvik::Player {

class PlayerScienceReinforceInfoDto {
public:
    explicit PlayerScienceReinforceInfoDto(std::shared_ptr<PlayerScienceReinforceInfo> info);

    std::int64_t GetTId() const { return m_info->GetIdWithLevel(); }
    int GetId() const { return m_info->research_id; }
    int GetResId() const { return m_info->research_id; }
    int GetCategory() const { return m_info->category; }
    int GetSubType() const { return m_info->sub_type; }
    int GetGrade() const;
    int GetLevelCur() const { return m_info->level; }
    int GetLevelNext() const { return m_info->level + 1; }
    int GetLevelMax() const { return m_info->level_max; }
    std::string GetSubTitle() const;
    int GetEffectValue1() const;
    // The level times the row's value, multiplied as 32-bit integers.
    double GetEffectValue() const;
    double GetEffectFactor() const { return GetEffectValue() / 100; }
    std::string GetEffectTitle() const;
    // Empty at the last level.
    std::string GetEffectNextTitle() const;
    std::string GetEffectNextIconName() const;
    std::string GetEffectNextDesc() const;
    int GetAp_Cur() const { return m_info->current; }
    int GetAP_Required() const;
    int GetRP_Required() const;
    std::optional<engine::Sprite> GetSprite() const;
    std::optional<engine::Sprite> GetEffectCurSprite() const { return GetSprite(); }
    std::optional<engine::Sprite> GetEffectNextSprite() const { return GetSprite(); }

private:
    std::shared_ptr<PlayerScienceReinforceInfo> m_info;
    const ScienceInfo* m_curRow = nullptr;
    const ScienceInfo* m_nextRow = nullptr;
};

class PlayerScienceTechInfoDto {
public:
    explicit PlayerScienceTechInfoDto(std::shared_ptr<PlayerScienceTechnologyInfo> info);
    virtual ~PlayerScienceTechInfoDto() = default;

    int GetItemId() const { return m_info->item_id; }
    // (show, tier): the first nodes of a tree and formations show no tier, except 1101 and 5001.
    std::pair<bool, int> GetGrade() const;
    ScienceTechnologyStateKind GetStateCur() const { return m_info->state; }
    bool IsLocked() const { return m_info->state == ScienceTechnologyStateKind::Lock; }
    bool IsOpened() const { return m_info->state == ScienceTechnologyStateKind::Open; }
    bool IsDone() const { return m_info->state == ScienceTechnologyStateKind::Done; }
    std::string GetName() const;
    std::string GetShortName() const { return GetName(); }
    std::optional<engine::Sprite> GetIconSprite() const;
    std::pair<bool, std::optional<engine::Sprite>> GetTierSprite() const;
    std::optional<std::vector<std::string>> GetCompares() const;

protected:
    std::shared_ptr<PlayerScienceTechnologyInfo> m_info;
    const TechItemInfo* m_row = nullptr;
};

class PlayerScienceTechInfoDtoShip : public PlayerScienceTechInfoDto {
public:
    using PlayerScienceTechInfoDto::PlayerScienceTechInfoDto;
    // The long fleet picture of the node's hull, or with `topTier` of its class's tier-8 hull.
    std::optional<engine::Sprite> GetFleeSprite(int empireSide, bool topTier) const;
};

class PlayerScienceTechShipUtil {
public:
    // Every tier of an equipment shares the picture of its tier 1; four top weapons have their own.
    static int GetTechEquipImageId(int imageId);
    static int GetTechEquipImageId(const PlayerScienceTechnologyInfo& info) { return GetTechEquipImageId(info.image_id); }
    // The tier-8 hull of the class of a body: 1108, 1208, 1308 or 1408.
    static int GetTopTierBodyType(int bodyType);
};

// What the empire's building reinforcements add to island production, as fractions (0.15 = 15 %).
class CalculatorSciReinforceEffect {
public:
    CalculatorSciReinforceEffect();

    double Gold = 0, Mineral = 0, Energy = 0, Research = 0, Ship = 0, Element = 0, Cost = 0;
};

} // namespace Norvik::Player
