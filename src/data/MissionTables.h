/*
 * Defines mission and daily bonus rows, their tables, and a small map that remembers insertion
 * order. After a load, OnRowsLoaded fills four such maps with pointers into the table's row list,
 * and the getters read from them. The rows must therefore stay where they are until the next load
 * rebuilds the maps.
 */
#pragma once
// Missions, sorted at load time into the daily, weekly, main (by type) and commander indexes the mission
// stores are created from; and the daily bonus list keyed by day.
#include "data/ListTable.h"

#include <boost/describe/class.hpp>

#include <string>
#include <unordered_map>
#include <vector>

namespace Norvik {

struct MissionInfo {
    long long id = 0;
    std::string title, desc;
    // Only rows with use equal to 1 are indexed, and category picks the index: 2 main, 3 daily, 4
    // weekly, 5 commander. Other categories are reachable only through the look-ups over the whole
    // list.
    int use = 0, category = 0, type = 0, data = 0, num = 0, series = 0;
    std::string tag;
    int gold = 0, mineral = 0, cash = 0;
    int item1_id = 0, item1_num = 0, item2_id = 0, item2_num = 0, item3_id = 0, item3_num = 0;
    int hero_reward = 0, pet_reward = 0, prev_mission = 0, next_mission1 = 0, next_mission2 = 0, next_mission3 = 0;
};
BOOST_DESCRIBE_STRUCT(MissionInfo, (),
                      (id, title, desc, use, category, type, data, num, series, tag, gold, mineral, cash, item1_id, item1_num, item2_id,
                       item2_num, item3_id, item3_num, hero_reward, pet_reward, prev_mission, next_mission1, next_mission2, next_mission3))

// An index that keeps its keys in the order they were first added; setting a key again replaces the value in place.
template <class V>
class OrderedIndex {
public:
    // Adds a default value for a new key, so a plain read belongs in Find. The returned reference
    // may dangle once another new key makes m_entries grow.
    V& operator[](long long key) {
        // The size before the append is the new entry's position. Keys 7, 3, 7 give positions 0
        // and 1, and the third call finds position 0 again.
        auto [it, added] = m_positions.try_emplace(key, m_entries.size());
        if (added) m_entries.emplace_back(key, V{});
        return m_entries[it->second].second;
    }
    const V* Find(long long key) const {
        auto it = m_positions.find(key);
        return it == m_positions.end() ? nullptr : &m_entries[it->second].second;
    }
    std::vector<long long> Keys() const {
        std::vector<long long> keys;
        keys.reserve(m_entries.size());
        for (const auto& e : m_entries) keys.push_back(e.first);
        return keys;
    }

private:
    // Entries are never removed singly, which keeps the positions stored in m_positions correct.
    std::vector<std::pair<long long, V>> m_entries;
    std::unordered_map<long long, std::size_t> m_positions;
};

class MissionDataTable : public ListTable<MissionDataTable, MissionInfo> {
public:
    using Info = MissionInfo;
    static constexpr int MISSION_TYPE_DAY_POINT = 8001;
    static constexpr int MISSION_TYPE_WEEKLY_POINT = 8002;
    static constexpr int ITEM_ID_MISSION_DAY_POINT = 103;
    static constexpr int ITEM_ID_MISSION_WEEKLY_POINT = 104;

    // Searches all rows, including those not in use, and returns the first match. GetDayInfo and
    // its siblings see indexed rows only, and for a repeated id they return the last one.
    const Info* GetInfoOrNullById(long long id) const {
        return FindFirst([&](const Info& r) { return r.id == id; });
    }
    std::vector<long long> GetDayIds() const { return m_dicDayIds.Keys(); }
    std::vector<long long> GetWeeklyIds() const { return m_dicWeeklyIds.Keys(); }
    std::vector<long long> GetCommanderIds() const { return m_dicCommanderIds.Keys(); }
    std::vector<long long> GetMainTypes() const { return m_dicMainTypes.Keys(); }
    // The main missions in use of one type, in document order; null for a type without any.
    const std::vector<const Info*>* GetMainListByType(long long type) const { return m_dicMainTypes.Find(type); }
    const Info* GetDayInfo(long long id) const { return Deref(m_dicDayIds.Find(id)); }
    const Info* GetWeeklyInfo(long long id) const { return Deref(m_dicWeeklyIds.Find(id)); }
    const Info* GetCommanderInfo(long long id) const { return Deref(m_dicCommanderIds.Find(id)); }

protected:
    // Called by ApplyDocument after the rows have moved into m_infoList, so the addresses taken
    // are the final ones.
    void OnRowsLoaded() override;

private:
    // Find yields a pointer to the stored pointer, or null for a missing key; this removes one
    // level and keeps the null.
    static const Info* Deref(const Info* const* p) { return p ? *p : nullptr; }

    OrderedIndex<const Info*> m_dicDayIds;
    OrderedIndex<const Info*> m_dicWeeklyIds;
    // Keyed by type rather than id, with a list as value, since several main missions can share a
    // type.
    OrderedIndex<std::vector<const Info*>> m_dicMainTypes;
    OrderedIndex<const Info*> m_dicCommanderIds;

    NORVIK_LIST_TABLE(MissionDataTable, "mission_data", "mission_list", "mission_data")
};

struct MissionBonusData {
    int day = 0, item = 0, image = 0;
    std::string desc;
    int crystal = 0;
};
BOOST_DESCRIBE_STRUCT(MissionBonusData, (), (day, item, image, desc, crystal))

class MissionDailyBounsTable : public ListTable<MissionDailyBounsTable, MissionBonusData> {
public:
    using BonusData = MissionBonusData;

    bool ExistsInfoByDay(int day) const { return GetInfoByDay(day) != nullptr; }
    // Compares the row's day member, not its position in the list; null when no row has that day.
    const BonusData* GetInfoByDay(int day) const {
        return FindFirst([&](const BonusData& r) { return r.day == day; });
    }

    NORVIK_LIST_TABLE(MissionDailyBounsTable, "mission_dailybonus", "bonusdatas", "bonusdata")
};

} // namespace Norvik
