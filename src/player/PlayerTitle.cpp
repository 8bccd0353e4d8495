#include "player/PlayerTitle.h"

#include "core/ResourceAtlas.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Norvik::Player {

std::optional<engine::Sprite> PlayerTitleDtoBase::GetSymbolSprite() const {
    auto* atlas = ResourceAtlas::Instance();
    return atlas ? atlas->GetTitle(static_cast<int>(GetSymboImageId())) : std::nullopt;
}

int PlayerTitleDtoBase::GetFrameNumber() const {
    int number = GetFrameImageId();
    if (GetTitleId() != PlayerTitle::DEFAULT_ID) number += 9 - GetNickDataMax();
    return std::clamp(number, 1, 10);
}

std::optional<engine::Sprite> PlayerTitleDtoBase::GetFrameSprite() const {
    auto* atlas = ResourceAtlas::Instance();
    return atlas ? atlas->GetTitleFrame(GetFrameNumber()) : std::nullopt;
}

PlayerTitleDtoInfo::PlayerTitleDtoInfo(const PlayerTitle::Info& info) : m_info(info) {
    const auto* rows = TitleTable::Instance().GetInfoListByType(info.type);
    if (!rows || rows->empty()) {
        engine::Log("player").Warn("title type {} has no rows", info.type);
        m_currentRoot = true;
        return;
    }
    m_symbolImageId = rows->front().id;
    m_nickDataMax = static_cast<int>(rows->size());
    int index = TitleTable::Instance().GetIndexByIdInGroupType(info.type, info.title_id);
    if (index == m_nickDataMax - 1 && info.status == "C") {
        m_nickDataCur = rows->back();
        m_unlocked = true;
        m_currentRoot = false;
        m_completedRoot = true;
    } else if (index <= 0) {
        // An id missing from its type counts as nothing reached yet: the chain's first rank.
        if (index < 0) engine::Log("player").Warn("title {} is not a rank of type {}", info.title_id, info.type);
        m_nickDataCur = rows->front();
        m_unlocked = false;
        m_currentRoot = true;
        m_completedRoot = false;
    } else {
        m_nickDataCur = (*rows)[index - 1];
        m_unlocked = true;
        m_currentRoot = true;
        m_completedRoot = true;
    }
}

} // namespace Norvik::Player
