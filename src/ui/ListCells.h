#pragma once
// What the list windows over a scroll view share about their cells: the cells under the scroll content,
// and the first step of every recycled list's `SetupCell`, which puts a cell at its record's place.
#include "ui/RecycleVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

#include <cstddef>
#include <vector>

namespace Norvik {

// The cells `One` on the children of the scroll view's content, in child order; with `includeInactive`
// false only those on a child that is itself active. None without a scroll view or content.
template <class One>
std::vector<One*> ListCells(const engine::ScrollRect* scroll, bool includeInactive) {
    std::vector<One*> ones;
    const auto* content = scroll ? scroll->content() : nullptr;
    const std::size_t count = content ? content->childCount() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        auto& child = content->GetChild(i)->gameObject();
        auto* one = child.GetComponent<One>();
        if (one && (includeInactive || child.activeSelf())) ones.push_back(one);
    }
    return ones;
}

// Places `cell` for record `cellIndex` of `source` at the layout's position for it, sets its index and
// returns its cell component `One`. None, and the cell left as it is, for an index outside the records;
// none for a cell without the component.
template <class One>
One* PlaceRecycleCell(IRecycleLayoutGroupSourceData& source, RecycleVerticalLayoutGroup& layout, RecycleCell& cell, int cellIndex) {
    if (cellIndex < 0 || cellIndex >= source.GetNumberOfCells()) return nullptr;
    cell.SetAnchoredPosition(layout.GetAnchoredPosition(cellIndex));
    cell.SetCellIndex(cellIndex);
    return cell.GetComponent<One>();
}

} // namespace Norvik
