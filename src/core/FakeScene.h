#pragma once
// Stands in as the active scene where a scene's real root is no `BaseScene` (the login scene, the battle
// scene). It has no back action and is never registered as a back handler.
#include "core/BaseScene.h"

namespace Norvik {

class FakeScene : public BaseScene {
public:
    explicit FakeScene(SceneKind sceneKind = SceneKind::None) : m_sceneKind(sceneKind) {}

    void SetSceneKind(SceneKind sceneKind) { m_sceneKind = sceneKind; }
    SceneKind GetSceneKind() const override { return m_sceneKind; }
    void Init(Callback completed) override { (void)completed; }
    void Show(Callback completed) override { (void)completed; }
    engine::Routine DoClose(SceneKind nextScene, Callback completed) override;
    void PlayBackButton() override {}

private:
    SceneKind m_sceneKind;
};

} // namespace Norvik
