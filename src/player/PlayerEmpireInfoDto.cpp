/*
 * Works out the values of the empire views that take more than a field read: portrait, win rate,
 * element bonuses, level progress and the booster date check.
 */
#include "player/PlayerEmpireInfoDto.h"

#include "core/GameContentLocker.h"
#include "player/PlayerDateTime.h"
#include "player/PlayerImageUtil.h"

#include <algorithm>
#include <chrono>

namespace Norvik::Player {

int PlayerEmpireInfoDto::GetHeroImageId() const { return PlayerHeroImageUtil::ExitsHeroImageId(m_info->hero_img_id).second; }

std::optional<engine::Sprite> PlayerEmpireInfoDto::GetUserSprite() const {
    return PlayerHeroImageUtil::GetSprite(m_info->hero_img_id);
}

int PlayerEmpireInfoDto::Rating(int wins, int losses) {
    // The sum and the product below are 64-bit because `wins * 100` would overflow a 32-bit int
    // above 21,474,836 wins.
    const std::int64_t total = static_cast<std::int64_t>(wins) + losses;
    if (total == 0) return 0;
    return static_cast<int>(static_cast<std::int64_t>(wins) * 100 / total);
}

std::tuple<int, int, int> PlayerEmpireInfoDto::GetResFactorObj() const {
    int sums[3] = {0, 0, 0};
    for (const auto& factor : m_info->element_factor_obj) {
        // The range check also guards the array index: type 1 adds to slot 0, type 3 to slot 2.
        if (factor.type >= 1 && factor.type <= 3) sums[factor.type - 1] += factor.ratio;
    }
    return {sums[0], sums[1], sums[2]};
}

PlayerEmpireLevelDto::PlayerEmpireLevelDto(PlayerEmpire::InfoPtr info) : m_info(std::move(info)) {
    // A null record is treated as level 1.
    const int level = std::clamp(m_info ? m_info->level : 1, 1, 120);
    m_tableInfo = UserLevelTable::Instance().GetInfoByLevel(level);
}

std::tuple<int, int, float> PlayerEmpireLevelDto::GetExp() const {
    if (!m_info || !m_tableInfo || m_tableInfo->up_exp <= 0) return {0, 0, 0.0f};
    // Experience below the row's base counts as 0. With base 1000, `up_exp` 500 and experience
    // 1200 the result is (200, 500, 0.4).
    const int into = std::max(0, m_info->exp - m_tableInfo->exp);
    const int need = m_tableInfo->up_exp;
    return {into, need, static_cast<float>(into) / static_cast<float>(need)};
}

bool PlayerEmpireLevelDto::IsMax() const {
    // The level must equal the cap exactly; the bar then counts as full from 99 percent.
    if (GetLevel() != GameContentLocker::PLAYER_LEVEL) return false;
    return std::get<2>(GetExp()) >= 0.99f;
}

bool PlayerEmpireBoosterDto::IsPositive(const engine::DateTime& date) {
    return (StdNowDateTime() - date).count() > 0;
}

} // namespace Norvik::Player
