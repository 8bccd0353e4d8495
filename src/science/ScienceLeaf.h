#pragma once
// The leaf panels of the science tree navigator: the reinforcement chains or a technology tree of one
// kind, laid out on a fixed graph of slots (a data asset of the content pack). A tapped cell opens the
// reinforcement upgrade window, the research window or the alien window. Part of the navigator's
// content; each panel ends with it.
#include "science/ScienceTree.h"
#include "science/ScienceUtil.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <boost/json/fwd.hpp>

#include <vector>

namespace Norvik::Science {

class ReinforceOne;
class ReinforceUpgradeWindow;
class TechnologyAlienUpgradeWindow;
class TechnologyOne;
class TechnologyUpgradeWindow;

class ScienceLeafBase : public engine::Behaviour {
public:
    virtual void Show(ScienceTreeNodeKind nodeKind);
    virtual void Close();

    virtual bool IsTechnology(ScienceTechnologyKind) const { return false; }
    virtual bool IsReinforce(ScienceReinforceKind) const { return false; }

    // Builds the panel's slots from its graph of the data asset: `slots` with a position, a cell and
    // the names of their child slots, and `roots`, the slots the start ids go to. Once only.
    bool BuildSlots(engine::Scene& scene, const boost::json::object& graph);
    bool HasSlots() const { return m_slotsBuilt; }
    // Every slot of the graph, in the order of the asset.
    const std::vector<engine::Ref<ScienceNode>>& GetSlots() const { return m_slots; }
    ScienceNode* FindSlotOrNull(int sciId) const;

    std::vector<engine::Ref<ScienceNode>> m_leafRootArray;

protected:
    // The cell a slot carries, made when the slot is built.
    virtual void MakeCell(engine::Scene& scene, engine::GameObject& slot, engine::Vector2 size) = 0;
    // After the slots arrived, an open panel fills them.
    virtual void OnSlotsBuilt() {}
    void HideSlots();

    ScienceTreeNodeKind m_shownKind = ScienceTreeNodeKind::None;

private:
    std::vector<engine::Ref<ScienceNode>> m_slots;
    bool m_slotsBuilt = false;
};

class ScienceLeafReinforce : public ScienceLeafBase {
public:
    ScienceReinforceKind m_reinforceKind = ScienceReinforceKind::None;
    engine::Ref<ReinforceUpgradeWindow> m_reinforceOneUpgrade;

    void Show(ScienceTreeNodeKind nodeKind) override;
    bool IsReinforce(ScienceReinforceKind kind) const override { return kind == m_reinforceKind; }
    ReinforceOne* GetOneOrNull(int reinforceId) const;

protected:
    void Start() override;
    void MakeCell(engine::Scene& scene, engine::GameObject& slot, engine::Vector2 size) override;
    void OnSlotsBuilt() override;

private:
    void OnTapped(ReinforceOne* one);
};

class ScienceLeafTechnology : public ScienceLeafBase {
public:
    ScienceTechnologyKind m_techKind = ScienceTechnologyKind::None;
    engine::Ref<TechnologyUpgradeWindow> m_techUpgradeWindow;
    engine::Ref<TechnologyAlienUpgradeWindow> m_oneAlienUpgrade;
    ScienceTreeNodeKind m_nodeKind = ScienceTreeNodeKind::None;

    void Show(ScienceTreeNodeKind nodeKind) override;
    void Close() override;
    bool IsTechnology(ScienceTechnologyKind kind) const override { return kind == m_techKind; }
    // Walks the graph from the start ids of the shown kind and fills the slots it reaches.
    void RefreshNodes();
    TechnologyOne* GetOneOrNull(int techId) const;

protected:
    void Start() override;
    void MakeCell(engine::Scene& scene, engine::GameObject& slot, engine::Vector2 size) override;
    void OnSlotsBuilt() override;

private:
    void OnTapped(TechnologyOne* one);
};

} // namespace Norvik::Science
