/*
 * Derives the zone count and largest zone id when chapter rows arrive, and finds a chapter's
 * dialogue by side and by opening or closing.
 */
#include "data/CampaignTables.h"

#include <algorithm>

namespace Norvik {

void CampaignChapterTable::OnRowsLoaded() {
    m_zoneCount = CountOfInfo();
    m_zoneIdMax = 0;
    // The first row seeds the maximum, so the starting 0 cannot win over negative ids; an empty
    // table keeps 0.
    for (std::size_t i = 0; i < m_infoList.size(); ++i) m_zoneIdMax = i == 0 ? m_infoList[i].zone_id : std::max(m_zoneIdMax, m_infoList[i].zone_id);
}

const std::vector<CampaignDialogueLine>* CampaignChapterTableUtil::GetDialogueList(int id, int empireSide, bool openning) {
    return GetDialogueList(CampaignChapterTable::Instance().GetInfoById(id), empireSide, openning);
}

const std::vector<CampaignDialogueLine>* CampaignChapterTableUtil::GetDialogueList(const CampaignChapterInfo* tbData, int empireSide,
                                                                                   bool openning) {
    if (!tbData || !tbData->zone_scene) return nullptr;
    const auto& list = empireSide == 1 ? tbData->zone_scene->chapters_dialogue : tbData->zone_scene->chapters_dialogue_2;
    const std::size_t index = openning ? 0 : 1;
    // A list with only the opening entry gives null for the closing one.
    if (index >= list.size()) return nullptr;
    return &list[index].chapters.chapter.dialogue;
}

} // namespace Norvik
