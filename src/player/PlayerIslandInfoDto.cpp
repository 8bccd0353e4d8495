/*
 * Derives what the island screens show from one live record, and estimates island costs. The views
 * keep a shared pointer to the record and work out their answers on each call, joining it with the
 * governor, the alert store, the building table and the atlas. `PlayerIslandInfoDto` reads its
 * record without a null test, so it must be built with one, while the building view and the cost
 * classes accept null. A cost is a table amount times a scale that each subclass supplies through
 * `GetFinalScale`.
 */
#include "player/PlayerIslandInfoDto.h"

#include "core/IslandRules.h"
#include "core/ResourceAtlas.h"
#include "data/IslandTables.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerImageUtil.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace Norvik::Player {

namespace {

ResourceAtlas* Atlas() { return ResourceAtlas::Instance(); }
bool IsStatus(const PlayerIslandInfo& info, const char* status) { return info.status == status; }
} // namespace

bool PlayerIslandInfoDto::IsAlert(PlayerAlertItemKind kind) const { return PlayerAlertIsland::Instance().IsOn(m_info->uid, kind); }

std::string PlayerIslandInfoDto::GetEnvName() const { return IslandEnvironment::NumToStr(m_info->env); }

std::pair<std::string, std::string> PlayerIslandInfoDto::GetEnviormentBonus() const {
    return {IslandEnvironment::GetTitle(m_info->env), IslandEnvironment::GetEffect(m_info->env_rate)};
}

int PlayerIslandInfoDto::GetGradeImageId() const {
    if (IsStatus(*m_info, PlayerIslandStatus::Normal) || IsStatus(*m_info, PlayerIslandStatus::Occupy) ||
        IsStatus(*m_info, PlayerIslandStatus::Find))
        return std::clamp(m_info->degree - 1, 0, 5);
    return 999;
}

std::pair<bool, std::shared_ptr<PlayerHeroInfo>> PlayerIslandInfoDto::GetHero() const {
    auto hero = PlayerIsland::FindGovernor(m_info->uid);
    return {hero != nullptr, hero};
}

bool PlayerIslandInfoDto::CanHarvestMode() const {
    return IsStatus(*m_info, PlayerIslandStatus::Normal) && PlayerIsland::FindGovernor(m_info->uid) != nullptr;
}

bool PlayerIslandInfoDto::CanTakeHarvestItems() const {
    const auto& i = *m_info;
    // The element clocks count only once the refinery is built.
    if (i.b_5 > 0) {
        for (int index : {6, 7, 8}) {
            const auto [min, max, cur] = i.GetTakeClockValues(index);
            // An element clock at 0 is taken as not running and does not block. With a minimum of
            // 600000, a clock at 0 or 600000 passes and one at 300000 holds back the whole
            // harvest.
            if (cur > 0 && cur < min) return false;
        }
    }
    // Gold and mineral get no such exception: a clock at 0 blocks while its minimum is above 0,
    // and so does a missing building.
    if (!(i.b_0_take_cur >= i.b_0_take_min && i.b_0 > 0)) return false;
    return i.b_1_take_cur >= i.b_1_take_min && i.b_1 > 0;
}

std::tuple<std::int64_t, std::int64_t, std::int64_t> PlayerIslandInfoDto::GetTakeHarvestItemInfo(int index) const {
    // The gold maximum gates every clock, so an element clock also reads as zeros until gold has
    // one.
    if (m_info->b_0_take_max <= 0) return {0, 0, 0};
    return m_info->GetTakeClockValues(index);
}

int PlayerIslandInfoDto::GetExploreMaxSec() const { return EXPLORE_MAX_HOURS * 3600; }

