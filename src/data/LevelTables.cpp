/*
 * Fills two tables and answers look-ups on them. The unlock table copies a fixed row list built
 * into the program, while the title table waits for its JSON document, keeps the rows in use and
 * groups them by type. The title index is built aside and installed only when complete, so a
 * failed load leaves the previous state. Title look-ups work before a load too and then report
 * nothing found.
 */
#include "data/LevelTables.h"

#include <algorithm>

namespace Norvik {

engine::Routine UserLevelUnLockTable::DoLoad(float /*percentMin*/, float percentMax, ProgressCallback onPercent) {
    static const std::vector<std::pair<int, std::vector<std::string>>> kRows = {
        {10, {"info_release_gremlin", "info_release_war", "info_release_reinforce"}},
        {20, {"info_release_discover", "info_more_island"}},
        {30, {"info_release_raid", "info_more_island"}},
        {40, {"info_release_bounty", "info_more_island"}},
        {50, {"info_more_island"}},
        {60, {"info_more_island"}},
        {70, {"info_more_island"}},
        {80, {"info_more_island"}},
        {90, {"info_more_island"}},
        {100, {"info_more_island"}},
        {110, {"info_more_island"}},
    };
    // Clearing first keeps a repeated load from doubling the rows; it also ends the life of
    // pointers from GetInfoByLevel.
    m_infos.clear();
    for (const auto& [lv, keys] : kRows) m_infos.push_back(Info{lv, keys, false});
    // The rows are complete before this suspension, which also makes the function a coroutine.
    co_await engine::NextFrame();
    if (onPercent) onPercent(percentMax);
}

const UserLevelUnLockTable::Info* UserLevelUnLockTable::GetInfoByLevel(int level) const {
    for (const Info& i : m_infos)
        if (i.lv == level) return &i;
    return nullptr;
}

engine::Routine TitleTable::DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) {
    // Shared ownership lets the load routine fill the same result that is read here after the
    // await.
    auto doc = std::make_shared<JsonDocumentResult>();
    engine::Routine load = DoLoadTableDocument(kLabel, percentMin, percentMax, std::move(onPercent), doc);
    co_await std::move(load);
    ApplyDocument(*doc);
}

bool TitleTable::ApplyDocument(const JsonDocumentResult& doc) {
    const engine::json::Value* list = FindTableList(doc, kLabel, kRoot, kList);
    if (!list) return false;
    std::vector<NickData> rows;
    // Returning before m_itemInfoDic is touched keeps the old index when the rows cannot be
    // mapped.
    if (!MapTableRows(*list, rows, kLabel, kList)) return false;
    std::vector<std::pair<int, std::vector<NickData>>> index;
    for (NickData& row : rows) {
        if (row.use != 1) continue;
        // Types 3, 1, 3 give groups in the order 3, 1, with both rows of type 3 in the first
        // group.
        auto it = std::find_if(index.begin(), index.end(), [&](const auto& e) { return e.first == row.type; });
        if (it == index.end()) {
            index.emplace_back(row.type, std::vector<NickData>{});
            // emplace_back may reallocate and invalidate iterators, so the new group is located
            // again from the end.
            it = std::prev(index.end());
        }
        it->second.push_back(std::move(row));
    }
    // The stable sort keeps rows with equal ids in document order, so look-ups by id return the
    // earlier one.
    for (auto& [type, list] : index)
        std::stable_sort(list.begin(), list.end(), [](const NickData& a, const NickData& b) { return a.id < b.id; });
    m_itemInfoDic = std::move(index);
    return true;
}

const std::vector<TitleNickData>* TitleTable::FindType(int type) const {
    if (!m_itemInfoDic) return nullptr;
    for (const auto& [t, list] : *m_itemInfoDic)
        if (t == type) return &list;
    return nullptr;
}

std::vector<int> TitleTable::GetTypeList() const {
    std::vector<int> out;
    if (m_itemInfoDic)
        for (const auto& e : *m_itemInfoDic) out.push_back(e.first);
    return out;
}

const TitleNickData* TitleTable::GetInfoById(long long id) const {
    if (!m_itemInfoDic) return nullptr;
    for (const auto& e : *m_itemInfoDic)
        for (const NickData& r : e.second)
            if (IdEquals(r.id, id)) return &r;
    return nullptr;
}

// The position counts within the type's id-sorted list: for ids 5, 9, 12, id 9 gives 1. An unknown
// type and an unknown id both give -1.
int TitleTable::GetIndexByIdInGroupType(int type, long long id) const {
    const auto* list = FindType(type);
    if (!list) return -1;
    for (std::size_t i = 0; i < list->size(); ++i)
        if (IdEquals((*list)[i].id, id)) return static_cast<int>(i);
    return -1;
}

const TitleNickData* TitleTable::GetInfoByTypeAndId(int type, long long id) const {
    const auto* list = FindType(type);
    if (!list) return nullptr;
    for (const NickData& r : *list)
        if (IdEquals(r.id, id)) return &r;
    return nullptr;
}

// Returns 0 when no title in use has the code; if several share it, the first in group order wins.
long long TitleTable::GetIdByCode(std::string_view googlecode) const {
    if (!m_itemInfoDic) return 0;
    for (const auto& e : *m_itemInfoDic)
        for (const NickData& r : e.second)
            if (r.googlecode == googlecode) return r.id;
    return 0;
}

} // namespace Norvik
