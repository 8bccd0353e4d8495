#pragma once
// Tables keyed by a `level` row member, with the level look-ups; otherwise a `ListTable`.
#include "data/ListTable.h"

namespace Norvik {

template <class T, class Row>
class LevelListTable : public ListTable<T, Row> {
public:
    bool ExistsInfoByLevel(int level) const { return GetInfoByLevel(level) != nullptr; }
    const Row* GetInfoByLevel(int level) const {
        return this->FindFirst([&](const Row& r) { return r.level == level; });
    }

protected:
    LevelListTable() = default;
};

} // namespace Norvik
