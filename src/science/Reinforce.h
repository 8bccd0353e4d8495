#pragma once
// Reinforcement: the panel with one list of chains per category (building, weapon, fleet), the list
// cells, the smaller cell of the tree navigator, and the upgrade window where the player puts action
// points into a chain, one by one (holding the add button repeats, faster the longer it is held) or with
// the slider, and confirms. The server raises the level; the screens show what the store reports.
#include "science/ScienceUtil.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/rx/Event.h"
#include "engine/ui/EventData.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>
#include <vector>

namespace Norvik::Science {

class ScienceNode;

// Tells press and release of the object it sits on (the add button's hold-to-repeat).
class SciencePressRelay : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Event<> onDown, onUp;
    void OnPointerDown(const engine::PointerEventData&) override { onDown.Invoke(); }
    void OnPointerUp(const engine::PointerEventData&) override { onUp.Invoke(); }
};

class ReinforceUpgradeWindowView : public engine::Behaviour {
public:
    struct ResItem {
        engine::Ref<engine::Text> level, desc;
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> icon;
    };
    engine::Ref<engine::Text> m_title, m_subTitle, m_apNumber, m_researchPointNumber, m_ownresearchPointNumber, m_researchPointTitle;
    ResItem m_current, m_next;
    engine::Ref<engine::GameObject> m_maxLevelRoot;
    engine::Ref<engine::Text> m_maxLevelNote;
    engine::Ref<engine::Slider> m_apSlider;
    engine::Ref<engine::GameObject> m_apSliderFill;
    engine::Ref<UIButtonOne> m_btnOkOne, m_btnCancelOne;
    // The add button reports press and release for its hold-to-repeat.
    engine::Ref<SciencePressRelay> m_btnApAdd;
};

class ReinforceUpgradeWindow : public BaseWindow {
public:
    // Hold-to-repeat timing of the add button.
    static constexpr float kHoldDelay = 0.75f;
    static constexpr float kRepeatInterval = 0.05f;
    static constexpr float kWeightStep = 0.1f;

    void SetInfo(int reinforceId);
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    void ApAdd();
    void MaxAPAdd();
    bool IsApFull() const { return m_apCur == m_apMax; }
    void OnClick_Ok();
    void OnClick_Cancel();
    void OnSlider(float value);
    void OnAddPressed();
    void OnAddReleased();

    // One-shot: runs once after the window closed, with whether the upgrade succeeded.
    std::function<void(bool)> OnClosed;

    ReinforceUpgradeWindowView* GetView() const { return m_view.Get(); }
    int ApCur() const { return m_apCur; }
    int ApMin() const { return m_apMin; }
    int ApMax() const { return m_apMax; }
    float Weight() const { return m_weight; }
    bool IsPending() const { return m_pending; }

    engine::Ref<ReinforceUpgradeWindowView> m_view;

protected:
    void Start() override;
    void Update() override;

private:
    void Redraw();
    void DrawAp();
    void SetOkInteractable(bool value);

    int m_reinforceId = 0;
    int m_apCur = 0, m_apMin = 0, m_apMax = 0, m_apOwn = 0;
    int m_researchPointRequired = 0, m_researchPointOwn = 0, m_initAp = 0;
    bool m_result = false;
    bool m_isAddPressed = false;
    bool m_pending = false;
    float m_pressedTime = 0, m_resetTime = 0, m_weight = 1;
};

class ReinforceOwn;

class ReinforceOwnOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_icon, m_upGauage, m_buttonImage;
    engine::Ref<engine::Text> m_subLabel, m_effectLabel, m_apNumber, m_upNumber, m_buttonText;
    engine::Ref<engine::Slider> m_apSlider;
    engine::Ref<engine::GameObject> m_apSliderFill;
    engine::Ref<engine::Button> m_button;
};

class ReinforceOwnOne : public engine::Behaviour {
public:
    static constexpr const char* kPrefabAddress = "ReinforceOwnOne";

    engine::Ref<ReinforceOwnOneView> m_view;
    engine::Ref<engine::GameObject> m_fx;
    engine::Ref<ReinforceOwn> m_own;
    int ReinforceId = 0;
    long long ReinforceLevelCur = 0;

    void SetId(int reinforceId);
    void Redraw();
    // After a successful upgrade: redraws, and when the level rose refreshes the empire, plays the
    // effect and toasts the completion.
    void Upgrade();
    engine::Button* GetButton() const;
    void OnClick();

protected:
    void Start() override;
};

class ReinforceUpgradeWindow;

class ReinforceOwn : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> m_scrollView;
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<ReinforceUpgradeWindow> m_reinforceOneUpgrade;
    int m_nodeKind = 0;
    engine::Ref<engine::Text> m_reinforceInfoText;

    TreeKind GetKind();
    void SetSelectedOne(ReinforceOwnOne* one);
    void Show();
    void Close();
    ReinforceUpgradeWindow* GetUpgradeWindow() const { return m_reinforceOneUpgrade.Get(); }
    std::vector<ReinforceOwnOne*> GetOnes() const;
    // Creates the cells once (also done when it first starts).
    void MakeCells();

protected:
    void Start() override;

private:
    bool m_init = false;
};

class ReinforcePanelWindow;

class ReinforcePanelOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_selectTitle, m_unselecttitle, m_selectDesc, m_unselectDesc;
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<engine::Button> m_button;
};

class ReinforcePanelOne : public engine::Behaviour {
public:
    engine::Ref<ReinforcePanelOneView> m_view;
    int m_nodeKind = 0;
    engine::Ref<ReinforcePanelWindow> m_panel;

    TreeKind GetKind() const { return static_cast<TreeKind>(m_nodeKind); }
    void SetSelected(bool selected);
    void OnClick();

protected:
    void Start() override;
};

class ReinforcePanelWindow : public BaseWindow {
public:
    static constexpr int decrease = 308;

    std::vector<engine::Ref<ReinforceOwn>> m_ownArray;
    std::vector<engine::Ref<ReinforcePanelOne>> m_cards;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<engine::GameObject> m_subRect;

    void Init(Action completed = {}) override;
    void Show(Action completed = {}, bool ani = true) override;
    void SetSelectedOne(ReinforcePanelOne* one);
    ReinforceOwn* GetOwn(TreeKind kind) const;
    ReinforceOwn* GetSelectedOwn() const { return m_selectedOwn.Get(); }
    ReinforceOwnOne* GetOneOrNullByIndex(int index) const;

protected:
    void Start() override;

private:
    engine::Ref<ReinforcePanelOne> m_selectedOne;
    engine::Ref<ReinforceOwn> m_selectedOwn;
    bool m_init = false;
};

// The tree navigator's smaller chain cell; tapping it hands it to the selection store.
class ReinforceOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_titleIcon;
    engine::Ref<engine::Text> m_subTitle, m_effectTitle, m_gradeNumber, m_buttonTitle;
    engine::Ref<engine::Slider> m_gradeSlider;
    engine::Ref<engine::Button> m_button;
};

class ReinforceOne : public engine::Behaviour {
public:
    engine::Ref<ReinforceOneView> m_view;
    int ReinforceId = 0;

    // The chain's level-0 row, or none (and nothing changes) when the table has no such row.
    const Norvik::ScienceInfo* SetData(int reinforceId);
    const Norvik::ScienceInfo* SetData(const ScienceNode& sciNode);
    void Refresh();
    void OnClick();

protected:
    void Start() override;
};

} // namespace Norvik::Science
