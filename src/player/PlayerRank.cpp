#include "player/PlayerRank.h"

#include "core/HelperDateTime.h"

#include <chrono>

namespace Norvik::Player {

void PlayerRank::AddInfo(InfoPtr info) {
    if (!info) return;
    InfoList.push_back(std::move(info));
    m_lastDateTime = HelperDateTime::StdNow();
    m_firstLoaded = true;
}

bool PlayerRank::NeedLoad() const {
    if (!m_firstLoaded) return true;
    // Whole hours of the whole span, so a day and an hour later counts as stale too.
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(HelperDateTime::DiffByNow(m_lastDateTime)).count();
    return hours > 1;
}

} // namespace Norvik::Player
