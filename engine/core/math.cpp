/*
 * Quaternion and affine matrix arithmetic: Euler angles become quaternions, Trs joins one with a
 * scale and a translation, and matrices combine, invert and map points. Points are column vectors,
 * so in a product a * b the right-hand factor acts first. Rotations assume unit quaternions,
 * because the conjugate serves as the inverse.
 */
#include "engine/core/math.h"

#include <numbers>

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// The axis must have unit length. Rotate multiplies by the quaternion on both sides, hence the
// half angle: 90 degrees about Z gives z = w = 0.707.
Quat AxisAngle(float ax, float ay, float az, float radians) {
    float s = std::sin(radians * 0.5f);
    return {ax * s, ay * s, az * s, std::cos(radians * 0.5f)};
}

// fmod keeps the sign, so -90 stays -90 and then becomes 270, while 450 becomes 90.
float NormaliseDegrees(float d) {
    d = std::fmod(d, 360.0f);
    return d < 0 ? d + 360.0f : d;
}
}  // namespace

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat Quat::FromEuler(Vec3 d) {
    Quat qx = AxisAngle(1, 0, 0, d.x * kDegToRad);
    Quat qy = AxisAngle(0, 1, 0, d.y * kDegToRad);
    Quat qz = AxisAngle(0, 0, 1, d.z * kDegToRad);
    return qy * qx * qz;
}

Quat Quat::AboutZ(float d) {
    return AxisAngle(0, 0, 1, d * kDegToRad);
}

// X comes back within 90 degrees of zero, so an equal rotation may read differently:
// FromEuler({120, 0, 0}) gives (60, 180, 180).
Vec3 Quat::ToEuler() const {
    // Inverse of FromEuler's Y·X·Z composition.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin returns NaN.
    sinX = std::fmax(-1.0f, std::fmin(1.0f, sinX));
    float ex = std::asin(sinX);
    float ey, ez;
    // Past about 89.2 degrees of X, the Y and Z turns nearly share an axis and cannot be told
    // apart, so Y takes the whole turn and Z reads 0.
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0.0f;
    }
    return {NormaliseDegrees(ex * kRadToDeg), NormaliseDegrees(ey * kRadToDeg),
            NormaliseDegrees(ez * kRadToDeg)};
}

Vec3 Quat::Rotate(Vec3 v) const {
    Quat p{v.x, v.y, v.z, 0};
    Quat r = *this * p * Inverse();
    return {r.x, r.y, r.z};
}

// The columns are the rotated unit axes, each scaled, so a point is scaled first, then rotated,
// then moved.
Mat4 Mat4::Trs(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    Vec3 cx = q.Rotate({1, 0, 0}) * s.x;
    Vec3 cy = q.Rotate({0, 1, 0}) * s.y;
    Vec3 cz = q.Rotate({0, 0, 1}) * s.z;
    r.m[0][0] = cx.x, r.m[1][0] = cx.y, r.m[2][0] = cx.z;
    r.m[0][1] = cy.x, r.m[1][1] = cy.y, r.m[2][1] = cy.z;
    r.m[0][2] = cz.x, r.m[1][2] = cz.y, r.m[2][2] = cz.z;
    r.m[0][3] = t.x, r.m[1][3] = t.y, r.m[2][3] = t.z;
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += a.m[i][k] * b.m[k][j];
            }
            r.m[i][j] = sum;
        }
    }
    return r;
}

Mat4 Mat4::Inverse() const {
    // General 3×3 inverse for the linear part (scale may be non-uniform), then the translation.
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Mat4 r;
    // A zero scale on an axis cannot be undone; the result is then the identity.
    if (det == 0.0f) {
        return r;
    }
    float inv = 1.0f / det;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    for (int i = 0; i < 3; ++i) {
        // Undoing the move comes before undoing the linear part, so the offset passes through the
        // inverse: scale 2 with translation 10 gives scale 0.5 and translation -5.
        r.m[i][3] = -(r.m[i][0] * a[0][3] + r.m[i][1] * a[1][3] + r.m[i][2] * a[2][3]);
    }
    return r;
}

}  // namespace engine
