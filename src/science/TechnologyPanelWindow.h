#pragma once
// The technology panel of the science scene: the category cards (fleet, weapon, formation, alien), the
// tab rows of the fleet and weapon sub-trees, and the research tree they choose. Made from its prefab
// ("TechnologyPanelWindow") by the scene builder and reused while the scene lives.
#include "science/ScienceUtil.h"
#include "ui/BaseWindow.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <memory>
#include <vector>

namespace engine {
struct Material;
} // namespace engine

namespace Norvik::Science {

class TechnologyOwn;
class TechnologyPanelWindow;

class TechnologyPanelOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_selectedTitle;
    engine::Ref<engine::Text> m_unselectedTitle;
    engine::Ref<engine::Text> m_desc;
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<engine::Button> m_button;
    TreeKind m_nodeKind = TreeKind::None;

    void SetSelected(bool selected);

protected:
    void Start() override;
};

// A category card.
class TechnologyPanelOne : public engine::Behaviour {
public:
    engine::Ref<TechnologyPanelOneView> m_view;
    TreeKind m_nodeKind = TreeKind::None;

    TreeKind GetKind() const { return m_nodeKind; }
    // The card's first tree.
    TreeKind GetChildKind() const { return ChildKindOf(m_nodeKind); }
    static TreeKind ChildKindOf(TreeKind kind);
    void OnClick_Card();

protected:
    void Start() override;
};

class TechnologyTabOne : public engine::Behaviour {
public:
    TreeKind m_nodeKind = TreeKind::None;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_title;
    std::shared_ptr<const engine::Material> m_matGray;

    void SetMarked(bool marked);
    bool IsMarked() const { return m_marked; }
    void OnClick_Tab();

protected:
    void Start() override;

private:
    bool m_marked = false;
};

// A row of tabs (the fleet or the weapon sub-trees).
class TechnologyTabOwn : public engine::Behaviour {
public:
    engine::Ref<TechnologyTabOne> m_selectedOne;
    engine::Ref<TechnologyOwn> m_own;

    void Show(TreeKind nodeKind);
    void Close();
    void SetSelectedOne(TechnologyTabOne& one);
    TechnologyTabOne* GetTab(TreeKind nodeKind) const;
    TechnologyTabOne* GetSelectedOne() const { return m_selectedOne.Get(); }

private:
    void Mark(TechnologyTabOne* one);
};

class TechnologyPanelWindow : public BaseWindow {
public:
    static constexpr const char* kPrefabAddress = "TechnologyPanelWindow";
    static constexpr int decrease = 308;
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    engine::Ref<TechnologyTabOwn> m_tabFleet;
    engine::Ref<TechnologyTabOwn> m_tabWeapon;
    engine::Ref<TechnologyOwn> m_own;
    engine::Ref<engine::GameObject> m_scrollRect;
    engine::Ref<engine::GameObject> m_subRect;
    engine::Ref<engine::Text> m_subInfo;
    engine::Ref<TechnologyTabOwn> m_selectedTab;
    engine::Ref<TechnologyPanelOne> m_selectedOne;
    std::vector<engine::Ref<TechnologyPanelOne>> m_ones;
    bool m_init = false;
    // Set once the panel has shown: a later show starts over from the fleet card.
    bool m_shownBefore = false;

    void Init(Action completed = {}) override;
    void Show(Action completed = {}, bool ani = true) override;

    void SetSelectedOne(TechnologyPanelOne& one);
    TechnologyPanelOne* GetOneOrNull(TreeKind nodeKind) const;
    TechnologyTabOwn* GetTab(const TechnologyPanelOne& one) const;
    TechnologyTabOwn* GetTabFleet() const { return m_tabFleet.Get(); }
    TechnologyTabOwn* GetTabWeapon() const { return m_tabWeapon.Get(); }
    TechnologyOwn* GetOwn() const { return m_own.Get(); }
    TechnologyPanelOne* GetSelectedOne() const { return m_selectedOne.Get(); }
    TechnologyTabOwn* GetSelectedTab() const { return m_selectedTab.Get(); }
    void OnClick_Card(TechnologyPanelOne& one);

protected:
    void Start() override;

private:
    void MarkCard(TechnologyPanelOne* one);
};

} // namespace Norvik::Science
