#pragma once
// The common shape of a table over one row list: the label, the two-step load of document[root][list]
// into rows, and the positional look-ups. Derived tables add their keyed look-ups with `FindFirst` and
// end with `NORVIK_LIST_TABLE`, which declares `kLabel`, `kRoot` and `kList`. Rows are the table's own objects; look-ups hand out pointers to
// them, valid until the table's next load (tables load once per run).
#include "data/SingletonTable.h"
#include "data/TableLoad.h"

#include <memory>
#include <vector>

namespace Norvik {

template <class T, class Row>
class ListTable : public SingletonTable<T>, public ISingletonTableLoader {
public:
    using RowType = Row;

    std::string GetLabel() const override { return std::string(T::kLabel); }

    engine::Routine DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) override {
        auto doc = std::make_shared<JsonDocumentResult>();
        engine::Routine load = DoLoadTableDocument(std::string(T::kLabel), percentMin, percentMax, std::move(onPercent), doc);
        co_await std::move(load);
        ApplyDocument(*doc);
    }

    // Reads the rows from an already loaded document; false (rows kept) when they cannot be found.
    bool ApplyDocument(const JsonDocumentResult& doc) {
        const engine::json::Value* list = FindTableList(doc, T::kLabel, T::kRoot, T::kList);
        if (!list) return false;
        std::vector<Row> rows;
        if (!ReadRows(*list, rows)) return false;
        m_infoList = std::move(rows);
        OnRowsLoaded();
        return true;
    }

    int CountOfInfo() const { return static_cast<int>(m_infoList.size()); }

    std::vector<const Row*> GetInfoArray() const {
        std::vector<const Row*> out;
        out.reserve(m_infoList.size());
        for (const Row& r : m_infoList) out.push_back(&r);
        return out;
    }

    const Row* GetInfoByIndex(int index) const {
        if (index < 0 || index >= CountOfInfo()) return nullptr;
        return &m_infoList[static_cast<std::size_t>(index)];
    }

protected:
    ListTable() = default;

    virtual bool ReadRows(const engine::json::Value& list, std::vector<Row>& out) {
        return MapTableRows(list, out, T::kLabel, T::kList);
    }
    // Builds load-time indexes and derived values once new rows are in place.
    virtual void OnRowsLoaded() {}

    template <class Pred>
    const Row* FindFirst(Pred pred) const {
        for (const Row& r : m_infoList)
            if (pred(r)) return &r;
        return nullptr;
    }
    template <class Pred>
    std::vector<const Row*> FindAll(Pred pred) const {
        std::vector<const Row*> out;
        for (const Row& r : m_infoList)
            if (pred(r)) out.push_back(&r);
        return out;
    }

    std::vector<Row> m_infoList;
};

// Tables keyed by an `id` row member with the plain id look-ups.
template <class T, class Row>
class IdListTable : public ListTable<T, Row> {
public:
    const Row* GetInfoById(long long id) const {
        return this->FindFirst([&](const Row& r) { return static_cast<long long>(r.id) == id; });
    }
    bool ExistsInfoById(long long id) const { return GetInfoById(id) != nullptr; }
    bool FindInfoById(long long id, const Row*& row) const {
        row = GetInfoById(id);
        return row != nullptr;
    }

protected:
    IdListTable() = default;
};

// Compares a 64-bit key with a 32-bit row id by value (a key outside the 32-bit range matches nothing).
inline bool IdEquals(int rowId, long long key) { return static_cast<long long>(rowId) == key; }

} // namespace Norvik
