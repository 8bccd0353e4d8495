#pragma once
// A small drop-down for choosing one sort order (a key with its direction) from a fixed set of entries:
// the header shows the choice and opens or folds the list of the others; a tapped entry becomes the choice
// and is reported. Sits in a list window's layout and lives with it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>
#include <vector>

namespace Norvik::Popups {

class UIInfoSort;

// Widgets of one entry: its button, caption and check mark.
class UIInfoSortOneView {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_label;
    engine::Ref<engine::Image> m_checked;

    void SetLabel(const std::string& text);
    std::string Label() const;
    void SetChecked(bool value);
};

// Widgets of the header: button, caption, fold arrow and the open list's background.
class UIInfoSortView {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_label;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_panel;

    void SetLabel(const std::string& text);
    // The arrow takes the common sprite of that name (kept by name when the atlas lacks it).
    void SetIcon(const std::string& spriteName);
    const std::string& IconName() const { return m_iconName; }
    void SetPanelVisible(bool visible);

private:
    std::string m_iconName;
};

class UIInfoSortOne : public engine::Behaviour {
public:
    int kind = 0;  // a `UIInfoSort::SortFlag` value
    UIInfoSortOneView m_view;

    void Show();
    // Hides the check mark, then the entry.
    void Close();
    void SetSelected(bool value) { m_view.SetChecked(value); }
    std::string Label() const { return m_view.Label(); }
    void SetLabel(const std::string& text) { m_view.SetLabel(text); }
    int Kind() const { return kind; }
    void OnClick_SelectedOne();

protected:
    void Start() override;
};

class UIInfoSort : public engine::Behaviour {
public:
    enum class SortFlag : int {
        None = 0, DayAscen = 1, DayDescen = 2, GradeAscen = 4, GradeDescen = 8, TypeAscen = 16, TypeDescen = 32,
        EnvironmentAscen = 64, EnvironmentDescen = 128, AttackAscen = 256, AttackDescen = 512, DefenceAscen = 1024,
        DefenceDescen = 2048, GovernAscen = 4096, GovernDescen = 8192, CompositionAscen = 16384, CompositionDescen = 32768,
    };

    // A drop-down under `parent` with one entry per (kind, caption), offering the kinds in `sortFlag`.
    static UIInfoSort& Create(engine::GameObject& parent, const std::vector<std::pair<SortFlag, std::string>>& entries,
                              int sortFlag);

    void Init();
    void Show();
    void Close();
    SortFlag GetSelectedSortFlag() const;
    void SetSelectedOne(UIInfoSortOne& one);
    void OnClick_UIInfoSort();
    void OnClick_FlagClose();
    void Fold();

    bool IsOpened() const { return m_isOpened; }
    UIInfoSortOne* SelectedOne() const { return m_selectedOne.Get(); }
    const std::vector<engine::Ref<UIInfoSortOne>>& Entries() const { return m_oneArray; }
    UIInfoSortView& View() { return m_view; }

    std::function<void(SortFlag)> onValueChanged;

protected:
    void Start() override;

private:
    bool Offered(const UIInfoSortOne& one) const { return (m_sortFlag & one.kind) != 0; }

    UIInfoSortView m_view;
    std::vector<engine::Ref<UIInfoSortOne>> m_oneArray;
    int m_sortFlag = 0;
    engine::Ref<UIInfoSortOne> m_selectedOne;
    bool m_isOpened = false;
};

} // namespace Norvik::Popups
