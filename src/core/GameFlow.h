#pragma once
// The flags of the game flow that the back-button stack, the scenes and the status bar read before they
// act, and the two calls the scenes make into the game controller and the tutorial manager. Those write
// here while they live; it is one plain record for the run, reset between tests with the singletons.
#include "core/SceneKind.h"
#include "core/Singleton.h"

#include "engine/rx/Event.h"

#include <functional>

namespace Norvik {

class BaseScene;

class GameFlow final : public Singleton<GameFlow> {
public:
    // A scene change is under way (the game controller's `IsChangingScene`).
    bool isChangingScene = false;
    // The back key and map touches are accepted (the game controller's `UseBackButton`); off until the
    // first scene has shown itself.
    bool useBackButton = false;
    // A tutorial sequence is running (`TutorialManager.IsActive`).
    bool isTutorialActive = false;
    // A panel show or close animation is running (`BaseBehaviour.ANIMATE_IS_RUNNING`).
    bool isPanelAnimating = false;

    // The game controller's `ChangeSceneAsync(sceneActive, sceneKindNext, none)`; a scene's back action
    // goes through it. Unset until the controller exists.
    std::function<void(BaseScene& sceneActive, SceneKind sceneKindNext)> changeScene;
    // The tutorial manager takes the link of the scene that has just shown itself.
    std::function<void(BaseScene& scene)> takeTutorialLink;
    // The game controller's back action of the status bar (`PlayNaviBack`).
    std::function<void()> playNaviBack;
    // Opens the profile windows of the account-information holder; false when there is none.
    std::function<bool()> showAccountInfo;

    // Raised by the race-chat and whisper stores when a message is added (`Evt_AddChat`).
    engine::Event<> evtChatAdded;

private:
    friend class Singleton<GameFlow>;
    GameFlow() = default;
};

} // namespace Norvik
