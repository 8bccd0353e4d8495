/*
 * Moves the columns of the science tree navigator and switches their items between a list and a
 * single picked item. A tap is handed to the `ScienceInfo` above the column. `Expand` narrows the
 * column to the tapped item, slides it and its ancestors left, and calls `Show` on the target
 * column once the slide ends; `Collapse` closes the columns below and slides back. `Start` has to
 * run before either way back, because `Close` and `Collapse` return to the position it saves.
 * `m_kind`, stored by `Show`, is what later rebuilds the list.
 */
#include "science/ScienceTreeNode.h"

#include "science/ScienceInfo.h"
#include "science/ScienceLeaf.h"
#include "science/TechnologyWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <set>

namespace Norvik::Science {

using namespace widgets;

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) { SetText(label.Get(), text); }

void ShowLabel(const engine::Ref<engine::Text>& label, bool on) {
    if (auto* l = label.Get()) l->gameObject().SetActive(on);
}

// The landscape look shows the title and description beside the icon; the portrait look only the title
// under it.
void ShowLabelsFor(const ScienceTreeItemView& view, bool landscape) {
    ShowLabel(view.m_landscapeTitle, landscape);
    ShowLabel(view.m_landscapeDesc, landscape);
    ShowLabel(view.m_portroitTitle, !landscape);
    ShowLabel(view.m_portroitDesc, false);
}

void Place(engine::GameObject* go, engine::Vector2 position, engine::Vector2 size) {
    if (!go) return;
    auto* rt = go->rectTransform();
    rt->SetAnchoredPosition(position);
    rt->sizeDelta = size;
}

// An item's column lays its items out again after one changed its layout.
void Relayout(engine::GameObject& item) {
    // Without a parent or a layout group on it there is nothing to mark, and the item keeps the
    // position `Place` gave it.
    if (auto* parent = item.parent())
        if (auto* group = parent->GetComponent<engine::LayoutGroup>()) group->SetDirty();
}

// The kinds whose tap lands on the first leaf below, past the columns between.
bool LandsOnLeaf(ScienceTreeNodeKind kind) {
    // These kinds have no child kinds in `ScienceUtil`, so a list column in between would come up
    // empty. A fleet part such as 2101 sits one level deeper, under 2100, and needs no skipping.
    switch (kind) {
    case ScienceTreeNodeKind::Reinforce_Building:
    case ScienceTreeNodeKind::Reinforce_Weapon:
    case ScienceTreeNodeKind::Reinforce_Fleet:
    case ScienceTreeNodeKind::Tech_Formation: return true;
    default: return false;
    }
}

} // namespace

// ---- item ----

void ScienceTreeItem::Start() {
    // `m_orientation` picks the starting look only; the two orientation methods leave the field
    // unchanged.
    if (m_orientation == Orientation::Portrait) OrientationToPortrait();
    else OrientationToLandscape();
}

engine::Button* ScienceTreeItem::GetButton() const {
    auto* view = m_view.Get();
    return view ? view->m_button.Get() : nullptr;
}

// The kind is stored before the view check, so `GetKind` answers correctly for an item without a
// view. Both layouts' labels are filled here, which lets a later change of orientation just switch
// them on or off.
void ScienceTreeItem::SetKind(ScienceTreeNodeKind kind) {
    m_kind = kind;
    auto* view = m_view.Get();
    if (!view) return;
    const auto icon = ScienceUtil::GetIcon(kind);
    SetSprite(view->m_icon.Get(), icon);
    const std::string title = ScienceUtil::GetTitle(kind);
    const std::string desc = ScienceUtil::GetDesc(kind);
    SetLabel(view->m_landscapeTitle, title);
    SetLabel(view->m_portroitTitle, title);
    SetLabel(view->m_landscapeDesc, desc);
    SetLabel(view->m_portroitDesc, desc);
}

// Switches labels and activity but not size or icon placement. An item that was in portrait
// therefore needs `OrientationToLandscape` as well, as `SetViewList` does.
void ScienceTreeItem::Show() {
    if (auto* view = m_view.Get()) ShowLabelsFor(*view, true);
    gameObject().SetActive(true);
}

void ScienceTreeItem::Close() {
    if (auto* view = m_view.Get()) ShowLabelsFor(*view, false);
    gameObject().SetActive(false);
}

