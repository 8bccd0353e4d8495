#pragma once
// A vertical grid of equal cells over a long record list that keeps only the cells of the visible rows
// plus two spare rows: rows leaving the view are moved to the rows entering it and bound to their new
// records through the owning window's data source. A component on the scroll view's content; cells are
// never destroyed by it: they move between the content (bound) and the recycle container (idle).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/rx/Subscription.h"
#include "engine/ui/UiTypes.h"
#include "ui/UiForward.h"

#include <string>
#include <vector>

namespace Norvik {

class RecycleVerticalLayoutGroup;

// Marks a cell object with the record index it shows.
class RecycleCell : public engine::Behaviour {
public:
    int CellIndex() const { return m_cellIndex; }
    void SetCellIndex(int cellIndex) { m_cellIndex = cellIndex; }
    engine::RectTransform* GetRectTransform();
    engine::Vector2 AnchoredPosition();
    void SetAnchoredPosition(engine::Vector2 position);

private:
    int m_cellIndex = 0;
    engine::RectTransform* m_rectTransform = nullptr;
};

// The records behind a recycled list, implemented by the owning window.
class IRecycleLayoutGroupSourceData {
public:
    virtual ~IRecycleLayoutGroupSourceData() = default;
    virtual int GetNumberOfCells() = 0;
    // Binds `cell` to record `cellIndex`: places it at `GetAnchoredPosition(cellIndex)` and sets its
    // `CellIndex`. An index at or beyond the record count is ignored.
    virtual void SetupCell(RecycleVerticalLayoutGroup& recycleVerticalLayout, RecycleCell& cell, int cellIndex) = 0;
};

template <class TCell>
class RecycleCellList {
public:
    std::vector<TCell*>& GetList() { return m_list; }
    int Count() const { return static_cast<int>(m_list.size()); }
    TCell*& operator[](int index) { return m_list[static_cast<size_t>(index)]; }
    TCell* operator[](int index) const { return m_list[static_cast<size_t>(index)]; }
    bool IsEmpty() const { return Count() <= 0; }
    void Add(TCell* t) { m_list.push_back(t); }
    void Insert(int index, TCell* t) { m_list.insert(m_list.begin() + index, t); }
    void RemoveAt(int index) {
        if (index < 0 || index >= Count()) return;
        m_list.erase(m_list.begin() + index);
    }
    int FindIndex(int cellIndex) const {
        for (int i = 0; i < Count(); ++i) {
            if (m_list[static_cast<size_t>(i)]->CellIndex() == cellIndex) return i;
        }
        return -1;
    }
    bool TryFindIndex(int cellIndex, int& index) const {
        index = FindIndex(cellIndex);
        return index >= 0;
    }
    TCell* First() const { return m_list.front(); }
    TCell* Last() const { return m_list.back(); }
    int CellIndexBegin() const { return First()->CellIndex(); }
    int CellIndexEnd() const { return Last()->CellIndex() + 1; }

private:
    std::vector<TCell*> m_list;
};

class RecycleVerticalLayoutGroup : public engine::Behaviour {
public:
    // Lays a grid out in the vertical scroll view on `viewRoot`: the view scrolls vertically only, clamped
    // and without inertia; its content, stretched along the top of `viewRoot`, carries the grid of
    // `cellPrefab` cells, and a hidden idle container lies beside it. Sizes, spacing and padding are the
    // caller's.
    static RecycleVerticalLayoutGroup& CreateInScrollView(engine::ScrollRect& scroll, engine::GameObject& viewRoot, std::string cellPrefab);

    // ---- Layout data ----
    void SetScrollRect(engine::ScrollRect* scrollRect);
    engine::ScrollRect* ScrollRect() const;
    // The prefab address of the cell object (it carries a `RecycleCell`).
    void SetCellPrefab(std::string address) { m_cellPrefab = std::move(address); }
    void SetPadding(engine::RectOffset padding) { m_Padding = padding; }
    void SetCellSize(engine::Vector2 size) { m_CellSize = size; }
    void SetSpacing(engine::Vector2 spacing) { m_Spacing = spacing; }
    void SetNumCellPerRow(int count) { m_NumCellPerRow = count > 0 ? count : 1; }
    void SetFreezeNumCellPerRow(bool value) { m_freezeNumCellPerRow = value; }
    void SetRecycleContainer(engine::RectTransform* container) { m_recycleContainer = container; }

    engine::RectTransform* RecycleContainer() const { return m_recycleContainer; }
    int NumCellPerRow() const { return m_NumCellPerRow; }
    IRecycleLayoutGroupSourceData* DataSource() const { return m_dataSource; }
    void SetDataSource(IRecycleLayoutGroupSourceData* dataSource) { m_dataSource = dataSource; }

    // ---- Operations ----
    // Rebinds from the top after the whole record list changed.
    void ReloadData();
    // Returns every bound cell to the idle list and scrolls to the top.
    void Clear();
    void UpdateContentSize();
    // Turns rows over after a scroll, one row per row passed.
    void UpdateRow();
    // Makes the bound cells match the visible range exactly.
    void UpdateCells();
    // After the owner put one record in front of all others, or appended one, or inserted or removed one.
    void AddFirst();
    void AddLast();
    void InsertAt(int cellIndex);
    void RemoveAt(int cellIndex);
    // An idle cell (or a new one) under the content, bound to `cellIndex` and active; null when the cell
    // prefab cannot be built.
    RecycleCell* GetRecycleCell(int cellIndex);
    engine::Vector2 GetAnchoredPosition(int cellIndex);

    // ---- Inspection ----
    const RecycleCellList<RecycleCell>& ActiveList() const { return m_activeList; }
    int IdleCount() const { return static_cast<int>(m_recycleList.size()); }
    // Cells made so far; a list never makes more than it ever needed at once.
    int CreatedCount() const { return m_createdCount; }
    int NumberOfCells() const;
    // Rows kept bound: the visible rows plus two.
    int RowsKept() const;
    float ContentHeight() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Range {
        int begin = 0, end = 0;
    };
    engine::RectTransform* Rect();
    engine::Vector2 ViewportSize() const;
    int ScrolledRowCount() const;
    Range VisibleRange() const;
    void MoveActiveToRecycle(int index);
    void MoveRowOfCells(int numberOfRowsAbove, int numberOfRowsVisible, bool scrollingDown);
    void Bind(RecycleCell& cell, int cellIndex);
    void ShiftCell(RecycleCell& cell, int delta);
    void RememberActiveRange();
    void RefreshNumCellPerRow();
    void OnScrollValueChanged();

    engine::Ref<engine::ScrollRect> m_scrollRect;
    std::string m_cellPrefab;
    engine::RectOffset m_Padding;
    engine::Vector2 m_CellSize{100, 100};
    engine::Vector2 m_Spacing;
    int m_NumCellPerRow = 1;
    bool m_freezeNumCellPerRow = true;
    engine::RectTransform* m_recycleContainer = nullptr;
    RecycleCellList<RecycleCell> m_activeList;
    std::vector<RecycleCell*> m_recycleList;
    int m_lastScrolledRowCount = 0;
    int m_lastCellIndexBegin = 0;
    int m_lastCellIndexEnd = 0;
    IRecycleLayoutGroupSourceData* m_dataSource = nullptr;
    engine::RectTransform* m_rectTransform = nullptr;
    bool m_initAtUpdate = false;
    int m_createdCount = 0;
    engine::Subscription m_scrollSubscription;
};

} // namespace Norvik
