/*
 * Builds a rotation from a viewing direction, takes one apart into Euler angles and measures the
 * angle between two. LookRotation and EulerAngles both work through rotation matrix entries.
 * Nothing here normalises a quaternion, so the formulas expect unit ones.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>

namespace engine {

namespace {
Vector3 Normalised(Vector3 v) {
    const float len = v.Magnitude();
    return len > 0 ? v * (1.0f / len) : Vector3{};
}
Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Adding 360 to a tiny negative remainder such as -1e-9 rounds to exactly 360, which has to
    // become 0 to stay in [0, 360).
    return d >= 360.0f ? 0.0f : d;
}
} // namespace

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = Normalised(forward);
    if (f.Magnitude() <= 0) return Identity();
    Vector3 r = Cross(up, f);
    // Looking straight along `up`: any right axis will do.
    if (r.Magnitude() <= 1e-6f) r = Cross({0, 0, 1}, f).Magnitude() > 1e-6f ? Cross({0, 0, 1}, f) : Cross({1, 0, 0}, f);
    r = Normalised(r);
    const Vector3 u = Cross(f, r);
    // Columns r, u, f of the rotation matrix.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    Quaternion q;
    const float trace = m00 + m11 + m22;
    // Each branch divides by four times a component that is well away from zero. A half turn about
    // y has the diagonal (-1, 1, -1) and trace -1, so the m11 branch runs with s = 4 and y = 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

Vector3 Quaternion::EulerAngles() const {
    // The matrix of q = Ry * Rx * Rz; m12 = -sin(x).
    const float m12 = 2 * (y * z - w * x);
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    const float ax = std::asin(sx);
    float ay, az;
    // asin keeps x within -90 to 90, so cos(x) is positive here and cancels out of both atan2
    // calls. Euler(100, 0, 0) reads back as (80, 180, 180), the same rotation.
    if (std::fabs(sx) < 0.99999f) {
        const float m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
        const float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Gimbal lock: put the whole turn about y.
        const float m20 = 2 * (x * z - w * y), m00 = 1 - 2 * (y * y + z * z);
        ay = std::atan2(-m20, m00);
        az = 0;
    }
    constexpr float r2d = 180.0f / 3.14159265358979f;
    return {Wrap360(ax * r2d), Wrap360(ay * r2d), Wrap360(az * r2d)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign is dropped. The cap at 1 below keeps rounding
    // from making acos return NaN.
    const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    constexpr float r2d = 180.0f / 3.14159265358979f;
    return 2.0f * std::acos(std::min(dot, 1.0f)) * r2d;
}

} // namespace engine