void ScienceTreeItem::OrientationToLandscape() {
    auto* view = m_view.Get();
    if (!view) return;
    ShowLabelsFor(*view, true);
    Place(&gameObject(), {0, 0}, kLandscapeSize);
    if (auto* icon = view->m_icon.Get()) {
        icon->transform().SetLocalScale({1, 1, 1});
        Place(&icon->gameObject(), {-372, 0}, {160, 160});
    }
    if (auto* title = view->m_portroitTitle.Get()) Place(&title->gameObject(), {0, 0}, {312, 105});
    Relayout(gameObject());
}

void ScienceTreeItem::OrientationToPortrait() {
    auto* view = m_view.Get();
    if (!view) return;
    ShowLabelsFor(*view, false);
    Place(&gameObject(), {0, 0}, kPortraitSize);
    if (auto* icon = view->m_icon.Get()) {
        const int k = static_cast<int>(m_kind);
        // The four weapon kinds, whose icons come from the tech-equipment atlas, are drawn
        // smaller: 356 * 0.8 gives about 285 units. The kind has to be set before this runs, or
        // the scale stays 1.
        const float scale = k >= 2201 && k <= 2204 ? 0.8f : 1.0f;
        icon->transform().SetLocalScale({scale, scale, 1});
        Place(&icon->gameObject(), {0, 70}, {356, 356});
    }
    if (auto* title = view->m_portroitTitle.Get()) Place(&title->gameObject(), {0, -180}, {312, 105});
    Relayout(gameObject());
}

// ---- column ----

engine::Vector2 ScienceTreeNode::GetSizeForRectTrans(ViewKind viewKind) {
    switch (viewKind) {
    case ViewKind::Single: return {420, 620};
    case ViewKind::List: return {1000, 930};
    case ViewKind::Custom: return {0, 0};
    }
    // Reached only by a value outside the enum; it gives the same zero size as `Custom`.
    return {0, 0};
}

// A single column of 420 x 620 with the default margin counts as 460 x 660. The slides use this
// size, so the margin becomes the gap between neighbouring columns.
engine::Vector2 ScienceTreeNode::GetSize() const {
    const auto size = gameObject().rectTransform()->sizeDelta;
    return {size.x + m_margin.width, size.y + m_margin.height};
}

float ScienceTreeNode::AnchoredX() const { return gameObject().rectTransform()->anchoredPosition().x; }

void ScienceTreeNode::SetSize(engine::Vector2 size) { gameObject().rectTransform()->sizeDelta = size; }

// A column without an items object gives an empty list, so the loops over it simply do nothing.
std::vector<ScienceTreeItem*> ScienceTreeNode::GetItems() const {
    auto* items = m_items.Get();
    return items ? items->GetComponentsInChildren<ScienceTreeItem>(true) : std::vector<ScienceTreeItem*>{};
}

void ScienceTreeNode::Start() {
    // Taken before any slide moves the column; a later reading would make `Collapse` return to a
    // shifted place.
    m_savedAnchoredPosition = gameObject().rectTransform()->anchoredPosition();
    engine::Ref<ScienceTreeNode> self(this);
    for (auto* item : GetItems()) {
        engine::Ref<ScienceTreeItem> tapped(item);
        // The handler holds references instead of raw pointers and looks up `ScienceInfo` at tap
        // time, so a tap after the column or item has gone does nothing.
        OnClick(item->GetButton(), *this, [self, tapped] {
            auto* node = self.Get();
            auto* info = node ? node->GetComponentInParent<ScienceInfo>() : nullptr;
            if (info && tapped.Get()) info->OnClick_Node(node, tapped.Get());
        });
    }
}

void ScienceTreeNode::SetButtonsInteractable(bool value) {
    for (auto* item : GetItems())
        if (auto* button = item->GetButton()) button->SetInteractable(value);
}

// Leaves one item visible in the portrait look and closes the others. A null item matches none of
// them, so the whole column is emptied.
void ScienceTreeNode::SetViewSingle(ScienceTreeItem* item) {
    for (auto* other : GetItems()) {
        if (other == item) other->OrientationToPortrait();
        else other->Close();
    }
    SetSize(GetSizeForRectTrans(ViewKind::Single));
}

