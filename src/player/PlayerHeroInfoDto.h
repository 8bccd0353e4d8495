#pragma once
// Read-only views over hero records for the screens: one owned hero with its job row, texts and sprites,
// its level progress, one gallery entry, and what an island's governor adds to the island's production.
// Each holds what it was built with and changes no store.
#include "data/HeroSkillTables.h"
#include "data/HeroTables.h"
#include "player/PlayerHero.h"

#include "engine/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Norvik::Player {

struct PlayerIslandInfo;

class PlayerHeroInfoDto {
public:
    explicit PlayerHeroInfoDto(std::shared_ptr<PlayerHeroInfo> info);

    std::int64_t GetId() const { return m_info->uid; }
    int GetGrade() const { return m_info->grade; }
    int GetLevel() const { return m_info->level; }
    std::int64_t GetExp() const { return m_info->exp; }
    int GetJobId() const { return m_info->job; }
    int GetEffect() const { return m_info->effect; }
    int GetEffectValue() const { return m_info->effect_val; }
    std::int64_t GetAssginId() const { return m_info->assign_id; }
    const std::string& GetStatus() const { return m_info->status; }
    int GetTypeAttack() const { return m_info->attack; }
    int GetTypeDefence() const { return m_info->defence; }
    int GetTypeGoven() const { return m_info->govern; }
    int GetTypeLeadership() const { return m_info->leadership; }
    int GetFinalLeadership() const { return m_info->leadership; }
    int GetSkillAbility() const { return m_info->ability; }
    int GetSkillAbilityLevel() const { return m_info->ability_lvl; }
    int GetSkillHero() const { return m_info->skill; }
    int GetSkillHeroLevel() const { return m_info->skill_lvl; }
    int GetSkillLeader() const { return m_info->leader_id; }
    int GetSkillLeaderLevel() const { return m_info->leader_lvl; }
    // (ability, skill, leader skill).
    std::array<int, 3> GetSkills() const { return {m_info->ability, m_info->skill, m_info->leader_id}; }
    // The name table's name when it has a non-empty one, else the server's.
    std::string GetName() const;
    std::string GetJobName() const { return m_jobData ? m_jobData->name : std::string(); }
    // The portrait id, or the default portrait's when the atlas lacks it.
    int GetImageId() const;
    std::optional<engine::Sprite> GetSprite() const;
    std::optional<engine::Sprite> GetGradeSprite() const;
    // Whether a hero commands a fleet (governs an island) of this hero's `assign_id`.
    bool IsAssginFleet() const;
    bool IsAssginIsland() const;
    bool IsAlertNewArraval() const;
    bool GetLockedSell() const { return m_info->locked_sell > 0; }
    const std::shared_ptr<PlayerHeroInfo>& GetInfo() const { return m_info; }

private:
    std::shared_ptr<PlayerHeroInfo> m_info;
    const HeroJobData* m_jobData = nullptr;
};

class PlayerHeroJobDto {
public:
    PlayerHeroJobDto(std::shared_ptr<PlayerHeroInfo> info, const HeroJobData* jobData)
        : m_info(std::move(info)), m_jobData(jobData) {}

private:
    std::shared_ptr<PlayerHeroInfo> m_info;
    [[maybe_unused]] const HeroJobData* m_jobData;
};

// Level progress. Without a level row every row value reads as 2147483647.
class PlayerHeroLevelDto {
public:
    explicit PlayerHeroLevelDto(std::shared_ptr<PlayerHeroInfo> info);

    std::int64_t GetTotalFame() const { return m_info ? m_info->exp : 0; }
    std::int64_t GetTotalFameNext() const { return RowExp() + RowUpExp(); }
    int GetLevel() const { return m_info ? m_info->level : 1; }
    int GetUpMin() const { return 0; }
    std::int64_t GetUpMax() const { return RowUpExp(); }
    std::int64_t GetUpValue() const;
    // The fraction of the level done; 0 for a level row needing no experience.
    float GetExp() const;
    // At the hero level cap with at least 99 % of the level done (or a last level needing nothing).
    bool IsMax() const;

private:
    static constexpr std::int64_t kMissing = 2147483647;
    std::int64_t RowExp() const { return m_heroLevelInfo ? m_heroLevelInfo->exp : kMissing; }
    std::int64_t RowUpExp() const { return m_heroLevelInfo ? m_heroLevelInfo->up_exp : kMissing; }

    std::shared_ptr<PlayerHeroInfo> m_info;
    const HeroLevelInfo* m_heroLevelInfo = nullptr;
};

class PlayerHeroCollectionInfoDto {
public:
    explicit PlayerHeroCollectionInfoDto(std::shared_ptr<PlayerHeroCollectionInfo> info);

    int GetId() const { return m_info->id; }
    int GetJobId() const { return m_info->jobId; }
    bool GetUnlocked() const { return m_info->unlocked; }
    std::string GetHeroName() const { return m_nameData ? m_nameData->heroname : std::string(); }
    int GetHeroImageId() const { return m_nameData ? m_nameData->heroId : m_info->id; }
    int GetGrade() const { return m_nameData ? m_nameData->herograde : m_info->grade; }
    // Empty when the job has no ability row, as for an owned hero.
    std::string GetJobName() const { return m_jobData ? m_jobData->name : std::string(); }
    std::optional<engine::Sprite> GetHeroSprite() const;
    std::optional<engine::Sprite> GetGradeSprite() const;
    bool IsNewArrival() const;

private:
    std::shared_ptr<PlayerHeroCollectionInfo> m_info;
    const HeroNameInfo* m_nameData = nullptr;
    const HeroJobData* m_jobData = nullptr;
};

// What the governor of one island adds to its production; all 0 without a governor.
class CalculatorHeroAbilityEffect {
public:
    explicit CalculatorHeroAbilityEffect(const PlayerIslandInfo& island);
    explicit CalculatorHeroAbilityEffect(std::int64_t islandUid);

    double Gov = 0;        // the governor's base govern / 100
    double Gold = 0;       // the ability's fraction for the resource its job names
    double Mineral = 0;
    double Energy = 0;
    double Research = 0;
    double Ship = 0;
    double Element = 0;    // never set
};

} // namespace Norvik::Player
