#pragma once
// One column of the science tree navigator and its item buttons. A tapped item expands its column: the
// column and the columns left of it slide left and the next column shows the item kind's children, down to
// a leaf column holding the reinforcement or technology cells. Part of the navigator's content; the columns
// end with it.
#include "science/ScienceUtil.h"

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "ui/UiForward.h"

#include <functional>
#include <vector>

namespace Norvik::Science {

class ScienceInfo;

class ScienceTreeItemView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_background, m_icon;
    engine::Ref<engine::Text> m_landscapeTitle, m_landscapeDesc, m_portroitTitle, m_portroitDesc;
};

class ScienceTreeItem : public engine::Behaviour {
public:
    enum class Orientation : int { Portrait = 0, Landscape = 1 };
    static constexpr engine::Vector2 kLandscapeSize{940, 200};
    static constexpr engine::Vector2 kPortraitSize{374, 583};

    engine::Ref<ScienceTreeItemView> m_view;
    Orientation m_orientation = Orientation::Landscape;
    ScienceTreeNodeKind m_kind = ScienceTreeNodeKind::None;

    // Stores the kind and shows its icon, title and description (both layouts' labels).
    void SetKind(ScienceTreeNodeKind kind);
    ScienceTreeNodeKind GetKind() const { return m_kind; }
    void Show();
    void Close();
    void OrientationToLandscape();
    void OrientationToPortrait();
    engine::Button* GetButton() const;

protected:
    void Start() override;
};

class ScienceTreeNode : public engine::Behaviour {
public:
    using Kind = ScienceTreeNodeKind;
    enum class ViewKind : int { Single = 0, List = 1, Custom = 2 };

    engine::Ref<engine::GameObject> m_items;
    engine::Ref<ScienceTreeNode> m_parent, m_child;
    ViewKind m_viewKind = ViewKind::Single;
    bool m_isLeaf = false;
    engine::Rect m_margin{0, 0, 40, 40};
    bool m_isExpanded = false;
    float m_expandDuration = 0.5f;
    float m_collapseDuration = 0.5f;
    engine::Vector2 m_savedAnchoredPosition{};
    Kind m_kind = Kind::None;
    engine::Ref<ScienceTreeItem> m_treeItem;

    // Shows the column with a kind: a leaf column its matching leaf panel, a list its child-kind items.
    void Show(Kind kind);
    void Close();
    void Expand(ScienceTreeItem* treeItem);
    void Collapse(ScienceTreeItem* item, std::function<void()> completed);
    // Repeats the tap on the item that expanded the column, which collapses it.
    void NaviBack();
    void SetViewList(Kind kind);

    static std::vector<Kind> GetSubNodes(Kind kind) { return ScienceUtil::GetChildKinds(kind); }
    // The column's size with its margin's size added.
    engine::Vector2 GetSize() const;
    bool IsExpanded() const { return m_isExpanded; }
    static engine::Vector2 GetSizeForRectTrans(ViewKind viewKind);
    static bool IsReinforce(Kind kind) { return ScienceUtil::IsReinforce(kind); }
    static ScienceReinforceKind ToReinforceKind(Kind kind) { return ScienceUtil::ToReinforceKind(kind); }
    static ScienceTechnologyKind ToTechnologyKind(Kind kind) { return ScienceUtil::ToTechnologyKind(kind); }

    // Every item of the column, inactive ones included, in sibling order.
    std::vector<ScienceTreeItem*> GetItems() const;
    float AnchoredX() const;
    bool IsMoving() const { return m_move.IsPlaying(); }

protected:
    void Start() override;

private:
    void SetButtonsInteractable(bool value);
    void SetViewSingle(ScienceTreeItem* item);
    void SetSize(engine::Vector2 size);
    void CloseLeaves();
    // Moves the column's anchored x; a running move of the column stops first.
    engine::Tween& MoveTo(float x, float duration);
    // Each ancestor moves to sit just left of the column to its right (given by its x and size).
    void MoveAncestors(float x, engine::Vector2 size, float duration, bool collapsing);
    void ReturnToListView();

    engine::TweenHandle m_move;
};

} // namespace Norvik::Science
