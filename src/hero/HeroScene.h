#pragma once
// The hero scene: the dashboard with the roster and the collection, or for one hero the manage window
// with its information, design and owned-list panels. `SetViewMode` is the one way between the two;
// `PlayerSelect.Hero` is the hero the manage panels show. The scene's root component; it ends with the
// scene, and leaving it clears the hero selection.
#include "core/BaseScene.h"
#include "core/MobilePostController.h"

#include "player/PlayerHeroInfo.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace engine {
class Scene;
}
namespace Norvik::Popups {
class SortPopup;
}

namespace Norvik::Hero {

class HeroDashBoardWindow;
class HeroManageWindow;

class HeroScene : public BaseScene {
public:
    enum class ViewMode : int { DashBoard = 0, Manage = 1 };

    static void Build(engine::Scene& scene);
    // Registers the scene builder under its kind and the prefabs of its own cells.
    static void Register();

    SceneKind GetSceneKind() const override { return SceneKind::Hero; }
    // Shows the dashboard; back, the bar's navigation and clicks follow its appear, then the tutorial.
    void Show(Callback completed) override;
    // Saves both hero alert stores, then closes whichever panels show and waits for them.
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;

    // Switches panels; `heroInfo` is not used (the caller selects the hero itself).
    void SetViewMode(ViewMode viewMode, std::shared_ptr<Player::PlayerHeroInfo> heroInfo);

    HeroDashBoardWindow* GetDashBoard() const { return m_dashBoardWindow.Get(); }
    HeroManageWindow* GetManage() const { return m_manageWindow.Get(); }
    // The sort popup of the hero lists, and the collection's own (its keys and filters differ).
    Popups::SortPopup* GetSortPopup() const { return m_sortPopup.Get(); }
    Popups::SortPopup* GetCollectionSortPopup() const { return m_sortPopupCollection.Get(); }
    const MobilePostData& GetHeroPost() const { return m_heroPost; }
    // Whether the show routine has shown the dashboard and released the input.
    bool IsShown() const { return m_shown; }
    // Whether a panel change is still closing or showing panels.
    bool IsChangingMode() const { return *m_changing > 0; }

    engine::Ref<HeroDashBoardWindow> m_dashBoardWindow;
    engine::Ref<HeroManageWindow> m_manageWindow;
    MobilePostData m_heroPost;
    engine::Ref<Popups::SortPopup> m_sortPopup;
    engine::Ref<Popups::SortPopup> m_sortPopupCollection;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine DoStart();
    engine::Routine DoShow(Callback completed);
    // A completion that ends one of the panel operations `IsChangingMode` counts.
    Callback Track();

    bool m_shown = false;
    // Shared with the panels' completions, which may run after the scene is gone.
    std::shared_ptr<int> m_changing = std::make_shared<int>(0);
};

} // namespace Norvik::Hero
