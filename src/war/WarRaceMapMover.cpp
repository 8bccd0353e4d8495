/*
 * Drags the object it sits on by the pointer's frame-to-frame movement while button 0 is held,
 * then keeps it inside its bounds in a second pass. Update adds the movement without a limit and
 * LateUpdate clamps the result, so both have to run for the board to stay on its background.
 * m_init gates them: the first Update fills the bounds that LateUpdate reads. A press that strays
 * far enough also makes the map window give up its captured tile.
 */
#include "war/WarRaceMapMover.h"

#include "core/HelperImage.h"
#include "core/BackButtonStack.h"
#include "war/WarRaceScene.h"

#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Norvik::War {

engine::Vector2 WarRaceMapMover::VisibleWorldSize() const {
    const auto& screen = engine::Screen::Get();
    const auto w = static_cast<float>(screen.width());
    const auto h = static_cast<float>(screen.height());
    if (auto* camera = m_camera.Get()) {
        const engine::Vector3 a = camera->ScreenToWorldPoint({0, 0, 0});
        const engine::Vector3 b = camera->ScreenToWorldPoint({w, h, 0});
        return {std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    return {w, h};
}

void WarRaceMapMover::InitBounds() {
    m_init = true;
    auto* background = m_background.Get();
    const engine::Vector3 size = background ? HelperImage::GetSpriteSize(background->gameObject()) : engine::Vector3{};
    const engine::Vector2 visible = VisibleWorldSize();
    // A background 2000 wide over a view 1200 wide gives 400, so x may run from -400 to 400. A
    // background that is smaller or absent gives 0, which pins that axis at 0.
    const float ex = std::max(0.0f, (size.x - visible.x) * 0.5f);
    const float ey = std::max(0.0f, (size.y - visible.y) * 0.5f);
    m_boundMin = {-ex, -ey};
    m_boundMax = {ex, ey};
}

void WarRaceMapMover::Update() {
    // The first frame only measures.
    if (!m_init) {
        InitBounds();
        return;
    }
    // Nothing on the board moves while a window stands over the scene.
    auto* stack = BackButtonStack::Instance();
    if (stack && stack->Count() > 1) return;
    auto& input = engine::Input::Get();
    if (!input.GetMouseButton(0)) {
        m_pressedMouse = false;
        return;
    }
    const engine::Vector2 p = input.mousePosition();
    if (!m_pressedMouse) {
        m_pressedMouse = true;
        // Starting both points at the press makes the first movement zero, so the board does not
        // jump.
        m_mousePosStart = m_mousePosLast = p;
    }
    if (auto* rt = gameObject().rectTransform()) rt->SetAnchoredPosition(rt->anchoredPosition() + (p - m_mousePosLast));
    m_mousePosLast = p;
    if ((p - m_mousePosStart).Magnitude() > 10)
        if (auto* map = m_mapWindow.Get()) map->ReleaseCapturedOne();
}

void WarRaceMapMover::LateUpdate() {
    if (!m_init) return;
    if (auto* rt = gameObject().rectTransform()) {
        const auto at = rt->anchoredPosition();
        rt->SetAnchoredPosition({std::clamp(at.x, m_boundMin.x, m_boundMax.x), std::clamp(at.y, m_boundMin.y, m_boundMax.y)});
    }
}

} // namespace Norvik::War
