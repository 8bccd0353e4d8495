/*
 * Lets screens read an empire record in three ways: field values with a few computed ones, level
 * progress measured against the level table, and booster dates with a check for each. The classes
 * share nothing but the record they are given. The level view accepts a null record, while the
 * other two dereference the pointer unchecked and need a real one.
 */
#pragma once
// Read-only views over one empire record for the screens. Each holds the record it was built with and
// sees later in-place changes; none copies or changes it.
#include "player/PlayerEmpire.h"

#include "data/UserLevelTable.h"

#include "engine/ui/Sprite.h"

#include <optional>
#include <string>
#include <tuple>

namespace Norvik::Player {

// Every accessor that reads the record dereferences `m_info` directly, so a view must not be asked
// for anything when it was built from null.
class PlayerEmpireInfoDto {
public:
    // Shares ownership, so the record lives at least as long as the view. If the owner switches to
    // a new record object, this view keeps showing the old one.
    explicit PlayerEmpireInfoDto(PlayerEmpire::InfoPtr info) : m_info(std::move(info)) {}

    // The string is returned by reference into the record; copy it if it has to outlast the record
    // or a later change to it.
    const std::string& GetStatus() const { return m_info->status; }
    const std::string& GetUserName() const { return m_info->name; }
    int GetUserMedal() const { return m_info->medal; }
    int GetSide() const { return m_info->side; }
    int GetTitle() const { return m_info->show_title; }
    int GetRanking() const { return m_info->rank; }
    // The commander's portrait id, or the default portrait when the atlas lacks it.
    int GetHeroImageId() const;
    std::optional<engine::Sprite> GetUserSprite() const;
    int GetTechnologyPoint() const { return m_info->research_point; }
    int GetFleetProductivity() const { return m_info->fleet_productivity; }
    // Reads the same field as `GetEnergyMax`, so the two always agree.
    int GetElectronicity() const { return m_info->max_energy; }
    int GetDeltaGold() const { return m_info->gold_delta; }
    int GetDeltaMineral() const { return m_info->mineral_delta; }
    int GetDeltaRare1() const { return m_info->element1_delta; }
    int GetDeltaRare2() const { return m_info->element2_delta; }
    int GetDeltaRare3() const { return m_info->element3_delta; }
    int GetWorth() const { return m_info->worth; }
    // The level as stored, without the 1..120 clamp that `PlayerEmpireLevelDto` applies for its
    // table lookup.
    int GetLevel() const { return m_info->level; }
    // The stored experience figure; `PlayerEmpireLevelDto::GetExp` subtracts the level row's base
    // from this same field to get the progress within the level.
    int GetExp() const { return m_info->exp; }
    int GetDiamond() const { return m_info->credit; }
    int GetPlanetNum() const { return m_info->num_planet; }
    int GetPlanetMax() const { return m_info->max_planet; }
    int GetPlanetPoint() const { return m_info->planet_point; }
    // Shares `max_planet` with `GetPlanetMax`: a change to that field moves both limits.
    int GetIslandSlotMax() const { return m_info->max_planet; }
    int GetResApCurrent() const { return m_info->a_point; }
    int GetResApMax() const { return m_info->max_ap; }
    int GetResEssence() const { return m_info->dark_matter; }
    int GetResGold() const { return m_info->gold; }
    int GetResMineral() const { return m_info->mineral; }
    int GetResElement1_Fyrite() const { return m_info->element1; }
    int GetResElement2_Crimsonite() const { return m_info->element2; }
    int GetResElement3_Razulite() const { return m_info->element3; }
    int GetEnergyUsed() const { return m_info->used_energy; }
    int GetEnergyMax() const { return m_info->max_energy; }
    // Energy still free. It is not clamped: a maximum of 100 with 120 used gives -20, so callers
    // must cope with negative values.
    int GetEnergyCapacity() const { return m_info->max_energy - m_info->used_energy; }
    int GetFleetPower() const { return m_info->fleet_power; }
    int GetWarScore() const { return m_info->war_score; }
    int GetFleetPresetSlotCur() const { return m_info->preset_slot; }
    int GetFleetPresetSlotMax() const { return m_info->preset_max; }
    int GetHeroSlotMax() const { return m_info->max_hero; }
    int GetFleetSlotMax() const { return m_info->fleet_slot_max; }
    int GetGremlinSlotMax() const { return m_info->gremlin_slot_max; }
    int GetServerNumber() const { return m_info->server_number; }
    int GetWinAttacker() const { return m_info->win_att; }
    int GetWinDefender() const { return m_info->win_def; }
    int GetFriendshipPoint() const { return m_info->friend_point; }
    int GetMileage() const { return m_info->mileage_point; }
    int GetVipGrade() const { return m_info->vip; }

