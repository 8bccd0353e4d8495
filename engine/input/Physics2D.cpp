/*
 * Answers ray and point queries by gathering the live colliders of the current world anew for each
 * query and testing them one by one. The static queries reduce the caller's input to a unit
 * direction or a point on an object's z plane, then leave the geometry to each shape's virtual
 * OverlapPoint and IntersectRay. Centre, bounds and radius are computed from the transform at
 * every test, so a moved or scaled object needs no update call. Results hold bare collider
 * pointers that nothing here owns.
 */
#include "engine/input/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Without a current world the list is empty and the queries report no hit. The order of
// FindObjectsOfType is kept, and the tie-breaks below rest on it.
std::vector<Collider2D*> LiveColliders() {
    std::vector<Collider2D*> out;
    if (auto* world = World::Current()) {
        for (auto* c : world->FindObjectsOfType<Collider2D>()) {
            if (c->isActiveAndEnabled()) out.push_back(c);
        }
    }
    return out;
}

// A vector of length zero stays zero instead of being divided by zero; RaycastAll recognises a
// missing direction by that result.
Vector2 Normalized(Vector2 v) {
    float m = v.Magnitude();
    return m > 0 ? v / m : Vector2{};
}
} // namespace

Vector2 Collider2D::WorldCenter() const {
    Vector3 s = transform().lossyScale();
    Vector3 p = transform().position();
    return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

Rect BoxCollider2D::WorldBounds() const {
    Vector3 s = transform().lossyScale();
    // The absolute value keeps a mirrored object from getting a negative extent: size 2 at scale
    // -3 spans 6.
    float w = std::fabs(size.x * s.x), h = std::fabs(size.y * s.y);
    Vector2 c = WorldCenter();
    return {c.x - w / 2, c.y - h / 2, w, h};
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const { return WorldBounds().Contains(point); }

bool BoxCollider2D::IntersectRay(Vector2 origin, Vector2 dir, float& distance, Vector2& normal) const {
    Rect b = WorldBounds();
    if (b.Contains(origin)) {
        distance = 0;
        normal = dir * -1.0f;
        return true;
    }
    // Slab test: the entry distance is the largest of the per-axis entries.
    float tMin = -std::numeric_limits<float>::infinity(), tMax = std::numeric_limits<float>::infinity();
    Vector2 entryNormal;
    const float lo[2] = {b.x, b.y}, hi[2] = {b.xMax(), b.yMax()}, o[2] = {origin.x, origin.y}, d[2] = {dir.x, dir.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this axis has no entry distance to divide out; it misses unless its
        // origin already lies between the two sides.
        if (d[axis] == 0) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis], t2 = (hi[axis] - o[axis]) / d[axis];
        float sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tMin) {
            tMin = t1;
            entryNormal = axis == 0 ? Vector2{sign, 0} : Vector2{0, sign};
        }
        tMax = std::min(tMax, t2);
    }
    // An entry beyond the exit means the ray is never inside both slabs at once; a negative entry
    // means the box lies behind. From (0,0) along (1,0), a box spanning x 2..4 and y -1..1 gives
    // tMin 2, tMax 4 and normal (-1,0).
    if (tMin > tMax || tMin < 0) return false;
    distance = tMin;
    normal = entryNormal;
    return true;
}

float CircleCollider2D::WorldRadius() const {
    Vector3 s = transform().lossyScale();
    // The larger axis scale keeps the shape a circle: radius 0.5 at scale (2,-3) gives 1.5.
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
    return Vector2::Distance(point, WorldCenter()) <= WorldRadius();
}

bool CircleCollider2D::IntersectRay(Vector2 origin, Vector2 dir, float& distance, Vector2& normal) const {
    Vector2 c = WorldCenter();
    float r = WorldRadius();
    Vector2 m = origin - c;
    // Must come before the b > 0 test, which would turn away a ray that starts inside and heads
    // outwards.
    if (m.Magnitude() <= r) {
        distance = 0;
        normal = dir * -1.0f;
        return true;
    }
    // Solves t*t + 2*b*t + cc = 0, which holds for a unit dir. Origin (0,0), dir (1,0), centre
    // (5,0) and radius 1 give b -5, cc 24, disc 1 and distance 4, the nearer of the two roots.
    float b = m.x * dir.x + m.y * dir.y;
    float cc = m.x * m.x + m.y * m.y - r * r;
    if (b > 0) return false;  // outside and pointing away
    float disc = b * b - cc;
    if (disc < 0) return false;
    distance = -b - std::sqrt(disc);
    normal = Normalized(origin + dir * distance - c);
    return true;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float maxDistance) {
    std::vector<RaycastHit2D> hits;
    Vector2 dir = Normalized(direction);
    if (dir == Vector2{}) {
        // A ray without a direction tests its origin: every collider holding it is hit at distance 0.
        for (auto* c : LiveColliders())
            if (c->OverlapPoint(origin)) hits.push_back({c, origin, {}, 0});
        return hits;
    }
    for (auto* c : LiveColliders()) {
        float d = 0;
        Vector2 n;
        if (c->IntersectRay(origin, dir, d, n) && d <= maxDistance) hits.push_back({c, origin + dir * d, n, d});
    }
    // The stable sort leaves hits at equal distance in collider order, which decides the one
    // Raycast returns.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance) {
    auto hits = RaycastAll(origin, direction, maxDistance);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> out;
    for (auto* c : LiveColliders()) {
        if (c->OverlapPoint(point)) out.push_back(c);
    }
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    auto all = OverlapPointAll(point);
    return all.empty() ? nullptr : all.back();
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float maxDistance) {
    RaycastHit2D best;
    best.distance = std::numeric_limits<float>::infinity();
    for (auto* c : LiveColliders()) {
        float z = c->transform().position().z;
        if (ray.direction.z == 0) continue;
        float t = (z - ray.origin.z) / ray.direction.z;
        if (t < 0 || t > maxDistance) continue;
        Vector3 p = ray.GetPoint(t);
        // With <= a later collider at the same t replaces an earlier one, in line with
        // OverlapPoint picking the last.
        if (c->OverlapPoint({p.x, p.y}) && t <= best.distance) best = {c, {p.x, p.y}, {0, 0}, t};
    }
    // A miss returns a new hit because best still carries the infinite starting distance.
    return best.collider ? best : RaycastHit2D{};
}

} // namespace engine
