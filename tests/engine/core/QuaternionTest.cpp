/*
 * Checks quaternions by rotating vectors and by measuring angles between rotations, within small
 * tolerances.
 */
#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Quaternion, EulerAnglesComeBackAndRotateVectors) {
    for (Vector3 e : {Vector3{0, 0, 0}, Vector3{30, 0, 0}, Vector3{0, 120, 0}, Vector3{10, 200, 45}, Vector3{300, 15, 350}}) {
        SCOPED_TRACE(::testing::Message() << e.x << "," << e.y << "," << e.z);
        const auto q = Quaternion::Euler(e);
        // One rotation can have several sets of Euler angles, so the rebuilt rotation is compared
        // with the first one, not the angles with each other.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(q.EulerAngles()), q), 0, 0.05f);
    }
    ExpectNear(Quaternion::AngleAxis(90, {0, 0, 1}) * Vector3{1, 0, 0}, {0, 1, 0});
    ExpectNear(Quaternion::AngleAxis(180, {0, 1, 0}) * Vector3{0, 0, 1}, {0, 0, -1});
    // Looking straight up still gives a rotation whose forward is up.
    ExpectNear(Quaternion::LookRotation({0, 1, 0}) * Vector3{0, 0, 1}, {0, 1, 0});
}

TEST(Quaternion, LookRotationPointsForwardWithUpKept) {
    const Vector3 dir{1, 0, 1};
    const auto q = Quaternion::LookRotation(dir);
    const float s = 1 / std::sqrt(2.0f);
    ExpectNear(q * Vector3{0, 0, 1}, {s, 0, s});
    // The direction is level, so the look rotation is a pure turn of 45 degrees about y and up
    // stays put.
    ExpectNear(q * Vector3{0, 1, 0}, {0, 1, 0});
    ExpectNear(q.EulerAngles(), {0, 45, 0});
    ExpectNear((Quaternion::Inverse(q) * q) * Vector3{1, 2, 3}, {1, 2, 3});
    // A zero direction has nothing to point at and gives the identity.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::LookRotation({}), Quaternion::Identity()), 0, 1e-4f);
}

} // namespace