    // Win rate in whole percent; 0 without battles.
    int GetAttakerRating() const { return Rating(m_info->win_att, m_info->loss_att); }
    // Attack and defence battles are counted apart; neither rating includes the other's wins or
    // losses.
    int GetDefenderRating() const { return Rating(m_info->win_def, m_info->loss_def); }

    // Summed bonus percent of Fyrite, Crimsonite and Razulite; other element types are ignored.
    std::tuple<int, int, int> GetResFactorObj() const;

private:
    // Integer division drops the fraction: 2 wins and 1 loss give 200 / 3 = 66.
    static int Rating(int wins, int losses);
    PlayerEmpire::InfoPtr m_info;
};

// Pairs the record with a table row chosen once, in the constructor, while level and experience
// are read from the record on each call. After the record's level changes, build a new view so
// that `GetExp` measures against the matching row.
class PlayerEmpireLevelDto {
public:
    // Looks up the level row of the record's level clamped to 1..120.
    explicit PlayerEmpireLevelDto(PlayerEmpire::InfoPtr info);

    // Returns the level unclamped, so a record above level 120 reports its own level although the
    // row is that of 120. A null record gives 1.
    int GetLevel() const { return m_info ? m_info->level : 1; }
    // (experience into the level, experience the level needs, fraction); all 0 without a usable row.
    std::tuple<int, int, float> GetExp() const;
    // Without a usable row the fraction is 0, so this is false even at the cap.
    bool IsMax() const;

private:
    PlayerEmpire::InfoPtr m_info;
    // Not owned. Stays null when the table has no row for the level, which `GetExp` checks before
    // use.
    const UserLevelTable::Info* m_tableInfo = nullptr;
};

// Covers the booster dates stored directly in the record's `b_*_date` fields; the buff lists that
// `PlayerEmpireBuff` merges play no part here.
class PlayerEmpireBoosterDto {
public:
    explicit PlayerEmpireBoosterDto(PlayerEmpire::InfoPtr info) : m_info(std::move(info)) {}

    // The date getters return references into the record, so they follow in-place changes and are
    // valid only while the record lives.
    const engine::DateTime& GetGoldBooster() const { return m_info->b_g_date; }
    const engine::DateTime& GetMineralBooster() const { return m_info->b_m_date; }
    const engine::DateTime& GetResearchBooster() const { return m_info->b_r_date; }
    const engine::DateTime& GetProductBooster() const { return m_info->b_p_date; }
    const engine::DateTime& GetAttackBooster() const { return m_info->b_a_date; }
    const engine::DateTime& GetDefenceBooster() const { return m_info->b_d_date; }
    const engine::DateTime& GetPeaceBooster() const { return m_info->b_e_date; }

    // Whether standard time minus the booster date is positive in whole seconds.
    bool HaveGold() const { return IsPositive(m_info->b_g_date); }
    bool HaveMineral() const { return IsPositive(m_info->b_m_date); }
    bool HaveResearch() const { return IsPositive(m_info->b_r_date); }
    bool HaveProduct() const { return IsPositive(m_info->b_p_date); }
    bool HaveAttack() const { return IsPositive(m_info->b_a_date); }
    bool HaveDefence() const { return IsPositive(m_info->b_d_date); }
    bool HavePeace() const { return IsPositive(m_info->b_e_date); }

private:
    // Compares with the current standard time on each call, so an answer can change while the
    // record stays the same.
    static bool IsPositive(const engine::DateTime& date);
    PlayerEmpire::InfoPtr m_info;
};

} // namespace Norvik::Player
