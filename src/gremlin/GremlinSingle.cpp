/*
 * Plays the figure's animations and voices and decides when its head reacts to a touch. A click on
 * the head passes through `OnClick_Head`, which tests the interactable flag, to `Play`, which
 * clears the flag and sets it again once the emotion is over. The flag starts out false and idling
 * does not set it, so whoever shows the figure has to call `SetInteractable(true)`. The skeleton,
 * the animation names and the head must be set before the first `Play`.
 */
#include "gremlin/GremlinSingle.h"

#include "core/SoundPlayers.h"
#include "popups/PopupWidgets.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"

namespace Norvik::Gremlin {

std::string GremlinSingle::GetAni(SituationKind kind) const {
    (void)kind;
    if (m_aniEmotionArray.empty()) return {};
    return m_aniEmotionArray[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_aniEmotionArray.size())))];
}

void GremlinSingle::Play(SituationKind kind) {
    auto* graphic = m_skeletonGraphic.Get();
    auto* state = graphic && graphic->IsValid() ? &graphic->AnimationState() : nullptr;
    // The last digit of the id is dropped, so ids 120 to 129 share voice 12. The voice plays even
    // when there is no valid skeleton.
    const int voiceId = GetId() / 10;
    if (kind != SituationKind::Interactive) {
        if (state) state->SetAnimation(0, m_aniIdle, true);
        VoiceManager::Play(VoiceKind::Gremlin, engine::text::Format("gremlin_{0}_emotion1", voiceId));
        return;
    }
    SetInteractable(false);
    // Drawn once and kept, because each `GetAni` call draws anew and the voice must match the
    // animation.
    const std::string emotion = GetAni(kind);
    VoiceManager::Play(VoiceKind::Gremlin, engine::text::Format("gremlin_{0}_{1}", voiceId, emotion));
    // With no animation there is no end event to wait for, so the figure is touchable again at
    // once.
    if (!state) {
        SetInteractable(true);
        return;
    }
    auto entry = state->SetAnimation(0, emotion, false);
    // Queued behind the emotion on the same track, so the figure falls back to its idle loop
    // without another call.
    state->AddAnimation(0, m_aniIdle, true, 0);
    // Touchable again when the emotion is over, also when something else cut it short.
    engine::Ref<GremlinSingle> self(this);
    auto again = [self](engine::TrackEntry&) {
        if (auto* me = self.Get()) me->SetInteractable(true);
    };
    entry->Complete += again;
    entry->End += again;
}

void GremlinSingle::OnClick_Head() {
    // The flag is tested only here; a direct `Play(Interactive)` runs whatever its value.
    if (m_interactable) Play(SituationKind::Interactive);
}

void GremlinSingle::Stop() { SetInteractable(false); }

void GremlinSingle::Despawn() {
    Stop();
    BaseSingle::Despawn();
}

void GremlinSingle::SetSkeletonGraphic(engine::SkeletonGraphic* graphic) { m_skeletonGraphic = graphic; }

engine::SkeletonGraphic* GremlinSingle::GetSkeletonGraphic() const { return m_skeletonGraphic.Get(); }

void GremlinSingle::SetAnimations(std::string idle, std::vector<std::string> emotions) {
    m_aniIdle = std::move(idle);
    m_aniEmotionArray = std::move(emotions);
}

void GremlinSingle::SetHead(engine::GameObject* head) {
    m_head = head;
    Popups::widgets::OnClickCall(head ? head->GetComponent<engine::Button>() : nullptr, *this, &GremlinSingle::OnClick_Head);
}

} // namespace Norvik::Gremlin
