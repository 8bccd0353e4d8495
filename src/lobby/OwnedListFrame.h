#pragma once
// The frame of an owned list at the right of a detail (fleets, heroes, gremlins): the slot counter with its count,
// the sort button and a scrolled list of one-cell rows, sliding in from the right and out again.
#include "lobby/LobbyWidgets.h"
#include "ui/RecycleVerticalLayoutGroup.h"
#include "ui/UIButtonOne.h"
#include "ui/UIMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>

namespace Norvik::Lobby {

// The frame's widgets, for the view to keep.
struct OwnedListParts {
    engine::Button* counter = nullptr;
    engine::Text* count = nullptr;
    UIButtonOne* sort = nullptr;
};

// Builds the window `Window` on a root named `name` under `parent`: its view `View` first, the frame
// (the counter and its count named `counterName` and `countName`, rows made from `prefabAddress` at
// `cellSize`), then `keep(view, parts)`, the slide and the window, which holds the view and the list.
template <class View, class Window, class Keep>
engine::GameObject& BuildOwnedList(engine::Scene& scene, const char* name, engine::GameObject* parent, const char* counterName,
                                   const char* countName, const std::string& prefabAddress, engine::Vector2 cellSize, Keep&& keep) {
    using namespace widgets;
    auto& root = MakeRect(scene, name, parent, {700, -40, 440, 880});
    auto& view = root.AddComponent<View>();
    OwnedListParts parts;
    auto& counter = MakePlainButton(scene, counterName, &root, {-105, 395, 200, 60});
    parts.counter = &counter;
    parts.count = &MakeLabel(scene, countName, &counter.gameObject(), {0, 0, 200, 60});
    parts.sort = &MakeButton(scene, "BtnSort", &root, {110, 395, 190, 60});
    keep(view, parts);

    auto& viewport = MakeRect(scene, "Viewport", &root, {0, -40, 440, 780});
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(viewport.rectTransform());
    auto& group = RecycleVerticalLayoutGroup::CreateInScrollView(scroll, viewport, prefabAddress);
    group.SetCellSize(cellSize);
    group.SetSpacing({0, 10});
    group.SetPadding({10, 10, 10, 10});
    group.SetNumCellPerRow(1);

    UIMover::Settings mover;
    mover.dir = UIMover::Direction::Right;
    mover.useTweenWhenEnter = true;
    mover.useTweenWhenExit = true;
    root.AddComponent<UIMover>(mover);
    auto& window = root.AddComponent<Window>();
    window.m_view = &view;
    window.m_scrollView = &scroll;
    // The gremlin list names its layout after the vertical layout it is.
    if constexpr (requires { window.m_recycleVerticalLayout; }) window.m_recycleVerticalLayout = &group;
    else window.m_recycleLayoutGroup = &group;
    window.SetUseBackButtonStack(false);
    return root;
}

} // namespace Norvik::Lobby
