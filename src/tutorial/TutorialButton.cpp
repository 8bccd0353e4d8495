/*
 * Drives the overlay's tap areas and its toast through references that may be empty or already
 * gone, so each method checks its part before using it. A tap travels from the engine button
 * through the listener made in Bind to OnClick, which hides the root and runs the stored closure.
 * Changes of size and of arrow direction both end in PlaceArrow, because the arrow's offset
 * depends on the two together.
 */
#include "tutorial/TutorialButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Norvik {

void TutorialButton::Bind() {
    if (auto* button = m_button.Get()) {
        engine::Ref<TutorialButton> self(this);
        // The listener ends with the button.
        button->onClick
            .Subscribe([self] {
                if (auto* me = self.Get()) me->OnClick();
            })
            .AddTo(*this);
    }
}

void TutorialButton::OnClick() {
    // Hidden before the closure runs, so a closure that shows the button again for the next step
    // is not undone.
    if (auto* root = m_root.Get()) root->SetActive(false);
    // The closure may clear or replace itself.
    if (auto run = onClick) run();
}

void TutorialButton::SetActive(bool active, bool interactable) {
    if (auto* root = m_root.Get()) root->SetActive(active);
    if (auto* button = m_button.Get()) button->SetInteractable(interactable);
}

bool TutorialButton::IsActive() const {
    const auto* root = m_root.Get();
    return root && root->activeSelf();
}

void TutorialButton::SetArrow(ArrowKind kind) {
    auto* arrow = m_arrowRectTrans.Get();
    if (!arrow) return;
    if (kind == ArrowKind::Down) arrow->SetLocalEulerAngles({0, 0, 0});
    else if (kind == ArrowKind::Up) arrow->SetLocalEulerAngles({0, 0, 180});
    PlaceArrow();
}

void TutorialButton::SetButtonSize(float width, float height) {
    auto* button = m_button.Get();
    if (!button) return;
    if (auto* rt = button->gameObject().rectTransform()) {
        rt->sizeDelta = {width, height};
        rt->SetLocalPosition(rt->localPosition());
    }
    PlaceArrow();
}

void TutorialButton::PlaceArrow() {
    auto* arrow = m_arrowRectTrans.Get();
    if (!arrow) return;
    // The tip touches the tap area's edge, above it for an arrow pointing down and below it for one turned
    // up: the player taps where the arrow points, so the arrow must never reach past its own tap area onto
    // the widget beside it.
    const float area = std::abs(GetButtonSize().y);
    // With a 240-high area and a 110-high arrow this is 120 + 55 = 175, so the anchored y becomes
    // 175, or -175 when turned up.
    const float reach = area / 2 + std::abs(arrow->sizeDelta.y) / 2;
    // The tolerance of one degree lets 180, -180 and 179.5 all read as up, while 0 does not.
    const bool up = std::abs(std::abs(arrow->localEulerAngles().z) - 180.0f) < 1.0f;
    arrow->SetAnchoredPosition({0, up ? -reach : reach});
}

engine::Vector2 TutorialButton::GetButtonSize() const {
    const auto* button = m_button.Get();
    const auto* rt = button ? button->gameObject().rectTransform() : nullptr;
    // Without a button the size is zero, which leaves PlaceArrow with half the arrow's own height.
    return rt ? rt->sizeDelta : engine::Vector2{};
}

void TutorialButton::SetPosition(const engine::Camera* camera, engine::Vector3 point, bool is3dCamera) {
    const auto* overlay = m_tutorialCamera.Get();
    engine::Vector3 placed;
    // The branches mirror each other: screen to world to screen here, world to screen to world
    // below. A missing camera drops its own conversion and passes the point on unchanged.
    if (!is3dCamera) {
        const engine::Vector3 world = camera ? camera->ScreenToWorldPoint(point) : point;
        placed = overlay ? overlay->WorldToScreenPoint(world) : world;
    } else {
        const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(point) : point;
        placed = overlay ? overlay->ScreenToWorldPoint(screen) : screen;
    }
    // The depth that a conversion yields is dropped.
    transform().SetPosition({placed.x, placed.y, 0});
}

void TutorialToast::IsActive(bool active) {
    if (auto* root = m_toastRoot.Get()) root->SetActive(active);
}

bool TutorialToast::IsActive() const {
    const auto* root = m_toastRoot.Get();
    return root && root->activeSelf();
}

void TutorialToast::Message(const std::string& text) {
    if (auto* label = m_toastText.Get()) label->SetText(text);
}

std::string TutorialToast::Message() const {
    const auto* label = m_toastText.Get();
    return label ? label->text() : std::string();
}

} // namespace Norvik
