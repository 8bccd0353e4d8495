#pragma once
// Small effect components: a material value tween, a sprite fill bar, a sprite drop shadow, a camera blur,
// and constant or eased motion. Looks that need a renderer keep their state and timing here (values,
// sizes, durations) for screens, tests and an optional front end.
#include "engine/anim/SpriteRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvik {

// A float property of a material, tweened from one value to another while the object's image fades in.
class FxSimple : public engine::Behaviour {
public:
    struct Settings {
        std::string variable;
        float duration = 1;
        float fromVariable = 0;
        float toVariable = 1;
    };
    FxSimple(std::shared_ptr<const engine::Material> mat, Settings settings) : mat(std::move(mat)), m_s(std::move(settings)) {}

    void Ready();
    void Play();
    // The material property's current value, as a renderer would read it.
    float Value() const { return m_value; }
    const std::string& Variable() const { return m_s.variable; }

private:
    std::shared_ptr<const engine::Material> mat;
    Settings m_s;
    float m_value = 0;
};

// A bar of sprites: the fill's x scale is the full bar's times the fill amount.
class SpriteFillBar : public engine::Behaviour {
public:
    SpriteFillBar(engine::Transform* fullFillImage, engine::Transform* fillImage) : m_fullFillImage(fullFillImage), m_fillImage(fillImage) {}
    void SetFillBar(float fillAmount);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Transform> m_fullFillImage;
    engine::Ref<engine::Transform> m_fillImage;
};

// A drop shadow that follows its caster's position and sprite, drawn just behind it.
class SpriteShadow : public engine::Behaviour {
public:
    SpriteShadow(engine::SpriteRenderer* caster, engine::SpriteRenderer* shadow, engine::Color color,
                 engine::Vector2 offset = {-3, -3})
        : m_sprRndCaster(caster), m_sprRndShadow(shadow), m_color(color), m_offset(offset) {}

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::SpriteRenderer> m_sprRndCaster;
    engine::Ref<engine::SpriteRenderer> m_sprRndShadow;
    engine::Color m_color;
    engine::Vector2 m_offset;
};

// The blur of a camera image: off at intensity 0; otherwise blurred vertically and horizontally at the
// source size halved `m_downsample` times.
class PostEffectBlur : public engine::Behaviour {
public:
    float m_intensity = 0;
    int m_downsample = 1;
    engine::Color m_color = engine::Color::White();

    void On() { SetEnabled(true); }
    void Off() { SetEnabled(false); }
    bool IsBlurring() const { return enabled() && m_intensity != 0; }
    // The size the blur passes run at for a source image.
    engine::Vector2 BlurSize(int width, int height) const;
};

// Spins about y at 100 degrees a second.
class Rotate : public engine::Behaviour {
protected:
    void Start() override { angle = transform().localEulerAngles(); }
    void Update() override;

private:
    engine::Vector3 angle{};
};

// After `delay` seconds, turns a little more each frame, easing its step toward `rotateOffset` degrees.
class RotateObject : public engine::Behaviour {
public:
    RotateObject(engine::Vector3 rotateOffset, float delay) : RotateOffset(rotateOffset), m_delay(delay) {}
    engine::Vector3 RotateOffset;
    engine::Vector3 RotateMulti{};

protected:
    void Awake() override;
    void Update() override;

private:
    float m_delay = 0;
    double m_Time = 0;
};

// Moves at a constant velocity in units per second.
class Movement : public engine::Behaviour {
public:
    explicit Movement(engine::Vector3 movementVector) : movementVector(movementVector) {}
    engine::Vector3 movementVector;

protected:
    void Update() override;
};

// The C key saves a screenshot as screenFilePrefix + id + ".png" through the capture the front end sets.
class SaveScreenshot : public engine::Behaviour {
public:
    using Capture = std::function<void(const std::string& fileName)>;
    static void SetCapture(Capture capture);

    std::string screenFilePrefix = "screenshot_";
    int screenshotId = 0;

protected:
    void Update() override;

private:
    static Capture& CurrentCapture();
};

} // namespace Norvik
