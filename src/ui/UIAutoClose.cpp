#include "ui/UIAutoClose.h"

#include "ui/KeptUntilReset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Norvik {

std::vector<engine::Ref<UIAutoClose>>& UIAutoClose::s_ActiveList() {
    return KeptUntilReset<std::vector<engine::Ref<UIAutoClose>>, UIAutoClose>();
}

void UIAutoClose::RemoveFromList(const UIAutoClose* popup) {
    auto& list = s_ActiveList();
    std::erase_if(list, [popup](const engine::Ref<UIAutoClose>& r) { return !r || r.Get() == popup; });
}

void UIAutoClose::addCloseEvent(std::function<void()> _event) {
    m_evtClose.Subscribe([fn = std::move(_event)] {
        if (fn) fn();
    }).AddTo(Subscriptions());
}

void UIAutoClose::Start() {
    if (!m_camera) m_camera = engine::Camera::main();
}

void UIAutoClose::OnEnable() {
    m_init = false;
    auto& list = s_ActiveList();
    std::erase_if(list, [](const engine::Ref<UIAutoClose>& r) { return !r; });
    if (std::none_of(list.begin(), list.end(), [this](const auto& r) { return r.Get() == this; })) list.emplace_back(this);
    // Only the newest popup stays open: close the others from the second newest to the oldest.
    while (list.size() >= 2) {
        engine::Ref<UIAutoClose> older = list[list.size() - 2];
        list.erase(list.end() - 2);
        if (auto* popup = older.Get()) popup->m_evtClose.Invoke();
    }
}

void UIAutoClose::OnDisable() {
    m_init = false;
    RemoveFromList(this);
}

bool UIAutoClose::Contains(engine::Vector2 screenPoint) const {
    auto* rect = gameObject().rectTransform();
    if (!rect) return false;
    // Canvas space is screen pixels; a camera only maps points for popups outside any canvas.
    auto* camera = m_camera.Get();
    if (camera && !GetComponentInParent<engine::Canvas>()) {
        engine::Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        return rect->WorldRect().Contains({world.x, world.y});
    }
    return rect->WorldRect().Contains(screenPoint);
}

void UIAutoClose::LateUpdate() {
    // The touch that opened the popup must not close it.
    if (!m_init) {
        m_init = true;
        return;
    }
    // Pointer 0 is both the mouse and the first touch here, so one press outside closes once.
    auto& input = engine::Input::Get();
    const bool mouseOutside = input.GetMouseButtonDown(0) && !Contains(input.mousePosition());
    const bool touchOutside = input.touchCount() > 0 && !Contains(input.GetTouch(0).position);
    if (mouseOutside || touchOutside) m_evtClose.Invoke();
}

} // namespace Norvik
