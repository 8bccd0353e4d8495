/*
 * Reads special gremlins from one object or a list, and picks a unique gremlin's template by
 * player level.
 */
#include "data/GremlinTables.h"

namespace Norvik {

bool GremlinSpecialsTable::ReadRows(const engine::json::Value& list, std::vector<Data>& out) {
    if (list.is_object()) {
        Data row;
        // The row is mapped aside first, so a failure leaves `out` untouched.
        if (!MapTableValue(list, row, kLabel, kList)) return false;
        out.assign(1, std::move(row));
        return true;
    }
    return MapTableRows(list, out, kLabel, kList);
}

const GremlinUniqueData* GremlinUniqueTable::GetInfoById(int gremlinSpecialId, int playerLevelCur) const {
    const GremlinSpecialData* group = GetInfoById(static_cast<long long>(gremlinSpecialId));
    if (!group || !group->gremlindatas || group->gremlindatas->gremlindata.empty()) return nullptr;
    const auto& templates = group->gremlindatas->gremlindata;
    // The stored order decides, so bands must ascend: with maxima 10, 20 and 30, level 15 takes
    // the second and level 35 the last.
    for (const auto& t : templates)
        if (t.max_level >= playerLevelCur) return &t;
    return &templates.back();
}

} // namespace Norvik
