#pragma once
// The flags and events of the game flow that the back-button stack and the status bar read before they act.
// Those who own them write here while they live; it is one plain record for the run, reset between tests
// with the singletons.
#include "core/Singleton.h"

#include "engine/rx/Event.h"

#include <functional>

namespace Norvik {

class GameFlow final : public Singleton<GameFlow> {
public:
    // A panel show or close animation is running (`BaseBehaviour.ANIMATE_IS_RUNNING`).
    bool isPanelAnimating = false;

    // Raised by the race-chat and whisper stores when a message is added (`Evt_AddChat`).
    engine::Event<> evtChatAdded;

private:
    friend class Singleton<GameFlow>;
    GameFlow() = default;
};

} // namespace Norvik
