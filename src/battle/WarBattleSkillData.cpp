/*
 * Turns the skill-data JSON into a list of entries, finds an entry by skill id, and makes the
 * effect orders for the acting and the target fleet from it. LoadList fetches the asset and passes
 * its document to ParseList, so the callback receives a finished list. FindOrNull searches a list
 * that the caller keeps. The two GetVfx methods copy one side of a row together with the given
 * fleet.
 */
#include "battle/WarBattleSkillData.h"

#include "battle/WarBattleFleet.h"

#include "engine/assets/AssetSystem.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

#include <boost/json.hpp>

namespace Norvik::War {

namespace {
const engine::Log s_log("battle");
}

// The braces fill WarBattleSkillVfxData by position, so this order must match its fields; swapping
// the two floats, length and delay, would still compile.
WarBattleSkillVfxData WarBattleSkillData::GetVfxAttacker(WarBattleFleet* own) const {
    const auto& r = m_row;
    return {engine::Ref<WarBattleFleet>(own), r.m_skillId, r.m_actorVfxTemplate, r.m_actorVfxPosKind, r.m_actorVfxPosLength,
            r.m_actorVfxDirKind, r.m_actorVfxDelay, r.m_actorVfxLoop};
}

WarBattleSkillVfxData WarBattleSkillData::GetVfxTarget(WarBattleFleet* own) const {
    const auto& r = m_row;
    return {engine::Ref<WarBattleFleet>(own), r.m_skillId, r.m_targetVfxTemplate, r.m_targetVfxPosKind, r.m_targetVfxPosLength,
            r.m_targetVfxDirKind, r.m_targetVfxDelay, r.m_targetVfxLoop};
}

// The result points into `list`, so it is valid just as long as that vector lives and does not
// reallocate.
const WarBattleSkillData* WarBattleSkillData::FindOrNull(const std::vector<WarBattleSkillData>& list, int skillId) {
    if (skillId <= 0) return nullptr;
    for (const auto& data : list) {
        if (data.SkillId() == skillId) return &data;
    }
    return nullptr;
}

std::vector<WarBattleSkillData> WarBattleSkillData::ParseList(const boost::json::value& document) {
    std::vector<WarBattleSkillData> list;
    const auto* root = document.if_object();
    const auto* entries = root ? root->if_contains("skill_datas") : nullptr;
    if (!entries || !entries->is_array()) {
        s_log.Warn("the skill-data list has no skill_datas");
        return list;
    }
    size_t index = 0;
    for (const auto& entry : entries->get_array()) {
        WarBattleSkillDataRow row;
        // The index also counts entries that are left out, so the logged path gives the place in
        // the document: the third entry is skill_datas[2] even if the second failed.
        const std::string path = "skill_datas[" + std::to_string(index++) + "]";
        if (auto result = engine::json::MapTo(entry, row, {.rootPath = path}); !result) {
            s_log.Warn("skill data left out: {}", result.Summary());
            continue;
        }
        list.emplace_back(std::move(row));
    }
    return list;
}

void WarBattleSkillData::LoadList(std::function<void(std::vector<WarBattleSkillData>)> completed) {
    auto& assets = engine::AssetSystem::Get();
    if (!assets.Exists(LIST_ADDRESS)) {
        s_log.Warn("no skill-data list at {}", LIST_ADDRESS);
        // Here the callback runs before LoadList returns; a caller must be ready for that.
        if (completed) completed({});
        return;
    }
    auto handle = assets.LoadAssetAsync<engine::JsonAsset>(LIST_ADDRESS);
    handle.OnCompleted([completed = std::move(completed)](const engine::AssetHandle<engine::JsonAsset>& loaded) {
        std::vector<WarBattleSkillData> list;
        if (const auto* asset = loaded.Result())
            list = ParseList(asset->value());
        else
            s_log.Warn("the skill-data list did not load");
        if (completed) completed(std::move(list));
    });
}

} // namespace Norvik::War
