#pragma once
// Rotations in 3D for the few places that turn objects in space (billboards facing a camera). Euler
// angles are in degrees and compose like the transform's: about z first, then x, then y.
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const float len = axis.Magnitude();
        if (len <= 0) return Identity();
        const float half = degrees * Mathf::Deg2Rad * 0.5f;
        const float s = std::sin(half) / len;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }
    static Quaternion Euler(Vector3 e) {
        return AngleAxis(e.y, {0, 1, 0}) * AngleAxis(e.x, {1, 0, 0}) * AngleAxis(e.z, {0, 0, 1});
    }
    // The rotation whose forward (+z) is `forward` and whose up lies as near `up` as it can; the identity
    // for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(Vector3 v) const {
        const Quaternion p = *this * Quaternion{v.x, v.y, v.z, 0} * Inverse(*this);
        return {p.x, p.y, p.z};
    }
    static constexpr Quaternion Inverse(const Quaternion& q) {
        const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        if (n <= 0) return Identity();
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    // Euler angles in [0, 360) that give this rotation back through `Euler`.
    Vector3 EulerAngles() const;
    // The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
};

} // namespace engine
