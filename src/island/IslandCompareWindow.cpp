/*
 * Shows an old and a new island side by side and asks the player to choose. Build creates the two
 * columns and the buttons, ShowIslandComparePopup fills the columns and opens the window, and yes
 * or no goes through Answer, which closes the window and hands it the matching callback to run.
 * onYes and onNo have to be set again for each showing that follows an answer, because Answer
 * clears both.
 */
#include "island/IslandCompareWindow.h"

#include "island/IslandPanelWidgets.h"
#include "island/IslandWidgets.h"

#include "core/TermLookup.h"
#include "player/PlayerIslandInfoDto.h"
#include "popups/PopupWidgets.h"
#include "ui/UIButtonOne.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Island {

using namespace Popups::widgets;
using widgets::AddHiddenWindow;

namespace {
// The position matters: Fill shows entry i for env i + 1, so forest stands for 1 and paradise for
// 5. envAnis must not hold more entries than this list, since BuildSide indexes the list by that
// size.
constexpr const char* kEnvOrder[5] = {"forest", "desert", "polar", "volcano", "paradise"};

void BuildSide(engine::Scene& scene, engine::GameObject& panel, const char* name, float x, IslandCompareSide& side) {
    auto& column = MakeRect(scene, name, &panel, {x, 0, 360, 420});
    for (size_t i = 0; i < side.envAnis.size(); ++i) {
        auto& ani = MakeRect(scene, kEnvOrder[i], &column, {0, 90, 300, 200});
        side.envAnis[i] = &ani.AddComponent<engine::SkeletonGraphic>();
        // Every environment starts hidden; Fill turns on the one that matches the island.
        ani.SetActive(false);
    }
    auto& grade = MakeRect(scene, "Grade", &column, {-130, 170, 60, 60}).AddComponent<engine::Image>();
    grade.SetRaycastTarget(false);
    side.grade = &grade;
    side.maxLevelLabel = &MakeLabel(scene, "MaxLevelLabel", &column, {-80, -60, 180, 40});
    side.maxLevel = &MakeLabel(scene, "MaxLevel", &column, {100, -60, 140, 40});
    side.bonusTitle = &MakeLabel(scene, "BonusTitle", &column, {-60, -120, 220, 40});
    side.bonusEffect = &MakeLabel(scene, "BonusEffect", &column, {110, -120, 120, 40});
}
} // namespace

void IslandCompareWindowView::Start() {
    SetText(m_title, TermLookup::GetValue("popup_title_island_compare"));
    SetText(m_subTitle, TermLookup::GetValue("popup_change_island_overwrite"));
    if (auto* yes = m_yes.Get()) yes->SetLabel(TermLookup::GetValue("button_confirm"));
    if (auto* no = m_no.Get()) no->SetLabel(TermLookup::GetValue("button_cancel"));
    for (auto* side : {&m_old, &m_new}) SetText(side->maxLevelLabel, TermLookup::GetValue("info_max_lv"));
}

engine::GameObject& IslandCompareWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto [root, panel] = MakeWindowFrame(scene, "IslandCompareWindow", parent, {0, 0, 900, 700});
    auto& view = root->AddComponent<IslandCompareWindowView>();
    view.m_title = &MakeLabel(scene, "Title", panel, {0, 310, 800, 50});
    view.m_subTitle = &MakeLabel(scene, "SubTitle", panel, {0, 260, 800, 40});
    BuildSide(scene, *panel, "Old", -210, view.m_old);
    BuildSide(scene, *panel, "New", 210, view.m_new);
    view.m_yes = &MakeButton(scene, "BtnYes", panel, {170, -290, 280, 90});
    view.m_no = &MakeButton(scene, "BtnNo", panel, {-170, -290, 280, 90});
    auto& close = MakeRect(scene, "BtnClose", panel, {420, 320, 60, 60});
    close.AddComponent<engine::Image>();
    view.m_close = &close.AddComponent<engine::Button>();
    AddHiddenWindow<IslandCompareWindow>(*root, view);
    return *root;
}

void IslandCompareWindow::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    widgets::BindClick(*this, view->m_yes.Get(), &IslandCompareWindow::OnClick_Yes);
    widgets::BindClick(*this, view->m_no.Get(), &IslandCompareWindow::OnClick_No);
    widgets::BindClick(*this, view->m_close.Get(), &IslandCompareWindow::OnClick_Cancel);
}

// Puts the grade, maximum level and bonus of one island into its column. A null island returns
// early and leaves the column as it was.
void IslandCompareWindow::Fill(IslandCompareSide& side, const Player::PlayerIsland::InfoPtr& island) {
    if (!island) return;
    Player::PlayerIslandInfoDto dto(island);
    SetSpriteNative(side.grade.Get(), dto.GetSpriteGrade());
    SetText(side.maxLevel, std::to_string(dto.GetMaxLevel()));
    const auto [title, effect] = dto.GetEnviormentBonus();
    SetText(side.bonusTitle, title);
    SetText(side.bonusEffect, effect);
    for (size_t i = 0; i < side.envAnis.size(); ++i) {
        // An env of 3 activates index 2, polar, and deactivates the others, so a column filled
        // before does not keep its old picture.
        if (auto* ani = side.envAnis[i].Get()) ani->gameObject().SetActive(static_cast<int>(i) + 1 == island->env);
    }
}

// The new island comes first in the parameters although the old one fills the left column. Both
// have the same type, so swapped arguments would still compile and show the wrong sides.
void IslandCompareWindow::ShowIslandComparePopup(const Player::PlayerIsland::InfoPtr& newIsland,
                                                 const Player::PlayerIsland::InfoPtr& oldIsland) {
    gameObject().SetActive(true);
    if (auto* view = m_view.Get()) {
        Fill(view->m_old, oldIsland);
        Fill(view->m_new, newIsland);
    }
    Show({}, true);
}

void IslandCompareWindow::Answer(bool yes) {
    // Both answers are taken before either runs, so an answer that opens the popup again keeps its new ones.
    auto chosen = std::move(yes ? onYes : onNo);
    // The answer not chosen is dropped as well, so a second press while closing finds nothing to
    // run. Both members are cleared by hand because a moved-from std::function has no guaranteed
    // state.
    onYes = nullptr;
    onNo = nullptr;
    Close(
        [chosen = std::move(chosen)] {
            if (chosen) chosen();
        },
        true);
}

void IslandCompareWindow::OnClick_Yes() { Answer(true); }
void IslandCompareWindow::OnClick_No() { Answer(false); }
// Bound to the close button: it closes the window without running either answer, whereas BtnNo
// runs onNo.
void IslandCompareWindow::OnClick_Cancel() { Close({}, true); }

} // namespace Norvik::Island
