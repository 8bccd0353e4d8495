/*
 * Decides level locks by comparing the signed-in empire's level with a fixed or table-given limit.
 * A level equal to the limit counts as unlocked.
 */
#include "core/GameContentLocker.h"

#include "data/CampaignTables.h"
#include "player/PlayerCampaign.h"
#include "player/PlayerEmpire.h"

#include <climits>

namespace Norvik {

int GameContentLocker::PlayerLevel() {
    const auto* empire = Player::PlayerEmpire::Instance();
    return empire && empire->GetInfo() ? empire->GetInfo()->level : 0;
}

int GameContentLocker::UnlockLevel(int selectKind) {
    switch (selectKind) {
    case 0: return 0;
    case 1: return 10;
    case 2: return 40;
    case 3: return 30;
    // An unknown kind gets a limit out of reach and so reads as locked.
    default: return INT_MAX;
    }
}

bool GameContentLocker::IsLockedChapter(long long chapterId) {
    if (!Player::PlayerCampaign::Instance().ExistsInfoById(chapterId)) return false;
    // Checked before the cast below, which would otherwise turn a large id into another chapter's.
    if (chapterId < INT_MIN || chapterId > INT_MAX) return false;
    const CampaignChapterTable::Info* row = CampaignChapterTable::Instance().GetInfoById(static_cast<int>(chapterId));
    return PlayerLevel() < (row ? row->level_limit : 0);
}

void GameContentLocker::ResetForTests() {
    PLAYER_LEVEL = 40;
    CHAPTER_LEVEL = 41;
    HERO_LEVEL = 40;
}

} // namespace Norvik