float PlayerIslandInfoDto::GetExploreFactor() const {
    const int max = GetExploreMaxSec();
    if (max <= 0) return 0.0f;
    // With 3600000 ms remaining, 10800 of 14400 seconds have passed, which gives 0.75. The clamp
    // covers a remaining time above four hours, where the elapsed time turns negative.
    return std::clamp(static_cast<float>(GetExploreElapsedSec()) / static_cast<float>(max), 0.0f, 1.0f);
}

std::int64_t PlayerIslandInfoDto::BuildingWealth(BuildingKind kind) const {
    const int k = static_cast<int>(kind);
    if (k < 0 || k > 5) return 0;
    const int level = m_info->GetLevel(kind);
    // This lookup goes by position, so the kind is used as it is, without the + 1 that lookups by
    // id need.
    const BuildingInfo* row = IslandBuildingTable::Instance().GetInfoByIndex(k);
    if (level <= 0 || !row) return 0;
    // The increment is worked out in single precision from the row's base points, as the server does.
    const float step = row->point_factor * static_cast<float>(row->point) + row->point_plus;
    // Growth is linear, and the step loses its fraction before it is multiplied. With 100 base
    // points, factor 0.5 and 10 extra, the step is 60 and level 3 is worth 100 + 2 * 60 = 220.
    return row->point + static_cast<std::int64_t>(level - 1) * static_cast<std::int64_t>(std::trunc(step));
}

std::int64_t PlayerIslandInfoDto::GetIslandWealth() const {
    std::int64_t sum = 0;
    for (int k = 0; k <= 5; ++k) sum += BuildingWealth(static_cast<BuildingKind>(k));
    return sum;
}

std::optional<engine::Sprite> PlayerIslandInfoDto::GetSpriteSmall() const {
    auto* atlas = Atlas();
    return atlas ? atlas->GetIslandSmall(m_info->env) : std::nullopt;
}
std::optional<engine::Sprite> PlayerIslandInfoDto::GetSpriteLong() const {
    auto* atlas = Atlas();
    return atlas ? atlas->GetIslandLong(m_info->env) : std::nullopt;
}
std::optional<engine::Sprite> PlayerIslandInfoDto::GetSpriteDevelop() const {
    auto* atlas = Atlas();
    return atlas ? atlas->GetIslandLong(6) : std::nullopt;
}
std::optional<engine::Sprite> PlayerIslandInfoDto::GetSpriteGrade() const {
    auto* atlas = Atlas();
    return atlas ? atlas->GetIslandGrade(GetGradeImageId()) : std::nullopt;
}
std::optional<engine::Sprite> PlayerIslandInfoDto::GetSpriteHero() const {
    auto hero = PlayerIsland::FindGovernor(m_info->uid);
    if (!hero) return std::nullopt;
    return PlayerHeroInfoDto(hero).GetSprite();
}

// Each call draws anew, so a caller that wants a steady speed must keep the value.
float PlayerIslandInfoDto::GetSpineTimeScale() const { return engine::Random::Range(0.6f, 1.6f); }

engine::Color PlayerIslandInfoDto::GetSpineColor() const {
    int grey = -1;
    if (IsStatus(*m_info, PlayerIslandStatus::Normal)) grey = 255;
    else if (IsStatus(*m_info, PlayerIslandStatus::Find)) grey = 64;
    else if (IsStatus(*m_info, PlayerIslandStatus::Explore)) grey = 73;
    else if (IsStatus(*m_info, PlayerIslandStatus::Occupy)) grey = 128;
    // A status outside the four above, such as "D", is drawn untinted, just like an owned island.
    if (grey < 0) return engine::Color::White();
    const float v = static_cast<float>(grey) / 255.0f;
    return {v, v, v, 1.0f};
}

PlayerBuildingInfoDto::PlayerBuildingInfoDto(BuildingKind kind, std::shared_ptr<PlayerIslandInfo> info)
    : m_kind(kind), m_info(std::move(info)) {
    // The row depends on the kind alone and is borrowed from the table, not owned. When there is
    // none, the getters below fall back to empty texts and 0.
    m_row = IslandBuildingTable::Instance().GetInfoById(static_cast<int>(kind) + 1);
}

