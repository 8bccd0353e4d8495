#pragma once
// The flags of the game flow that the back-button stack, the scenes and the status bar read before they
// act, and the call the scenes make into the tutorial manager. Those write here while they live; it is
// one plain record for the run, reset between tests with the singletons.
#include "core/SceneKind.h"
#include "core/Singleton.h"

#include "engine/rx/Event.h"

#include <functional>

namespace Norvik {

class BaseScene;

class GameFlow final : public Singleton<GameFlow> {
public:
    // A tutorial sequence is running (`TutorialManager.IsActive`).
    bool isTutorialActive = false;
    // A panel show or close animation is running (`BaseBehaviour.ANIMATE_IS_RUNNING`).
    bool isPanelAnimating = false;

    // The tutorial manager takes the link of the scene that has just shown itself.
    std::function<void(BaseScene& scene)> takeTutorialLink;

    // Raised by the race-chat and whisper stores when a message is added (`Evt_AddChat`).
    engine::Event<> evtChatAdded;
    // Raised by the title alert store when an alert's status changes; `isTitleAlertOn` reads
    // `PlayerAlertTitle.IsOnAny()` (off while the store is not there).
    engine::Event<> evtTitleAlertChanged;
    std::function<bool()> isTitleAlertOn;

private:
    friend class Singleton<GameFlow>;
    GameFlow() = default;
};

} // namespace Norvik
