#pragma once
// The gremlin scene (kind 13): the dashboard with the gremlin, parts and pendant tabs, or for the gremlin
// in `PlayerSelect.Gremlin` the manage view with the information window, the design window and the side
// list. `SetViewMode` is the one way between the two; hatching happens in the maker scene, which the
// dashboard's `GoMaker` changes to. The parts and pendant tabs are panels other window families build
// and register under their class names; a tab whose panel nobody registered stays empty. The scene's
// root component; it ends with the scene, and leaving it clears the gremlin selection.
#include "core/BaseScene.h"
#include "hero/HeroManageWindow.h"
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "player/PlayerGremlinInfo.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace Norvik::Popups {
class SortPopup;
}

namespace Norvik::Gremlin {

class GremlinAllWindow;
class GremlinDesignWindow;
class GremlinInfoWindow;
class GremlinOwnWindow;
class GremlinScene;

class GremlinDashBoardWindowView : public engine::Behaviour {
public:
    // A tab title's colour while its list shows, and once it is closed.
    static constexpr const char* kTabOn = "#F5A924";
    static constexpr const char* kTabOff = "#000000";

    engine::Ref<engine::Text> m_allListTitle;
    engine::Ref<engine::Text> m_partsTitle;
    engine::Ref<engine::Text> m_pendantTitle;
    engine::Ref<engine::Toggle> m_gremlinToggle;
    engine::Ref<engine::Toggle> m_partsToggle;
    engine::Ref<engine::Toggle> m_pendantToggle;
    engine::Ref<engine::GameObject> m_gremlinNew;
    engine::Ref<engine::GameObject> m_partsNew;
    engine::Ref<engine::GameObject> m_pendantNew;

protected:
    void Start() override;
};

class GremlinDashBoardWindow : public BaseDashBoardWindow, public WithView<GremlinDashBoardWindowView> {
public:
    // The three lists' `Init`, then each closes without animation; the dashboard hides itself.
    void Init(Action completed = {}) override;
    // The badges, then it appears; once it has, the gremlin list opens, then `completed`.
    void Show(Action completed = {}, bool ani = true) override;
    // Disappears; once it has, each list that shows closes, then `completed`.
    void Close(Action completed = {}, bool ani = true) override;

    void SetViewMode(int viewMode, std::shared_ptr<Player::PlayerGremlinInfo> info);
    // To the gremlin maker scene; its callers test their own conditions.
    void GoMaker();
    // Each tab's badge shows exactly while its alert store has a badge on.
    void RefreshAlerts();
    void OnToggle_Gremlin(bool value);
    void OnToggle_Parts(bool value);
    void OnToggle_Pendant(bool value);

    GremlinAllWindow* GetGremlinAll() const { return m_gremlinAllList.Get(); }
    BaseBehaviour* GetPartsAll() const { return m_partsAllList.Get(); }
    BaseBehaviour* GetPendantAll() const { return m_pendantAllList.Get(); }

    engine::Ref<GremlinAllWindow> m_gremlinAllList;
    engine::Ref<BaseBehaviour> m_partsAllList;
    engine::Ref<BaseBehaviour> m_pendantAllList;
    engine::Ref<GremlinScene> m_main;

protected:
    void Start() override;

private:
    void OnToggle(BaseBehaviour* list, engine::Text* title, bool value);
};

// The manage view: the information window, the design window and the side list, shown and closed
// together; on the back-button stack while shown, where back returns to the dashboard.
class GremlinManageWindow : public Hero::HeroManageWindow {
public:
    void PlayBackButton() override;

    GremlinInfoWindow* GetInfoPanel() const;
    GremlinDesignWindow* GetDesignPanel() const;
    GremlinOwnWindow* GetGremlinOwn() const;

    engine::Ref<GremlinScene> m_gremlinMain;
};

class GremlinScene : public BaseScene {
public:
    enum class ViewMode : int { Manage = 0, DashBoard = 1 };

    static void Build(engine::Scene& scene);
    // Registers the scene builder under its kind and the prefabs of its own cells.
    static void Register();

    SceneKind GetSceneKind() const override { return SceneKind::Gremlin; }
    // Shows the dashboard; the bar's navigation, clicks and back follow its appear, then the tutorial.
    void Show(Callback completed) override;
    // Closes the dashboard; once it has, no gremlin is selected.
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;

    // `Manage` 0 or `DashBoard` 1; any other value changes nothing. `info` is not used.
    void SetViewMode(ViewMode viewMode, std::shared_ptr<Player::PlayerGremlinInfo> info);

    GremlinDashBoardWindow* GetDashBoard() const { return m_dashBoard.Get(); }
    GremlinManageWindow* GetManage() const { return m_manage.Get(); }
    Popups::SortPopup* GetSortPopup() const { return m_sortPopup.Get(); }
    // Whether the show routine has shown the dashboard and released the input.
    bool IsShown() const { return m_shown; }

    engine::Ref<GremlinDashBoardWindow> m_dashBoard;
    engine::Ref<GremlinManageWindow> m_manage;
    engine::Ref<Popups::SortPopup> m_sortPopup;

protected:
    void Start() override;

private:
    engine::Routine DoStart();
    engine::Routine DoShow();

    bool m_shown = false;
};

} // namespace Norvik::Gremlin
