#pragma once
// Controller of the persistent "Game" scene, alive from the end of the boot to the end of the process:
// changes scenes by kind, turns the back key into back actions, asks before quitting, refreshes the main
// lists after state-changing calls when a scene changes, and performs the two returns to the login scene.
#include "core/SceneKind.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/rx/Subscription.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>
#include <vector>

namespace Norvik {

class BaseScene;

class GameController : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Holding the back key repeats its action once per window, each a little after the frame that let it
    // through.
    static constexpr double kBackKeyWindowSec = 0.3;
    static constexpr double kBackKeyDelaySec = 0.1;

    // The lists of the small refresh, in request order.
    static const std::vector<std::string>& SmallRefreshMethods();

    GameController();
    // The controller, or null before the "Game" scene is built and after it is gone.
    static GameController* Instance() { return s_instance.Get(); }

    bool UseBackButton() const { return m_useBackButton; }
    bool IsChangingScene() const { return m_isChangingScene; }
    // Shown by the options window; nothing in the game sets it.
    bool TestMode = false;
    bool IsPreLoaded = false;
    engine::RectTransform* AideRoot() const { return m_aideRoot.Get(); }
    void SetAideRoot(engine::RectTransform* aideRoot) { m_aideRoot = aideRoot; }

    // Leaves `sceneActive` for `sceneKindNext` (which may be `Back`). A request while another change runs
    // is refused and logged (false); `completed` then never runs.
    bool ChangeSceneAsync(BaseScene& sceneActive, SceneKind sceneKindNext, Callback completed = {});
    // Back to the login scene keeping the player's stored data (the request queue's error dialog).
    void GoLoginSceneWithStop();
    // Back to the login scene clearing the player's state and signing out (log-out, empire deletion).
    void GoLoginSceneWithStopAndClearAndSignOut();

    // One back action: the back key and the status bar's back button.
    void PlayNaviBack();
    void OnPressed_NaviBack() { PlayNaviBack(); }
    // On the lobby or the login scene with nothing on the back-button stack the back key asks to quit.
    bool CanQuit() const;

    // The silent refresh of the empire and the six main lists.
    void RequestMutliQuerySmallAsynceOnce();

    void DisableButtonClicks(engine::GameObject* go);
    void EnableButtonClicksByForce();
    void DisableBackButton(engine::GameObject* go);
    void EnableBackButton();

    // Connects the ad and offer-wall service again after a failed attempt.
    void HandleConnectFailure();

    void LoadSceneAsync(SceneKind sceneKind, Callback completed);
    void UnLoadSceneAsync(SceneKind sceneKind, Callback completed);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DoPreLoad();
    engine::Routine DoChangeScene(engine::Ref<BaseScene> sceneActive, SceneKind sceneKindNext, Callback completed);
    engine::Routine DoChangeSceneByKind(SceneKind sceneKind, Callback completed);
    engine::Routine DoLoadScene(SceneKind sceneKind, Callback completed);
    engine::Routine DoUnLoadScene(SceneKind sceneKind, Callback completed);
    // The scene change by kind; the game uses it for the login scene only.
    void ChangeSceneAsync(SceneKind sceneKind, Callback completed);
    void ShowQuitPrompt();
    void BeginReturnToLogin();
    void StopForLogin();
    void ClearPlayerData();
    void UnloadOtherScenes();
    void GoLoginScene();
    void ApplyNaviMode();

    static inline engine::Ref<GameController> s_instance;
    engine::Ref<engine::RectTransform> m_aideRoot;
    bool m_useBackButton = false;
    bool m_isChangingScene = false;
    engine::Subscription m_backKey;
    engine::Subscription m_connectFailure;
};

} // namespace Norvik
