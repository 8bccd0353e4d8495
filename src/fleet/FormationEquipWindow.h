/*
 * Splits the popup into two views that hold widget refs, a cell and the window. The `Build`
 * functions create the objects and fill the views. The window feeds the cells through `SetInfo`
 * and `SetIsAssign`, and a cell reports its tap back through `m_window`.
 */
#pragma once
// The formation popup of the preset scene: the unlocked formations (the best of each group, the current
// one first), the picked one's name and effect, and the switch that sends the preset with the new
// formation. It keeps nothing between openings. Owned by the preset scene.
#include "ui/BaseOne.h"
#include "ui/BaseWindow.h"

#include "player/PlayerFleetPreset.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <functional>
#include <memory>
#include <vector>

namespace Norvik::Fleet {

// Declared ahead because the cell refers to its window while the window refers to its cells.
class FormationEquipWindow;

// The cell's widgets, filled by `FormationEquipOne::Build`; on start it writes the badge's label.
class FormationEquipOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::GameObject> m_assignRoot;
    engine::Ref<engine::Text> m_assignLabel;
    engine::Ref<engine::GameObject> m_selected;

protected:
    void Start() override;
};

// One formation in the row. It draws its state and leaves the choice to the window, which sets the
// badge and moves the frame from the previous cell to the new one.
class FormationEquipOne : public BaseOneInfo<Player::PlayerFormationInfo> {
public:
    static constexpr const char* kPrefabAddress = "FormationEquipOne";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(InfoPtr info) override;
    void SetSelected(bool value, bool ani = false) override;
    void SetIsAssign(bool value);
    bool IsAssign() const;
    void OnClick_Selected();

    engine::Ref<FormationEquipOneView> m_view;
    engine::Ref<FormationEquipWindow> m_window;

protected:
    void Start() override;
    void UpdateInfo(const InfoPtr& info) override;
};

class FormationEquipWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_presetName;
    engine::Ref<engine::GameObject> m_effectRoot;
    engine::Ref<engine::Text> m_effectTitle;
    engine::Ref<engine::Text> m_effectDesc;
    engine::Ref<UIButtonOne> m_btnSwitchOne;
    engine::Ref<UIButtonOne> m_btnClose;

protected:
    void Start() override;
};

class FormationEquipWindow : public BaseWindow, public WithView<FormationEquipWindowView> {
public:
    using FormationPtr = std::shared_ptr<Player::PlayerFormationInfo>;
    using PresetPtr = std::shared_ptr<Player::PlayerFleetPresetInfo>;
    static constexpr const char* kPrefabAddress = "FormationEquipWindow";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(FormationPtr formation, PresetPtr preset);
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    engine::RectTransform* GetEquipSlotPostion() override;

    void UpdateView();
    void UpdateButtons();
    void UpdateOnes();
    // Null when no active cell carries that id.
    FormationEquipOne* FindOne(std::int64_t formationId) const;
    // Null is ignored, so it cannot be used to clear the selection.
    void SetSelectedOne(FormationEquipOne* one);
    void OnClick_Switch();
    void RequestFleetPresetUpdate(int slot, int formationId, const Player::PlayerFleetPresetInfo& preset, std::function<void(bool)> callback);
    std::vector<FormationEquipOne*> GetOneArray(bool includeInactive) const;

    const FormationPtr& GetFormationCur() const { return m_formationInfoCur; }
    const FormationPtr& GetFormationNext() const { return m_formationInfoNext; }
    FormationEquipOne* GetSelectedOne() const { return m_selectedOne.Get(); }

    engine::Ref<engine::RectTransform> m_equippedSlot;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    // Run after a successful switch, once the window has closed.
    std::function<void()> onSwitched;

protected:
    void Start() override;

private:
    // Sent when `FleetPresetDeploy` holds no preset at the time of the switch.
    PresetPtr m_fleetPresetInfo;
    FormationPtr m_formationInfoCur;
    // Null until a cell is tapped, and again from `Close` on.
    FormationPtr m_formationInfoNext;
    engine::Ref<FormationEquipOne> m_selectedOne;
    // Holds `onSwitched` between a successful answer and the end of the close.
    std::function<void()> m_selectedOnClicked;
    // True from the request to its answer, during which `OnClick_Switch` sends no second one.
    bool m_requesting = false;
};

} // namespace Norvik::Fleet
