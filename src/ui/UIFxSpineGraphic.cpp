/*
 * Plays one animation on a skeleton graphic and hooks its track entry for the named event and the
 * end. Play and MaintainPlay differ only in whether a one-shot hides the object at the end.
 * OnDisable drops the event callback, so the owner sets it again before a run that follows a hide.
 */
#include "ui/UIFxSpineGraphic.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace Norvik {

namespace {
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
} // namespace

void UIFxSpineGraphic::Play() { PlayFromStart(true); }

void UIFxSpineGraphic::MaintainPlay() { PlayFromStart(false); }

void UIFxSpineGraphic::PlayFromStart(bool hideAtEnd) {
    gameObject().SetActive(true);
    auto* graphic = m_skeletonGraphic.Get();
    if (!graphic) return;
    graphic->Initialize(true);
    if (!graphic->IsValid()) return;
    auto entry = graphic->AnimationState().SetAnimation(0, m_spAniIdle, m_loop);
    engine::Ref<UIFxSpineGraphic> self = this;
    entry->Event.Add([self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
        auto* fx = self.Get();
        if (!fx || IsBlank(fx->m_spEvtCheck) || fx->m_spEvtCheck != e.Name()) return;
        if (fx->m_onEvent) fx->m_onEvent();
    });
    // Complete fires at the end of every loop, so with this handler a looping effect would vanish
    // after its first pass.
    if (hideAtEnd && !m_loop) {
        entry->Complete.Add([self](engine::TrackEntry&) {
            if (auto* fx = self.Get()) fx->gameObject().SetActive(false);
        });
    }
}

void UIFxSpineGraphic::Stop() {
    if (auto* graphic = m_skeletonGraphic.Get()) {
        graphic->Initialize(true);
        if (graphic->IsValid()) {
            graphic->AnimationState().ClearTracks();
            graphic->Update(0);
        }
    }
    gameObject().SetActive(false);
}

} // namespace Norvik
