/*
 * Implements the views' table lookups, badge checks and level arithmetic, and the governor's
 * production bonus. Constructors look up table rows once and keep the pointers, whereas the hero
 * or gallery record is shared and read at each call. A view therefore shows later changes to the
 * record's own fields but keeps the row chosen when it was built.
 */
#include "player/PlayerHeroInfoDto.h"

#include "core/GameContentLocker.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerImageUtil.h"
#include "player/PlayerIsland.h"

#include <algorithm>

namespace Norvik::Player {

// `info` must not be null, since it is dereferenced here and in the getters. A job without a row
// is fine and gives an empty job name.
PlayerHeroInfoDto::PlayerHeroInfoDto(std::shared_ptr<PlayerHeroInfo> info) : m_info(std::move(info)) {
    m_jobData = HeroAbilityTable::Instance().GetInfoByJobId(m_info->job);
}

std::string PlayerHeroInfoDto::GetName() const {
    const HeroNameInfo* row = HeroNameTable::Instance().GetInfoByheroId(m_info->img_idx);
    if (row && !row->heroname.empty()) return row->heroname;
    return m_info->name;
}

int PlayerHeroInfoDto::GetImageId() const { return PlayerHeroImageUtil::ExitsHeroImageId(m_info->img_idx).second; }

std::optional<engine::Sprite> PlayerHeroInfoDto::GetSprite() const { return PlayerHeroImageUtil::GetSprite(GetImageId()); }

std::optional<engine::Sprite> PlayerHeroInfoDto::GetGradeSprite() const {
    return PlayerHeroImageUtil::GetGradeSprite(m_info->grade);
}

bool PlayerHeroInfoDto::IsAssginFleet() const {
    return PlayerHero::Instance().ExitsInfoByAssignId(PlayerHeroStatus::Fleet, m_info->assign_id);
}

bool PlayerHeroInfoDto::IsAssginIsland() const {
    return PlayerHero::Instance().ExitsInfoByAssignId(PlayerHeroStatus::Island, m_info->assign_id);
}

bool PlayerHeroInfoDto::IsAlertNewArraval() const { return PlayerAlertHeroOwn::Instance().IsOn(m_info->uid); }

// Accepts a null record, which reads as level 1 with no experience.
PlayerHeroLevelDto::PlayerHeroLevelDto(std::shared_ptr<PlayerHeroInfo> info) : m_info(std::move(info)) {
    m_heroLevelInfo = HeroLevelTable::Instance().GetInfoByLevel(GetLevel());
}

// Subtracts the row's starting total from the cumulative experience: 1250 against a row at 1000
// leaves 250, which is half of a level needing 500. The clamp keeps a record below its row's start
// from going negative.
std::int64_t PlayerHeroLevelDto::GetUpValue() const {
    return std::max<std::int64_t>(0, GetTotalFame() - RowExp());
}

float PlayerHeroLevelDto::GetExp() const {
    const std::int64_t need = RowUpExp();
    if (need == 0) return 0.0f;
    return static_cast<float>(GetUpValue()) / static_cast<float>(need);
}

bool PlayerHeroLevelDto::IsMax() const {
    // Only a level equal to the cap can count as full.
    if (GetLevel() != GameContentLocker::HERO_LEVEL) return false;
    if (RowUpExp() == 0) return true;   // the last level asks for nothing more
    return GetExp() >= 0.99f;
}

PlayerHeroCollectionInfoDto::PlayerHeroCollectionInfoDto(std::shared_ptr<PlayerHeroCollectionInfo> info)
    : m_info(std::move(info)) {
    m_nameData = HeroNameTable::Instance().GetInfoByheroId(m_info->id);
    m_jobData = HeroAbilityTable::Instance().GetInfoByJobId(m_info->jobId);
}

std::optional<engine::Sprite> PlayerHeroCollectionInfoDto::GetHeroSprite() const {
    return PlayerHeroImageUtil::GetSprite(GetHeroImageId());
}

std::optional<engine::Sprite> PlayerHeroCollectionInfoDto::GetGradeSprite() const {
    return PlayerHeroImageUtil::GetGradeSprite(GetGrade());
}

bool PlayerHeroCollectionInfoDto::IsNewArrival() const {
    return PlayerAlertHeroCollection::Instance().IsOn(m_info->id);
}

CalculatorHeroAbilityEffect::CalculatorHeroAbilityEffect(const PlayerIslandInfo& island)
    : CalculatorHeroAbilityEffect(island.uid) {}

// Fills the public fields once; without a governor they all stay 0, and later roster changes don't
// reach them.
CalculatorHeroAbilityEffect::CalculatorHeroAbilityEffect(std::int64_t islandUid) {
    auto hero = PlayerHero::Instance().GetInfoByAssignId(PlayerHeroStatus::Island, islandUid);
    if (!hero) return;
    // Set before the ability check, so a governor whose job and grade have no ability row still
    // contributes this part. A govern of 85 gives 0.85.
    Gov = hero->govern / 100.0;
    // The row is only tested for existence; the amount comes from the hero's own `ability_val`,
    // where 25 means 0.25.
    if (!HeroAbilityTable::Instance().GetAbilDataById(hero->job, hero->grade)) return;
    const double fraction = hero->ability_val / 100.0;
    // At most one resource is raised, and a job outside these five raises none.
    switch (hero->job) {
    case 301: Gold = fraction; break;
    case 302: Mineral = fraction; break;
    case 303: Energy = fraction; break;
    case 304: Research = fraction; break;
    case 305: Ship = fraction; break;
    default: break;
    }
}

} // namespace Norvik::Player
