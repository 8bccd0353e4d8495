/*
 * Shows a long list of records in a scroll view with only enough cells for the visible rows and a
 * small margin. Bound cells sit in m_activeList in index order, and spare ones wait in
 * m_recycleList. A scroll event first runs UpdateRow, which moves cells from one end to the other,
 * then UpdateCells, which trims or fills the ends to match VisibleRange. ReloadData starts afresh,
 * while the add, insert and remove methods shift the bound cells. The data source must already
 * hold the changed records when these are called, since sizes and ranges are computed from its
 * count.
 */
#include "ui/RecycleVerticalLayoutGroup.h"

#include "core/HelperNumber.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace Norvik {

namespace {
const engine::Log s_log("recyclelist");
}

// ---- RecycleCell ----

engine::RectTransform* RecycleCell::GetRectTransform() {
    // Looked up on first use and kept, since cells are repositioned often.
    if (!m_rectTransform) m_rectTransform = gameObject().rectTransform();
    return m_rectTransform;
}

engine::Vector2 RecycleCell::AnchoredPosition() {
    auto* rt = GetRectTransform();
    return rt ? rt->anchoredPosition() : engine::Vector2{};
}

void RecycleCell::SetAnchoredPosition(engine::Vector2 position) {
    if (auto* rt = GetRectTransform()) rt->SetAnchoredPosition(position);
}

// ---- Layout and geometry ----

RecycleVerticalLayoutGroup& RecycleVerticalLayoutGroup::CreateInScrollView(engine::ScrollRect& scroll, engine::GameObject& viewRoot,
                                                                           std::string cellPrefab) {
    scroll.horizontal = false;
    scroll.movementType = engine::MovementTypeKind::Clamped;
    scroll.inertia = false;
    engine::Scene& scene = *viewRoot.scene();
    auto& content = scene.CreateUIObject("Content", &viewRoot);
    auto* rt = content.rectTransform();
    // The content hangs from the viewport's top edge and has its pivot there, so added height
    // extends downward and rows lie at negative y.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 0};
    scroll.SetContent(rt);
    auto& recycle = scene.CreateUIObject("Recycle", &viewRoot);
    // The container is inactive, so whatever is parked under it stays hidden.
    recycle.SetActive(false);
    auto& group = content.AddComponent<RecycleVerticalLayoutGroup>();
    group.SetScrollRect(&scroll);
    group.SetCellPrefab(std::move(cellPrefab));
    group.SetRecycleContainer(recycle.rectTransform());
    return group;
}

void RecycleVerticalLayoutGroup::SetScrollRect(engine::ScrollRect* scrollRect) {
    // The old subscription goes first, so a scroll view is never listened to twice. While the
    // group is disabled none is made here; OnEnable does it.
    m_scrollSubscription.Dispose();
    m_scrollRect = scrollRect;
    if (scrollRect && isActiveAndEnabled())
        m_scrollSubscription = scrollRect->onValueChanged.Subscribe([this](engine::Vector2) { OnScrollValueChanged(); });
}

engine::ScrollRect* RecycleVerticalLayoutGroup::ScrollRect() const { return m_scrollRect.Get(); }

engine::RectTransform* RecycleVerticalLayoutGroup::Rect() {
    if (!m_rectTransform) m_rectTransform = gameObject().rectTransform();
    return m_rectTransform;
}

int RecycleVerticalLayoutGroup::NumberOfCells() const { return m_dataSource ? std::max(0, m_dataSource->GetNumberOfCells()) : 0; }

// Partly filled rows count as whole: 7 cells at 3 per row make (7 + 2) / 3 = 3 rows. With cells
// 100 high, spacing 10 and 5 of padding at each end, that is 20 + 300 + 10 = 330. For an empty
// list the spacing term would be negative, so it is clamped to 0.
float RecycleVerticalLayoutGroup::ContentHeight() const {
    int n = NumberOfCells();
    int rows = (n + m_NumCellPerRow - 1) / m_NumCellPerRow;
    double spacing = std::clamp(static_cast<double>(m_Spacing.y) * (rows - 1), 0.0, 2147483648.0);
    double height = spacing + static_cast<double>(m_CellSize.y) * rows + m_Padding.top + m_Padding.bottom;
    return HelperNumber::ClampPositive(static_cast<float>(height));
}