std::string PlayerBuildingInfoDto::GetName() const { return m_row ? m_row->name : std::string(); }
std::string PlayerBuildingInfoDto::GetDesc() const { return m_row ? m_row->desc : std::string(); }
int PlayerBuildingInfoDto::GetCostAp() const { return m_row ? m_row->ap : 0; }
int PlayerBuildingInfoDto::GetCostGold() const { return m_row ? m_row->gold : 0; }
int PlayerBuildingInfoDto::GetCostMineral() const { return m_row ? m_row->mine : 0; }

PlayerIslandCost::PlayerIslandCost(int islandCount, std::shared_ptr<PlayerIslandInfo> info)
    : m_info(std::move(info)), m_islandCount(islandCount) {
    m_cost = IslandDataTable::Instance().GetInfoByNum(islandCount);
    // The colonisation step is copied once here, whereas the grade is read from the record at each
    // call; later progress does not reach an existing estimate.
    m_developLevel = m_info ? m_info->cur_size : 0;
}

std::unique_ptr<PlayerIslandCost> PlayerIslandCost::Factory(Kind kind, int islandCount, std::shared_ptr<PlayerIslandInfo> info) {
    switch (kind) {
    case Kind::DevelopUp: return std::make_unique<PlayerIslandCostDevelopUp>(islandCount, std::move(info));
    case Kind::DevelopAbandon: return std::make_unique<PlayerIslandCostDevelopAbandon>(islandCount, std::move(info));
    case Kind::Sell: return std::make_unique<PlayerIslandCostSell>(islandCount, std::move(info));
    }
    return nullptr;
}

float PlayerIslandCost::GetScaleByDegree() const {
    const int degree = m_info ? m_info->degree : 0;
    if (degree >= 5) return 2.0f;
    if (degree == 4) return 1.6f;
    if (degree == 3) return 1.3f;
    return 1.0f;
}

namespace {
// Fractions are rounded down after scaling: 33 at scale 1.6 is 52.8 and becomes 52.
int ScaledFloor(float scale, int amount) { return static_cast<int>(std::floor(scale * static_cast<float>(amount))); }
} // namespace

// `GetFinalScale` is virtual, so the same table row yields a different amount for each kind of
// cost; a missing row yields 0.
int PlayerIslandCost::GetGold() const { return ScaledFloor(GetFinalScale(), m_cost ? m_cost->gold : 0); }
int PlayerIslandCost::GetMineral() const { return ScaledFloor(GetFinalScale(), m_cost ? m_cost->mineral : 0); }

int PlayerIslandCost::GetElement(int n) const {
    if (!m_cost) return 0;
    switch (n) {
    case 1: return ScaledFloor(GetFinalScale(), m_cost->element1);
    case 2: return ScaledFloor(GetFinalScale(), m_cost->element2);
    case 3: return ScaledFloor(GetFinalScale(), m_cost->element3);
    default: return ScaledFloor(GetFinalScale(), 0);
    }
}

float PlayerIslandCostDevelopAbandon::GetFinalScale() const {
    // The current island is left out of the count unless that would leave none, so a single island
    // still counts as 1. With 3 islands, step 4 and grade 4 the scale is 2 * 4 * 0.5 * 1.6 = 6.4;
    // at step 0 it is 0.
    const int n = m_islandCount - 1 > 0 ? m_islandCount - 1 : m_islandCount;
    return static_cast<float>(n * m_developLevel) * 0.5f * GetScaleByDegree();
}

// With 3 islands at grade 5 the scale is 2 * 5 * 2 = 20; with a single island it is 0, and so are
// the amounts.
float PlayerIslandCostSell::GetFinalScale() const { return static_cast<float>(m_islandCount - 1) * 5.0f * GetScaleByDegree(); }

} // namespace Norvik::Player
