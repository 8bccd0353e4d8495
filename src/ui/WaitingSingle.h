#pragma once
// The busy spinner, one instance held by the shared popup holder. Shown at a world position, it plays its
// "move" animation in a loop; hidden, it first lets the current turn finish, so it never vanishes halfway.
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace Norvik {

class WaitingSingle : public engine::Behaviour {
public:
    static constexpr const char* kAnimation = "move";

    WaitingSingle(engine::GameObject* waitingPanel, engine::SkeletonGraphic* skeletonAni)
        : m_waitingPanel(waitingPanel), m_skeletonAni(skeletonAni) {}
    // The touch-blocking panel and the spinner above it under `parent`, both hidden; the spinner's
    // skeleton comes with the layout's content.
    static WaitingSingle& Create(engine::GameObject& parent);

    void Show(engine::Vector3 pos);
    // Runs `completed` once the spinner has gone, unless `mono` (the component that asked) is gone by then.
    void Hide(engine::Object* mono, std::function<void()> completed);

    bool IsShown() const;
    bool IsClosing() const { return m_doClose.IsRunning(); }
    engine::GameObject* WaitingPanel() const { return m_waitingPanel.Get(); }

private:
    struct PendingHide {
        engine::Ref<engine::Object> mono;
        std::function<void()> completed;
    };
    engine::Routine DoClose();
    void SetPanelsActive(bool active);

    engine::Ref<engine::GameObject> m_waitingPanel;
    engine::Ref<engine::SkeletonGraphic> m_skeletonAni;
    engine::TrackEntryPtr m_trackEntry;
    engine::RoutineHandle m_doClose;
    std::vector<PendingHide> m_pending;
};

} // namespace Norvik