engine::Vector2 RecycleVerticalLayoutGroup::ViewportSize() const {
    auto* scroll = m_scrollRect.Get();
    auto* viewport = scroll ? scroll->viewport() : nullptr;
    if (!viewport) return {};
    auto r = viewport->rect();
    return {r.width, r.height};
}

// Counts the rows wholly scrolled past the top. With content 1000, a viewport of 400 and position
// 0.5, 300 is scrolled; less a top padding of 10 and divided by a row step of 110, that floors to
// 2. Content shorter than the viewport gives a negative value, clamped to 0.
int RecycleVerticalLayoutGroup::ScrolledRowCount() const {
    auto* scroll = m_scrollRect.Get();
    if (!scroll) return 0;
    float fraction = std::clamp(1.0f - scroll->verticalNormalizedPosition(), 0.0f, 1.0f);
    float scrolledHeight = fraction * (ContentHeight() - ViewportSize().y);
    double rows = std::floor((scrolledHeight - m_Padding.top) / (m_CellSize.y + m_Spacing.y));
    return static_cast<int>(std::clamp(rows, 0.0, static_cast<double>(INT_MAX)));
}

int RecycleVerticalLayoutGroup::RowsKept() const {
    // The two extra rows cover those cut by the viewport's edges: a viewport of 400 with a row
    // step of 110 gives 4 + 2 = 6.
    return static_cast<int>(std::ceil(ViewportSize().y / (m_CellSize.y + m_Spacing.y))) + 2;
}

// The end is exclusive. With 2 rows scrolled, 6 kept, 3 cells per row and 40 records, the range is
// 6 to 24. The products are taken in 64 bits so that a large row count cannot overflow before the
// clamp.
RecycleVerticalLayoutGroup::Range RecycleVerticalLayoutGroup::VisibleRange() const {
    int n = NumberOfCells();
    std::int64_t begin = std::clamp<std::int64_t>(static_cast<std::int64_t>(ScrolledRowCount()) * m_NumCellPerRow, 0, n);
    std::int64_t end = std::clamp<std::int64_t>(begin + static_cast<std::int64_t>(RowsKept()) * m_NumCellPerRow, 0, n);
    return {static_cast<int>(begin), static_cast<int>(end)};
}

engine::Vector2 RecycleVerticalLayoutGroup::GetAnchoredPosition(int cellIndex) {
    // An index equal to the count is allowed and gives the place just after the last cell. Index 7
    // at 3 per row is row 2, column 1.
    int c = std::clamp(cellIndex, 0, NumberOfCells());
    int row = c / m_NumCellPerRow;
    int column = c % m_NumCellPerRow;
    float x = (m_CellSize.x + m_Spacing.x) * column + m_Padding.left;
    float y = -((m_CellSize.y + m_Spacing.y) * row + m_Padding.top);
    return {x, y};
}

void RecycleVerticalLayoutGroup::UpdateContentSize() {
    if (auto* rt = Rect()) rt->SetSizeWithCurrentAnchors(false, ContentHeight());
}

// ---- Cells ----

void RecycleVerticalLayoutGroup::Bind(RecycleCell& cell, int cellIndex) {
    // SetupCell is expected to give the cell its index and position, as PlaceRecycleCell does; the
    // range logic reads those indices back.
    if (m_dataSource) m_dataSource->SetupCell(*this, cell, cellIndex);
}

// Takes a spare cell if there is one, else makes one from the prefab. The cell is not yet in
// m_activeList: the caller inserts it at the right place, and must handle null when the prefab
// yields no cell.
RecycleCell* RecycleVerticalLayoutGroup::GetRecycleCell(int cellIndex) {
    auto* scroll = m_scrollRect.Get();
    engine::Transform* content = scroll && scroll->content() ? static_cast<engine::Transform*>(scroll->content()) : &transform();
    RecycleCell* cell = nullptr;
    if (m_recycleList.empty()) {
        engine::GameObject* go = engine::AssetSystem::Get().Instantiate(m_cellPrefab, &content->gameObject());
        cell = go ? go->GetComponent<RecycleCell>() : nullptr;
        if (!cell) {
            s_log.Error("cell prefab {} gives no RecycleCell", m_cellPrefab);
            return nullptr;
        }
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        ++m_createdCount;
    } else {
        cell = m_recycleList.front();
        m_recycleList.erase(m_recycleList.begin());
        cell->transform().SetParent(content, false);
    }
    // Binding comes before activation, so a reused cell does not appear with its former record.
    Bind(*cell, cellIndex);
    cell->gameObject().SetActive(true);
    return cell;
}

