/*
 * Registers the builders of three windows and two cells; the cells go in directly under their own
 * address constants, and MissionOne's is the one MissionWindow's tabs pass to SetOnePrefab.
 */
#include "mail/MissionPrefabs.h"

#include "mail/DailyComplexWindow.h"
#include "mail/DropEventWindow.h"
#include "mail/MailWidgets.h"
#include "mail/MissionWindow.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"

namespace Norvik::Mail {

void RegisterMissionPrefabs() {
    widgets::RegisterPrefabOf<MissionWindow>();
    engine::PrefabRegistry::Register(MissionOne::kPrefabAddress, &MissionOne::Build);
    widgets::RegisterPrefabOf<DropEventWindow>();
    engine::PrefabRegistry::Register(DropEventItemOne::kPrefabAddress, &DropEventItemOne::Build);
    widgets::RegisterPrefabOf<DailyComplexWindow>();
}

}   // namespace Norvik::Mail
