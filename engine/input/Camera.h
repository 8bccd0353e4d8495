#pragma once
// A camera looking along +z from its object's position: orthographic (half-height `orthographicSize`) or
// perspective (vertical `fieldOfView` in degrees). Converts between screen pixels (origin lower-left) and
// world space over the whole `Screen`. `Camera::main()` is the first active camera tagged "MainCamera".
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
public:
    static Camera* main();

    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool value) { m_orthographic = value; }
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size > 0 ? size : 0.0001f; }
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = Mathf::Clamp(degrees, 0.0001f, 179.0f); }
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // `screen.z` is the distance in front of the camera (ignored by orthographic cameras, whose result
    // lies at the camera's z plus that distance).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The result's z is the distance of `world` in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector2 screen) const;

private:
    bool m_orthographic = true;
    float m_orthographicSize = 5;
    float m_fieldOfView = 60;
};

} // namespace engine
