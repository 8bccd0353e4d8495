/*
 * Holds the row types and tables for level progress, level-up messages, bonus packs and titles.
 * Two of the tables inherit their loading and first-match level look-up from LevelListTable,
 * whereas the unlock and title tables load themselves and keep their own storage. Look-ups return
 * pointers into that storage, so callers must not keep them across another load. Title rows pass
 * through a filter and a grouping step before they become visible.
 */
#pragma once
// The empire's progress: experience per level, the unlock messages of the level-up panel (fixed in
// the program), the per-level bonus packs and the titles grouped by type.
#include "data/LevelListTable.h"
#include "data/ListTable.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Norvik {

struct UserLevelEffects {
    int max_ap = 0;
    int cash = 0;
    int max_island = 0;
    int max_hero = 0;
};
// Boost.Describe exposes just the members listed here, so a new member stays invisible to code
// that walks the description until it is added to the list.
BOOST_DESCRIBE_STRUCT(UserLevelEffects, (), (max_ap, cash, max_island, max_hero))

struct UserLevelInfo {
    int level = 0;
    // The total at which this level begins, while up_exp is the further amount it takes: exp 300
    // and up_exp 200 put the next level at 500.
    int exp = 0;
    int up_exp = 0;
    UserLevelEffects effects{};
    // The total experience at which the next level begins.
    int GetMaxExp() const { return exp + up_exp; }
};
BOOST_DESCRIBE_STRUCT(UserLevelInfo, (), (level, exp, up_exp, effects))

class UserLevelTable : public LevelListTable<UserLevelTable, UserLevelInfo> {
public:
    using LevelInfo = UserLevelInfo;
    using Info = UserLevelInfo;
    using Effects = UserLevelEffects;

    // Replaces the rows with given ones (tools and tests that bring their own levels).
    void SetInfoArray(std::vector<LevelInfo> rows) { m_infoList = std::move(rows); }

    // The arguments are the label, the root key and the list key: rows come from
    // document["level_data"]["level_info"].
    NORVIK_LIST_TABLE(UserLevelTable, "user_level", "level_data", "level_info")
};

// The unlock messages per empire level; its rows are the program's own, no document is read.
class UserLevelUnLockTable : public SingletonTable<UserLevelUnLockTable>, public ISingletonTableLoader {
public:
    struct Info {
        int lv = 0;
        // A level may carry several keys; level 10 has three, while level 50 has one.
        std::vector<std::string> info_term_keys;
        bool ship_1_id = false;
    };
    static constexpr const char* kLabel = "user_level_unlock";

    std::string GetLabel() const override { return kLabel; }
    engine::Routine DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) override;

    // Returns a full copy, which stays valid after a reload, unlike the pointer from
    // GetInfoByLevel.
    std::vector<Info> GetInfoArray() const { return m_infos; }
    const Info* GetInfoByLevel(int level) const;
    // Always writes info: it becomes null when the level has no row, so an earlier value does not
    // survive a miss.
    bool FindInfoByLevel(int level, const Info*& info) const {
        info = GetInfoByLevel(level);
        return info != nullptr;
    }

    NORVIK_SINGLETON_TABLE(UserLevelUnLockTable)

private:
    // Filled by DoLoad and empty before it, so every level look-up misses until then.
    std::vector<Info> m_infos;
};

struct LevelBonusItemData {
    int id = 0;
    int num = 0;
};
BOOST_DESCRIBE_STRUCT(LevelBonusItemData, (), (id, num))

struct LevelBonusItemDatas {
    // The list sits one object deep, so a pack's items are reached as item_datas.item_data.
    std::vector<LevelBonusItemData> item_data;
};
BOOST_DESCRIBE_STRUCT(LevelBonusItemDatas, (), (item_data))

struct LevelBonusHeroData {
    std::string title, desc, name;
    int image = 0, job = 0, effect = 0, leadership = 0, att = 0, def = 0, gov = 0, grade = 0, level = 0, skill_id = 0,
        skill_level = 0, special = 0;
};
BOOST_DESCRIBE_STRUCT(LevelBonusHeroData, (),
                      (title, desc, name, image, job, effect, leadership, att, def, gov, grade, level, skill_id, skill_level, special))

