#pragma once
// 2D colliders on scene objects and the queries over them. Shapes follow their object's position and
// scale (rotation is ignored); only active, enabled colliders take part.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Camera.h"

#include <limits>
#include <vector>

namespace engine {

class Collider2D : public Behaviour {
public:
    Vector2 offset;
    bool isTrigger = false;

    // Whether the world point lies inside the shape (its border included).
    virtual bool OverlapPoint(Vector2 point) const = 0;
    // Distance along the unit `direction` from `origin` to the shape's border; 0 when `origin` is inside.
    // False when the ray misses.
    virtual bool IntersectRay(Vector2 origin, Vector2 direction, float& distance, Vector2& normal) const = 0;
    Vector2 WorldCenter() const;
};

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1, 1};
    Rect WorldBounds() const;
    bool OverlapPoint(Vector2 point) const override;
    bool IntersectRay(Vector2 origin, Vector2 direction, float& distance, Vector2& normal) const override;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;
    float WorldRadius() const;
    bool OverlapPoint(Vector2 point) const override;
    bool IntersectRay(Vector2 origin, Vector2 direction, float& distance, Vector2& normal) const override;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// Queries over the current world's colliders.
class Physics2D {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray, or an empty hit. A zero direction tests the origin itself.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity);
    // A collider containing the point (the last in hierarchy order, which is drawn on top), or null.
    static Collider2D* OverlapPoint(Vector2 point);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    // The nearest collider that a 3D ray (such as `Camera::ScreenPointToRay`) passes through, each collider
    // taken on the z plane of its object.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Infinity);
};

} // namespace engine