void ScienceTreeNode::SetViewList(Kind kind) {
    const auto children = GetSubNodes(kind);
    for (auto* item : GetItems()) {
        // Closed items keep the kind of an earlier use. After 2100 filled four items, 2400 refills
        // the first two with 2401 and 2402 and closes the rest, which still hold 2103 and 2104;
        // this test keeps those two closed.
        if (std::find(children.begin(), children.end(), item->GetKind()) == children.end()) continue;
        item->OrientationToLandscape();
        item->Show();
    }
    SetSize(GetSizeForRectTrans(ViewKind::List));
}

void ScienceTreeNode::ReturnToListView() {
    // A column without a parent, or one that is not a list, keeps its present view.
    if (m_parent.Get() && m_viewKind == ViewKind::List) SetViewList(m_kind);
}

engine::Tween& ScienceTreeNode::MoveTo(float x, float duration) {
    m_move.Kill(false);
    auto& tween = engine::DOAnchorPosX(*gameObject().rectTransform(), x, duration);
    tween.SetLink(*this);
    // Keeping the handle lets the next move or `Close` stop this one and lets `IsMoving` report
    // it. The tween is returned so that callers can attach their completion step.
    m_move = engine::TweenHandle(tween);
    return tween;
}

// `x` is where the right neighbour will end, not where it is now, so the columns arrive edge to
// edge. With all sizes 460 and `x` at -200, the parent goes to -660 and its parent to -1120. The
// visited set ends the walk if the parent links form a ring.
void ScienceTreeNode::MoveAncestors(float x, engine::Vector2 size, float duration, bool collapsing) {
    std::set<const ScienceTreeNode*> visited{this};
    ScienceTreeNode* right = this;
    for (auto* node = m_parent.Get(); node && visited.insert(node).second; node = node->m_parent.Get()) {
        const float to = x - (node->GetSize().x + size.x) / 2;
        if (!collapsing) node->SetButtonsInteractable(false);
        auto& tween = node->MoveTo(to, duration);
        if (collapsing) {
            engine::Ref<ScienceTreeNode> self(node);
            engine::Ref<ScienceTreeNode> child(right);
            tween.OnComplete([self, child] {
                auto* me = self.Get();
                auto* c = child.Get();
                // On collapse just the column whose right neighbour is no longer expanded gets its
                // buttons back. Further up, the neighbours are still expanded and their columns
                // stay locked.
                if (me && (!c || !c->IsExpanded())) me->SetButtonsInteractable(true);
            });
        }
        x = to;
        size = node->GetSize();
        right = node;
    }
}

void ScienceTreeNode::Expand(ScienceTreeItem* treeItem) {
    ScienceTreeNode* target = m_child.Get();
    if (treeItem && LandsOnLeaf(treeItem->GetKind())) {
        std::set<const ScienceTreeNode*> visited{this};
        while (target && !target->m_isLeaf && visited.insert(target).second) target = target->m_child.Get();
        // The walk can also stop on a ring of links without meeting a leaf; then there is no
        // target.
        if (target && !target->m_isLeaf) target = nullptr;
    }
    m_isExpanded = true;
    if (!target) return;

    // Remembered for `NaviBack`, which repeats the tap with this item.
    m_treeItem = engine::Ref<ScienceTreeItem>(treeItem);
    SetButtonsInteractable(false);
    // Has to come before the sizes are read: the distances below must use the narrowed column, not
    // the 1000-wide list.
    if (m_viewKind == ViewKind::List) SetViewSingle(treeItem);
    auto* targetRect = target->gameObject().rectTransform();
    // Placing the leaf at half this column's width centres the pair on 0. With widths of 460 and
    // 1040, the leaf sits at 230 and the column goes to 230 - 750 = -520; together they span -750
    // to 750.
    if (target->m_isLeaf) targetRect->SetAnchoredPosition({GetSize().x / 2, targetRect->anchoredPosition().y});
    const float x = targetRect->anchoredPosition().x;
    const float d = (GetSize().x + target->GetSize().x) / 2;
    const Kind kind = treeItem ? treeItem->GetKind() : Kind::None;
    engine::Ref<ScienceTreeNode> self(this);
    engine::Ref<ScienceTreeNode> shown(target);
    // The target appears after the slide has made room for it. The column's own buttons come back
    // then too, so its remaining item can be tapped again, while the ancestors stay locked.
    MoveTo(x - d, m_expandDuration).OnComplete([self, shown, kind] {
        if (auto* t = shown.Get()) t->Show(kind);
        if (auto* me = self.Get()) me->SetButtonsInteractable(true);
    });
    MoveAncestors(x - d, GetSize(), m_expandDuration, false);
}

