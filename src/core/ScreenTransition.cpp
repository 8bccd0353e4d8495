/*
 * Covers the screen with a chosen effect and later uncovers it, each as a routine run on the one
 * instance. The static setters store which effect, texture and background to use. `Show` picks the
 * effect object by that mode, and `Hide` goes on with the same object, so a mode set in between
 * picks another object at the next `Show`. Both routines share one handle, so starting either
 * stops the one before it. The running flag raised by `Show` is what lets `Hide` do its work.
 */
#include "core/ScreenTransition.h"

#include "data/InfoTermTable.h"
#include "popups/PopupWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik {

// ---- ScreenTransitionEffect ----

engine::Image* ScreenTransitionEffect::GetImage() const { return GetComponent<engine::Image>(); }

// The factor is stored even when the object has no canvas group, so `Factor()` and the tween go on
// from the right value.
void ScreenTransitionEffect::SetFactor(float factor) {
    m_factor = factor;
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(factor);
}

void ScreenTransitionEffect::PlayTo(float to) {
    // An earlier animation still running would write the factor in the same frames as the new one.
    // It is found by the target set below.
    engine::KillTweensOf(this);
    engine::Ref<ScreenTransitionEffect> self(this);
    // The tween holds a reference that empties with the effect, so a late step reads 0 and writes
    // nothing.
    engine::DOFloat([self] { return self.Get() ? self->m_factor : 0.0f; },
                    [self](float v) {
                        if (auto* me = self.Get()) me->SetFactor(v);
                    },
                    to, m_duration)
        .SetTarget(this)
        .SetLink(*this);
}

void ScreenTransitionEffect::PlayShow() { PlayTo(1); }
void ScreenTransitionEffect::PlayHide() { PlayTo(0); }

// ---- SceneProgressBar ----

void SceneProgressBar::Show() { gameObject().SetActive(true); }
void SceneProgressBar::Close() { gameObject().SetActive(false); }

void SceneProgressBar::OnEnable() {
    if (auto* tip = m_tipLabel.Get()) {
        // The number is padded to two digits: a draw of 3 asks for `tip_war03`. Each time the bar
        // is switched on it draws again.
        const std::string key = engine::text::Format("tip_war{0:D2}", engine::Random::Range(1, 11));
        tip->SetText("<color=#ffff00>TIP:</color>" + InfoTermTable::GetValue(key));
    }
}

void SceneProgressBar::Update() {
    // The offset comes from the total time, not from steps added up: after 3 seconds at speed 0.5
    // it is 1.5.
    const auto time = static_cast<float>(engine::Time::realtimeSinceStartup());
    m_uvRect.x = time * m_scrollSpeed.x;
    m_uvRect.y = time * m_scrollSpeed.y;
}

// ---- ScreenTransition ----

void ScreenTransition::Awake() {
    engine::Scene& scene = *gameObject().scene();
    auto make = [&](const char* name) {
        // Each effect covers the whole screen, as its host does; it only shows, taps go on to what is below.
        auto& go = Popups::widgets::MakeFull(scene, name, &gameObject());
        go.AddComponent<engine::Image>().SetRaycastTarget(false);
        go.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
        auto* effect = &go.AddComponent<ScreenTransitionEffect>();
        // The effects start switched off; `DoShow` switches on the one it needs.
        go.SetActive(false);
        return engine::Ref<ScreenTransitionEffect>(effect);
    };
    m_effectFade = make("EffectFade");
    m_effectCutoff = make("EffectCutoff");
    m_effectDissolve = make("EffectDissolve");
    m_effectColor = make("EffectColor");
}

ScreenTransitionEffect* ScreenTransition::GetEffect(EffectMode mode) const {
    switch (mode) {
    case EffectMode::Cutoff: return m_effectCutoff.Get();
    case EffectMode::Dissolve: return m_effectDissolve.Get();
    case EffectMode::Color: return m_effectColor.Get();
    default: return m_effectFade.Get();
    }
}

