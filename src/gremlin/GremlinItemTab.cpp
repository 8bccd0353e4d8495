/*
 * Lays out the pieces the item tabs have in common under a given root and hands them back as plain
 * pointers, which GremlinItemTab::BuildTab copies into the tab's own fields.
 */
#include "gremlin/GremlinItemTab.h"

#include "lobby/LobbyWidgets.h"
#include "ui/UIButtonOne.h"

#include "engine/core/Scene.h"

namespace Norvik::Gremlin {

using namespace Lobby::widgets;

engine::GameObject& BuildItemTabRoot(engine::Scene& scene, const char* name, engine::GameObject* parent) {
    return MakeRect(scene, name, parent, {0, -40, 1000, 560});
}

ItemTabFrame BuildItemTabFrame(engine::Scene& scene, engine::GameObject& root, const char* cellAddress, float cellSize, int cellsPerRow) {
    ItemTabFrame frame;
    frame.sort = &MakeButton(scene, "BtnSort", &root, {380, 240, 220, 64});
    // The width follows from the cells: five of 170 a row give 5 * (170 + 14) + 20 = 940. The 20
    // is the left and right padding of 10, so a change to the spacing or padding below has to be
    // made here too.
    auto& list = MakeRect(scene, "Scroll", &root, {0, -40, static_cast<float>(cellsPerRow) * (cellSize + 14) + 20, 460});
    list.AddComponent<engine::Image>();
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    auto& group = RecycleVerticalLayoutGroup::CreateInScrollView(scroll, list, cellAddress);
    group.SetCellSize({cellSize, cellSize});
    group.SetSpacing({14, 14});
    group.SetPadding({10, 10, 10, 10});
    group.SetNumCellPerRow(cellsPerRow);
    frame.scroll = &scroll;
    frame.group = &group;
    frame.emptyIcon = &MakeImage(scene, "EmptyIcon", &root, {0, -40, 160, 160});
    frame.sortPopup = &Popups::SortPopup::Create(root);
    return frame;
}

void WireItemTabSort(UIButtonOne* sort, engine::Behaviour& owner, std::function<void()> onSort) {
    if (sort) sort->SetLabel(Term("button_hero_sort"));
    OnClick(sort, owner, std::move(onSort));
}

} // namespace Norvik::Gremlin
