/*
 * Builds the hero cell and fills it from a hero record. Build wires the view's references and puts
 * view, button, recycling component and cell on one object. The window then binds the cell through
 * SetInfo, and UpdateInfo draws the record or blanks the cell. A tap goes back to the window
 * stored in m_window, so the cell itself holds no choice.
 */
#include "hero/HeroEquipOne.h"

#include "hero/HeroEquipWindow.h"
#include "hero/HeroPostIcon.h"
#include "hero/HeroViewPart.h"

#include "island/IslandWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerHeroInfoDto.h"
#include "player/PlayerImageUtil.h"
#include "ui/RecycleVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Hero {

using namespace Lobby::widgets;
using Island::SetSpriteNative;

void HeroEquipOneView::Start() { SetText(m_deployedNotice.Get(), Term("info_deployed")); }

engine::GameObject& HeroEquipOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = MakeEquipCell(scene, "HeroEquipOne", parent, {kCellSize, kCellSize});
    auto& view = go.AddComponent<HeroEquipOneView>();
    view.m_button = &go.AddComponent<engine::Button>();
    view.m_heroImage = &MakeImage(scene, "HeroImage", &go, {0, 0, 160, 160});
    view.m_gradeImage = &MakeImage(scene, "Grade", &go, {-62, 62, 44, 44});
    view.m_assignIcon = &MakeImage(scene, "AssignIcon", &go, {62, 62, 44, 44});
    view.m_level = &MakeLabel(scene, "Level", &go, {0, -66, 160, 36});
    const auto marks = AddEquipCellMarks(scene, go, "Deployed", {0, 10, 160, 40});
    view.m_selected = marks.selected;
    view.m_deployedRoot = marks.noticeRoot;
    view.m_deployedNotice = marks.notice;
    go.AddComponent<RecycleCell>();
    auto& one = go.AddComponent<HeroEquipOne>();
    // UpdateInfo returns early without this reference, leaving the cell undrawn.
    one.m_view = &view;
    return go;
}

// The handler reads m_window at tap time, not here, because SetupCell assigns the window when it
// binds the cell. A tap on a cell without a window does nothing.
void HeroEquipOne::Start() {
    OnClick(ViewPart(m_view, &HeroEquipOneView::m_button), *this, [this] {
        if (auto* window = m_window.Get()) window->SetSelectedOne(this);
    });
}

void HeroEquipOne::UpdateInfo(const InfoPtr& infoOrNull) {
    auto* view = m_view.Get();
    if (!view) return;
    // Cells are reused, so an empty record has to wipe the previous hero's sprites and hide the
    // level label.
    if (!infoOrNull) {
        SetSpriteNative(view->m_heroImage.Get(), std::nullopt);
        SetSpriteNative(view->m_gradeImage.Get(), std::nullopt);
        SetSpriteNative(view->m_assignIcon.Get(), std::nullopt);
        if (auto* level = view->m_level.Get()) level->gameObject().SetActive(false);
        return;
    }
    const Player::PlayerHeroInfoDto dto(infoOrNull);
    SetSpriteNative(view->m_heroImage.Get(), Player::PlayerHeroImageUtil::GetSprite(dto.GetImageId()));
    SetSpriteNative(view->m_gradeImage.Get(), Player::PlayerHeroImageUtil::GetGradeSprite(dto.GetGrade()));
    if (auto* level = view->m_level.Get()) {
        level->SetText(engine::text::Format("Lv.{0}", dto.GetLevel()));
        // An earlier empty binding may have switched the label off, so it is turned on again here.
        level->gameObject().SetActive(true);
    }
    SetSpriteNative(view->m_assignIcon.Get(), HeroPostIcon(*infoOrNull));
}

} // namespace Norvik::Hero
