#pragma once
// Root component of a screen scene: its kind, its preparation and showing, its leaving step and its back
// action (back goes to the previous scene). Owned by the scene's root object; it ends with its scene.
#include "core/IBackButtonStack.h"
#include "core/SceneKind.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <functional>

namespace engine {
class Camera;
}

namespace Norvik {

class BaseBehaviour;
class TutorialLinkFromScene;

class BaseScene : public engine::Behaviour, public IBackButtonStack {
public:
    using Callback = std::function<void()>;

    virtual SceneKind GetSceneKind() const = 0;
    // Derived scenes prepare themselves here; the base has nothing to prepare.
    virtual void Init(Callback completed);
    // Clears the back-button stack, registers the scene as the back handler (not on the lobby, whose back
    // key asks to quit) and shows the status bar.
    virtual void Show(Callback completed);
    // The leaving presentation; calls `completed` when done. The base waits one frame.
    virtual engine::Routine DoClose(SceneKind nextScene, Callback completed);
    // Hands the scene's tutorial link to the tutorial manager once the frame has ended.
    virtual engine::Routine DoTutorial();
    // Leaves this scene for the previous one through the game controller.
    void PlayBackButton() override;

    // Starts `DoClose` on the scene's own object; the game controller waits for `completed`.
    void Close(SceneKind nextScene, Callback completed);

    engine::Camera* GetCamera() const { return m_camera.Get(); }
    engine::Camera* Get3DCamera() const { return m_3dCamera.Get(); }
    TutorialLinkFromScene* GetTutorialLink() const { return m_tutorialLink.Get(); }

    // Scene data: the UI camera, the 3D camera (or none) and the scene's tutorial link.
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::Camera> m_3dCamera;
    engine::Ref<TutorialLinkFromScene> m_tutorialLink;

protected:
    // Once the scene stands: the status bar shows its navigation, and buttons and the back key work again.
    static void RestoreControls();
    // Shows the scene's first window (nothing without one) and waits until it has appeared or is gone;
    // then, while the scene lives, `RestoreControls`.
    engine::Routine DoShowFirstWindow(engine::Ref<BaseBehaviour> window, bool ani);
};

} // namespace Norvik
