/*
 * Decides which scene comes next and keeps the way back. Only the top entry is compared before a
 * push, so a kind may still occur twice deeper in the stack.
 */
#include "core/SceneNavigator.h"

namespace Norvik {

SceneKind SceneNavigator::GetNext(SceneKind sceneKindCur, SceneKind sceneKindNext) {
    if (sceneKindNext == SceneKind::Back) {
        // `Back` names no scene, so the battle's back also resolves through the stack.
        auto [found, kind] = Pop();
        return found ? kind : SceneKind::Main;
    }
    if (sceneKindCur == SceneKind::WarBattle) {
        // With Main, WarSelect, WarCampaign stacked, leaving for WarSelect keeps only Main; a
        // target not in the stack empties it.
        RemoveTo(sceneKindNext);
        return sceneKindNext;
    }
    if (m_prevScenes.empty() || m_prevScenes.back() != sceneKindCur) Push(sceneKindCur);
    return sceneKindNext;
}

std::pair<bool, SceneKind> SceneNavigator::Pop() {
    if (m_prevScenes.empty()) return {false, SceneKind::None};
    SceneKind top = m_prevScenes.back();
    m_prevScenes.pop_back();
    return {true, top};
}

void SceneNavigator::RemoveTo(SceneKind sceneKind) {
    while (!m_prevScenes.empty()) {
        if (Pop().second == sceneKind) return;
    }
}

} // namespace Norvik
