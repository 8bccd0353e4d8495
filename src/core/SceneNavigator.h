#pragma once
// The stack of previous scenes that the kind `Back` returns to; an empty stack means the lobby. A
// persistent manager for the whole run; the lobby empties it when it starts.
#include "core/MonoSingleton.h"
#include "core/SceneKind.h"

#include <utility>
#include <vector>

namespace Norvik {

class SceneNavigator : public MonoSingleton<SceneNavigator> {
public:
    void Clear() { m_prevScenes.clear(); }
    int Count() const { return static_cast<int>(m_prevScenes.size()); }

    // The scene to load when leaving `sceneKindCur` for `sceneKindNext`, updating the stack: leaving the
    // battle drops its return target and everything above it; `Back` pops; any other change pushes the
    // scene left (once).
    SceneKind GetNext(SceneKind sceneKindCur, SceneKind sceneKindNext);

    void Push(SceneKind sceneKind) { m_prevScenes.push_back(sceneKind); }
    // (false, `None`) on an empty stack, else (true, the removed top).
    std::pair<bool, SceneKind> Pop();

private:
    // Pops until the popped entry is `sceneKind` or the stack is empty.
    void RemoveTo(SceneKind sceneKind);

    std::vector<SceneKind> m_prevScenes;  // most recent last
};

} // namespace Norvik
