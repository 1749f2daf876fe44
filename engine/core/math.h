#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    // Euler angles in degrees, applied about Z, then X, then Y: the usual order for
    // a 2D game's z-rotations, so a pure z-angle reads back unchanged.
    static Quat FromEuler(Vec3 degrees);
    static Quat AboutZ(float degrees);  // FromEuler({0, 0, degrees}), in one sine and cosine
    Vec3 ToEuler() const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    friend bool operator==(Quat, Quat) = default;
    Vec3 Rotate(Vec3 v) const;
    friend Quat operator*(Quat a, Quat b);
};

// An affine transform: rotation-scale in the upper 3×3, translation in the last column.
struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);
    Vec3 TransformPoint(Vec3 p) const;
    Mat4 Inverse() const;
    friend Mat4 operator*(const Mat4& a, const Mat4& b);
};

}  // namespace engine
