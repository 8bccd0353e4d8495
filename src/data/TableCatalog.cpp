/*
 * Fixes the order of the start-up table loads and runs them as one routine. AllTableLoaders
 * collects pointers to the table instances, and DoLoadTables awaits each DoLoad before it starts
 * the next, so a later table can rely on what an earlier one stored. Progress climbs through equal
 * slices of 0..100.
 */
#include "data/TableCatalog.h"

#include "data/CampaignTables.h"
#include "data/GremlinTables.h"
#include "data/HeroSkillTables.h"
#include "data/HeroSpecialTables.h"
#include "data/HeroTables.h"
#include "data/IslandTables.h"
#include "data/ItemTables.h"
#include "data/LevelTables.h"
#include "data/MissionTables.h"
#include "data/NpcTables.h"
#include "data/ScienceTables.h"
#include "data/ShipDeviceTable.h"
#include "data/ShipFormationTable.h"
#include "data/ShipTables.h"
#include "data/TextTables.h"
#include "data/TutorialTables.h"
#include "data/WordsTables.h"

namespace Norvik {

// Calling Instance() makes a table that does not exist yet, still without rows. The pointers are
// borrowed: the tables belong to their singletons, so a caller must not delete them.
std::vector<ISingletonTableLoader*> AllTableLoaders() {
    return {
        &InfoTermTable::Instance(),       &InfoAbuseTable::Instance(),       &TermOfUseTable::Instance(),
        &MaketRefuseTable::Instance(),    &AideWordsTable::Instance(),       &HeroWordsTable::Instance(),
        &NpcWordsTable::Instance(),       &PrologueTable::Instance(),        &UserLevelTable::Instance(),
        &UserLevelUnLockTable::Instance(), &LevelBonusTable::Instance(),     &TitleTable::Instance(),
        &TutorialTable::Instance(),       &TutorialGuideTable::Instance(),   &HeroNameTable::Instance(),
        &HeroProfileTable::Instance(),    &HeroLevelTable::Instance(),       &HeroTrainingTable::Instance(),
        &HeroSkillTable::Instance(),      &HeroLeaderSkillTable::Instance(), &HeroAbilityTable::Instance(),
        &HeroSpecialsTable::Instance(),   &HeroUnique2Table::Instance(),     &GremlinDataTable::Instance(),
        &GremlinOptionTable::Instance(),  &GremlinSpecialsTable::Instance(), &GremlinUniqueTable::Instance(),
        &ShipTypeTable::Instance(),       &ShipDataTable::Instance(),        &ShipArmorTable::Instance(),
        &ShipEngineTable::Instance(),     &WeaponDataTable::Instance(),      &ShipDeviceTable::Instance(),
        &ShipFormationTable::Instance(),  &TechReinforceTable::Instance(),   &TechResearchTable::Instance(),
        &IslandDataTable::Instance(),     &IslandBuildingTable::Instance(),  &FleetNpcTable::Instance(),
        &CampaignNpcTable::Instance(),    &BountyNpcTable::Instance(),       &RaidNpcTable::Instance(),
        &CampaignTable::Instance(),       &CampaignChapterTable::Instance(), &ItemTable::Instance(),
        &DropEventTable::Instance(),      &ShopTable::Instance(),            &MissionDataTable::Instance(),
        &MissionDailyBounsTable::Instance(),
    };
}

// Both parameters are taken by value so that they live in the coroutine frame across each
// suspension. An empty list ends at once, without a division or a report.
engine::Routine DoLoadTables(std::vector<ISingletonTableLoader*> loaders, ProgressCallback onPercent) {
    const std::size_t n = loaders.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float percentMin = 100.0f / static_cast<float>(n) * static_cast<float>(i);
        // The last bound is set to 100 outright because rounding in 100/n*n could miss it. With
        // four tables, table 1 gets 25..50 and table 3 gets 75..100.
        const float percentMax = i + 1 == n ? 100.0f : 100.0f / static_cast<float>(n) * static_cast<float>(i + 1);
        engine::Routine load = loaders[i]->DoLoad(percentMin, percentMax, onPercent);
        co_await std::move(load);
        // Closes the slice even when the load reported nothing itself, so the bar still moves on
        // to the next table's start.
        if (onPercent) onPercent(percentMax);
    }
}

} // namespace Norvik
