#pragma once
// Comparing a technology with the items its research row lists in `compares`: the drop-down of the
// research window, which fills the window's comparison block with the picked technology, and the
// comparison window of the alien window, which lists every compared item with two description texts.
// Both are parts of their owning window and are re-filled each time it opens.
#include "ui/BaseWindow.h"

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Norvik::Science {

class TechnologyUpgradeWindow;

class TechnologyCompareSelectOne : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Button> m_button;
        engine::Ref<engine::Text> m_label;
        engine::Ref<engine::Image> m_checked;
    };
    std::int64_t id = 0;
    View m_view;

    void Show();
    void Close();
    void SetSelected(bool value);
    std::string Label() const;
    void SetLabel(const std::string& text);
    std::int64_t Id() const { return id; }
    void OnClick_SelectedOne();

protected:
    void Start() override;
};

class TechnologyCompareSelect : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Button> m_button;
        engine::Ref<engine::Text> m_label;
        engine::Ref<engine::Image> m_icon;
        engine::Ref<engine::GameObject> m_panel;
    };
    static constexpr int kCells = 3;
    static TechnologyCompareSelect& Build(engine::Scene& scene, engine::GameObject* parent, engine::Rect r);

    engine::Ref<TechnologyUpgradeWindow> m_techUpgardeWindow;
    View m_view;
    std::vector<engine::Ref<TechnologyCompareSelectOne>> m_oneArray;
    std::int64_t m_id = 0;
    std::function<void(std::int64_t)> onValueChanged;
    engine::Ref<TechnologyCompareSelectOne> m_selectedOne;
    bool m_isOpened = false;
    std::int64_t m_selectedId = 0;

    void Init();
    void Show();
    void Close();
    void OnClick_CompareSelect();
    void SetSelectedOne(TechnologyCompareSelectOne& one);
    void Fold();
    void OnClick_Close();
    std::int64_t GetSelectedId() const;
    void VisibleOneArray(bool visible);
    // Whether every entry after the first is empty (the drop-down then shows no icon).
    static bool IsOnlyOneComparesItem(const std::vector<std::string>& entries);
    // The entry's whole-number id; none for an empty entry or one that is not a number.
    static std::optional<std::int64_t> ParseId(const std::string& entry);

protected:
    void Start() override;
};

class TechnologyCompareRow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_mainNote;
    engine::Ref<engine::Text> m_subNote;
};

class TechnologyCompareWindowView : public engine::Behaviour {
public:
    std::vector<engine::Ref<TechnologyCompareRow>> m_rowArray;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Text> m_closeButtonTitle;
};

class TechnologyCompareWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "TechnologyCompareWindow";
    static constexpr int kRows = 4;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    engine::Ref<TechnologyCompareWindowView> m_view;

    void SetInfo(int techId);
    // (icon, main text, sub text) of item `id` of the category's table; no category has an icon.
    static std::tuple<std::optional<engine::Sprite>, std::string, std::string> MakeAbility(int category, std::int64_t id);
    void OnClick_Close();

protected:
    void Start() override;
};

} // namespace Norvik::Science
