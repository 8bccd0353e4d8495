/*
 * Keeps one observable record per title type, seeded from the title table and then advanced by
 * incoming records, and works out what a title display shows. Look-ups go by type; a title id is
 * first turned into its type through the table. Updates replace or amend the value inside an
 * existing entry and do not add entries. The display objects combine a record or a bare title id
 * with the table's rows for that type, which form a chain of ranks.
 */
#include "player/PlayerTitle.h"

#include "player/PlayerAlertStores.h"

#include "core/ResourceAtlas.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Norvik::Player {

PlayerTitle::PlayerTitle() { Init(); }

void PlayerTitle::Init() {
    const auto& table = TitleTable::Instance();
    for (int type : table.GetTypeList()) {
        const auto* rows = table.GetInfoListByType(type);
        // A type without rows gets no entry, so later updates for that type are ignored.
        if (!rows || rows->empty()) continue;
        const auto& first = rows->front();
        auto info = std::make_shared<Info>();
        info->type = type;
        info->title_id = first.id;
        info->effect_Type = first.effect_type;
        info->effect_value = first.effect_value;
        info->cur = 0;
        info->goal = first.value;
        RxInfoList->Add(std::make_shared<RxInfo>(std::move(info)));
    }
}

// Seeds the list again at once, so look-ups after a clear find first ranks with zero progress. The
// entries are new objects: one held from before the clear receives no further updates.
void PlayerTitle::Clear() {
    RxInfoList->Clear();
    Init();
}

std::vector<std::int64_t> PlayerTitle::GetIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& info : GetInfoList()) ids.push_back(info->title_id);
    return ids;
}

std::vector<PlayerTitle::InfoPtr> PlayerTitle::GetInfoList() const {
    std::vector<InfoPtr> infos;
    for (const auto& entry : *RxInfoList) {
        if (entry && entry->Value()) infos.push_back(entry->Value());
    }
    return infos;
}

PlayerTitle::RxInfoPtr PlayerTitle::GetRxInfoByType(int type) const {
    for (const auto& entry : *RxInfoList) {
        if (entry && entry->Value() && entry->Value()->type == type) return entry;
    }
    return nullptr;
}

bool PlayerTitle::FindRxInfoByType(int type, RxInfoPtr& rxInfo) const {
    rxInfo = GetRxInfoByType(type);
    return rxInfo != nullptr;
}

bool PlayerTitle::FindInfoByType(int type, InfoPtr& info) const {
    auto entry = GetRxInfoByType(type);
    info = entry ? entry->Value() : nullptr;
    return info != nullptr;
}

// The id only selects the type. The record returned is the type's current one, so its `title_id`
// may differ from `id`.
PlayerTitle::InfoPtr PlayerTitle::GetInfoByTypeFromId(std::int64_t id) const {
    const auto* row = TitleTable::Instance().GetInfoById(id);
    if (!row) return nullptr;
    InfoPtr info;
    FindInfoByType(row->type, info);
    return info;
}

bool PlayerTitle::FindInfoByTypeFromId(std::int64_t id, InfoPtr& info) const {
    info = GetInfoByTypeFromId(id);
    return info != nullptr;
}

bool PlayerTitle::UpdateInfo(InfoPtr info, bool forceNotify) {
    if (!info) return true;
    auto entry = GetRxInfoByType(info->type);
    if (!entry) return true;
    const InfoPtr& stored = entry->Value();
    // Relies on title ids rising along a chain: a larger id counts as a later rank.
    if (stored->title_id < info->title_id) {
        // The chain advanced: the server's record is the new rank.
        entry->SetValueAndForceNotify(std::move(info));
    } else if (stored->title_id == info->title_id) {
        // The caller may pass the stored record itself, after changing it; then there is nothing
        // to copy, but subscribers are still notified. Otherwise the values are copied in place,
        // so holders of the stored pointer see them too.
        if (stored != info) {
            stored->cur = info->cur;
            stored->status = info->status;
            stored->goal = info->goal;
        }
        entry->SetValueAndForceNotify(stored);
    } else if (forceNotify) {
        // The incoming record is of an earlier rank and is dropped; with 103 stored, an incoming
        // 102 leaves 103 and merely announces it again.
        entry->SetValueAndForceNotify(stored);
    }
    return true;
}

void PlayerTitle::UpdateInfoList(const std::vector<InfoPtr>& infos, bool forceNotify) {
    for (const auto& info : infos) UpdateInfo(info, forceNotify);
}

std::optional<engine::Sprite> PlayerTitleDtoBase::GetSymbolSprite() const {
    auto* atlas = ResourceAtlas::Instance();
    return atlas ? atlas->GetTitle(static_cast<int>(GetSymboImageId())) : std::nullopt;
}

int PlayerTitleDtoBase::GetFrameNumber() const {
    int number = GetFrameImageId();
    // Shifts the frame by how far the chain's length is from nine: frame id 2 with 6 ranks gives 2
    // + 9 - 6 = 5, while 12 ranks give -1, which the clamp raises to 1. The default title is not
    // shifted.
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
    // The record names the rank being worked towards, so the rank shown is normally the one before
    // it. For ranks 11, 12, 13, a record at 12 shows 11, and one at 13 shows 12 until its status
    // is completed, then 13. This test must precede the first-rank test, or a completed chain of
    // one rank would show as locked.
    if (index == m_nickDataMax - 1 && info.status == PlayerTitleStatus::Completed) {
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

bool PlayerTitleDtoInfo::IsAlertNewArrival() const { return PlayerAlertTitle::Instance().IsOnCategory({m_info.type}); }

// Works from a title id alone and shows that very row, not the rank before it. An unknown id
// leaves only `title_id` set.
PlayerTitleDtoShowTitle::PlayerTitleDtoShowTitle(std::int64_t titleId) {
    m_info.title_id = titleId;
    const auto& table = TitleTable::Instance();
    const auto* row = table.GetInfoById(titleId);
    if (!row) {
        engine::Log("player").Warn("title {} is not in the title table", titleId);
        return;
    }
    m_info.type = row->type;
    m_nickDataCur = *row;
    if (const auto* rows = table.GetInfoListByType(row->type); rows && !rows->empty()) {
        m_symbolImageId = rows->front().id;
        m_nickDataMax = static_cast<int>(rows->size());
    }
}

} // namespace Norvik::Player
