#pragma once
// One hero of the assignment window's list: portrait, grade frame, level, where the hero serves now,
// the selection mark and the "deployed" marker of the post's current holder. Lives on a recycled cell
// of the window's grid; a tap hands the cell to the window that bound it.
#include "ui/EquipPopupWindow.h"

#include "player/PlayerHeroInfo.h"

#include "engine/core/Object.h"

#include <optional>
#include <string>

namespace Norvik::Hero {

class HeroEquipWindow;

class HeroEquipOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_heroImage;
    engine::Ref<engine::Image> m_gradeImage;
    engine::Ref<engine::Text> m_level;
    engine::Ref<engine::Image> m_assignIcon;
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<engine::GameObject> m_deployedRoot;
    engine::Ref<engine::Text> m_deployedNotice;

protected:
    void Start() override;
};

class HeroEquipOne : public EquipCell<Player::PlayerHeroInfo, HeroEquipOneView, &HeroEquipOneView::m_selected, &HeroEquipOneView::m_deployedRoot> {
public:
    static constexpr const char* kPrefabAddress = "HeroEquipOne";
    static constexpr float kCellSize = 180;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // Unbinds the cell: no record, no marks.
    void Clear() override { ClearCell(); }
    // The marker of the hero who holds the post now.
    void SetDeployed(bool value) { SetNotice(value); }
    bool IsDeployed() const { return IsNotice(); }

    engine::Ref<HeroEquipWindow> m_window;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& infoOrNull) override;
};

} // namespace Norvik::Hero
