/*
 * Builds a clamped scroll view without inertia, puts the recycling layout group on its content and
 * feeds the group from a counting data source. Build wires the objects but loads nothing, so a
 * test sets the source's count, calls Build and then has the group reload. The group asks for the
 * count and hands cells to SetupCell, which places each one and logs the binding.
 */
#pragma once
// A recycled grid list over a scroll view whose viewport is 600 high: cells 180 high with 20 px row
// spacing (rows kept: ceil(600 / 200) + 2 = 5), the records being plain numbers. Shared by the tests
// and the benchmark.
#include "ui/RecycleVerticalLayoutGroup.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

#include <map>
#include <string>

namespace recycletest {

// The owning window's side: the records and a count of bindings per record index.
class NumberSource : public Norvik::IRecycleLayoutGroupSourceData {
public:
    int count = 0;
    int binds = 0;
    // The last index bound to each cell. A cell the group shifts without rebinding keeps its older
    // entry here, while CellIndex() moves on.
    std::map<const Norvik::RecycleCell*, int> boundTo;

    int GetNumberOfCells() override { return count; }
    void SetupCell(Norvik::RecycleVerticalLayoutGroup& layout, Norvik::RecycleCell& cell, int cellIndex) override {
        // An index at or past count leaves the cell unplaced and uncounted, so count has to grow
        // before the group is told of an append.
        if (cellIndex >= count) return;
        cell.SetAnchoredPosition(layout.GetAnchoredPosition(cellIndex));
        cell.SetCellIndex(cellIndex);
        boundTo[&cell] = cellIndex;
        ++binds;
    }
};

struct RecycleList {
    engine::ScrollRect* scroll = nullptr;
    Norvik::RecycleVerticalLayoutGroup* group = nullptr;

    static constexpr const char* kCellPrefab = "RecycleTestCell";

    static void RegisterCell() {
        engine::PrefabRegistry::Register(kCellPrefab, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            auto& go = scene.CreateUIObject("Cell", parent);
            auto* rt = go.rectTransform();
            // Anchor and pivot share the top left corner, so anchored y starts at 0 and goes
            // negative downward.
            rt->anchorMin = rt->anchorMax = {0, 1};
            rt->pivot = {0, 1};
            rt->sizeDelta = {200, 180};
            go.AddComponent<engine::Image>();
            go.AddComponent<Norvik::RecycleCell>();
            return go;
        });
    }

    void Build(engine::Scene& scene, engine::GameObject& canvas, NumberSource& source, int perRow) {
        RegisterCell();
        auto& view = scene.CreateUIObject("Scroll", &canvas);
        view.rectTransform()->sizeDelta = {900, 600};
        view.AddComponent<engine::Image>();
        view.AddComponent<engine::RectMask2D>();
        scroll = &view.AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = engine::MovementTypeKind::Clamped;
        scroll->inertia = false;
        auto& content = scene.CreateUIObject("Content", &view);
        auto* rt = content.rectTransform();
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {0, 0};
        scroll->SetContent(rt);
        auto& recycle = scene.CreateUIObject("Recycle", &view);
        recycle.SetActive(false);

        group = &content.AddComponent<Norvik::RecycleVerticalLayoutGroup>();
        group->SetScrollRect(scroll);
        group->SetCellPrefab(kCellPrefab);
        group->SetCellSize({200, 180});
        group->SetSpacing({20, 20});
        group->SetPadding({10, 10, 0, 0});
        group->SetNumCellPerRow(perRow);
        group->SetRecycleContainer(recycle.rectTransform());
        // The group works from this address, so a later change to source.count reaches it without
        // another Build.
        group->SetDataSource(&source);
    }

    // Scrolls so that `row` is the first row scrolled past (one row is 200 high).
    void ScrollToRow(int row) {
        // The extra 1 px carries the offset clear of the row boundary, which float rounding could
        // otherwise miss: row 1 gives 201. Content no taller than the view makes range zero or
        // negative, and the list then stays at the top instead of dividing by it.
        float range = group->ContentHeight() - 600;
        scroll->SetVerticalNormalizedPosition(range <= 0 ? 1.0f : 1.0f - (row * 200.0f + 1.0f) / range);
    }
};

} // namespace recycletest
