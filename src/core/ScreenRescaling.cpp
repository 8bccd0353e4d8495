/*
 * Recomputes the scale every frame but writes the transform only on a change; a scale of 1 at the
 * start writes nothing.
 */
#include "core/ScreenRescaling.h"

#include "core/HelperScreen.h"

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

namespace Norvik {

void ScreenRescaling::Update() {
    const auto& screen = engine::Screen::Get();
    const float scale = HelperScreen::HalftScale(screen.width(), screen.height());
    if (scale == m_scale) return;
    m_scale = scale;
    transform().SetLocalScale({scale, scale, scale});
}

} // namespace Norvik
