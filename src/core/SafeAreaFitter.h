#pragma once
// Fits a panel's anchors to the device's safe area (free of notches and rounded corners) on the chosen
// axes, and again whenever the safe area changes (a rotation).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Norvik {

class SafeAreaFitter : public engine::Behaviour {
public:
    SafeAreaFitter(bool axisX = true, bool axisY = true) : m_axis_x(axisX), m_axis_y(axisY) {}
    engine::Rect LastSafeArea() const { return m_lastSafeArea; }

protected:
    void Awake() override;
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
    void ApplySafeArea(engine::Rect area);

    bool m_axis_x = true;
    bool m_axis_y = true;
    engine::Ref<engine::RectTransform> m_panel;
    engine::Rect m_lastSafeArea{0, 0, 0, 0};
};

} // namespace Norvik
