#pragma once
// The island scene: the world map of the owned islands and, for one selected island, the manage view
// with the owned list, the detail window and the banner. `SetViewMode` is the one way between the two
// views. The scene's root component; it ends with the scene.
#include "core/BaseScene.h"
#include "ui/BaseWindow.h"

#include "player/PlayerIsland.h"

#include "engine/routine/Routine.h"
#include "engine/rx/Subscription.h"

namespace engine {
class Scene;
}

namespace Norvik {
class IslandDiscoverButton;
}

namespace Norvik::Island {

class IslandWorldWindow;
class IslandOwnWindow;
class IslandInfoWindow;
class IslandDesignWindow;
class IslandScene;

enum class ViewModeKind : int { World = 0, Manage = 1 };

// The manage view's frame over its three panels; on the back-button stack while shown.
class IslandManageWindow : public BaseWindow {
public:
    void Init(Action completed = {}) override;
    void Show(Action completed = {}, bool ani = true) override;
    void Close(Action completed = {}, bool ani = true) override;
    // Back from the manage view returns to the world view.
    void PlayBackButton() override;

    IslandInfoWindow* GetInfoPanel() const { return m_islandInfo.Get(); }
    IslandOwnWindow* GetOwnPanel() const { return m_islandOwn.Get(); }

    engine::Ref<IslandOwnWindow> m_islandOwn;
    engine::Ref<IslandInfoWindow> m_islandInfo;
    engine::Ref<IslandDesignWindow> m_islandDesign;
    engine::Ref<IslandScene> m_islandMain;

protected:
    void Start() override;

private:
    engine::Routine DoShow(Action completed);
    engine::Routine DoClose(Action completed);
};

class IslandScene : public BaseScene {
public:
    static void Build(engine::Scene& scene);
    // Registers the scene builder under its kind.
    static void Register();

    SceneKind GetSceneKind() const override { return SceneKind::Island; }
    void Show(Callback completed) override;
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;

    // Changes the view or, while managing, the managed island; `info` is none for the world view.
    void SetViewMode(ViewModeKind mode, Player::PlayerIsland::InfoPtr info);
    ViewModeKind ViewMode() const { return m_viewModeKind; }
    bool IsDoingFunction() const { return m_doingFunction; }

    IslandWorldWindow* GetWorld() const { return m_worldWindow.Get(); }
    IslandManageWindow* GetManage() const { return m_islandManage.Get(); }
    IslandDiscoverButton* BtnDiscover() const { return m_discoverOne.Get(); }
    // Whether the start routine has shown the scene.
    bool IsShown() const { return m_shown; }

    engine::Ref<IslandWorldWindow> m_worldWindow;
    engine::Ref<IslandManageWindow> m_islandManage;
    engine::Ref<IslandDiscoverButton> m_discoverOne;

protected:
    void Start() override;

private:
    engine::Routine DoStart();
    engine::Routine DoShow(Callback completed);
    // The change between the views: to `Manage` the map zooms in and the manage window shows, to `World`
    // the map zooms out and the window closes; input is locked until both are done.
    engine::Routine DoChangeView(ViewModeKind mode, Callback completed);
    void RefreshDiscoverNewMark();

    ViewModeKind m_viewModeKind = ViewModeKind::World;
    bool m_doingFunction = false;
    bool m_shown = false;
    engine::Subscription m_alertChanged;
};

} // namespace Norvik::Island
