/*
 * Independent components that change their objects by tween or once per frame. FxSimple and the
 * fill bar act when called, while the shadow, rotation, movement and screenshot components work
 * from their update methods. Parts that may have gone are checked before use.
 */
#include "ui/UIEffects.h"

#include "ui/KeptUntilReset.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Shortcuts.h"

namespace Norvik {

void FxSimple::Ready() {
    if (mat) m_value = m_s.fromVariable;
}

void FxSimple::Play() {
    if (!mat) return;
    if (auto* image = GetComponent<engine::Image>()) {
        // The tween holds a reference, not a raw pointer, because the image can be destroyed
        // before the fade ends.
        engine::Ref<engine::Image> ref = image;
        engine::DOFade([ref] { return ref ? ref->color() : engine::Color(); },
                       [ref](engine::Color c) {
                           if (auto* i = ref.Get()) i->SetColor(c);
                       },
                       1.0f, m_s.duration)
            .SetLink(*this);
    }
    // Back to the start value, so a repeated Play runs the whole range again.
    m_value = m_s.fromVariable;
    // Both lambdas capture this, so the tween is linked to the component and must not outlive it.
    engine::DOFloat([this] { return m_value; }, [this](float v) { m_value = v; }, m_s.toVariable, m_s.duration).SetLink(*this);
}

void SpriteFillBar::Awake() {
    if (auto* fill = m_fillImage.Get()) {
        auto s = fill->localScale();
        fill->SetLocalScale({0, s.y, s.z});
    }
}

void SpriteFillBar::SetFillBar(float fillAmount) {
    auto* fill = m_fillImage.Get();
    auto* full = m_fullFillImage.Get();
    if (!fill || !full) return;
    auto s = fill->localScale();
    // A full scale of 2 and an amount of 0.25 give x 0.5. The amount is not clamped, so above 1
    // the fill grows longer than the full bar.
    fill->SetLocalScale({full->localScale().x * fillAmount, s.y, s.z});
}

void SpriteShadow::Start() {
    auto* shadow = m_sprRndShadow.Get();
    auto* caster = m_sprRndCaster.Get();
    if (!shadow || !caster) return;
    shadow->color = m_color;
    shadow->sortingLayerName = caster->sortingLayerName;
    // Layer and order are copied once, so later changes to the caster's sorting are not followed,
    // unlike its position and sprite.
    shadow->sortingOrder = caster->sortingOrder - 1;
}

void SpriteShadow::LateUpdate() {
    auto* shadow = m_sprRndShadow.Get();
    auto* caster = m_sprRndCaster.Get();
    if (!shadow || !caster) return;
    const engine::Vector3 p = caster->transform().position();
    shadow->transform().SetPosition({p.x + m_offset.x, p.y + m_offset.y, 0});
    shadow->sprite = caster->sprite;
}

engine::Vector2 PostEffectBlur::BlurSize(int width, int height) const {
    // Shifting by a negative count is undefined, so it becomes 0. A shift of 1 turns 1920 by 1080
    // into 960 by 540.
    const int shift = m_downsample < 0 ? 0 : m_downsample;
    return {static_cast<float>(width >> shift), static_cast<float>(height >> shift)};
}

void Rotate::Update() {
    angle.y += engine::Time::deltaTime() * 100;
    // The angles come from the stored field, so rotation set elsewhere is overwritten each frame.
    transform().SetLocalEulerAngles(angle);
}

void RotateObject::Awake() { m_Time = engine::Time::time(); }

void RotateObject::Update() {
    if (engine::Time::time() - m_Time < m_delay) return;
    const float dt = engine::Time::deltaTime();
    // With a frame time of 0.02 the step covers 2% of the remaining gap: toward 10 it goes 0, 0.2,
    // 0.396. The clamp keeps a frame longer than a second from overshooting.
    RotateMulti = engine::Vector3::Lerp(RotateMulti, RotateOffset, engine::Mathf::Clamp01(dt));
    // The object's angles grow by the step each frame: a spin that speeds up toward the offset.
    transform().SetLocalEulerAngles(transform().localEulerAngles() + RotateMulti);
}

void Movement::Update() {
    auto& t = transform();
    t.SetPosition(t.position() + movementVector * engine::Time::deltaTime());
}

SaveScreenshot::Capture& SaveScreenshot::CurrentCapture() { return KeptUntilReset<Capture, SaveScreenshot>(); }

void SaveScreenshot::SetCapture(Capture capture) { CurrentCapture() = std::move(capture); }

void SaveScreenshot::Update() {
    if (!engine::Input::Get().GetKeyDown(engine::KeyCode::C)) return;
    if (auto& capture = CurrentCapture()) capture(screenFilePrefix + std::to_string(screenshotId) + ".png");
    // The id advances even when no capture is set, so that press leaves a gap in the numbering.
    ++screenshotId;
}

} // namespace Norvik
