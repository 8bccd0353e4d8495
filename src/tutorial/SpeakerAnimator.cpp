/*
 * Shows or hides the portrait's own object only when its flag would change, and fires the idle or
 * talk trigger without checking whether the portrait is visible.
 */
#include "tutorial/SpeakerAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Norvik {

void SpeakerAnimator::Show() {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void SpeakerAnimator::Close() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void SpeakerAnimator::PlayIdle() {
    if (auto* animator = m_animator.Get()) animator->SetTrigger(ANI_PARAM_IDLE);
}

void SpeakerAnimator::PlayTalk() {
    if (auto* animator = m_animator.Get()) animator->SetTrigger(ANI_PARAM_TALK);
}

} // namespace Norvik
