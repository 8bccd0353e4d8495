#pragma once
// The one sort-and-filter popup of the owned lists: an order switch, a radio row of sort keys and one or
// two blocks of filter check boxes. It keeps no list state; the controller of the list that opened it
// writes each change into that list's sort state. Lives in its list window's layout, hidden until shown.
#include "popups/SortDataUtil.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class ToggleGroup;
} // namespace engine

namespace Norvik {
class ToggleController;
}

namespace Norvik::Popups {

// One key or filter toggle of the popup; `m_index` is the bit number it stands for.
class SortToggle : public engine::Behaviour {
public:
    // The toggle template: a toggle with a background and a caption, under `parent`.
    static SortToggle& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(SortData::Group1 info, engine::ToggleGroup* group);
    void SetFlagGrade(SortData::GradeFlag flag) { SetFlag(SortFlagKind::Grade, static_cast<int>(flag)); }
    void SetFlagIsland(SortData::IslandFlag flag) { SetFlag(SortFlagKind::Island, static_cast<int>(flag)); }
    void SetFlagFleet(SortData::FleetFlag flag) { SetFlag(SortFlagKind::Fleet, static_cast<int>(flag)); }
    void SetFlagWeapon(SortData::FleetWeaponFlag flag) { SetFlag(SortFlagKind::FleetWeapon, static_cast<int>(flag)); }
    void SetFlagGremlin(SortData::GremlinFlag flag) { SetFlag(SortFlagKind::Gremlin, static_cast<int>(flag)); }
    void SetFlagMaterial(SortData::GremlinPartsFlag flag) { SetFlag(SortFlagKind::GremlinParts, static_cast<int>(flag)); }
    void SetFlagPendant(SortData::PendantFlag flag) { SetFlag(SortFlagKind::Pendant, static_cast<int>(flag)); }
    // The filter setter of `kind` with the raw value.
    void SetFlag(SortFlagKind kind, int value);

    void Show();
    void Close();
    void SetParent(engine::RectTransform* rect);

    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    engine::Toggle* Toggle() const { return m_toggle.Get(); }
    SortData::Group1 Group1Info() const { return m_group1; }
    engine::Text* Label() const { return m_label.Get(); }
    engine::Image* Background() const { return m_background.Get(); }

    // The controller's handler of state changes, with the new on/off value; replaced, never added to.
    std::function<void(bool)> onChanged;

protected:
    void Start() override;

private:
    void SetStyle(const std::optional<std::string>& label);

    engine::Ref<engine::Toggle> m_toggle;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Text> m_label;
    SortData::Group1 m_group1 = SortData::Group1::None;
    int m_index = 0;
};

class SortPopup : public engine::Behaviour {
public:
    // The popup under `parent`, inactive.
    static SortPopup& Create(engine::GameObject& parent);

    void SetViewByGroup(SortData::Group1 group1, SortData::Group2 group2);
    void SetGroup1(SortData::Group1 group1);
    void SetGroup2(SortData::Group2 group2);
    void Show();
    // Deactivates the popup, then tells the owners.
    void Close();
    void UIAutoClose_Close() { Close(); }
    void SetChangedOrderBy(std::function<void(bool)> onChanged);

    std::vector<SortToggle*> GetGroup1Array(bool includeInactive) const;
    std::vector<SortToggle*> GetType1Array(bool includeInactive) const;
    std::vector<SortToggle*> GetType2LeftArray(bool includeInactive) const;
    std::vector<SortToggle*> GetType2RightArray(bool includeInactive) const;
    SortToggle& CreateOne(engine::RectTransform* rect);

    ToggleController* OrderSwitch() const { return m_toggleSlider.Get(); }
    engine::GameObject* Type1Root() const { return m_type1Root.Get(); }
    engine::GameObject* Type2Root() const { return m_type2Root.Get(); }
    engine::Text* Type1Label() const { return m_type1Label.Get(); }
    engine::Text* Type2LeftLabel() const { return m_type2LeftLabel.Get(); }
    engine::Text* Type2RightLabel() const { return m_type2RightLabel.Get(); }

    // Raised when the popup closes; owners add and remove their handlers.
    struct Handler {
        int id = 0;
        std::function<void()> fn;
    };
    int AddChanged(std::function<void()> fn);
    void RemoveChanged(int id);
    std::size_t ChangedCount() const { return m_onChanged.size(); }

protected:
    void Start() override;

private:
    void LayView(const SortDataUtil::ViewInfo& view, engine::GameObject* group, engine::Text* label);
    static std::vector<SortToggle*> TogglesOf(engine::GameObject* group, bool includeInactive);
    SortToggle* ToggleAt(std::vector<SortToggle*>& toggles, size_t p, engine::RectTransform* rect);

    engine::Ref<ToggleController> m_toggleSlider;
    engine::Ref<engine::GameObject> m_group1Root;
    engine::Ref<engine::GameObject> m_type1Root, m_type1Group;
    engine::Ref<engine::Text> m_type1Label;
    engine::Ref<engine::GameObject> m_type2Root, m_type2LeftGroup, m_type2RightGroup;
    engine::Ref<engine::Text> m_type2LeftLabel, m_type2RightLabel;
    std::function<void(bool)> m_orderChanged;
    std::vector<Handler> m_onChanged;
    int m_nextHandler = 1;
};

// A list's one handler on a popup's change event while the list follows the popup: `Follow` adds it once,
// `Stop` (or the follower's end) removes it again.
class SortPopupFollower {
public:
    SortPopupFollower() = default;
    ~SortPopupFollower() { Stop(); }
    SortPopupFollower(const SortPopupFollower&) = delete;
    SortPopupFollower& operator=(const SortPopupFollower&) = delete;

    // Nothing without a popup or while a handler is in already.
    void Follow(SortPopup* popup, std::function<void()> onChanged);
    void Stop();
    bool IsFollowing() const { return m_id != 0; }

private:
    engine::Ref<SortPopup> m_popup;
    int m_id = 0;
};

// Base of the per-list controllers: the popup it drives.
class SortPopupControl {
public:
    explicit SortPopupControl(SortPopup& popup) : m_sortPopup(&popup) {}
    virtual ~SortPopupControl() = default;
    SortPopupControl(const SortPopupControl&) = delete;
    SortPopupControl& operator=(const SortPopupControl&) = delete;

    // Every key toggle on exactly when its bit is in `groupFlag`, then the order switch moved to `onOff`.
    void Group1Setting(SortData::Group1 groupFlag, bool onOff);
    SortPopup* Popup() const { return m_sortPopup.Get(); }

protected:
    engine::Ref<SortPopup> m_sortPopup;
};

// A list's controller of kind `Control` over `popup`, made and initialised once; a list without a popup
// has none.
template <class Control>
void CreateControlOnce(std::unique_ptr<Control>& control, SortPopup* popup) {
    if (control || !popup) return;
    control = std::make_unique<Control>(*popup);
    control->Init();
}

} // namespace Norvik::Popups
