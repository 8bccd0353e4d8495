#pragma once
// An energy shield drawn around its object. `Show(true)` plays its appearing animation: the shield grows
// from nothing to its full size while it fades in, over `appearDuration` scaled seconds with an
// out-back ease; `Show(false)` shows it whole at once. Showing it again restarts the animation. The
// shield lives on its object; deactivating the object hides it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ShieldEffect : public Behaviour {
public:
    float appearDuration = 0.5f;
    Color color{0.4f, 0.8f, 1.0f, 0.6f};

    void Show(bool animated);
    void Hide();

    // 0 when the animation starts, 1 once the shield is whole.
    float Appearance() const { return m_appearance; }
    bool IsAppearing() const { return m_appearing; }
    // How many times it has been shown (animated or not).
    int ShowCount() const { return m_showCount; }
    // The colour drawn now: `color` with its alpha scaled by the appearance.
    Color CurrentColor() const { return {color.r, color.g, color.b, color.a * Mathf::Clamp01(m_appearance)}; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();

    Vector3 m_fullScale{1, 1, 1};
    float m_appearance = 1;
    float m_elapsed = 0;
    bool m_appearing = false;
    int m_showCount = 0;
};

} // namespace engine
