#include "engine/input/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"

#include <cmath>

namespace engine {

Camera* Camera::main() {
    auto* world = World::Current();
    if (!world) return nullptr;
    for (auto* cam : world->FindObjectsOfType<Camera>()) {
        if (cam->isActiveAndEnabled() && cam->gameObject().CompareTag("MainCamera")) return cam;
    }
    return nullptr;
}

int Camera::pixelWidth() const { return Screen::Get().width(); }
int Camera::pixelHeight() const { return Screen::Get().height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

namespace {
// Half the height of the view, in world units, at `distance` in front of the camera.
float HalfHeightAt(const Camera& cam, float distance) {
    if (cam.orthographic()) return cam.orthographicSize();
    return distance * std::tan(cam.fieldOfView() * 0.5f * Mathf::Deg2Rad);
}
} // namespace

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 eye = transform().position();
    float h = static_cast<float>(pixelHeight());
    float w = static_cast<float>(pixelWidth());
    float half = HalfHeightAt(*this, screen.z);
    float unitsPerPixel = 2 * half / h;
    return {eye.x + (screen.x - w / 2) * unitsPerPixel, eye.y + (screen.y - h / 2) * unitsPerPixel, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 eye = transform().position();
    float h = static_cast<float>(pixelHeight());
    float w = static_cast<float>(pixelWidth());
    float distance = world.z - eye.z;
    float half = HalfHeightAt(*this, distance);
    if (half == 0) return {w / 2, h / 2, distance};
    float pixelsPerUnit = h / (2 * half);
    return {w / 2 + (world.x - eye.x) * pixelsPerUnit, h / 2 + (world.y - eye.y) * pixelsPerUnit, distance};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    if (m_orthographic) {
        Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
        return {origin, {0, 0, 1}};
    }
    Vector3 eye = transform().position();
    Vector3 onPlane = ScreenToWorldPoint({screen.x, screen.y, 1});
    Vector3 dir = onPlane - eye;
    float len = dir.Magnitude();
    return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), len > 0 ? dir / len : Vector3{0, 0, 1}};
}

} // namespace engine