// In colour mode there is no picture, and `Dress` then clears the image. Otherwise the first entry
// of the current kind wins, with the default for a kind not listed.
std::optional<engine::Sprite> ScreenTransition::BackgroundSprite() const {
    if (m_effetMode == EffectMode::Color) return std::nullopt;
    for (const auto& item : m_bgSpriteList) {
        if (item.kind == m_bgKind) return item.image;
    }
    return m_bgSpriteDefault;
}

void ScreenTransition::Dress(ScreenTransitionEffect& effect) const {
    if (auto* image = effect.GetImage()) {
        auto sprite = BackgroundSprite();
        image->SetSprite(sprite ? &*sprite : nullptr);
    }
    // Stays empty when the list has no entry of the kind, which also clears a texture set earlier.
    std::string texture;
    for (const auto& item : m_effectTextureList) {
        if (item.kind == m_effectTextureKind) {
            texture = item.image;
            break;
        }
    }
    effect.SetTexture(texture);
}

// The wait lasts as long as the tween, so the bar appears and `completed` runs once the screen is
// covered. Without an effect object both happen at once.
engine::Routine ScreenTransition::DoShow(Callback completed) {
    m_selectedEffect = GetEffect(m_effetMode);
    if (ScreenTransitionEffect* effect = m_selectedEffect.Get()) {
        effect->gameObject().SetActive(true);
        Dress(*effect);
        effect->SetFactor(0);
        effect->PlayShow();
        co_await engine::Seconds(effect->m_duration);
    }
    if (auto* bar = m_progressBar.Get()) bar->Show();
    if (completed) completed();
}

engine::Routine ScreenTransition::DoHide(Callback completed) {
    // The hide uses the effect chosen at the show.
    if (ScreenTransitionEffect* effect = m_selectedEffect.Get()) {
        Dress(*effect);
        effect->SetFactor(1);
        effect->PlayHide();
        co_await engine::Seconds(effect->m_duration);
        // The effect may have been destroyed during the wait, so the reference is read again.
        if (auto* still = m_selectedEffect.Get()) still->gameObject().SetActive(false);
    }
    // Lowered before the callback: a callback that calls `Show` raises the flag again, and
    // lowering it afterwards would undo that.
    m_isRunning = false;
    if (completed) completed();
}

void ScreenTransition::Show(Callback completed) {
    ScreenTransition* self = Instance();
    if (!self) {
        if (completed) completed();
        return;
    }
    // Raised here and not in the routine, so a `Hide` called right after is accepted.
    self->m_isRunning = true;
    // A stopped routine goes no further, so its `completed` is not called.
    self->StopRoutine(self->m_doCoroutine);
    self->m_doCoroutine = self->StartRoutine(self->DoShow(std::move(completed)));
}

void ScreenTransition::Hide(Callback completed) {
    ScreenTransition* self = Instance();
    // Without a show before it, `DoHide` would set the factor to 1 and flash the cover over an
    // open screen.
    if (!self || !self->m_isRunning) {
        if (completed) completed();
        return;
    }
    if (auto* bar = self->m_progressBar.Get()) bar->Close();
    self->StopRoutine(self->m_doCoroutine);
    self->m_doCoroutine = self->StartRoutine(self->DoHide(std::move(completed)));
}

void ScreenTransition::SetEffectMode(EffectMode mode) {
    if (auto* self = Instance()) self->m_effetMode = mode;
}
void ScreenTransition::SetEffectImage(EffectTexture kind) {
    if (auto* self = Instance()) self->m_effectTextureKind = kind;
}
void ScreenTransition::SetTransitionImage(TransitioonImage kind) {
    if (auto* self = Instance()) self->m_bgKind = kind;
}
bool ScreenTransition::IsRunning() {
    auto* self = Instance();
    return self && self->m_isRunning;
}
// Follows the factor, while `IsRunning` follows the flag: at the very start of a show the flag is
// up and the factor still 0.
bool ScreenTransition::IsShow() {
    auto* self = Instance();
    auto* effect = self ? self->m_selectedEffect.Get() : nullptr;
    return effect && effect->Factor() > 0;
}

} // namespace Norvik
