#pragma once
// The science scene: a dashboard with two cards, reinforcement and technology, each opening its panel.
// The reinforcement card stays locked below the empire level `GameContentLocker` names. The scene's
// root component; it ends with the scene.
#include "core/BaseScene.h"
#include "science/ScienceUtil.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/UiForward.h"

#include <memory>

namespace engine {
struct Material;
} // namespace engine

namespace Norvik::Science {

class ReinforcePanelWindow;
class ScienceDashBoardWindow;

class ScienceDashBoardOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_background, m_dashBoardIcon, m_labelFrame;
    engine::Ref<engine::Text> m_title, m_desc, m_lockDesc;
    engine::Ref<engine::Button> m_btnSelect;
    engine::Ref<engine::GameObject> m_lockRoot;
    std::shared_ptr<const engine::Material> m_grayScale;

    // (locked, level): dimmed, grey and not pressable with the level note, or plain.
    void SetLock(bool locked, int level);
    void SetKind(TreeKind kind);

protected:
    void Start() override;

private:
    TreeKind m_kind = TreeKind::None;
};

class ScienceDashBoardOne : public engine::Behaviour {
public:
    engine::Ref<ScienceDashBoardOneView> m_view;
    int m_nodeKind = 0;
    engine::Ref<ScienceDashBoardWindow> m_dashBoard;

    TreeKind GetKind() const { return static_cast<TreeKind>(m_nodeKind); }
    void OnClick_ButtonSelect();
    void OnClick_Panel();
    void Close();
    ScienceDashBoardOneView* GetView() const { return m_view.Get(); }

protected:
    void Start() override;
};

class ScienceScene;

class ScienceDashBoardWindow : public BaseDashBoardWindow {
public:
    engine::Ref<ScienceDashBoardOne> m_reinforceOne, m_technologyOne;
    engine::Ref<ScienceScene> m_scene;

    void Init(Action completed = {}) override;
    // Always without animation through the base; then the cards appear and the board scales in.
    void Show(Action completed = {}, bool ani = true) override;
    void SetSelectedOne(ScienceDashBoardOne* one);
    ScienceDashBoardOne* GetReinforceOne() const { return m_reinforceOne.Get(); }
    ScienceDashBoardOne* GetTechnologyOne() const { return m_technologyOne.Get(); }

protected:
    void Awake() override;

private:
    engine::Routine DoShowCards();
};

class ScienceScene : public BaseScene {
public:
    // The technology panel is built by its own window family and registered under this address.
    static constexpr const char* kTechnologyPanel = "TechnologyPanelWindow";

    static void Build(engine::Scene& scene);
    // Registers the scene builder under its kind and the prefabs of its windows.
    static void Register();

    SceneKind GetSceneKind() const override { return SceneKind::Science; }
    void Show(Callback completed) override;
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;

    // 1000 opens the reinforcement panel, 2000 the technology panel (with the button sound); others nothing.
    void SetNodeKind(TreeKind kind);

    ScienceDashBoardWindow* GetDashBoard() const { return m_dashBoard.Get(); }
    ReinforcePanelWindow* GetReinforcePanel() const { return m_reinforcePanel.Get(); }
    BaseWindow* GetTechnologyPanel() const { return m_technologyPanel.Get(); }
    bool IsShown() const { return m_shown; }

    engine::Ref<ScienceDashBoardWindow> m_dashBoard;
    engine::Ref<ReinforcePanelWindow> m_reinforcePanel;
    engine::Ref<BaseWindow> m_technologyPanel;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine DoShow(Callback completed);

    bool m_shown = false;
};

} // namespace Norvik::Science
