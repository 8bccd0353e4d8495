#pragma once
// What the lobby scene's own source files share: its log and the way it makes the server calls it owns.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <memory>
#include <utility>

namespace Norvik::Lobby::mainscene {

engine::Log& Log();

// A call owned by the scene, so that its answer is dropped once the scene has gone.
template <class TCall, class... A>
std::shared_ptr<TCall> MakeCall(engine::Behaviour* owner, A&&... args) {
    return std::make_shared<TCall>(engine::Ref<engine::Behaviour>(owner), std::forward<A>(args)...);
}

} // namespace Norvik::Lobby::mainscene