void RecycleVerticalLayoutGroup::MoveActiveToRecycle(int index) {
    if (index < 0 || index >= m_activeList.Count()) return;
    RecycleCell* cell = m_activeList[index];
    m_activeList.RemoveAt(index);
    // Without a recycle container the cell is parked under this object; the deactivation below
    // hides it in either case.
    cell->transform().SetParent(m_recycleContainer ? static_cast<engine::Transform*>(m_recycleContainer) : &transform(), false);
    cell->gameObject().SetActive(false);
    m_recycleList.push_back(cell);
}

// Only the index and place change. The cell still shows the same record, so SetupCell is not
// called again.
void RecycleVerticalLayoutGroup::ShiftCell(RecycleCell& cell, int delta) {
    cell.SetCellIndex(cell.CellIndex() + delta);
    cell.SetAnchoredPosition(GetAnchoredPosition(cell.CellIndex()));
}

void RecycleVerticalLayoutGroup::RememberActiveRange() {
    if (m_activeList.IsEmpty()) {
        m_lastCellIndexBegin = m_lastCellIndexEnd = 0;
        return;
    }
    m_lastCellIndexBegin = m_activeList.CellIndexBegin();
    m_lastCellIndexEnd = m_activeList.CellIndexEnd();
}

// ---- Whole-list operations ----

