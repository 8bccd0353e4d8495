/*
 * Gives access to the one empire level table and finds its rows by level with a linear scan.
 */
#include "data/UserLevelTable.h"

#include "core/SingletonRegistry.h"

namespace Norvik {

UserLevelTable& UserLevelTable::Instance() {
    static UserLevelTable table;
    // The initialiser of a static runs once, so the reset is added a single time however often
    // Instance is called.
    static const bool registered = [] {
        SingletonRegistry::AddReset([] { table.m_rows.clear(); });
        return true;
    }();
    (void)registered;
    return table;
}

const UserLevelTable::Info* UserLevelTable::GetInfoByLevel(int level) const {
    for (const auto& row : m_rows) {
        if (row.level == level) return &row;
    }
    // No nearest level is chosen: a level without a row gives null.
    return nullptr;
}

} // namespace Norvik
