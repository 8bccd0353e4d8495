/*
 * Declares the rows and look-ups of four gremlin tables, with each row described to Boost.Describe
 * so its members can be walked by name. The data and option tables search their own key members,
 * while the special and unique tables inherit a look-up by `id`. The unique table adds a second
 * step that chooses one template inside the group found. Look-ups return null when nothing
 * matches.
 */
#pragma once
// The gremlin tables: kinds with their main-option texts, sub-option texts, the special gremlins given
// as rewards and the unique gremlin templates per player-level band.
#include "data/ListTable.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Norvik {

// The row's key is `tid`, not `id`, so its table supplies its own look-up.
struct GremlinData {
    int tid = 0;
    std::string name;
    std::string desc;
    std::string effect;
};
BOOST_DESCRIBE_STRUCT(GremlinData, (), (tid, name, desc, effect))

class GremlinDataTable : public ListTable<GremlinDataTable, GremlinData> {
public:
    using GremlinData = Norvik::GremlinData;

    bool ExistsInfoById(long long gremlin_id) const { return GetInfoById(gremlin_id) != nullptr; }
    const GremlinData* GetInfoById(long long gremlin_id) const {
        // The id asked for is 64-bit while `tid` is an int; `IdEquals` receives both as they are,
        // so the id is not narrowed at this call.
        return FindFirst([&](const GremlinData& r) { return IdEquals(r.tid, gremlin_id); });
    }

    NORVIK_LIST_TABLE(GremlinDataTable, "gremlin_data", "gremlindatas", "gremlindata")
};

struct GremlinOptionData {
    int opid = 0;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(GremlinOptionData, (), (opid, name))

class GremlinOptionTable : public ListTable<GremlinOptionTable, GremlinOptionData> {
public:
    using GremlinOptionData = Norvik::GremlinOptionData;

    bool ExistsInfoById(int gremlinOptionId) const { return GetInfoById(gremlinOptionId) != nullptr; }
    const GremlinOptionData* GetInfoById(int gremlinOptionId) const {
        // Both sides are int here, so a plain comparison is enough.
        return FindFirst([&](const GremlinOptionData& r) { return r.opid == gremlinOptionId; });
    }

    NORVIK_LIST_TABLE(GremlinOptionTable, "gremlin_option", "gremlinoptiondatas", "gremlinoptiondata")
};

struct GremlinSpecialsData {
    int id = 0;
    std::string name;
    // The two sub-options lie flat in the row as type and number pairs, `op1_*` and `op2_*`.
    int grade = 0, level = 0, type = 0, num = 0, op1_type = 0, op1_num = 0, op2_type = 0, op2_num = 0;
};
BOOST_DESCRIBE_STRUCT(GremlinSpecialsData, (), (id, name, grade, level, type, num, op1_type, op1_num, op2_type, op2_num))

// Special gremlins; the document's list member may hold one row object instead of an array.
class GremlinSpecialsTable : public IdListTable<GremlinSpecialsTable, GremlinSpecialsData> {
public:
    using Data = GremlinSpecialsData;

protected:
    // Accepts both shapes of the list member: a lone object becomes a table of one row, and
    // anything else goes through the usual row mapping.
    bool ReadRows(const engine::json::Value& list, std::vector<Data>& out) override;

    NORVIK_LIST_TABLE(GremlinSpecialsTable, "gremlin_specials", "gremlinspecialdatas", "gremlinspecialdata")
};

struct GremlinUniqueData {
    // `max_level` is the inclusive top of the player-level band: with a maximum of 20, level 20
    // still matches and level 21 moves on. `level` plays no part in that choice.
    int max_level = 0, grade = 0, level = 0, type = 0, ability = 0, op1_type = 0, op1_value = 0, op2_type = 0, op2_value = 0;
};
BOOST_DESCRIBE_STRUCT(GremlinUniqueData, (), (max_level, grade, level, type, ability, op1_type, op1_value, op2_type, op2_value))

struct GremlinUniqueDatas {
    std::vector<GremlinUniqueData> gremlindata;
};
BOOST_DESCRIBE_STRUCT(GremlinUniqueDatas, (), (gremlindata))

struct GremlinUniqueSpecialData {
    int id = 0;
    // A group without this member and one with an empty template list are treated alike: the
    // look-up by player level returns null for both.
    std::optional<GremlinUniqueDatas> gremlindatas;
};
BOOST_DESCRIBE_STRUCT(GremlinUniqueSpecialData, (), (id, gremlindatas))

class GremlinUniqueTable : public IdListTable<GremlinUniqueTable, GremlinUniqueSpecialData> {
public:
    using GremlinSpecialData = GremlinUniqueSpecialData;
    using GremlinDatas = GremlinUniqueDatas;
    using GremlinData = GremlinUniqueData;

    using IdListTable::GetInfoById;
    // The group's first template whose band reaches the player level, else its last; null without templates.
    const GremlinData* GetInfoById(int gremlinSpecialId, int playerLevelCur) const;

    // Inside this class `GremlinData` means `GremlinUniqueData`, not the `Norvik::GremlinData` row
    // of `GremlinDataTable`.
    NORVIK_LIST_TABLE(GremlinUniqueTable, "gremlin_unique", "gremlinspecialdatas", "gremlinspecialdata")
};

} // namespace Norvik