void RecycleVerticalLayoutGroup::Clear() {
    int count = m_activeList.Count();
    // Each removal moves the rest forward, so index 0 is taken every time and the count is read
    // beforehand.
    for (int i = 0; i < count; ++i) MoveActiveToRecycle(0);
    // Zeroed before the scroll position changes, because that change can lead back into
    // OnScrollValueChanged.
    m_lastScrolledRowCount = m_lastCellIndexBegin = m_lastCellIndexEnd = 0;
    if (auto* scroll = m_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
}

void RecycleVerticalLayoutGroup::ReloadData() {
    Clear();
    UpdateContentSize();
    // Clear has left no bound cells, so this only records the scrolled row; UpdateCells does the
    // binding.
    UpdateRow();
    UpdateCells();
}

void RecycleVerticalLayoutGroup::OnScrollValueChanged() {
    UpdateRow();
    UpdateCells();
}

void RecycleVerticalLayoutGroup::UpdateRow() {
    int r = ScrolledRowCount();
    int v = RowsKept();
    int last = m_lastScrolledRowCount;
    int a = std::abs(last - r);
    if (r != last) {
        // A jump is replayed row by row: from row 2 to row 5, the calls are for rows 3, 4 and 5.
        for (int k = 1; k <= a; ++k) {
            if (r > last)
                MoveRowOfCells(last + k, v, true);
            else
                MoveRowOfCells(last - k, v, false);
        }
    }
    m_lastScrolledRowCount = r;
    // UpdateCells does not record the range when it fills an empty list, so it is taken from the
    // bound cells here.
    if (!m_activeList.IsEmpty()) RememberActiveRange();
}

// Reuses bound cells for one row that comes into view, without going through the spare list.
// Scrolling down with 3 rows above, 6 kept and 3 per row, the targets are 24, 25 and 26, taken by
// the first cells. Scrolling up to 2 rows above they are 8, 7 and 6, in that order because each is
// inserted at the front.
void RecycleVerticalLayoutGroup::MoveRowOfCells(int numberOfRowsAbove, int numberOfRowsVisible, bool scrollingDown) {
    const int p = m_NumCellPerRow;
    const std::int64_t n = NumberOfCells();
    for (int i = 0; i < p; ++i) {
        if (m_activeList.IsEmpty()) return;
        std::int64_t target = scrollingDown ? (static_cast<std::int64_t>(numberOfRowsAbove) + numberOfRowsVisible - 1) * p + i
                                            : static_cast<std::int64_t>(numberOfRowsAbove) * p + p - 1 - i;
        // A last row may be partly filled. Cells without a target stay where they are, and
        // UpdateCells trims them afterwards.
        if (target < 0 || target >= n) continue;
        if (scrollingDown) {
            RecycleCell* cell = m_activeList.First();
            m_activeList.RemoveAt(0);
            // The cell has just left the list, so the count is the index of the last place among
            // the bound cells.
            cell->transform().SetSiblingIndex(m_activeList.Count());
            m_activeList.Add(cell);
            Bind(*cell, static_cast<int>(target));
        } else {
            RecycleCell* cell = m_activeList.Last();
            m_activeList.RemoveAt(m_activeList.Count() - 1);
            cell->transform().SetSiblingIndex(m_activeList.IsEmpty() ? 0 : m_activeList.First()->transform().GetSiblingIndex());
            m_activeList.Insert(0, cell);
            Bind(*cell, static_cast<int>(target));
        }
    }
}

// Trims both ends before filling them, so the cells let go can be reused at once. With 6 to 24
// bound and 9 to 27 visible, cells 6 to 8 are recycled and 24 to 26 are added at the back.
void RecycleVerticalLayoutGroup::UpdateCells() {
    Range visible = VisibleRange();
    if (visible.begin == m_lastCellIndexBegin && visible.end == m_lastCellIndexEnd) return;

    auto bindAll = [&] {
        for (int i = visible.begin; i < visible.end; ++i) {
            if (auto* cell = GetRecycleCell(i)) m_activeList.Add(cell);
        }
    };
    if (m_activeList.IsEmpty()) {
        bindAll();
        return;
    }
    if (int first = m_activeList.CellIndexBegin(); first < visible.begin) {
        for (int i = 0, count = visible.begin - first; i < count && !m_activeList.IsEmpty(); ++i) MoveActiveToRecycle(0);
    }
    // Trimming the front may already have emptied the list, and the end index is read only from a
    // list with cells.
    if (!m_activeList.IsEmpty()) {
        if (int activeEnd = m_activeList.CellIndexEnd(); visible.end < activeEnd) {
            for (int i = 0, count = activeEnd - visible.end; i < count && !m_activeList.IsEmpty(); ++i)
                MoveActiveToRecycle(m_activeList.Count() - 1);
        }
    }
    if (m_activeList.IsEmpty()) {
        // The bound cells lay wholly outside the new range: bind it afresh rather than show nothing.
        bindAll();
        m_lastCellIndexBegin = visible.begin;
        m_lastCellIndexEnd = visible.end;
        return;
    }
    if (int f = m_activeList.CellIndexBegin(); visible.begin < f) {
        // Here j is both the offset from the new begin and the place in the list, which keeps the
        // added cells in ascending order.
        for (int j = 0; j < f - visible.begin; ++j) {
            if (auto* cell = GetRecycleCell(visible.begin + j)) {
                cell->transform().SetSiblingIndex(j);
                m_activeList.Insert(j, cell);
            }
        }
    }
    if (int e = m_activeList.CellIndexEnd(); e < visible.end) {
        for (int j = 0; j < visible.end - e; ++j) {
            if (auto* cell = GetRecycleCell(e + j)) {
                cell->transform().SetAsLastSibling();
                m_activeList.Add(cell);
            }
        }
    }
    m_lastCellIndexBegin = visible.begin;
    m_lastCellIndexEnd = visible.end;
}

// ---- Record list changes ----

void RecycleVerticalLayoutGroup::AddLast() {
    UpdateContentSize();
    if (m_activeList.IsEmpty()) {
        UpdateCells();
        return;
    }
    int end = m_activeList.CellIndexEnd();
    // The new record gets a cell only if the index after the last bound one is in view; otherwise
    // just the content grows.
    if (end < VisibleRange().end) {
        if (auto* cell = GetRecycleCell(end)) {
            cell->transform().SetAsLastSibling();
            m_activeList.Add(cell);
        }
    }
    RememberActiveRange();
    UpdateCells();
}

void RecycleVerticalLayoutGroup::AddFirst() {
    UpdateContentSize();
    if (m_activeList.IsEmpty()) {
        UpdateCells();
        return;
    }
    // Each record moves down by one, so cells bound to 0 to 4 become 1 to 5 and the new record 0
    // can be bound in front of them.
    for (auto* cell : m_activeList.GetList()) ShiftCell(*cell, 1);
    Range visible = VisibleRange();
    if (m_activeList.Count() < visible.end - visible.begin || m_activeList.CellIndexBegin() == 1) {
        if (auto* cell = GetRecycleCell(m_activeList.CellIndexBegin() - 1)) {
            cell->transform().SetAsFirstSibling();
            m_activeList.Insert(0, cell);
        }
    }
    RememberActiveRange();
    // The added cell can make the list longer than the visible range; the surplus is recycled
    // here.
    UpdateCells();
}

void RecycleVerticalLayoutGroup::InsertAt(int cellIndex) {
    UpdateContentSize();
    if (m_activeList.IsEmpty()) {
        UpdateCells();
        return;
    }
    int first = m_activeList.CellIndexBegin();
    int last = m_activeList.Last()->CellIndex();
    // An insertion above the bound cells moves them all, one among them moves those from that
    // place on, and one below them moves none.
    if (cellIndex < first) {
        for (auto* cell : m_activeList.GetList()) ShiftCell(*cell, 1);
    } else if (cellIndex <= last) {
        int position = m_activeList.FindIndex(cellIndex);
        if (position >= 0) {
            for (int i = position; i < m_activeList.Count(); ++i) ShiftCell(*m_activeList[i], 1);
            // The indices have shifted by now. If the insertion was at the first bound cell, the
            // list starts at cellIndex + 1, this test fails, and UpdateCells adds the cell at the
            // front if it is in view.
            if (cellIndex >= m_activeList.CellIndexBegin() && cellIndex < m_activeList.CellIndexEnd()) {
                if (auto* cell = GetRecycleCell(cellIndex)) {
                    cell->transform().SetSiblingIndex(position);
                    m_activeList.Insert(position, cell);
                }
            }
        }
    }
    RememberActiveRange();
    UpdateCells();
}

void RecycleVerticalLayoutGroup::RemoveAt(int cellIndex) {
    if (m_activeList.IsEmpty()) return;
    UpdateContentSize();
    // The removed record's cell goes first, then the later ones close the gap: without 2, cells 3
    // and 4 become 2 and 3. UpdateCells then fills the free place at the end if a record is left
    // for it.
    if (int position = m_activeList.FindIndex(cellIndex); position >= 0) MoveActiveToRecycle(position);
    for (auto* cell : m_activeList.GetList()) {
        if (cell->CellIndex() >= cellIndex) ShiftCell(*cell, -1);
    }
    RememberActiveRange();
    UpdateCells();
}

// ---- Cells per row and the scroll view ----

void RecycleVerticalLayoutGroup::RefreshNumCellPerRow() {
    if (m_freezeNumCellPerRow) return;
    float step = m_CellSize.x + m_Spacing.x;
    if (step <= 0) return;
    int n = static_cast<int>(std::floor(ViewportSize().x / step));
    // A viewport 350 wide with a step of 110 fits 3 cells. A result of 0, as for a viewport
    // without width, keeps the former count, which other methods divide by.
    if (n != 0) m_NumCellPerRow = n;
}

void RecycleVerticalLayoutGroup::OnEnable() {
    RefreshNumCellPerRow();
    if (auto* scroll = m_scrollRect.Get())
        m_scrollSubscription = scroll->onValueChanged.Subscribe([this](engine::Vector2) { OnScrollValueChanged(); });
}

void RecycleVerticalLayoutGroup::OnDisable() { m_scrollSubscription.Dispose(); }

void RecycleVerticalLayoutGroup::LateUpdate() {
    // Runs once, to measure again in case the viewport had no final width yet in OnEnable.
    if (m_initAtUpdate) return;
    m_initAtUpdate = true;
    RefreshNumCellPerRow();
}

} // namespace Norvik
