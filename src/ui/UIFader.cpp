/*
 * Fades a canvas group's alpha with a tween. Both directions end in FadeTo, which keeps the
 * running tween in m_playTween and hands the callback to its completion. The ease passed to
 * PlayForward and PlayBackward is dropped.
 */
#include "ui/UIFader.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"

namespace Norvik {

engine::CanvasGroup& UIFader::GetCanvasGroup() {
    if (auto* group = m_canvasGroup.Get()) return *group;
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
    m_canvasGroup = group;
    return *group;
}

void UIFader::Awake() { GetCanvasGroup().SetAlpha(0); }

void UIFader::Visible(Callback completed) { FadeTo(1, std::move(completed)); }

void UIFader::Invisible(Callback completed) { FadeTo(0, std::move(completed)); }

void UIFader::PlayForward(Callback completed, engine::Ease) { Visible(std::move(completed)); }

void UIFader::PlayBackward(Callback completed, engine::Ease) { Invisible(std::move(completed)); }

void UIFader::FadeTo(float alpha, Callback completed) {
    // An inactive object starts no tween: the callback runs at once and the alpha keeps its value.
    if (!gameObject().activeInHierarchy()) {
        Run(completed);
        return;
    }
    // A new fade replaces the running one, whose completion then never runs.
    m_playTween.Kill(false);
    // The lambdas hold a Ref and not the bare pointer, so a group destroyed during the fade reads
    // as 0 and gets no writes.
    engine::Ref<engine::CanvasGroup> group = &GetCanvasGroup();
    auto& tween = engine::DOFade([group] { return group ? group->alpha() : 0.0f; },
                                 [group](float a) {
                                     if (auto* g = group.Get()) g->SetAlpha(a);
                                 },
                                 alpha, m_duration);
    tween.SetLink(*this).OnComplete([completed = std::move(completed)] { Run(completed); });
    m_playTween = engine::TweenHandle(tween);
}

} // namespace Norvik
