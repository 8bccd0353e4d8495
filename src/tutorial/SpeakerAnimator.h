#pragma once
// An animated speaker portrait: a layout shows or hides it and switches its animator between the idle and
// the talking loop by the two triggers its animator listens to.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
} // namespace engine

namespace Norvik {

class SpeakerAnimator : public engine::Behaviour {
public:
    static constexpr const char* ANI_PARAM_IDLE = "idle";
    static constexpr const char* ANI_PARAM_TALK = "talk";

    // Activates the portrait when it is inactive.
    void Show();
    // Deactivates the portrait when it is active.
    void Close();
    // Fire the idle or the talk trigger; nothing without an animator.
    void PlayIdle();
    void PlayTalk();

    engine::Ref<engine::Animator> m_animator;
};

} // namespace Norvik
