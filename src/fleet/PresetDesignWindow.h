#pragma once
// The preset scene's design board: the current preset's formation and its five fleet positions, each with
// the fleet's ship, grade, ship gauge and commander. In edit mode the positions take selections, drops
// from the owned-fleet list and removals; the board never talks to the server, the scene saves. Owned by
// the preset scene; `Current` names the board last woken while it lives.
#include "fleet/PresetViewMode.h"
#include "ui/BaseWindow.h"

#include "player/PlayerFleetPreset.h"

#include "engine/core/Math.h"
#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Graphic;
} // namespace engine

namespace Norvik {
class UIMover;
}

namespace Norvik::Fleet {

class FleetOwnWindow;
class PresetDesignWindow;
class PresetOwnWindow;
class PresetScene;

class PresetDesignOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_fleetIcon;
    engine::Ref<engine::Image> m_fleetGrade;
    engine::Ref<engine::Image> m_heroIcon;
    engine::Ref<engine::Image> m_heroGrade;
    engine::Ref<engine::Slider> m_shipAmountSlider;
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Button> m_removeButton;
    // Every image and text under the widget, inactive ones included, for the fades.
    std::vector<engine::Ref<engine::Graphic>> m_imgArray;
    std::vector<engine::Ref<engine::Graphic>> m_tmpTextArray;

protected:
    void Start() override;
};

class PresetDesignOne : public engine::Behaviour, public WithView<PresetDesignOneView> {
public:
    static constexpr std::int64_t kClosed = 0;

    void UpdateView();
    void Show(int index, std::int64_t fleetId);
    void Close();
    void SetEditable(bool value);
    void SetSelected(bool value);
    // Takes the preset's fleet at `Index` when it changed, and redraws.
    void UpdateSelectFleetPresetDeploy(const Player::PlayerFleetPresetInfo& preset);
    void Visible(float duration);
    void Invisible(float duration);
    void OnClick_Selected();
    void OnClick_Remove();

    int Position() const { return m_postion; }
    void SetPosition(int position) { m_postion = position; }
    int Index() const { return m_index; }
    std::int64_t FleetId() const { return m_fleetId; }
    bool IsSelected() const { return m_isSelected; }
    bool IsEditable() const { return m_editable; }
    // Shown while a dragged thumbnail hovers over the position.
    void SetHighlighted(bool value);
    engine::RectTransform* Rect() const;

    engine::Ref<FleetOwnWindow> m_fleetOwnWindow;
    engine::Ref<PresetDesignWindow> m_board;

protected:
    void Start() override;

private:
    void ApplyEditable();
    void Fade(float from, float to, float duration);

    int m_postion = 0;
    int m_index = -1;
    std::int64_t m_fleetId = kClosed;
    bool m_isSelected = false;
    bool m_editable = false;
    engine::Subscription m_presetSubscribe;
};

class PresetDesignWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_formatName;
    engine::Ref<engine::Image> m_formatImage;
};

class PresetDesignWindow : public BaseWindow, public WithView<PresetDesignWindowView> {
public:
    static constexpr const char* kPrefabAddress = "PresetDesignWindow";
    // The board's place on the screen below the status bar, between the information panel and the lists.
    static constexpr engine::Rect kBoardRect{-55, 0, 1060, 760};
    static constexpr int kLimitLevels[3] = {20, 40, 50};
    static constexpr const char* kFormationTint = "#6bf3ff";
    static constexpr const char* kUpgradedTint = "#FFEE6D";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    // The board last woken; null once it is gone.
    static PresetDesignWindow* Current() { return s_current.Get(); }

    void Show(Action completed = {}, bool ani = true) override;
    void Appear(Action completed) override;
    void Disappear(Action completed) override;

    void SetViewMode(PresetViewMode viewMode);
    PresetViewMode GetViewMode() const { return m_viewMode; }
    void UpdateOnes(const Player::PlayerFleetPresetInfo& preset);
    void UpdateView(const Player::PlayerFleetPresetInfo& preset);
    void UpdateSelectFleetPresetDeploy(const Player::PlayerFleetPresetInfo& preset);
    // Selects a position; null clears the selection.
    void SetSelectOne(PresetDesignOne* position);
    void RemoveOne(PresetDesignOne& position);
    PresetDesignOne* FindOneFirst() const;
    std::vector<PresetDesignOne*> GetOneArray() const;
    PresetDesignOne* GetSelectedOne() const { return m_selectedOne.Get(); }
    UIMover* DeplayUIMover() const { return m_deployUIMover.Get(); }
    // The war-formation picture of a formation: an upgraded one (last two digits above 10) draws its
    // base, and (picture id, whether upgraded).
    static std::pair<int, bool> FormationImageId(int formationId);

    // What the owned-fleet list's drag asks of the board, by widget number 0..4.
    int GetSlotCount() const { return static_cast<int>(m_oneArray.size()); }
    PresetDesignOne* GetSlot(int index) const;
    engine::RectTransform* GetSlotRect(int index) const;
    std::int64_t GetSlotFleetId(int index) const;
    void SetSlotSelected(int index, bool selected);
    void SetSlotHighlighted(int index, bool highlighted);
    // Selects widget `index`; -1 clears the selection.
    void SetSelectOne(int index);
    engine::Transform* GetThumbRoot();

    std::vector<engine::Ref<PresetDesignOne>> m_oneArray;
    std::array<engine::Ref<engine::GameObject>, 3> m_limitArray;
    std::array<engine::Ref<engine::Text>, 3> m_limitLabels;
    engine::Ref<FleetOwnWindow> m_fleetOwn;
    engine::Ref<PresetOwnWindow> m_presetOwn;
    engine::Ref<UIMover> m_noamlUIMover;
    engine::Ref<UIMover> m_deployUIMover;
    engine::Ref<PresetScene> m_main;
    engine::Ref<engine::Transform> m_thumbRoot;

protected:
    void Awake() override;
    void Start() override;

private:
    static engine::Ref<PresetDesignWindow> s_current;

    engine::Ref<PresetDesignOne> m_selectedOne;
    PresetViewMode m_viewMode = PresetViewMode::Normal;
    engine::Subscription m_presetSubscribe;
};

} // namespace Norvik::Fleet
