#pragma once
// The world view of the island scene: one marker per colonised or colonising island over the sea, the
// map camera, the sea particles and the discover button. Markers are placed at design time, bound and
// unbound to island records while the scene runs, never made or destroyed. Owned by the island scene.
#include "island/IslandLinks.h"
#include "island/IslandWidgets.h"
#include "ui/BaseBehaviour.h"

#include "player/PlayerIsland.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
} // namespace engine

namespace Norvik {
class IslandDiscoverButton;
}

namespace Norvik::Island {

class IslandCamera;
class IslandScene;
class IslandOwnWindow;
class IslandInfoWindow;
class IslandWorldWindow;

using IslandInfoPtr = Player::PlayerIsland::InfoPtr;
using IslandRxInfoPtr = Player::PlayerIsland::RxInfoPtr;

// One harvest stock gauge of a marker.
struct IslandWorldResItem {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> gage;
    engine::Ref<engine::GameObject> gageBar;
    engine::Ref<engine::Slider> slider;
};

class IslandWorldOneView : public engine::Behaviour {
public:
    // The island animations in their design order.
    static constexpr std::array<const char*, 5> kEnvNames = {"volcano", "polar", "paradise", "forest", "desert"};

    engine::Ref<engine::GameObject> m_statusPanel;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::GameObject> m_normalPanel;
    engine::Ref<engine::Image> m_heroImage;
    engine::Ref<engine::GameObject> m_heroIcon;
    engine::Ref<engine::Image> m_gradeImage;
    engine::Ref<engine::Button> m_harvestButton;
    engine::Ref<engine::GameObject> m_developePanel;
    engine::Ref<engine::GameObject> m_developeAni;
    engine::Ref<engine::Button> m_touchButton;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::GameObject> m_aniRoot;
    std::array<engine::Ref<engine::SkeletonAnimation>, 5> m_envAnis;
    std::array<IslandWorldResItem, 5> m_gauges;
    IslandAlertMarks m_marks;

    // "forest", "desert", "polar", "volcano", "paradise": that animation alone, tinted and sped; "none":
    // all off; any other name changes nothing.
    void SetIslandAnimation(const std::string& name, engine::Color tint, float timeScale);
    // The chosen animation's name, empty when none is chosen.
    std::string ChosenAnimation() const;
    engine::Color ChosenTint() const { return m_chosenTint; }
    void SetAlpha(float value);

private:
    int m_chosen = -1;
    engine::Color m_chosenTint = engine::Color::White();
};

class IslandWorldOne : public engine::Behaviour {
public:
    using RxInfoPtr = IslandRxInfoPtr;

    static constexpr float kFadeSec = 1.0f;

    void SetWorld(IslandWorldWindow* world) { m_world = world; }
    void SetScene(IslandScene* scene) { m_islandScene = scene; }
    void SetView(IslandWorldOneView* view) { m_view = view; }
    IslandWorldOneView* View() const { return m_view.Get(); }

    void SetRxInfo(RxInfoPtr rxInfo);
    const RxInfoPtr& RxInfo() const { return m_rxInfo; }
    IslandInfoPtr Info() const;
    std::int64_t GetId() const;
    bool IsBound() const { return m_rxInfo != nullptr; }

    void RefreshView() { UpdateView(Info()); }
    void UpdateView(const IslandInfoPtr& record);
    void UpdateTimer();
    void Show();
    void Close();
    void Visible(float duration, std::function<void()> complete);
    void Invisible(float duration, std::function<void()> complete);
    void SetPosition(float x, float y, float z);
    void SetTouched(bool on);
    void StatusCanvas(bool visible);
    bool IsSelected() const { return m_isSelected; }
    void SetSelected(bool on) { m_isSelected = on; }
    void OnClick_One();

protected:
    void Awake() override;
    void Start() override;

private:
    void Fade(float to, float duration, std::function<void()> complete);
    bool IsManageMode() const;
    void UpdateGauges(const IslandInfoPtr& record);

    engine::Ref<IslandScene> m_islandScene;
    engine::Ref<IslandWorldWindow> m_world;
    engine::Ref<IslandWorldOneView> m_view;
    bool m_isSelected = false;
    RxInfoPtr m_rxInfo;
    engine::Subscription m_rxInfoSubscribe;
};

// One island marker (its view on `panels`, its animations under `mapRoot`), the `index`-th of the row of
// five; joined to `world` when one is given.
IslandWorldOne& BuildIslandWorldOne(engine::Scene& scene, IslandWorldWindow* world, engine::GameObject& mapRoot, engine::GameObject& panels,
                                    int index);

class IslandWorldWindow : public BaseBehaviour, public IIslandWorldWindow {
public:
    // Taps on markers and on the map count only while it is true; the island scene sets it.
    static inline bool UNLOCK_INPUT = false;

    void Init(Action completed = {}) override;

    void AddRxIsland(const IslandRxInfoPtr& rxInfo) override;
    void RefreshOne(std::int64_t islandId) override;
    void RemoveIsland(const IslandInfoPtr& info);
    IslandWorldOne* FindOne(std::int64_t islandUID) const;
    void ZoomIn(Action complete);
    void ZoomOut(Action complete);
    void MoveToSelectedOne(Action complete);
    void OnClicked_One(IslandWorldOne& one);
    IslandWorldOne* GetOneNotAssignedHero() const;
    IslandWorldOne* GetIslandOneFirst() const;
    void SetParticleVisible(bool visible);
    void UpdateReposition();

    // The discover button's lock state and "new" mark from the content lock and the alert store.
    void RefreshDiscoverButton();

    // ---- Scene data ----
    engine::Ref<IslandCamera> m_islandCamera;
    engine::Ref<IslandScene> m_islandMain;
    engine::Ref<IslandOwnWindow> m_islandOwn;
    engine::Ref<IslandInfoWindow> m_islandInfo;
    engine::Ref<IslandDiscoverButton> m_discoverButton;
    std::vector<engine::Ref<IslandWorldOne>> m_islands;
    engine::Ref<engine::GameObject> m_particleCanversRoot;

    const std::vector<engine::Vector3>& Spawns() const { return m_spawns; }
    IslandWorldOne* SelectedOne() const { return m_selectedOne.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Appear(Action completed) override;
    void Disappear(Action completed) override;

private:
    engine::Routine DoInit(Action completed);
    engine::Routine DoFade(bool in, Action completed);
    void UpdateSec();
    std::vector<IslandWorldOne*> BoundOnes() const;
    void RecordSpawns();
    void MoveToSpawn(IslandWorldOne& one, size_t index);

    std::vector<engine::Vector3> m_spawns;
    engine::Ref<IslandWorldOne> m_selectedOne;
};

} // namespace Norvik::Island
