#pragma once
// The science tree navigator: two root columns, reinforcement and technology, each with one item;
// tapping an item expands its column sideways, down to the leaf panels with the cells. It runs on its own
// objects' start-up and taps; the science scene only holds it (prefab "ScienceInfo"), and its button in
// the corner of the screen shows and hides it. Ends with the scene.
#include "science/ScienceUtil.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <boost/json/fwd.hpp>

#include <vector>

namespace Norvik::Science {

class ReinforceUpgradeWindow;
class ScienceLeafBase;
class ScienceTreeItem;
class ScienceTreeNode;

class ScienceInfo : public engine::Behaviour {
public:
    static constexpr const char* kPrefabAddress = "ScienceInfo";
    // The leaves' slot graphs, a data asset of the content pack.
    static constexpr const char* kGraphAddress = "data/science/navigator_leaves";
    static constexpr float kFadeSeconds = 0.3f;

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);
    static void Register();

    engine::Ref<ScienceTreeNode> m_techNodeRoot, m_reinforceNodeRoot;
    // The layer `Show` brings up and `Close` puts away, and the button that does either.
    engine::Ref<engine::GameObject> m_navigator;
    engine::Ref<UIButtonOne> m_btnNavigator;

    // The navigator's one entry for item taps: collapses an expanded column, else expands it.
    void OnClick_Node(ScienceTreeNode* treeNode, ScienceTreeItem* treeItem);
    // Fades both roots in (from transparent) or out, over `kFadeSeconds`.
    void Show();
    void Close();
    void OnClick_Navigator();
    bool IsShown() const { return m_shown; }
    // The reinforcement upgrade window of the scene, for the reinforcement leaves.
    void SetReinforceUpgradeWindow(ReinforceUpgradeWindow* window);
    std::vector<ScienceLeafBase*> GetLeaves() const;
    bool IsGraphReady() const { return m_graphReady; }
    // Gives each leaf its graph from the document; leaves without one stay empty.
    void BuildGraphs(const boost::json::value& document);

protected:
    void Awake() override;
    void Start() override;

private:
    void FadeRoots(float to);

    bool m_shown = false;
    bool m_graphReady = false;
};

} // namespace Norvik::Science
