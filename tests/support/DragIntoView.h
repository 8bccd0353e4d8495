#pragma once
// Brings a row of a scroll list into view the way a player does: by dragging the list towards the row, at most
// a third of its view at a time, until the row lies wholly inside the view. Each drag starts on a point of the list
// that nothing else (a toast, a badge, a closing dialog) covers.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestHelpers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <optional>

namespace testsupport {

inline bool RowInView(engine::ScrollRect& list, const engine::GameObject& row) {
    const engine::Rect view = list.viewport()->WorldRect();
    const engine::Rect r = row.rectTransform()->WorldRect();
    return r.y >= view.y - 0.5f && r.yMax() <= view.yMax() + 0.5f;
}

// A point of the list's view where a press reaches the list.
inline std::optional<engine::Vector2> OpenPointOf(engine::testing::TestWorld& world, engine::ScrollRect& list) {
    const engine::Rect view = list.viewport()->WorldRect();
    for (float fy : {0.5f, 0.3f, 0.7f})
        for (float fx : {0.5f, 0.15f, 0.85f, 0.3f, 0.7f}) {
            const engine::Vector2 at{view.x + fx * view.width, view.y + fy * view.height};
            for (const engine::GameObject* hit = world.Service<engine::EventSystem>().RaycastTop(at); hit; hit = hit->parent())
                if (hit == &list.gameObject()) return at;
        }
    return std::nullopt;
}

// False when the row never came into view.
inline bool DragIntoView(engine::testing::TestWorld& world, engine::ScrollRect& list, const engine::GameObject& row, int maxDrags = 16) {
    const float third = list.viewport()->WorldRect().height / 3;
    for (int drag = 0; drag < maxDrags && !RowInView(list, row); ++drag) {
        // What covers the list (a closing dialog, a toast) goes away in a while: the player waits for it.
        std::optional<engine::Vector2> from = OpenPointOf(world, list);
        for (int wait = 0; wait < 120 && !from; ++wait) {
            world.Step(5);
            from = OpenPointOf(world, list);
        }
        if (!from) return false;
        // A row below the view needs the list pulled up, one above it pulled down: by what is missing, a third
        // of the view at most, slowly, so the flick carries the list on by less than the view has to spare.
        const engine::Rect view = list.viewport()->WorldRect(), r = row.rectTransform()->WorldRect();
        const float missing = r.y < view.y ? view.y - r.y : view.yMax() - r.yMax();
        const float step = std::clamp(missing, -third, third) + (missing > 0 ? 10.0f : -10.0f);
        engine::testing::Drag(world, *from, {from->x, from->y + step}, 40);
        world.Step(90);   // the flick comes to rest
    }
    return RowInView(list, row);
}

} // namespace testsupport
