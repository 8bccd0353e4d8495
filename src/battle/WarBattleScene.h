#pragma once
// The battle scene's controller: builds the field and the fleet cards from the battle record, plays the
// show sequence (tutorial hook, formation, fleet introduction, replay, end), answers the speed, pause and
// skip buttons and the back key, and, once the result window has been closed, leaves for the scene of the
// war kind. When the login scene opened it for the opening battle, the prologue drives it instead. The
// component of the battle scene's root; it ends with the scene.
#include "core/SceneKind.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <optional>

namespace Norvik {
class FakeScene;
}

namespace Norvik::War {

class WarBattle;
class WarBattleCamera;
class WarBattleFleetOwn;
class WarBattleInfo;
class WarBattleMap;
class WarBattlePrologue;

class WarBattleFleet;

// One fleet figure of the battle field under `parent`: `kindIndex` 0 illumion, 1 galleon, 2 caravel,
// 3 cog, 4 raid (others clamped), with its ships, weapon mount, markers, introduction and shield.
WarBattleFleet& BuildWarBattleFleet(engine::Scene& scene, engine::GameObject& parent, int kindIndex);

class WarBattleScene : public engine::Behaviour {
public:
    static constexpr int FLEET_MAX = 5;
    static constexpr float SHOW_WAIT_SEC = 1.5f;
    static constexpr float FLEET_INTRO_SEC = 0.2f;
    static constexpr float BACK_KEY_DELAY_SEC = 0.2f;

    static void Build(engine::Scene& scene);
    // Registers the scene under its kind.
    static void Register();

    FakeScene* GetFakeScene() const { return m_fakeScene.Get(); }
    // The battle presentation: the tutorial manager hears of the battle, input opens, then the show
    // sequence starts (not after a skip).
    void Show();
    // One frame: the set-up has laid the formation out.
    engine::Routine DoShowFormation();
    // Both sides' cards and fleets enter one by one, the camera zooming to each side.
    engine::Routine DoShowFleets();
    // Locks input, covers the screen and changes to `NextSceneKind` or the war kind's scene.
    void Close();

    void OnClick_Speed();
    void OnClick_Pause();
    void OnClick_Start();
    void OnClick_Skip();

    // Set by the result window; `None` means the war kind's scene.
    SceneKind NextSceneKind = SceneKind::None;
    // The scene the change went to (after a refused change, the lobby); none before `Close` has covered.
    std::optional<SceneKind> ChangedTo() const { return m_changedTo; }
    bool IsDoEnd() const { return m_isDoEnd; }
    bool IsSkip() const { return m_isSkip; }
    float TimeScaleCur() const { return m_timeScaleCur; }

    engine::Ref<FakeScene> m_fakeScene;
    engine::Ref<WarBattle> m_battle;
    engine::Ref<WarBattleCamera> m_battleCamera;
    engine::Ref<WarBattlePrologue> m_prologue;
    engine::Ref<engine::Button> m_btnPause, m_btnSkip, m_btnSpeed;
    engine::Ref<engine::Button> m_btnStart;
    engine::Ref<engine::Image> m_imgSpeed;
    std::optional<engine::Sprite> m_sprSpeed_x1, m_sprSpeed_x2;
    engine::Ref<WarBattleInfo> m_info;
    engine::Ref<WarBattleFleetOwn> m_myHeroOwn, m_enemyHeroOwn;
    engine::Ref<WarBattleMap> m_map;
    engine::Ref<engine::GameObject> m_battleStart;
    engine::Ref<engine::Text> m_battleStartText;
    engine::Ref<engine::GameObject> m_control;
    engine::Ref<engine::GameObject> m_pause;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine DoStartScene();
    // Fills the cards, the map and the info bar from the battle record.
    void SetUpField();
    engine::Routine DoShow();
    engine::Routine DoEnd();
    engine::Routine DoTutorialComplete();
    void OnPressed_KeyCodeEscape();
    void SetControlButtons(bool visible);
    void ChangeScene();

    bool m_isDoEnd = false;
    engine::RoutineHandle m_coPlay;
    float m_timeScaleCur = 1;
    bool m_isSkip = false;
    float m_delayPressed = 0;
    bool m_useBackButton = false;
    std::optional<SceneKind> m_changedTo;
};

} // namespace Norvik::War