void ScienceTreeNode::Show(Kind kind) {
    m_kind = kind;
    if (m_isLeaf) {
        ScienceLeafBase* found = nullptr;
        const bool technology = static_cast<int>(kind) >= 2000;
        for (auto* leaf : gameObject().GetComponentsInChildren<ScienceLeafBase>(true)) {
            const bool match = technology ? leaf->IsTechnology(ToTechnologyKind(kind)) : leaf->IsReinforce(ToReinforceKind(kind));
            // The first matching leaf wins; any other open leaf, a second match included, is
            // closed.
            if (match && !found) found = leaf;
            else if (leaf->gameObject().activeSelf()) leaf->Close();
        }
        if (found) found->Show(kind);
    }
    // Every item takes part, the closed ones included: a column shown again for a kind with more
    // children than the last one needs the items that kind closed.
    const auto children = GetSubNodes(kind);
    const auto items = GetItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Children beyond the number of items get no button, so a column needs as many items as
        // its largest kind has children: four for `Tech`.
        if (i < children.size()) {
            items[i]->SetKind(children[i]);
            items[i]->Show();
        } else {
            items[i]->Close();
        }
    }
    gameObject().SetActive(true);
}

void ScienceTreeNode::CloseLeaves() {
    for (auto* leaf : gameObject().GetComponentsInChildren<ScienceLeafBase>(true))
        if (leaf->gameObject().activeSelf()) leaf->Close();
}

void ScienceTreeNode::Close() {
    // The slide is stopped first, or it would go on writing x after the saved position is
    // restored.
    m_move.Kill(false);
    CloseLeaves();
    m_isExpanded = false;
    gameObject().rectTransform()->SetAnchoredPosition(m_savedAnchoredPosition);
    gameObject().SetActive(false);
}

void ScienceTreeNode::Collapse(ScienceTreeItem* item, std::function<void()> completed) {
    (void)item;
    SetButtonsInteractable(false);
    // The chain below, deepest first.
    std::vector<ScienceTreeNode*> chain;
    std::set<const ScienceTreeNode*> visited{this};
    for (auto* c = m_child.Get(); c && visited.insert(c).second; c = c->m_child.Get()) chain.push_back(c);
    // Lists are restored before closing because `Show` does not resize a column: one left in
    // single view would come back 420 wide with a portrait item.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->ReturnToListView();
        (*it)->Close();
    }
    if (m_parent.Get()) {
        const bool list = m_viewKind == ViewKind::List;
        // The column is still narrow here and widens when its slide ends, so the ancestors are
        // placed for the list size in advance.
        const engine::Vector2 size = list ? GetSizeForRectTrans(ViewKind::List) : GetSize();
        MoveAncestors(m_savedAnchoredPosition.x, size, m_collapseDuration, true);
    }
    // Cleared before the slides finish, because the parent's completion step reads it to decide
    // whether to unlock its buttons.
    m_isExpanded = false;
    engine::Ref<ScienceTreeNode> self(this);
    MoveTo(m_savedAnchoredPosition.x, m_collapseDuration).OnComplete([self, completed = std::move(completed)] {
        auto* me = self.Get();
        if (!me) return;
        // The list returns once the column is back in place, and `completed` runs last, with the
        // buttons working again. If the column has gone by then, `completed` is not called.
        me->ReturnToListView();
        me->SetButtonsInteractable(true);
        if (completed) completed();
    });
}

void ScienceTreeNode::NaviBack() {
    // Before a first successful `Expand` there is no remembered item, and going back does nothing.
    auto* item = m_treeItem.Get();
    auto* info = GetComponentInParent<ScienceInfo>();
    if (item && info) info->OnClick_Node(this, item);
}

} // namespace Norvik::Science
