#pragma once
// The tutorial overlay's small parts that only the steps drive: the pointing arrow with its tap area
// (also used, without the arrow, as the full-screen tap area), the title toast and the marker on the
// touch blocker. They belong to the tutorial manager's overlay and live as long as it does.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>

namespace engine {
class Camera;
} // namespace engine

namespace Norvik {

class TutorialButton : public engine::Behaviour {
public:
    enum class ArrowKind : int { Up = 0, Down = 1 };

    // A tap hides `m_root`, then runs `onClick` when one is set.
    void OnClick();
    void SetActive(bool active, bool interactable);
    bool IsActive() const;
    void Clear() { onClick = nullptr; }
    // Down points the arrow down (0 degrees), Up turns it to 180 degrees; other values leave it.
    void SetArrow(ArrowKind kind);
    void SetButtonSize(float width, float height);
    engine::Vector2 GetButtonSize() const;
    // Places the button for `point` seen through `camera`: without `is3dCamera` the point is a screen
    // point of `camera`, else a world point of it; either way it ends as a point of the overlay camera.
    // A null camera is the screen itself.
    void SetPosition(const engine::Camera* camera, engine::Vector3 point, bool is3dCamera);

    engine::Ref<engine::Camera> m_tutorialCamera;
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_arrowRoot;
    engine::Ref<engine::RectTransform> m_arrowRectTrans;
    engine::Ref<engine::Button> m_button;
    std::function<void()> onClick;

    // Registers the tap handler on `m_button` once the parts are set; it ends with the button.
    void Bind();

private:
    // Stands the arrow's graphic on the edge of the tap area it points at.
    void PlaceArrow();
};

class TutorialToast : public engine::Behaviour {
public:
    void IsActive(bool active);
    bool IsActive() const;
    void Message(const std::string& text);
    std::string Message() const;

    engine::Ref<engine::GameObject> m_toastRoot;
    engine::Ref<engine::Text> m_toastText;
};

// Marks the overlay's touch blocker.
class TutorialTouch : public engine::Behaviour {};

} // namespace Norvik