struct LevelBonusGremlinData {
    std::string title, name;
    int grade = 0, level = 0, type = 0, ability = 0, op1 = 0, op1_abil = 0, op2 = 0, op2_abil = 0;
};
BOOST_DESCRIBE_STRUCT(LevelBonusGremlinData, (), (title, name, grade, level, type, ability, op1, op1_abil, op2, op2_abil))

struct LevelBonusPackData {
    LevelBonusItemDatas item_datas;
    LevelBonusHeroData hero_data;
    LevelBonusGremlinData tron_data;
};
BOOST_DESCRIBE_STRUCT(LevelBonusPackData, (), (item_datas, hero_data, tron_data))

struct LevelBonusData {
    // The inherited level look-up ignores type: if two rows share a level, it returns the first,
    // and the other is reached through GetInfoArray or GetInfoByIndex.
    int type = 0;
    int level = 0;
    std::string name;
    LevelBonusPackData pack_data;
};
BOOST_DESCRIBE_STRUCT(LevelBonusData, (), (type, level, name, pack_data))

class LevelBonusTable : public LevelListTable<LevelBonusTable, LevelBonusData> {
public:
    using PackData = LevelBonusPackData;
    using ItemDatas = LevelBonusItemDatas;
    using ItemData = LevelBonusItemData;
    using HeroData = LevelBonusHeroData;
    using GremlinData = LevelBonusGremlinData;

    NORVIK_LIST_TABLE(LevelBonusTable, "level_bonus", "level_bonus_datas", "level_bonus_data")
};

struct TitleNickData {
    // Stored in 32 bits, though look-ups take a 64-bit id; the row's id is widened for the
    // comparison, so a large key is never cut down to a false match.
    int id = 0;
    std::string name1;
    std::string msg_result;
    std::string msg_condition;
    std::string msg_next;
    std::string hidden;
    int category = 0;
    int grade = 0;
    // The grouping key of TitleTable; category plays no part in the grouping.
    int type = 0;
    int value = 0;
    int crystal = 0;
    std::string googlecode;
    // Rows with a value other than 1 are dropped at load time and cannot be found by any title
    // look-up.
    int use = 0;
    std::string effect_type;
    int effect_value = 0;
};
BOOST_DESCRIBE_STRUCT(TitleNickData, (),
                      (id, name1, msg_result, msg_condition, msg_next, hidden, category, grade, type, value, crystal, googlecode, use,
                       effect_type, effect_value))

// Titles in use, grouped by type (types in order of first appearance, each list by ascending id).
class TitleTable : public SingletonTable<TitleTable>, public ISingletonTableLoader {
public:
    using NickData = TitleNickData;
    static constexpr const char* kLabel = "title";
    static constexpr const char* kRoot = "title_datas";
    static constexpr const char* kList = "title_data";

    std::string GetLabel() const override { return kLabel; }
    engine::Routine DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) override;
    // Returns false and keeps the current index when the list is missing or its rows cannot be
    // mapped. Success replaces the whole index and invalidates pointers handed out earlier.
    bool ApplyDocument(const JsonDocumentResult& doc);

    // Empty before the first successful load, and also when the document had no title in use.
    std::vector<int> GetTypeList() const;
    bool ExistsInfoListByType(int type) const { return FindType(type) != nullptr; }
    // Null means no title of this type is in use. A list that is returned has at least one row,
    // because a group is created only when a row is about to enter it.
    const std::vector<NickData>* GetInfoListByType(int type) const { return FindType(type); }
    const NickData* GetInfoById(long long id) const;
    int GetIndexByIdInGroupType(int type, long long id) const;
    bool ExistsInfoByTypeAndId(int type, long long id) const { return GetInfoByTypeAndId(type, id) != nullptr; }
    // Searches one group only, so an id that exists under another type gives null; GetInfoById
    // searches all groups.
    const NickData* GetInfoByTypeAndId(int type, long long id) const;
    long long GetIdByCode(std::string_view googlecode) const;

    NORVIK_SINGLETON_TABLE(TitleTable)

private:
    const std::vector<NickData>* FindType(int type) const;

    // type -> rows, in order of first appearance; absent until a document loaded.
    std::optional<std::vector<std::pair<int, std::vector<NickData>>>> m_itemInfoDic;
};

} // namespace Norvik
