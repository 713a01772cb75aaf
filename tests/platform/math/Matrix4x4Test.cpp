/*
 * Checks 4x4 matrices: their storage layout, composed transforms, inverses, projections and the
 * camera view. Vectors are columns, so in a product the rightmost matrix acts first. World space
 * looks along +Z while view space looks along -Z; the view matrix makes that flip, and the
 * projections expect it, mapping depth to -1 at the near plane and 1 at the far plane.
 */
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/platform/math/MathExpect.h"

namespace Engine {
namespace {

TEST(Matrix4x4Test, StorageIsColumnMajorAndAccessIsRowCol) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(1, 3), 2.0f);
    // Element (row, column) is stored at column * 4 + row, so the translation in column 3 occupies
    // indices 12 to 14. Code that hands Data() to others depends on this order.
    EXPECT_EQ(t.Data()[12], 1.0f);
    EXPECT_EQ(t.Data()[14], 3.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.Transpose().GetRow(3), Vector4(1, 2, 3, 1));

    Matrix4x4 m;
    m.SetColumn(1, {5, 6, 7, 8});
    EXPECT_EQ(m(2, 1), 7.0f);
    EXPECT_EQ(m.m[1 * 4 + 2], 7.0f);
}

TEST(Matrix4x4Test, TrsTransformsPointsAndVectors) {
    const Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale (1,0,0) to (2,0,0), turn it to (0,0,-2), then move it.
    EXPECT_TRUE(Near(trs.MultiplyPoint({1, 0, 0}), Vector3(1, 2, 1)));
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4({1, 0, 0}), Vector3(1, 2, 1)));
    // A direction is scaled and turned but not moved, so the translation (1, 2, 3) has no effect
    // here.
    EXPECT_TRUE(Near(trs.MultiplyVector({1, 0, 0}), Vector3(0, 0, -2)));
    EXPECT_TRUE(Near(trs * Vector4(1, 0, 0, 1), Vector4(1, 2, 1, 1)));
    EXPECT_TRUE(Near(trs, Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) *
                              Matrix4x4::Scale({2, 2, 2})));

    // Matrix and quaternion must agree on handedness and on the order of the angles, so a rotation
    // on all three axes is compared with turning the vector directly.
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    for (Vector3 v : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(1, -2, 3)}) {
        EXPECT_TRUE(Near(Matrix4x4::Rotate(q).MultiplyVector(v), q * v)) << v;
    }
}

TEST(Matrix4x4Test, InverseUndoesTrsAndSingularGivesZero) {
    const Matrix4x4 trs = Matrix4x4::TRS({4, -2, 7}, Quaternion::Euler(30, 45, 60), {2, 0.5f, 3});
    EXPECT_TRUE(Near(trs * trs.Inverse(), Matrix4x4::Identity()));
    EXPECT_TRUE(Near(trs.Inverse() * trs, Matrix4x4::Identity()));
    const Matrix4x4 proj = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100);
    // The looser tolerance allows for the rounding that a wide near-to-far range brings into the
    // product.
    EXPECT_TRUE(Near(proj * proj.Inverse(), Matrix4x4::Identity(), 1e-4f));
    // A scale of 0 on one axis cannot be undone; the inverse is then the zero matrix, so callers
    // can detect it by comparison.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4Test, ProjectionsMapNearAndFarToMinusOneAndOne) {
    const float zNear = 0.3f, zFar = 100.0f, fov = 60.0f, aspect = 2.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // Half the height of the view at the near plane: 0.3 * tan(30°), about 0.173. Multiplied by
    // the aspect it gives half the width, so the point built from both must land on the corner (1,
    // 1).
    const float halfHeight = zNear * std::tan(fov * 0.5f * Mathf::Deg2Rad);
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -zNear}), Vector3(0, 0, -1)));
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -zFar}), Vector3(0, 0, 1), 1e-4f));
    EXPECT_TRUE(Near(p.MultiplyPoint({halfHeight * aspect, halfHeight, -zNear}), Vector3(1, 1, -1)));

    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 50);
    // The near and far arguments are positive distances, while the points in front have negative
    // z: -0.5 maps to -1 and -50 maps to 1.
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, -3, -0.5f}), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Near(o.MultiplyPoint({4, 3, -50}), Vector3(1, 1, 1)));
}

TEST(Matrix4x4Test, LookAtViewPutsWhatTheCameraFacesOnMinusZ) {
    struct Case {
        Vector3 position;
        Quaternion rotation;
    };
    const Case cases[] = {
        {{0, 0, -10}, Quaternion::Identity()},
        {{3, 1, 2}, Quaternion::Euler(0, 90, 0)},
        {{-1, 5, 0}, Quaternion::Euler(30, 45, 60)},
    };
    for (const Case& c : cases) {
        const Matrix4x4 view = Matrix4x4::LookAtView(c.position, c.rotation);
        const Vector3 right = c.rotation * Vector3::Right();
        const Vector3 up = c.rotation * Vector3::Up();
        const Vector3 forward = c.rotation * Vector3::Forward();
        EXPECT_TRUE(Near(view.MultiplyPoint(c.position), Vector3::Zero(), 1e-5f));
        // A point 3 units ahead gets z = -3, while right and up keep their signs, so only the
        // depth axis is mirrored.
        EXPECT_TRUE(Near(view.MultiplyPoint(c.position + 3.0f * forward), Vector3(0, 0, -3), 1e-5f));
        EXPECT_TRUE(Near(view.MultiplyPoint(c.position + right), Vector3(1, 0, 0), 1e-5f));
        EXPECT_TRUE(Near(view.MultiplyPoint(c.position + up), Vector3(0, 1, 0), 1e-5f));
    }
    // Through a projection, a point ahead at the near distance lands on the near plane.
    const Matrix4x4 viewProj =
        Matrix4x4::Perspective(60, 1, 1, 10) * Matrix4x4::LookAtView({0, 0, -10}, Quaternion::Identity());
    // The camera stands at z = -10 and the near distance is 1, so z = -9 lies exactly on the near
    // plane.
    EXPECT_TRUE(Near(viewProj.MultiplyPoint({0, 0, -9}), Vector3(0, 0, -1), 1e-5f));
}

}  // namespace
}  // namespace Engine
